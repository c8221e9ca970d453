// Moves and resizes on the page: the geometry is stored in the shape's row, a thing or
// relation symbol moved onto another thing is embedded in it after a question (and freed
// without one when moved onto the open page), the inner shapes of a moved thing follow it,
// and a resized object lays its states out again.
#include "diagram/DiagramWindow.h"

#include "diagram/PageLookup.h"
#include "diagram/CascadingDeletion.h"
#include "diagram/ContainerLook.h"
#include "diagram/ContainerOutline.h"
#include "diagram/EnclosingShape.h"
#include "diagram/PageLayout_Arrange.h"
#include "diagram/PageLayout_GluePoints.h"
#include "diagram/PageLayout_LinkedPlace.h"
#include "diagram/PageLayout_Placement.h"
#include "diagram/PageLayout_Room.h"
#include "diagram/PageLayout_StructureLinks.h"
#include "diagram/PageRowUpdates_Geometry.h"
#include "oplgen/OplText.h"
#include "platform/ui/Prompt.h"
#include "store/Command.h"
#include "store/Globals.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/StatementChannel.h"
#include "store/RowUpdates.h"
#include "store/ThingRows.h"
#include "store/ShapeBoxRows.h"
#include "platform/drawing/CellNames.h"
#include "store/UserCells.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

bool IsGeometryCell(const std::string& name) {
    return name == cellname::kPinX || name == cellname::kPinY || name == cellname::kWidth ||
           name == cellname::kHeight || name == cellname::kCharSize;
}

double CellOf(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

// A thing that has received an inner shape: its name at the top, room for what it holds.
void ApplyContainerStyling(drawing::Page& page, RowId container) {
    page.DeselectAll();
    const drawing::Shape thing = pagelookup::ShapeByRow(page, container, RowKind::Shape);
    if (thing.IsNothing()) return;
    try {
        ContainerLook::HoldingThings(thing, container);
    } catch (const drawing::ShapeGone&) {
        // Deleted by a handler of an earlier write: nothing left to style.
    }
    page.DeselectAll();
}

enum class Embedding { Unchanged, Changed, Undone };

// Above 0 while a container carries its inner shapes along: those moves are the
// container's, not the modeller's, so no inner shape is asked into another on the way
// (a sibling's row may still hold its place from before the move).
int gCarryingInnerShapes = 0;

struct CarryingInnerShapes {
    CarryingInnerShapes() { ++gCarryingInnerShapes; }
    ~CarryingInnerShapes() { --gCarryingInnerShapes; }
    CarryingInnerShapes(const CarryingInnerShapes&) = delete;
    CarryingInnerShapes& operator=(const CarryingInnerShapes&) = delete;
};

// Back where its row says, all four cells at once, so that the events they raise see the
// whole restored box rather than a half-restored one. The stored place may lie over another
// thing as well: it is not asked about again.
void PutBackWhereStored(DiagramWindow& window, const drawing::Shape& S, RowId id) {
    const auto x = ThingRows::StoredReal(id, "PinX"), y = ThingRows::StoredReal(id, "PinY");
    const auto w = ThingRows::StoredReal(id, "Width"), h = ThingRows::StoredReal(id, "Height");
    DiagramWindow::PlacingScope placing(window);
    if (x && y && w && h)
        S.SetCells({{cellname::kPinX, *x},
                    {cellname::kPinY, *y},
                    {cellname::kWidth, *w},
                    {cellname::kHeight, *h}});
}

// The thing a thing the modeller dragged (one selected) across another's outline was
// dragged into: the innermost other thing whose stored box holds its centre, as a drop there
// would go in; `unchanged` for none. A container grown by the program asks nothing.
RowId ThingAtCentre(DiagramWindow& window, const drawing::Shape& S, RowId id, RowId unchanged) {
    if (!OpmTypes::IsThing(pagelookup::TypeOf(S))) return unchanged;
    const auto selected = window.myPage().Selection().Items();
    if (std::find(selected.begin(), selected.end(), S) == selected.end()) return unchanged;
    const RowId at = window.GetNewParentID(id, CellOf(S, cellname::kPinX),
                                           CellOf(S, cellname::kPinY), 0, 0);
    if (at == kNoRow || at == unchanged) return unchanged;
    const OPMType type =
        OpmTypes::TypeFromStored(StoreQueries::GetFieldByID("tblShape", at, "Type").toInt());
    return OpmTypes::IsThing(type) ? at : unchanged;
}

PageLayout::PageBox BoxOf(const drawing::Shape& s) {
    return PageLayout::PageBox::Around(CellOf(s, cellname::kPinX), CellOf(s, cellname::kPinY),
                                       CellOf(s, cellname::kWidth), CellOf(s, cellname::kHeight));
}

// True when the shape still covers part of the container's shape on the page.
bool StillOverlaps(drawing::Page& page, const drawing::Shape& S, RowId container) {
    const drawing::Shape outer = pagelookup::ShapeByRow(page, container, RowKind::Shape);
    if (outer.IsNothing()) return false;
    return BoxOf(outer).Overlaps(BoxOf(S));
}

// True when the shape lies across the container's box: over it, not wholly inside it.
bool CrossesOutlineOf(drawing::Page& page, const drawing::Shape& S, RowId container) {
    const drawing::Shape outer = pagelookup::ShapeByRow(page, container, RowKind::Shape);
    if (outer.IsNothing()) return false;
    return BoxOf(outer).Overlaps(BoxOf(S)) && !BoxOf(outer).Holds(BoxOf(S));
}

// A thing or relation symbol moved: embedded in the innermost stored shape that now encloses
// it (after the question), or freed onto the open page (without one).
// The program's own placing (mayAsk false) only frees: it never asks to embed.
Embedding CheckEmbedding(DiagramWindow& window, const drawing::Shape& S, RowId id, bool mayAsk) {
    drawing::Page& page = window.myPage();
    const RowId oldParent = static_cast<RowId>(std::lround(CellOf(S, usercell::kParent)));
    RowId newParent =
        window.GetNewParentID(id, CellOf(S, cellname::kPinX), CellOf(S, cellname::kPinY),
                              CellOf(S, cellname::kWidth), CellOf(S, cellname::kHeight));
    if (newParent == oldParent && mayAsk) newParent = ThingAtCentre(window, S, id, oldParent);
    if (newParent == oldParent) return Embedding::Unchanged;
    if (newParent != kNoRow && !mayAsk) return Embedding::Unchanged;
    // A container the program grew to hold a new inner thing may reach past its own
    // container: it is still in it, and no row but the inner thing's changes.
    if (!mayAsk && oldParent != kNoRow && StillOverlaps(page, S, oldParent))
        return Embedding::Unchanged;
    // One the modeller dragged across its container's outline stays in it and is put back
    // inside (KeepInsideItsContainer): left half over a box it is not in, its links would
    // run through that box.
    if (mayAsk && oldParent != kNoRow && CrossesOutlineOf(page, S, oldParent))
        return Embedding::Unchanged;
    if (newParent != kNoRow) {
        const std::string containerName =
            StoreQueries::GetFieldByID("tblShape", newParent, "Name").toString();
        // Without the container's row there is nothing to ask: the failed read was said, and
        // the command is undone.
        if (Command::FailureSaid()) return Embedding::Undone;
        // A copy of the same thing there already: two rows of one thing in one place.
        if (ThingRows::HoldsCopyOf(newParent, id)) {
            ui::MsgBox(S.Text() + " already exists inside " + containerName + ".",
                       ui::Buttons::OK, ui::Icon::Exclamation);
            PutBackWhereStored(window, S, id);
            return Embedding::Undone;
        }
        const std::string question =
            "Do you wish to embed " + S.Text() + " inside " + containerName + "?";
        if (ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes) {
            PutBackWhereStored(window, S, id);
            return Embedding::Undone;
        }
        S.Cells(usercell::kParent).SetResultIU(newParent);
        S.BringToFront();
    } else {
        S.Cells(usercell::kParent).SetResultIU(kNoRow);
    }
    RowUpdates::UpdateField(id, "tblShape", "ParentID", db::Value(newParent),
                           RowUpdates::kBareValue);
    page.DeselectAll();
    if (oldParent != kNoRow) {
        PageLayout::ResetThingTextPlacement(oldParent, page);
        PageLayout::ArrangeStatesOfEmptiedContainer(oldParent, page);
    }
    if (newParent != kNoRow && ChildRows::CountInnerShapes(newParent) > 0)
        ApplyContainerStyling(page, newParent);
    return Embedding::Changed;
}

// True when the row holds the place the shape is drawn at, on both axes.
bool StoredWhereDrawn(const drawing::Shape& S, RowId id) {
    constexpr double kHair = 1e-9;
    for (const char* cell : {cellname::kPinX, cellname::kPinY}) {
        const std::optional<double> stored = ThingRows::StoredReal(id, cell);
        if (!stored || std::abs(*stored - CellOf(S, cell)) > kHair) return false;
    }
    return true;
}

// The links of every shape the container holds, at any depth, face their other ends. Each
// was carried one axis at a time, while the shapes beside it still stood where the move had
// not yet put them: a point chosen then may lie under a neighbour's name.
void FaceLinksOfCarriedShapes(drawing::Page& page, RowId container) {
    std::multimap<RowId, drawing::Shape> byContainer;
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        try {
            if (!s.Is1D() && pagelookup::RowIdOf(s) > 0)
                byContainer.emplace(pagelookup::ParentOf(s), s);
        } catch (const drawing::ShapeGone&) {
            // A shape a handler of the move deleted has no links to face.
        }
    }
    std::vector<RowId> holders{container};
    std::set<RowId> visited;
    while (!holders.empty()) {
        const RowId holder = holders.back();
        holders.pop_back();
        if (!visited.insert(holder).second) continue;
        const auto [first, last] = byContainer.equal_range(holder);
        for (auto it = first; it != last; ++it) {
            if (!it->second.Exists()) continue;
            PageLayout::FaceLinksOf(it->second);
            holders.push_back(pagelookup::RowIdOf(it->second));
        }
    }
}

// A thing moved along PinX or PinY: its old stored coordinate is read, its row stored, and
// only then are its inner shapes moved by the difference, so that their own embedding
// checks already see the container's new box.
void StoreMoveWithInnerShapes(DiagramWindow& window, const drawing::Shape& S, RowId id,
                              const std::string& cell, bool placing) {
    if (ChildRows::CountInnerShapes(id) == 0) {
        PageRowUpdates::UpdateShapeGeometry(S, cell);
        return;
    }
    const std::optional<double> old = ThingRows::StoredReal(id, cell);
    PageRowUpdates::UpdateShapeGeometry(S, cell);
    const double delta = old ? S.Cells(cell).ResultIU() - *old : 0;
    if (delta != 0) {
        // The outermost container carried faces its inner shapes' links once they all stand
        // where the whole move put them.
        const bool outermost = gCarryingInnerShapes == 0;
        {
            const CarryingInnerShapes carrying;
            PageLayout::MoveChildrenWithParent(id, window.myPage(), cell, delta);
        }
        const bool moveDone = StoredWhereDrawn(S, id);
        // Once both axes are stored the symbols beside it stand where the whole move put
        // them: one carried onto another shape goes to a free place. The program's own
        // placing lays out a structure's symbol itself when it is done.
        if (!placing && moveDone) {
            const CarryingInnerShapes carrying;
            PageLayout::ClearCarriedSymbols(window.Session(), window.myPage(), id);
        }
        if (outermost && moveDone && S.Exists()) FaceLinksOfCarriedShapes(window.myPage(), id);
    }
    if (S.Exists()) PageLayout::RaiseInnerShapes(id, window.ThisDocument());
}

void StoreCell(DiagramWindow& window, const drawing::Shape& S, RowId id, OPMType t,
               const std::string& cell, bool placing) {
    const bool moved = cell == cellname::kPinX || cell == cellname::kPinY;
    if (OpmTypes::IsState(t)) {
        PageRowUpdates::UpdateShapeGeometry(S, cell);
    } else if (OpmTypes::IsRelationSymbol(t)) {
        if (moved) PageRowUpdates::UpdateShapeGeometry(S, cell);
    } else if (moved) {
        StoreMoveWithInnerShapes(window, S, id, cell, placing);
    } else {
        if (OpmTypes::IsObject(t) && cell != cellname::kCharSize &&
            ChildRows::CountStates(id) > 0) {
            PageLayout::ArrangeStates(S);
        }
        PageRowUpdates::UpdateShapeGeometry(S, cell);
    }
}

// An inner thing the modeller moved to where it crosses its container's outline goes inside
// it; the program's own placing already puts it there.
void KeepInsideItsContainer(DiagramWindow& window, const drawing::Shape& S, RowId id) {
    const RowId parent = static_cast<RowId>(std::lround(CellOf(S, usercell::kParent)));
    if (parent == kNoRow) return;
    const drawing::Shape container = pagelookup::ShapeByRow(window.myPage(), parent, RowKind::Shape);
    if (container.IsNothing()) return;
    DiagramWindow::PlacingScope placing(window);
    ContainerOutline::KeepInside(window.Session(), window.myPage(), container, S, id);
}

// A container dragged past the page's left edge stops at it: its inner things, which go
// nowhere past that edge, stay inside it.
void StopContainerAtLeftEdge(const drawing::Shape& S, RowId id) {
    const double half = CellOf(S, cellname::kWidth) / 2;
    if (CellOf(S, cellname::kPinX) - half >= 0 || ChildRows::CountInnerShapes(id) == 0) return;
    S.Cells(cellname::kPinX).SetResultIU(half);
}

// True when the shape's drawn size differs from the size its row holds: a handle is
// resizing it, and its other cells are being stored.
bool ResizedSinceStored(const drawing::Shape& S, RowId id) {
    const auto w = ThingRows::StoredReal(id, "Width"), h = ThingRows::StoredReal(id, "Height");
    constexpr double kHair = 1e-9;
    return (w && std::abs(*w - CellOf(S, cellname::kWidth)) > kHair) ||
           (h && std::abs(*h - CellOf(S, cellname::kHeight)) > kHair);
}

// True when the modeller moved the shape himself: it is selected, and neither a container
// carrying it nor the program's own placing moved it.
bool MovedByTheModeller(const drawing::Shape& S, bool placing) {
    if (placing || gCarryingInnerShapes != 0) return false;
    const auto selected = S.ContainingPage().Selection().Items();
    return std::find(selected.begin(), selected.end(), S) != selected.end();
}

// A state the modeller dragged takes the place among its object's states that the drag gave
// it (their order is their stored left to right order) and is laid out with them again: a
// state never leaves its object, and its row holds the place the layout gives it.
void PlaceDraggedState(DiagramWindow& window, const drawing::Shape& S, RowId parent) {
    PageRowUpdates::UpdateShapeGeometry(S, cellname::kPinX);
    const drawing::Shape object = pagelookup::ShapeByRow(window.myPage(), parent, RowKind::Shape);
    if (object.IsNothing()) {
        PageRowUpdates::UpdateShapeGeometry(S, cellname::kPinY);
        return;
    }
    DiagramWindow::PlacingScope placing(window);
    PageLayout::ArrangeStates(object);
}

// The object's sentence lists its states in that order: a drag that changed it is told.
void LayOutDraggedState(DiagramWindow& window, const drawing::Shape& S) {
    const RowId parent = static_cast<RowId>(std::lround(CellOf(S, usercell::kParent)));
    std::vector<RowId> before, after;
    ChildRows::GetStateIDs(parent, before);
    PlaceDraggedState(window, S, parent);
    ChildRows::GetStateIDs(parent, after);
    if (after != before) OplText::GenerateOPL(window.Session());
}

// True when the thing's growth is one whose room is taken from the things beside it: the
// modeller's drag of a handle, or an object widened for its states' names.
bool GrowsOverNeighbours(const drawing::Shape& S, RowId id, OPMType t, bool placing) {
    return MovedByTheModeller(S, placing) ||
           (OpmTypes::IsObject(t) && ChildRows::CountStates(id) > 0);
}

// A grown thing that has come to cover things beside it, or so near them that no line
// passes between, moves them out of its way: left under it, their links would end inside a
// box they do not belong to.
void MoveCoveredThingsOut(DiagramWindow& window, const drawing::Shape& S, RowId id) {
    const PageLayout::PageBox box = BoxOf(S);
    const PageLayout::PageBox reach = PageLayout::Grown({box}, PageLayout::kRouteRoom).front();
    const auto under = ShapeBoxRows::BoxesReachingInto(
        window.Session(), {reach.left, reach.right, reach.bottom, reach.top}, id);
    // The boxes that hold it are its containers, not its neighbours.
    if (std::all_of(under.begin(), under.end(), [&](const ShapeBoxRows::StoredBox& b) {
            return PageLayout::PageBox::Around(b.pinX, b.pinY, b.width, b.height).Holds(box);
        }))
        return;
    DiagramWindow::PlacingScope placing(window);
    PageLayout::MoveCoveredShapesOut(window.Session(), window.myPage(), S);
}

}  // namespace

RowId DiagramWindow::GetNewParentID(RowId iShapeID, double PinX, double PinY, double Width,
                             double Height) {
    const int diagram = CascadingDeletion::DiagramOfWindow(session_, this);
    return EnclosingShape::GetNewParentID(session_, diagram, iShapeID, PinX, PinY, Width, Height);
}

void DiagramWindow::myPage_CellChanged(const drawing::Cell& Cell) {
    if (gSuppressPageEvents == 1) return;
    const std::string cell = Cell.Name();
    if (!IsGeometryCell(cell)) return;
    const drawing::Shape S = Cell.Shape();
    if (S.IsPageSheet() || S.IsSubShape()) return;
    const OPMType t = pagelookup::TypeOf(S);
    const bool thing = OpmTypes::IsThing(t);
    const bool symbol = OpmTypes::IsRelationSymbol(t);
    if (!thing && !symbol && !OpmTypes::IsState(t)) return;
    const RowId id = pagelookup::RowIdOf(S);
    // A shape without a row (refused when it was dropped) has nothing to store or embed.
    if (id == kNoRow) return;

    if (OpmTypes::IsState(t) && (cell == cellname::kPinX || cell == cellname::kPinY) &&
        MovedByTheModeller(S, placingShapes_)) {
        LayOutDraggedState(*this, S);
        return;
    }

    // A thing resized by a handle moves its centre too: it stays in its container, which
    // grows to hold it, rather than being taken out of it.
    const bool resized = thing && ResizedSinceStored(S, id);
    Embedding embedding = Embedding::Unchanged;
    if ((thing || symbol) && (cell == cellname::kPinX || cell == cellname::kPinY) &&
        gCarryingInnerShapes == 0 && !resized) {
        if (thing && cell == cellname::kPinX && !placingShapes_) StopContainerAtLeftEdge(S, id);
        embedding = CheckEmbedding(*this, S, id, !placingShapes_);
        if (embedding == Embedding::Undone) return;
        if (!placingShapes_ && S.Exists()) KeepInsideItsContainer(*this, S, id);
    }
    const bool sized = thing && (cell == cellname::kWidth || cell == cellname::kHeight);
    const std::optional<double> before =
        sized && GrowsOverNeighbours(S, id, t, placingShapes_) ? ThingRows::StoredReal(id, cell)
                                                               : std::nullopt;
    if (S.Exists()) StoreCell(*this, S, id, t, cell, placingShapes_);
    if (thing && S.Exists() && sized && !placingShapes_ && pagelookup::ParentOf(S) != kNoRow) {
        // An inner thing's containers grow to hold it, and the outermost moves what it covers.
        PlacingScope placing(*this);
        PageLayout::GrowContainersAround(session_, myPage(), S);
    } else if (before && S.Exists() && S.Cells(cell).ResultIU() > *before) {
        MoveCoveredThingsOut(*this, S, id);
    }
    if (S.Exists() && cell != cellname::kCharSize) {
        PageLayout::FaceStructureLinks(S);
        // A carried shape's links face their ends once the whole move is done.
        if (gCarryingInnerShapes == 0) PageLayout::FaceLinksOf(S);
    }
    if (embedding == Embedding::Changed) OplText::GenerateOPL(session_);
}
