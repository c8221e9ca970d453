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

// The quarter turns that put a symbol's apex on the side of its box the whole lies furthest
// beyond: 0 above, 1 left, 2 below, 3 right.
int TurnsTowards(const drawing::Shape& symbol, const drawing::Shape& whole) {
    const auto edges = [](const drawing::Shape& s) {
        const double x = Cell(s, cellname::kPinX), y = Cell(s, cellname::kPinY);
        const double w = Cell(s, cellname::kWidth) / 2, h = Cell(s, cellname::kHeight) / 2;
        return std::array<double, 4>{x - w, x + w, y - h, y + h};  // left, right, bottom, top
    };
    const auto [sl, sr, sb, st] = edges(symbol);
    const auto [wl, wr, wb, wt] = edges(whole);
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
