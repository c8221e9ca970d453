#include "diagram/CascadingDeletion.h"

#include "diagram/LoadedWindow.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageDeletion.h"
#include "diagram/UnshownStates.h"
#include "oplgen/OPLRead.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/RowDeletion.h"
#include "store/IdLookups.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/DeletionRows.h"
#include "store/StatementChannel.h"

#include <set>

namespace CascadingDeletion {

namespace {

RowId RowParent(RowId id) {
    const db::Value parent = StoreQueries::GetFieldByID("tblShape", id, "ParentID");
    return parent.kind() == db::Value::Kind::Boolean ? kNoRow : ToRowId(parent);
}

// The ids of the diagrams below `root` that hold a shape named `name`, asked once through
// the index on names: a system of many diagrams is not probed diagram by diagram. (Made
// distinct here: asked so, SQLite would walk the system's list of diagrams instead.)
std::set<std::string> DiagramsBelowHolding(const SystemSession& session, int root,
                                           const std::string& name) {
    const std::string prefix = OPLRead::DiagramId(session, root) + ".";
    const StatementChannel::Rows rows = DeletionRows::DiagramsWithShapeNamed(session, name, prefix);
    std::set<std::string> ids;
    if (!rows.empty())
        for (const db::Value& id : rows[0]) ids.insert(id.toString());
    return ids;
}

// The shape of that name in each diagram below `root`.
void CascadeThingBelow(const SystemSession& session, int root, const std::string& name,
                       const std::string& parentName) {
    if (name.empty()) return;
    // A state is the same only inside the same object: where that object is not, no state
    // goes, not even a loose one of the name.
    const std::set<std::string> holding =
        DiagramsBelowHolding(session, root, parentName.empty() ? name : parentName);
    for (int i : DiagramsBelow(session, root)) {
        if (DiagramWindow* w = LoadedWindowOf(session, i)) {
            // The window's own deletion event removes the rows and cascades on from there.
            w->DisSelectAll();
            w->FindShape(name, parentName);
            if (w->IsOriginSelected()) w->DeleteSelected();
            w->DisSelectAll();
        } else {
            const std::string diagramId = OPLRead::DiagramId(session, i);
            if (!holding.count(diagramId)) continue;
            const RowId id = IdLookups::GetShapeIDByNameIn(session, diagramId, name, parentName);
            if (id <= 0) continue;
            const bool state = OpmTypes::IsState(StoreQueries::GetShapeType(id));
            const RowId object = state ? RowParent(id) : kNoRow;
            DeleteThingRecords(session, i, id);
            // The object's other states close up when that diagram is drawn: their rows say so,
            // and so do the ends of their links.
            if (object > 0) UnshownStates::StoreAsTheyWillBeDrawn(session, diagramId, object);
        }
    }
}

// A relation symbol or fork of diagram `diagramIndex`, with its pipes and legs, cascaded
// below.
void DeleteSymbolRecords(const SystemSession& session, int diagramIndex, RowId symbol) {
    const std::string name = StoreQueries::GetStoredName("tblShape", symbol);
    const RowId parent = RowParent(symbol);
    const std::string parentName =
        parent > 0 ? StoreQueries::GetStoredName("tblShape", parent) : std::string();
    DeletionRows::DeleteLinksAt(symbol);
    RowDeletion::DeleteRecordByID("tblShape", symbol);
    CascadeThingBelow(session, diagramIndex, name, parentName);
}

// Rows whose deletion is under way: a container loop in corrupt rows ends here.
std::set<RowId>& RowsInProgress() {
    static std::set<RowId> rows;
    return rows;
}
const StateReset kReset{[] { RowsInProgress().clear(); }};

}  // namespace

int IndexOfWindow(const SystemSession& session, const DiagramWindow* window) {
    if (!window) return -1;
    for (size_t i = 0; i < session.windows.size(); ++i)
        if (session.windows[i] == window) return static_cast<int>(i);
    return -1;
}

std::vector<int> DiagramsBelow(const SystemSession& session, int diagramIndex) {
    std::vector<int> below;
    if (diagramIndex < 0 || static_cast<size_t>(diagramIndex) >= session.diagrams.size())
        return below;
    const std::string& id = session.diagrams[static_cast<size_t>(diagramIndex)].id;
    if (id.empty()) return below;
    const std::string prefix = id + ".";
    for (size_t i = 0; i < session.diagrams.size(); ++i) {
        if (session.diagrams[i].id.compare(0, prefix.size(), prefix) == 0)
            below.push_back(static_cast<int>(i));
    }
    return below;
}

void CascadeLinkDeletion(const SystemSession& session, int diagramIndex,
                         const samething::Identity& origin, const samething::Identity& end,
                         OPMType type) {
    const std::string root = OPLRead::DiagramId(session, diagramIndex);
    if (root.empty()) return;
    const std::string prefix = root + ".";
    // Copied before the first deletion: the nested events use the result set freely.
    const StatementChannel::Rows rows =
        DeletionRows::LinksBetweenThingsBelow(session, origin, end, type, prefix);
    if (rows.size() < 2) return;
    for (size_t r = 0; r < rows[0].size(); ++r) {
        const RowId id = ToRowId(rows[0][r]);
        const int below = static_cast<int>(rows[1][r].toInt());
        if (DiagramWindow* w = LoadedWindowOf(session, below)) {
            w->DisSelectAll();
            w->FindShapeID(id, RowKind::Link);
            w->DeleteSelected();
            w->DisSelectAll();
        } else {
            RowDeletion::DeleteRecordByID("tblConnector", id);
        }
    }
}

void CascadeThingDeletion(const SystemSession& session, int diagramIndex, const std::string& name,
                          const std::string& parentName) {
    CascadeThingBelow(session, diagramIndex, name, parentName);
}

void DeleteThingRecords(const SystemSession& session, int diagramIndex, RowId id) {
    if (id == kNoRow || !RowsInProgress().insert(id).second) return;
    const std::string thingName = StoreQueries::GetStoredName("tblShape", id);

    // Orphaned symbols and forks, by the rules of the page: all of which it is the whole,
    // and those of which it is the last part.
    for (int side : {1, 2}) {
        for (RowId symbol : PageDeletion::PipeNeighbours(id, side)) {
            if (!OpmTypes::IsRelationSymbol(StoreQueries::GetShapeType(symbol))) continue;
            if (side == 2 && DeletionRows::LinksAt(symbol) != 2) continue;
            DeleteSymbolRecords(session, diagramIndex, symbol);
        }
    }

    // Inner rows, here and below.
    std::vector<RowId> inner;
    ChildRows::GetInnerShapeIDs(id, inner);
    for (RowId child : inner) {
        const std::string childName = StoreQueries::GetStoredName("tblShape", child);
        DeleteThingRecords(session, diagramIndex, child);
        CascadeThingBelow(session, diagramIndex, childName, thingName);
    }

    DeletionRows::DeleteLinksAt(id);
    RowDeletion::DeleteRecordByID("tblShape", id);
    RowsInProgress().erase(id);
}

int DiagramOfWindow(const SystemSession& session, const DiagramWindow* window) {
    const int index = IndexOfWindow(session, window);
    return index >= 0 ? index : session.currentDiagram;
}

WindowDiagramScope::WindowDiagramScope(SystemSession& session, const DiagramWindow* window)
    : session_(session), saved_(session.currentDiagram) {
    session_.currentDiagram = DiagramOfWindow(session, window);
}

WindowDiagramScope::~WindowDiagramScope() { session_.currentDiagram = saved_; }

}  // namespace CascadingDeletion
