// The diagram window's looks: hiding every shape, the structure and use-case views, the
// normal look, highlighting, and printing. They write style cells of the page only, never a
// row; which view shows is recorded by the main window's menu marks alone.
#include "diagram/DiagramWindow.h"

#include "diagram/PageLookup.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/UserCells.h"
#include "platform/drawing/CellNames.h"

#include <algorithm>
#include <cmath>

namespace {

// The four style cells of a look, in the order a look writes them.
struct Look {
    const char* cells[4];
    double values[4];
};

const Look kHidden{
    {cellname::kLineColor, cellname::kLinePattern, cellname::kFillPattern, cellname::kCharColor},
    {1, 0, 0, 1}};
const Look kShown{
    {cellname::kLinePattern, cellname::kFillPattern, cellname::kCharColor, cellname::kLineColor},
    {1, 1, 0, 0}};
constexpr double kHighlightColour = 2;

// Each cell on its own: a cell the shape lacks is passed over.
void Apply(const drawing::Shape& s, const Look& look) {
    for (int i = 0; i < 4; ++i) s.SetCellIfPresent(look.cells[i], look.values[i]);
}

void ApplyHighlight(const drawing::Shape& s) {
    for (const char* cell : {cellname::kLineColor, cellname::kCharColor})
        s.SetCellIfPresent(cell, kHighlightColour);
}

// How many sub-shapes of a group master are restyled with it.
int RestyledSubShapes(OPMType type) {
    switch (type) {
    case OPMType::UltimateState:
    case OPMType::Exhibition:
    case OPMType::Instantiation:
    case OPMType::PhysicalObject:
    case OPMType::PhysicalProcess:
        return 2;
    case OPMType::Object:
    case OPMType::Process:
        return 1;
    default:
        return 0;
    }
}

template <typename F>
void ForSubShapes(const drawing::Shape& s, OPMType type, F&& f) {
    // A shape drawn with fewer sub-shapes, or deleted by a handler meanwhile, has fewer.
    for (int i = 1; i <= RestyledSubShapes(type) && s.Exists() && i <= s.SubShapeCount(); ++i)
        f(s.Shapes(i), i);
}

void ApplyWithSubShapes(const drawing::Shape& s, const Look& look) {
    Apply(s, look);
    ForSubShapes(s, pagelookup::TypeOf(s), [&](const drawing::Shape& sub, int) { Apply(sub, look); });
}

void ApplyNormal(const drawing::Shape& s) {
    const double lineColour = s.CellOr(usercell::kLineColor, 0);
    const Look normal{{cellname::kLineColor, cellname::kLinePattern, cellname::kFillPattern,
                       cellname::kCharColor},
                      {lineColour, 1, 1, 0}};
    Apply(s, normal);
    const OPMType type = pagelookup::TypeOf(s);
    ForSubShapes(s, type, [&](const drawing::Shape& sub, int i) {
        Look subLook = normal;
        // The inner line of a physical thing marks it physical: its colour follows the
        // stored essence, whichever master the shape was dropped from.
        if (i == 2 && (type == OPMType::PhysicalObject || type == OPMType::PhysicalProcess))
            subLook.values[0] = OpmTypes::EssenceLineColour(type);
        Apply(sub, subLook);
    });
}

// Only link rows go into the list of left-out links: other identifiers would name links by
// chance.
void AppendID(std::vector<RowId>& leftOut, const drawing::Shape& s) {
    if (!OpmTypes::IsLink(pagelookup::TypeOf(s))) return;
    leftOut.push_back(pagelookup::RowIdOf(s));
}

}  // namespace

void DiagramWindow::HideShapes() {
    for (const drawing::Shape& s : shapesInOrder()) {
        if (s.Exists()) ApplyWithSubShapes(s, kHidden);
    }
}

void DiagramWindow::ResetColors() {
    for (const drawing::Shape& s : shapesInOrder()) {
        if (s.Exists()) ApplyNormal(s);
    }
}

void DiagramWindow::UMLShapes(const drawing::Shape& objConn) {
    if (!objConn.Exists()) return;
    Apply(objConn, kShown);
    if (!objConn.Exists()) return;  // deleted by a handler of its new look
    const drawing::Connects ends = objConn.Connects();
    for (int i = 1; i <= std::min(2, ends.Count()); ++i) {
        const drawing::Shape end = ends.Item(i).ToSheet();
        if (!end.Exists()) continue;
        ApplyWithSubShapes(end, kShown);
        if (!OpmTypes::IsState(pagelookup::TypeOf(end))) continue;
        // A state is shown inside its object: the object's outline shows too, its own
        // sub-shapes not.
        const RowId object = pagelookup::ParentOf(end);
        const drawing::Shape objectShape =
            pagelookup::ShapeByRow(myPage(), object, RowKind::Shape);
        if (objectShape.Exists()) Apply(objectShape, kShown);
        DisSelectAll();
    }
}

namespace {

// LeftOut: hidden, its sentence too (the exclusion list holds link rows only). Untouched:
// stays hidden unless it ends a shown link.
enum class ViewRole { Shown, LeftOut, Untouched };

ViewRole StructureRole(OPMType type) {
    switch (type) {
    case OPMType::MutualRelation:
    case OPMType::Relation:
    case OPMType::Pipe:
    case OPMType::NonComprehensive:
    case OPMType::Fork:
        return ViewRole::Shown;
    default:
        return OpmTypes::IsProceduralLink(type) ? ViewRole::LeftOut : ViewRole::Untouched;
    }
}

ViewRole UseCaseRole(OPMType type) {
    if (type == OPMType::Instrument || type == OPMType::Agent) return ViewRole::Shown;
    // Forks and marks stay hidden; their shape identifiers are no link rows.
    return OpmTypes::IsLink(type) ? ViewRole::LeftOut : ViewRole::Untouched;
}

}  // namespace

std::vector<RowId> DiagramWindow::MakeStructureDiagram() {
    std::vector<RowId> leftOut;
    for (const drawing::Shape& s : shapesInOrder()) {
        if (!s.Exists()) continue;
        switch (StructureRole(pagelookup::TypeOf(s))) {
        case ViewRole::Shown: UMLShapes(s); break;
        case ViewRole::LeftOut: AppendID(leftOut, s); break;
        case ViewRole::Untouched: break;
        }
    }
    return leftOut;
}

std::vector<RowId> DiagramWindow::MakeUseCaseDiagram() {
    std::vector<RowId> leftOut;
    for (const drawing::Shape& s : shapesInOrder()) {
        if (!s.Exists()) continue;
        switch (UseCaseRole(pagelookup::TypeOf(s))) {
        case ViewRole::Shown: UMLShapes(s); break;
        case ViewRole::LeftOut: AppendID(leftOut, s); break;
        case ViewRole::Untouched: break;
        }
    }
    return leftOut;
}

void DiagramWindow::HighlightShape(RowId iShapeID, RowKind kind, bool blnHighlightParent) {
    const drawing::Shape s = pagelookup::ShapeByRow(myPage(), iShapeID, kind);
    if (!s.Exists()) return;
    if (OpmTypes::IsState(pagelookup::TypeOf(s)) && blnHighlightParent) {
        HighlightShapeAndStates(pagelookup::ParentOf(s));
    } else {
        ApplyHighlight(s);
    }
    if (!s.Exists()) return;
    ForSubShapes(s, pagelookup::TypeOf(s), [](const drawing::Shape& sub, int) { ApplyHighlight(sub); });
}

void DiagramWindow::HighlightStates(RowId iParentID) {
    std::vector<RowId> states;
    ChildRows::GetStateIDs(iParentID, states);
    for (RowId state : states) {
        const drawing::Shape s = pagelookup::ShapeByRow(myPage(), state, RowKind::Shape);
        if (!s.Exists()) continue;
        ApplyHighlight(s);
        if (pagelookup::TypeOf(s) == OPMType::UltimateState) {
            ForSubShapes(s, OPMType::UltimateState,
                         [](const drawing::Shape& sub, int) { ApplyHighlight(sub); });
        }
        DisSelectAll();
    }
}

void DiagramWindow::HighlightShapeAndStates(RowId iThingID) {
    std::vector<RowId> states;
    ChildRows::GetStateIDs(iThingID, states);
    HighlightShape(iThingID, RowKind::Shape, false);
    for (RowId state : states) HighlightShape(state, RowKind::Shape, false);
}

void DiagramWindow::PrintDiagram() { ThisDocument().Print(); }
