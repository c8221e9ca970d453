#include "oplparse/ParsedLinks.h"

#include "diagram/DiagramWindow.h"
#include "diagram/PageLookup.h"
#include "diagram/PageRowUpdates_Links.h"
#include "oplgen/OplText.h"
#include "oplparse/ParseText.h"
#include "oplparse/ParsedNameLists.h"
#include "platform/db/Value.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/MasterTable.h"
#include "store/Globals.h"
#include "store/LinkVocabulary.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"
#include "store/RowUpdates.h"
#include "store/UserCells.h"

#include <set>
#include <string_view>

namespace ParsedLinks {

namespace {

// Connection points come in four sides of five.
constexpr int kPointsPerSide = 5;
constexpr int kPointCount = 20;

// The stored thing of that name and type code in the current diagram; -1 for none.
RowId ThingInDiagram(const SystemSession& session, const std::string& name, OPMType code) {
    const auto id = StatementChannel::QueryValue(
        "SELECT ID FROM tblShape WHERE Name = ? AND Type = " + OpmTypes::Sql(code) + " AND " +
            StatementChannel::CurrentDiagramCondition(session) + " ORDER BY ID",
        {name}, "ID");
    return id ? ToRowId(*id) : kNoRow;
}

int SideStart(int point) { return (point - 1) / kPointsPerSide * kPointsPerSide + 1; }

// A point of the same side as `point` that no other link of the fan uses; `point` itself
// when the side is full.
int FreePointBeside(int point, const std::set<int>& used) {
    const int start = SideStart(point);
    for (int k = start; k < start + kPointsPerSide; ++k)
        if (!used.count(k)) return k;
    for (int k = 1; k <= kPointCount; ++k)
        if (!used.count(k)) return k;
    return point;
}

}  // namespace

std::string LinkDataText(OPMType linkType, const LinkWords& words) {
    // The relation's own verb ("relates to") is no tag of its own.
    const std::string keyword = parsetext::Trim(words.keyword);
    const LinkVocabulary::KeyPhrase* phrase = LinkVocabulary::PhraseOf(linkType, keyword);
    const bool tagged =
        OpmTypes::IsTaggedRelation(linkType) && (!phrase || phrase->keywordIsTag);
    return parsetext::Trim(words.originCardinality) + "," + (tagged ? keyword : "") + "," +
           parsetext::Trim(words.endCardinality);
}

OPMType StoredThingType(const SystemSession& session, const std::string& name, OPMType type) {
    OPMType physical = OPMType::None;
    if (type == OPMType::Object) physical = OPMType::PhysicalObject;
    if (type == OPMType::Process) physical = OPMType::PhysicalProcess;
    if (physical == OPMType::None) return type;
    // A thing of this diagram is the one meant, whatever kind a namesake elsewhere has.
    if (ThingInDiagram(session, name, type) != kNoRow) return type;
    if (ThingInDiagram(session, name, physical) != kNoRow) return physical;
    // The name is bound: every thing of every sentence is asked about.
    const bool stored = StatementChannel::QueryHasRow(
        "SELECT ID FROM tblShape WHERE Name = ? AND Type = " + OpmTypes::Sql(physical) + " AND " +
            StatementChannel::OpenSystemCondition(session),
        {name});
    return stored ? physical : type;
}

bool IsAlternativeList(const std::string& sentence) {
    return parsetext::Contains(sentence, "either ") || parsetext::Contains(sentence, "Either ");
}

void GlueFan(SystemSession& session, const std::string& sharedName, OPMType sharedType,
             const std::vector<ParsedNameLists::ListMember>& others, OPMType linkType,
             bool sharedIsOrigin, bool alternatives) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w || others.size() < 2) return;
    const RowId shared = ThingInDiagram(session, sharedName, sharedType);
    if (shared == kNoRow) return;
    const std::string sharedColumn = sharedIsOrigin ? "OriginID" : "EndID";
    const std::string otherColumn = sharedIsOrigin ? "EndID" : "OriginID";
    const std::string pointColumn = sharedIsOrigin ? "OriginConnectionsXY" : "EndConnectionsXY";
    std::vector<std::pair<RowId, int>> links;  // link row, point at the shared thing
    for (const ParsedNameLists::ListMember& other : others) {
        // A member's state is the state of that name inside the thing of the member's name.
        const std::string linked =
            other.state.empty()
                ? "s.Name = " + db::SqlText(other.name)
                : "s.Name = " + db::SqlText(other.state) +
                      " AND s.ParentID IN (SELECT ID FROM tblShape WHERE Name = " +
                      db::SqlText(other.name) + ")";
        const auto rows = StatementChannel::QueryRows(
            "SELECT c.ID, IFNULL(c." + pointColumn +
            ", 0) FROM tblConnector c JOIN tblShape s "
            "ON s.ID = c." +
            otherColumn + " WHERE c." + sharedColumn + " = " + std::to_string(shared) +
            " AND " + linked + " AND c.Type = " + OpmTypes::Sql(linkType) + " ORDER BY c.ID");
        if (rows.empty() || rows[0].empty()) continue;
        links.emplace_back(ToRowId(rows[0][0]), static_cast<int>(rows[1][0].toInt()));
    }
    if (links.size() < 2) return;
    // Shapes lying over each other give a link no point of its own: the fan then starts
    // from the first point.
    const int first = links[0].second < 1 ? 1 : links[0].second;
    std::set<int> used;
    for (const auto& [link, point] : links) {
        int wanted = point;
        if (alternatives) {
            wanted = first;
        } else if (used.count(point) || point < 1) {
            wanted = FreePointBeside(point < 1 ? first : point, used);
        }
        used.insert(wanted);
        if (wanted == point) continue;
        if (sharedIsOrigin)
            PageRowUpdates::GlueLinkAtPoints(w->myPage(), link, wanted, 0);
        else
            PageRowUpdates::GlueLinkAtPoints(w->myPage(), link, 0, wanted);
    }
}

bool MarkStoredState(SystemSession& session, const std::string& objectName,
                     const std::string& stateName, OPMType kind) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w || kind == OPMType::None) return false;
    const std::string label = OpmTypes::TypeName(kind);
    OPMType type = OPMType::None;
    const RowId state = ParsedNameLists::FindObjectState(session, objectName, stateName, type);
    if (state == kNoRow || type == kind) return false;
    if (!RowUpdates::UpdateField(state, "tblShape", "Type", OpmTypes::StoredType(kind),
                                RowUpdates::kBareValue) ||
        !RowUpdates::UpdateField(state, "tblShape", "VisioName", db::Value(label),
                                RowUpdates::kTextValue))
        return true;  // reported
    // The shape takes the kind's outline from its master.
    const drawing::Shape shape = pagelookup::ShapeByRow(w->myPage(), state, RowKind::Shape);
    try {
        const drawing::detail::MasterData& master = w->MasterDocument().Masters(label).Data();
        shape.Cells(usercell::kType).SetResultIU(OpmTypes::StoredType(kind));
        shape.Cells(usercell::kOPDType).SetResultStr(label);
        for (size_t i = 0; i < master.subShapes.size(); ++i)
            for (const drawing::detail::CellPreset& cell : master.subShapes[i])
                if (!cell.value.isText)
                    shape.Shapes(static_cast<int>(i) + 1).Cells(cell.name).SetResultIU(cell.value.num);
    } catch (const drawing::Error&) {
        // The page does not show the state (or a handler deleted it): its row changed alone.
    }
    OplText::GenerateOPL(session);
    return true;
}

bool TakeNotComprehensiveWording(std::string& sentence) {
    for (std::string_view more : {"parts.", "features."}) {
        for (std::string_view join : {", and additional ", " and additional "}) {
            const std::string ending = std::string(join) + std::string(more);
            if (sentence.size() > ending.size() &&
                sentence.compare(sentence.size() - ending.size(), ending.size(), ending) == 0) {
                sentence.replace(sentence.size() - ending.size(), ending.size(), ".");
                return true;
            }
        }
    }
    for (std::string_view others : {", and others are ", " and others are "}) {
        const size_t at = sentence.find(others);
        if (at == std::string::npos) continue;
        // The names before it stay a comma list, which the parse reads as one.
        sentence.replace(at, others.size(), " are ");
        return true;
    }
    return false;
}

void MarkNotComprehensive(SystemSession& session, const std::string& wholeName,
                          OPMType structureKind) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w) return;
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    const auto pipe = StatementChannel::QueryValue(
        "SELECT ID FROM tblConnector WHERE " + diagram + " AND Type = " +
            OpmTypes::Sql(OPMType::Pipe) + " AND " +
            StatementChannel::EndTypeCondition(OpmTypes::SqlList({structureKind})) +
            " AND IFNULL(Non_Comprehensive, 0) = 0 AND OriginID IN (SELECT ID FROM tblShape "
            "WHERE Name = " +
            db::SqlText(wholeName) + " AND " + diagram + ") ORDER BY ID",
        "ID");
    if (!pipe) return;
    w->AddShape({OPMType::NonComprehensive, "", {{ToRowId(*pipe), RowKind::Link}}});
    w->DisSelectAll();
}

void SetPartCardinality(SystemSession& session, const std::string& wholeName,
                        const std::string& partName, OPMType structureKind,
                        const std::string& cardinality) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w) return;
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    const auto leg = StatementChannel::QueryValue(
        "SELECT ID FROM tblConnector WHERE " + diagram +
            " AND Type = " + OpmTypes::Sql(OPMType::Pipe) +
            " AND EndID IN (SELECT ID FROM tblShape WHERE Name = " + db::SqlText(partName) +
            " AND " + diagram + ") AND OriginID IN (SELECT EndID FROM tblConnector WHERE " +
            StatementChannel::EndTypeCondition(OpmTypes::SqlList({structureKind})) + " AND " +
            diagram +
            " AND OriginID IN (SELECT ID FROM tblShape WHERE Name = " + db::SqlText(wholeName) +
            " AND " + diagram + ")) ORDER BY ID",
        "ID");
    if (!leg) return;
    const RowId id = ToRowId(*leg);
    RowUpdates::UpdateField(id, "tblConnector", "EndCardinality", db::Value(cardinality),
                           RowUpdates::kTextValue);
    const drawing::Shape shape = pagelookup::ShapeByRow(w->myPage(), id, RowKind::Link);
    if (shape.Exists()) shape.SetData3(cardinality);  // a diagram may not show the link
    OplText::GenerateOPL(session);
}

}  // namespace ParsedLinks
