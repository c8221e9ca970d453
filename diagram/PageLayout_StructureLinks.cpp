#include "diagram/PageLayout_StructureLinks.h"

#include "diagram/PageLayout_GluePoints.h"
#include "diagram/PageLookup.h"
#include "platform/db/Value.h"
#include "platform/drawing/CellNames.h"
#include "platform/drawing/Drawing.h"
#include "store/OpmTypes.h"
#include "store/RowUpdates.h"
#include "store/StateGuards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace PageLayout {

namespace {

struct Ends {
    drawing::Connect begin, end;
};

// The two glues of a link glued at both ends.
bool GluedEnds(const drawing::Shape& link, Ends& ends) {
    int found = 0;
    for (const drawing::Connect& c : link.Connects()) {
        if (c.FromCell().Name() == cellname::kBeginX) {
            ends.begin = c;
            found |= 1;
        } else if (c.FromCell().Name() == cellname::kEndX) {
            ends.end = c;
            found |= 2;
        }
    }
    return found == 3;
}

bool IsSymbol(const drawing::Shape& s) { return OpmTypes::IsRelationSymbol(pagelookup::TypeOf(s)); }

// The link's thing end (1 its begin, 2 its end) faces its symbol end again.
void FaceSymbol(const drawing::Shape& link) {
    Ends ends;
    if (!GluedEnds(link, ends)) return;
    const bool symbolFirst = IsSymbol(ends.begin.ToSheet());
    if (symbolFirst == IsSymbol(ends.end.ToSheet())) return;
    const drawing::Connect& thingEnd = symbolFirst ? ends.end : ends.begin;
    const drawing::Connect& symbolEnd = symbolFirst ? ends.begin : ends.end;
    // A dynamic glue at the symbol stands for the point its role gives: legs leave from 2.
    const int symbolPoint =
        symbolEnd.ToPoint() > 0 ? symbolEnd.ToPoint() : (symbolFirst ? 2 : 1);
    const int current = thingEnd.ToPoint();
    const drawing::Shape thing = thingEnd.ToSheet();
    const int chosen = FacingPoint(link, thing, symbolEnd.ToSheet(), symbolPoint, current);
    if (chosen == current || chosen < 1) return;
    {
        const PageEventsSuppressed regluing;
        link.Cells(symbolFirst ? cellname::kEndX : cellname::kBeginX)
            .GlueTo(thing.Cells("Connections.X" + std::to_string(chosen)));
    }
    const RowId id = pagelookup::RowIdOf(link);
    if (id > 0)
        RowUpdates::UpdateField(id, "tblConnector",
                                symbolFirst ? "EndConnectionsXY" : "OriginConnectionsXY",
                                db::Value(chosen), RowUpdates::kBareValue);
}

double Cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

// How far the whole's outline lies beyond each side of a symbol it holds: above, left,
// below, right, along the lines through the symbol's middle (a process's ellipse curves
// in from its box).
std::array<double, 4> OutlineBeyond(const std::array<double, 4>& symbol, const std::array<double, 4>& whole,
                                    bool ellipse) {
    const auto [sl, sr, sb, st] = symbol;
    auto [wl, wr, wb, wt] = whole;
    if (ellipse) {
        const double cx = (wl + wr) / 2, cy = (wb + wt) / 2, a = (wr - wl) / 2, b = (wt - wb) / 2;
        // The share of a half axis left where the other coordinate lies `off` from the middle.
        const auto share = [](double off, double radius) {
            const double u = radius > 0 ? off / radius : 1;
            return std::sqrt(std::max(0.0, 1 - u * u));
        };
        const double alongY = share((sl + sr) / 2 - cx, a), alongX = share((sb + st) / 2 - cy, b);
        wl = cx - a * alongX;
        wr = cx + a * alongX;
        wb = cy - b * alongY;
        wt = cy + b * alongY;
    }
    return {wt - st, sl - wl, sb - wb, wr - sr};
}

// The quarter turns that put a symbol's apex on the side of its box the whole lies furthest
// beyond: 0 above, 1 left, 2 below, 3 right. A symbol inside its whole faces the nearest
// stretch of the whole's outline, so that the pipe from there stays inside and short.
int TurnsTowards(const drawing::Shape& symbol, const drawing::Shape& whole) {
    const auto edges = [](const drawing::Shape& s) {
        const double x = Cell(s, cellname::kPinX), y = Cell(s, cellname::kPinY);
        const double w = Cell(s, cellname::kWidth) / 2, h = Cell(s, cellname::kHeight) / 2;
        return std::array<double, 4>{x - w, x + w, y - h, y + h};  // left, right, bottom, top
    };
    const std::array<double, 4> s = edges(symbol), w = edges(whole);
    const auto [sl, sr, sb, st] = s;
    const auto [wl, wr, wb, wt] = w;
    if (wl <= sl && sr <= wr && wb <= sb && st <= wt) {
        const std::array<double, 4> gaps = OutlineBeyond(s, w, OpmTypes::IsProcess(pagelookup::TypeOf(whole)));
        return static_cast<int>(std::min_element(gaps.begin(), gaps.end()) - gaps.begin());
    }
    // How far the whole lies beyond each side: above, left, below, right.
    const std::array<double, 4> beyond{wb - st, sl - wr, sb - wt, wl - sr};
    return static_cast<int>(std::max_element(beyond.begin(), beyond.end()) - beyond.begin());
}

}  // namespace

void PointSymbolFromWhole(const drawing::Shape& link) {
    if (!link.Exists() || pagelookup::TypeOf(link) != OPMType::Pipe) return;
    Ends ends;
    if (!GluedEnds(link, ends)) return;
    const drawing::Shape symbol = ends.end.ToSheet();
    const drawing::Shape whole = ends.begin.ToSheet();
    if (!IsSymbol(symbol) || IsSymbol(whole) || !symbol.CellExists(cellname::kFigureTurn)) return;
    const int turns = TurnsTowards(symbol, whole);
    if (std::lround(Cell(symbol, cellname::kFigureTurn)) != turns)
        symbol.Cells(cellname::kFigureTurn).SetResultIU(turns);
}

bool IsStructureLink(const drawing::Shape& link) {
    if (!link.Exists() || !link.Is1D()) return false;
    if (pagelookup::TypeOf(link) == OPMType::Pipe) return true;
    Ends ends;
    return GluedEnds(link, ends) && pagelookup::TypeOf(ends.begin.ToSheet()) == OPMType::Fork;
}

void FaceStructureLinks(const drawing::Shape& moved) {
    for (const drawing::Connect& c : moved.FromConnects()) {
        try {
            PointSymbolFromWhole(c.FromSheet());
        } catch (const drawing::Error&) {
            // A pipe or symbol that went meanwhile has no way to point.
        }
    }
    for (const drawing::Connect& c : moved.FromConnects()) {
        const drawing::Shape link = c.FromSheet();
        try {
            if (IsStructureLink(link)) FaceSymbol(link);
        } catch (const drawing::Error&) {
            // A link or thing that went meanwhile keeps no point to face.
        }
    }
}

drawing::Shape LowerEnd(const drawing::Shape& link) {
    Ends ends;
    if (!GluedEnds(link, ends)) return drawing::Shape();
    const drawing::Shape a = ends.begin.ToSheet(), b = ends.end.ToSheet();
    return a.Index() < b.Index() ? a : b;
}

void LowerBeneathEnds(const drawing::Shape& link) {
    const drawing::Shape lower = LowerEnd(link);
    if (!lower.IsNothing()) link.SendBehind(lower);
}

}  // namespace PageLayout
