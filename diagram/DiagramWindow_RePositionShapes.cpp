// Layout of a structure drawn from a typed sentence: the ends in a row, 2 inches apart from
// the first end; a row that would pass the page's right edge goes on below, from the left
// margin. The origin goes over the middle of the first row when it stands clearly above it
// and the place there is free, and its relation symbol between it and the row, clear of
// every shape. A place is free where it leaves a line room to pass every other shape.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageLayout_LinkedPlace.h"
#include "diagram/PageLayout_Placement.h"
#include "oplgen/StructureSentences.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "platform/drawing/CellNames.h"

#include <algorithm>
#include <optional>

namespace {

// Selects the shape of that name alone; the shape when exactly one is then selected.
std::optional<drawing::Shape> Take(DiagramWindow& w, const std::string& name) {
    w.FindShape(name, "");
    const drawing::Shape found = w.SingleSelected();
    if (found.IsNothing()) return std::nullopt;
    return found;
}

// The row: ends 2 inches apart, a full row going on 1.5 inches below from the left margin
// new things are dropped at.
constexpr double kEndSpacing = 2;
constexpr double kRowSpacing = 1.5;
constexpr double kLeftMargin = 1.25;

void Release(DiagramWindow& w) {
    w.DisSelectAll();
}

PageLayout::PageBox BoxOf(const drawing::Shape& s) {
    return PageLayout::PageBox::Around(
        s.Cells(cellname::kPinX).ResultIU(), s.Cells(cellname::kPinY).ResultIU(),
        s.Cells(cellname::kWidth).ResultIU(), s.Cells(cellname::kHeight).ResultIU());
}

bool SameBox(const PageLayout::PageBox& a, const PageLayout::PageBox& b) {
    return a.left == b.left && a.right == b.right && a.bottom == b.bottom && a.top == b.top;
}

// What a shape placed at the whole `whole` must keep clear of: every box of `stored` (the
// stored boxes but the shape's own, as far as the test at hand can meet them) but `skip`
// and the boxes that hold the whole (its containers); with `skipHeld`, the boxes the whole
// holds (its inner shapes, which move with it) go too.
std::vector<PageLayout::PageBox> TakenNear(const PageLayout::PageBox& whole,
                                           const std::vector<PageLayout::PageBox>& stored,
                                           const std::vector<PageLayout::PageBox>& skip,
                                           bool skipHeld) {
    std::vector<PageLayout::PageBox> taken;
    for (const PageLayout::PageBox& b : stored) {
        if (b.Holds(whole) && !SameBox(b, whole)) continue;
        if (skipHeld && whole.Holds(b)) continue;
        bool skipped = false;
        for (const PageLayout::PageBox& k : skip) skipped = skipped || SameBox(k, b);
        if (!skipped) taken.push_back(b);
    }
    return taken;
}

// The same box, one read from its row and one from the page: they differ by the rounding of
// the store.
bool SameStoredBox(const PageLayout::PageBox& a, const PageLayout::PageBox& b) {
    return a.HoldsAsStored(b) && b.HoldsAsStored(a);
}

// True when a line of the page runs through `slot` or nearer to it than a new shape keeps,
// but the lines of `part` and of `symbol`, which are drawn again to where their ends go.
bool OthersLineNear(const drawing::Page& page, const PageLayout::PageBox& slot,
                    const drawing::Shape& part, const std::optional<drawing::Shape>& symbol) {
    const double clear = PageLayout::kLineClear;
    for (const drawing::Shape& line : page.LinksThrough(
             {slot.left - clear, slot.bottom - clear, slot.right + clear, slot.top + clear})) {
        bool own = false;
        for (const drawing::Connect& c : line.Connects()) {
            const drawing::Shape end = c.ToSheet();
            own = own || end == part || (symbol && end == *symbol);
        }
        if (!own) return true;
    }
    return false;
}

// True when a pipe or leg joins `thing` to a structure symbol other than `own`: it is a whole
// or part of another structure, whose symbol stands between it and that structure's ends.
bool InOtherStructure(const drawing::Shape& thing, const std::optional<drawing::Shape>& own) {
    for (const drawing::Connect& c : thing.FromConnects())
        for (const drawing::Connect& end : c.FromSheet().Connects()) {
            const drawing::Shape other = end.ToSheet();
            if (other == thing || (own && other == *own)) continue;
            if (OpmTypes::IsStructureSymbol(pagelookup::TypeOf(other))) return true;
        }
    return false;
}

}  // namespace

void DiagramWindow::RePositionShapes(const std::string& strOrigin,
                              const std::vector<std::string>& EndConnectorArray,
                              OPMType structureType, bool newWholeOverStandingParts) {
    const size_t m = EndConnectorArray.size();
    if (m == 0) return;
    PlacingScope placing(*this);
    DisSelectAll();
    const std::optional<drawing::Shape> first = Take(*this, EndConnectorArray[0]);
    if (!first) return;
    std::vector<double> x(m, 0.0);
    x[0] = first->CellOr(cellname::kPinX, 0);
    const double y0 = first->CellOr(cellname::kPinY, 0);
    const double pageWidth = myPage().PageSheet().CellOr(cellname::kPageWidth, 0);
    Release(*this);
    // The whole's symbol is placed after the row, so a slot may take its place; every other
    // shape keeps its own, another structure's symbol too.
    std::optional<drawing::Shape> ownSymbol;
    {
        std::string symbolName;
        const drawing::Shape whole = pagelookup::ShapeByName(myPage(), strOrigin, "");
        if (!whole.IsNothing() &&
            StructureSentences::FindRelationSymbolName(pagelookup::RowIdOf(whole), structureType,
                                                       symbolName)) {
            const drawing::Shape symbol = pagelookup::ShapeByName(myPage(), symbolName, "");
            if (!symbol.IsNothing()) ownSymbol = symbol;
        }
    }

    // An end that cannot be taken keeps its place; its slot still counts 2 inches, so the
    // row keeps its even spacing.
    size_t firstRowEnd = m;
    double y = y0;
    for (size_t i = 1; i < m; ++i) {
        x[i] = x[i - 1] + kEndSpacing;
        if (const auto end = Take(*this, EndConnectorArray[i])) {
            try {
                const double halfWidth = end->Cells(cellname::kWidth).ResultIU() / 2;
                if (pageWidth > 0 && x[i] + halfWidth > pageWidth) {
                    if (firstRowEnd == m) firstRowEnd = i;
                    x[i] = kLeftMargin;
                    y -= kRowSpacing;
                }
                // A slot another shape holds, or stands so near that no line passes between,
                // or that another structure's lines run through, is left to them: the end
                // keeps its own free place.
                const PageLayout::PageBox slot = PageLayout::PageBox::Around(
                    x[i], y, 2 * halfWidth, end->Cells(cellname::kHeight).ResultIU());
                const PageLayout::PageBox reach =
                    PageLayout::Grown({slot}, PageLayout::kRouteRoom).front();
                std::vector<PageLayout::PageBox> taken;
                for (const PageLayout::PageBox& b :
                     PageLayout::StoredBoxesOver(session_, reach, pagelookup::RowIdOf(*end)))
                    if (!ownSymbol || !SameStoredBox(BoxOf(*ownSymbol), b)) taken.push_back(b);
                if (PageLayout::IsFree(reach, taken) &&
                    !OthersLineNear(myPage(), slot, *end, ownSymbol)) {
                    end->Cells(cellname::kPinX).SetResultIU(x[i]);
                    end->Cells(cellname::kPinY).SetResultIU(y);
                }
            } catch (const drawing::ShapeGone&) {
                // Deleted by a handler of its move: it keeps no place in the row.
            }
        }
        Release(*this);
    }

    const size_t n = firstRowEnd;
    const double middle = n % 2 == 1 ? x[(n - 1) / 2] : (x[n / 2 - 1] + x[n / 2]) / 2;
    const std::optional<drawing::Shape> origin = Take(*this, strOrigin);
    bool above = false;
    RowId originID = kNoRow;
    PageLayout::PageBox originBox;
    std::string symbol = OpmTypes::TypeName(structureType);
    std::optional<drawing::Shape> symbolShape;
    if (origin) {
        try {
            above = y0 + 1.5 <= origin->Cells(cellname::kPinY).ResultIU();
            originID = pagelookup::RowIdOf(*origin);
            originBox = BoxOf(*origin);
            Release(*this);
            if (StructureSentences::FindRelationSymbolName(originID, structureType,
                                                           symbol))
                symbolShape = Take(*this, symbol);
            Release(*this);
            // Centred only where it covers no other shape and leaves a line room beside
            // it: never onto a thing beside it. A whole that is an end of another structure
            // too stays, or that structure's symbol would no longer stand between its ends.
            std::vector<PageLayout::PageBox> symbolBox;
            if (symbolShape) symbolBox.push_back(BoxOf(*symbolShape));
            const double shift = middle - origin->Cells(cellname::kPinX).ResultIU();
            PageLayout::PageBox centred = originBox;
            centred.left += shift;
            centred.right += shift;
            const PageLayout::PageBox reach =
                PageLayout::Grown({centred}, PageLayout::kRouteRoom).front();
            if (above && !InOtherStructure(*origin, symbolShape) &&
                PageLayout::IsFree(
                    reach, TakenNear(originBox,
                                     PageLayout::StoredBoxesOver(session_, reach, originID),
                                     symbolBox, true))) {
                origin->Cells(cellname::kPinX).SetResultIU(middle);
                originBox = centred;
            }
        } catch (const drawing::ShapeGone&) {
            above = false;  // deleted by a handler of its move: nothing to centre
        }
    }
    Release(*this);
    if (!symbolShape) return;

    // Between the whole and the row of its parts, at the nearest place that covers neither
    // them nor any other shape (the row may have come over it); else where it stands.
    try {
        const PageLayout::PageBox box = BoxOf(*symbolShape);
        const double height = box.top - box.bottom;
        const RowId symbolID = pagelookup::RowIdOf(*symbolShape);
        // Where no line crosses it and its pipe and legs cross no box, when there is such a
        // place; else where it only covers no shape.
        std::vector<drawing::Shape> ends;
        if (const auto whole = Take(*this, strOrigin)) ends.push_back(*whole);
        Release(*this);
        for (size_t i = 0; i < m && !ends.empty(); ++i) {
            if (const auto part = Take(*this, EndConnectorArray[i])) ends.push_back(*part);
            Release(*this);
        }
        // A new whole the walk put among parts that stood apart already may leave the symbol
        // no place between them all: the whole goes where the symbol has one.
        std::optional<PageLayout::PagePoint> p;
        if (newWholeOverStandingParts && ends.size() == m + 1) {
            if (const auto placed = PageLayout::PlaceNewWholeBesideStandingParts(
                    session_, myPage(), ends.front(), {ends.begin() + 1, ends.end()}, *symbolShape)) {
                const PageLayout::PageBox now = BoxOf(ends.front());
                if (placed->whole.X != (now.left + now.right) / 2 ||
                    placed->whole.Y != (now.bottom + now.top) / 2)
                    ends.front().SetCells(
                        {{cellname::kPinX, placed->whole.X}, {cellname::kPinY, placed->whole.Y}});
                p = placed->symbol;
            }
        }
        if (!p)
            p = PageLayout::FreePlaceForSymbol(session_, myPage(), box.right - box.left, height,
                                               symbolID, ends);
        if (!p) {
            const PageLayout::PagePoint aim{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
            const std::vector<PageLayout::PageBox> stored =
                PageLayout::StoredBoxesNear(session_, aim, height, 0, symbolID);
            p = PageLayout::NearestFreePoint(aim, box.right - box.left, height,
                                             TakenNear(originBox, stored, {}, false));
        }
        if (p) symbolShape->SetCells({{cellname::kPinX, p->X}, {cellname::kPinY, p->Y}});
    } catch (const drawing::ShapeGone&) {
        // Deleted meanwhile by a handler: nothing to place.
    }
    Release(*this);
}
