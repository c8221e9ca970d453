// Which connection points a link uses: found on the page, chosen for a new link, and
// read from or tested against the stored link rows.
#include "diagram/PageLayout_GluePoints.h"
#include "diagram/PageLayout_PointsInUse.h"

#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/GluePointRows.h"
#include "tests/support/StatementTrace.h"
#include "tests/support/TempDatabase.h"
#include "store/OpmMasters.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

using namespace PageLayout;
using testsupport::insertShape;

namespace {

class GluePoints : public ::testing::Test {
protected:
    testsupport::TempDatabase db;
    drawing::Document doc;
    drawing::Document masters{OpmMasters::ForDiagram()};
    drawing::Page& page = doc.ActivePage();

    drawing::Shape thing(const char* master, double x, double y, double w, double h, RowId id) {
        drawing::Shape s = page.Drop(masters.Masters(master), x, y);
        s.SetCells({{"Width", w}, {"Height", h}});
        s.Cells("User.ID").SetResultIU(id);
        return s;
    }
    drawing::Shape link(const char* master, const drawing::Shape& a, const drawing::Shape& b) {
        drawing::Shape l = page.Drop(masters.Masters(master), 6, 9);
        l.Cells("BeginX").GlueTo(a.Cells("PinX"));
        l.Cells("EndX").GlueTo(b.Cells("PinX"));
        return l;
    }
    void storeLink(RowId origin, RowId end, int originPoint, int endPoint,
                   const std::string& system = "") {
        testsupport::LinkSpec spec = testsupport::linkSpec(origin, end, OPMType::Pipe);
        spec.system = system;
        spec.originConnectionsXY = originPoint;
        spec.endConnectionsXY = endPoint;
        testsupport::insertLink(spec);
    }
};

}  // namespace

TEST_F(GluePoints, FoundAtThePointAnEndSitsOn) {
    drawing::Shape a = thing("Object", 2, 5, 2, 1, 1);
    drawing::Shape b = thing("Process", 8, 5, 2, 1, 2);
    drawing::Shape l = page.Drop(masters.Masters("Effect"), 5, 9);
    l.Cells("BeginX").GlueTo(a.Cells("Connections.X8"));
    l.Cells("EndX").GlueTo(b.Cells("Connections.X17"));
    EXPECT_EQ(FindGluedConnectionPoint(1, l), 8);
    EXPECT_EQ(FindGluedConnectionPoint(2, l), 17);
    EXPECT_EQ(FindGluedConnectionPoint(3, l), 0);

    drawing::Shape dynamic = link("Effect", a, b);
    EXPECT_EQ(FindGluedConnectionPoint(1, dynamic), 0) << "dynamic glue sits on no point";
}

TEST_F(GluePoints, PointsMatchAfterRoundingToFourPlaces) {
    // Point 8 of a sits at (3, 5); point 7 is moved to just beside it.
    drawing::Shape a = thing("Object", 2, 5, 2, 1, 1);
    drawing::Shape b = thing("Process", 8, 5, 2, 1, 2);
    drawing::Shape l = page.Drop(masters.Masters("Effect"), 5, 9);
    l.Cells("BeginX").GlueTo(a.Cells("Connections.X8"));
    l.Cells("EndX").GlueTo(b.Cells("PinX"));
    a.Cells("Connections.Y7").SetResultIU(0.5);
    a.Cells("Connections.X7").SetResultIU(2.00004);
    EXPECT_EQ(FindGluedConnectionPoint(1, l), 7);
    a.Cells("Connections.X7").SetResultIU(2.00006);
    EXPECT_EQ(FindGluedConnectionPoint(1, l), 8);
}

TEST_F(GluePoints, EndNotGluedFails) {
    drawing::Shape a = thing("Object", 2, 5, 2, 1, 1);
    drawing::Shape l = page.Drop(masters.Masters("Effect"), 5, 9);
    l.Cells("BeginX").GlueTo(a.Cells("PinX"));
    EXPECT_THROW(FindGluedConnectionPoint(2, l), drawing::Error);
    EXPECT_THROW(GetStoredGluePoint(1, l), drawing::Error);
}

TEST_F(GluePoints, NearestPairOnTheFacingSides) {
    struct Case {
        double bx, by;
        int origin, end;
    };
    // a: box (1..3, 4.5..5.5); b of the same size elsewhere.
    const Case cases[] = {
        {8, 5, 6, 20},    // right of a, same line: right side to left side, first equal pair
        {-4, 5, 16, 10},  // left of a
        {2, 9, 1, 15},    // straight above: top to bottom
        {2, 1, 11, 5},    // straight below
    };
    for (const Case& c : cases) {
        drawing::Shape a = thing("Object", 2, 5, 2, 1, 1);
        drawing::Shape b = thing("Object", c.bx, c.by, 2, 1, 2);
        drawing::Shape l = link("Relation", a, b);
        int origin = -7, end = -7;
        ChooseConnectionPoints(origin, end, l);
        EXPECT_EQ(origin, c.origin) << c.bx << "," << c.by;
        EXPECT_EQ(end, c.end) << c.bx << "," << c.by;
        for (const drawing::Shape& s : {l, a, b}) s.Delete();
    }
}

TEST_F(GluePoints, NoFacingSidesKeepsThePointsPassedIn) {
    drawing::Shape a = thing("Object", 5, 5, 2, 2, 1);
    drawing::Shape b = thing("Object", 5.5, 5, 2, 1, 2);
    drawing::Shape l = link("Relation", a, b);
    int origin = 4, end = 9;
    ChooseConnectionPoints(origin, end, l);
    EXPECT_EQ(origin, 4);
    EXPECT_EQ(end, 9);
}

// A thing inside another faces its outline from within: the nearest pair on one side of
// each, so that the link stays inside the container.
TEST_F(GluePoints, AThingInsideAnotherFacesItsOutlineFromWithin) {
    drawing::Shape outer = thing("Object", 5, 5, 6, 4, 1);
    drawing::Shape inner = thing("Object", 3.5, 5, 1, 1, 2);
    drawing::Shape l = link("Relation", inner, outer);
    int origin = 4, end = 9;
    ChooseConnectionPoints(origin, end, l);
    EXPECT_EQ(origin, 18);
    EXPECT_EQ(end, 18);
}

// One end stays at its point, even on a side that does not face the other shape; the other
// end takes a point on its side facing the kept one, off the points links of its kind use.
TEST_F(GluePoints, AKeptEndKeepsItsPointAndTheOtherFacesIt) {
    struct Case {
        int origin, end;  // 0: to be chosen
        int keptPoint, otherSide;
    };
    const Case cases[] = {
        {13, 0, 13, 16},  // origin kept on a's bottom side; b lies to the right of a
        {8, 0, 8, 16},
        {0, 3, 3, 6},  // end kept on b's top side; a lies to the left of b
    };
    for (const Case& c : cases) {
        drawing::Shape a = thing("Object", 2, 5, 2, 1, 1);
        drawing::Shape b = thing("Object", 8, 5, 2, 1, 2);
        drawing::Shape l = link("Pipe", a, b);
        int origin = c.origin, end = c.end;
        ChoosePointBesideKeptEnd(origin, end, l);
        const int kept = c.origin != 0 ? origin : end;
        const int other = c.origin != 0 ? end : origin;
        EXPECT_EQ(kept, c.keptPoint);
        EXPECT_GE(other, c.otherSide) << c.keptPoint;
        EXPECT_LE(other, c.otherSide + 4) << c.keptPoint;

        // The same point at the other shape is taken by another pipe: the end goes beside it.
        if (c.origin != 0) storeLink(1, 2, c.origin, end);
        else storeLink(1, 2, origin, c.end);
        int again = c.origin, againEnd = c.end;
        ChoosePointBesideKeptEnd(again, againEnd, l);
        EXPECT_EQ(c.origin != 0 ? again : againEnd, c.keptPoint);
        EXPECT_NE(c.origin != 0 ? againEnd : again, other) << c.keptPoint;
        ASSERT_TRUE(gConnection.execute("DELETE FROM tblConnector"));
        for (const drawing::Shape& s : {l, a, b}) s.Delete();
    }
}

// Meal stands inside Water, its left side some way from Water's left outline, and Book lies
// outside to the lower left. A link leaving Meal's left side square meets that outline where
// its stub would end: the line could only turn along Meal's edge, its mark lying there. It
// leaves by the bottom instead; with room for the stub, or an outline crossed at once (a
// state just inside its object), the left side faces Book as usual.
TEST_F(GluePoints, NoEndWhereItsStubMeetsTheOutlineItLeaves) {
    struct Case {
        double gap;
        bool left;
    };
    const Case cases[] = {{0.25, false}, {0.22, false}, {0.6, true}, {0.05, true}};
    for (const Case& c : cases) {
        drawing::Shape water = thing("Object", 8, 3, 4, 3, 1);
        drawing::Shape meal = thing("Object", 6 + c.gap + 0.75, 3.2, 1.5, 0.75, 2);
        drawing::Shape book = thing("Object", 4, 2, 1.5, 0.75, 3);
        drawing::Shape l = link("Relation", book, meal);
        int origin = 0, end = 0;
        ChooseConnectionPoints(origin, end, l);
        EXPECT_EQ(end >= 16 && end <= 20, c.left) << "gap " << c.gap << ": point " << end;
        for (const drawing::Shape& s : {l, book, meal, water}) s.Delete();
    }
}

TEST_F(GluePoints, IntoASymbolTakesTheFirstFreeBottomPoint) {
    drawing::Shape whole = thing("Object", 5, 7, 2, 1, 1);
    drawing::Shape symbol = thing("Aggregation", 5, 5, 0.5, 0.5, 2);
    const int expected[] = {13, 14, 12, 15, 11};
    for (int want : expected) {
        drawing::Shape l = link("Pipe", whole, symbol);
        int origin = 0, end = 0;
        ChooseConnectionPoints(origin, end, l);
        EXPECT_EQ(origin, want);
        EXPECT_EQ(end, 1);
        storeLink(1, 2, origin, end, "Other");  // stored links of every system count
    }
}

TEST_F(GluePoints, OutOfASymbolTakesTheFirstFreeTopPoint) {
    drawing::Shape symbol = thing("Fork", 5, 7, 0.5, 0.5, 1);
    drawing::Shape part = thing("Object", 5, 5, 2, 1, 2);
    const int expected[] = {3, 4, 2, 5, 1};
    for (int want : expected) {
        drawing::Shape l = link("Pipe", symbol, part);
        int origin = 0, end = 0;
        ChooseConnectionPoints(origin, end, l);
        EXPECT_EQ(origin, 2);
        EXPECT_EQ(end, want);
        storeLink(1, 2, origin, end);
    }
    // Between two symbols the origin's rule comes first.
    drawing::Shape other = thing("Specialization", 8, 5, 0.5, 0.5, 3);
    drawing::Shape l = link("Pipe", symbol, other);
    int origin = 0, end = 0;
    ChooseConnectionPoints(origin, end, l);
    EXPECT_EQ(origin, 2);
    EXPECT_EQ(end, 3);
}

TEST_F(GluePoints, FreePointsBySide) {
    storeLink(5, 6, 13, 3);
    EXPECT_FALSE(IsConnectionPointFree(5, 13, 1));
    EXPECT_TRUE(IsConnectionPointFree(5, 13, 2));
    EXPECT_FALSE(IsConnectionPointFree(6, 3, 2));
    EXPECT_TRUE(IsConnectionPointFree(6, 3, 1));
    EXPECT_TRUE(IsConnectionPointFree(5, 14, 1));
}

TEST_F(GluePoints, StoredPointOfEachEnd) {
    drawing::Shape a = thing("Object", 2, 5, 2, 1, 21);
    drawing::Shape b = thing("Process", 8, 5, 2, 1, 22);
    drawing::Shape l = link("Agent", a, b);
    EXPECT_EQ(GetStoredGluePoint(1, l), 1) << "no stored link";
    storeLink(22, 21, 4, 5);  // the other direction does not answer
    EXPECT_EQ(GetStoredGluePoint(2, l), 1);
    storeLink(21, 22, 9, 17);
    EXPECT_EQ(GetStoredGluePoint(1, l), 9);
    EXPECT_EQ(GetStoredGluePoint(2, l), 17);
}

// Three processes to the right of Meal, their links all at point 8 of Meal: an effect (the
// oldest link) and two results told as alternatives. The fan keeps the point; the effect
// takes points on the sides of Meal and its process that face each other, and its row says
// so.
TEST_F(GluePoints, AFanKeepsAPointAnotherKindLeaves) {
    drawing::Shape meal = thing("Object", 2, 5, 2, 1, 1);
    struct Drawn {
        drawing::Shape line;
        RowId id;
    };
    std::vector<Drawn> links;
    for (const auto& [type, y, id] : {std::tuple{OPMType::Effect, 5.0, RowId{2}},
                                      std::tuple{OPMType::Yielder, 7.0, RowId{3}},
                                      std::tuple{OPMType::Yielder, 3.0, RowId{4}}}) {
        drawing::Shape process = thing("Process", 8, y, 2, 1, id);
        drawing::Shape l = page.Drop(masters.Masters(OpmTypes::TypeName(type)), 5, 9);
        l.Cells("BeginX").GlueTo(process.Cells("Connections.X18"));
        l.Cells("EndX").GlueTo(meal.Cells("Connections.X8"));
        testsupport::LinkSpec spec = testsupport::linkSpec(id, 1, type);
        spec.originConnectionsXY = 18;
        spec.endConnectionsXY = 8;
        const RowId row = testsupport::insertLink(spec);
        l.Cells("User.ID").SetResultIU(static_cast<double>(row));
        links.push_back({l, row});
    }
    SeparateKindsAtPoints(page);
    const auto storedEnd = [](RowId row) { return StoredGluePointOfRow(row, 2); };
    const int effectEnd = FindGluedConnectionPoint(2, links[0].line);
    EXPECT_NE(effectEnd, 8);
    EXPECT_GE(effectEnd, 6);
    EXPECT_LE(effectEnd, 10);
    EXPECT_EQ(storedEnd(links[0].id), effectEnd);
    const int effectOrigin = FindGluedConnectionPoint(1, links[0].line);
    EXPECT_GE(effectOrigin, 16);
    EXPECT_LE(effectOrigin, 20);
    EXPECT_EQ(StoredGluePointOfRow(links[0].id, 1), effectOrigin);
    for (size_t k : {1u, 2u}) {
        EXPECT_EQ(FindGluedConnectionPoint(2, links[k].line), 8);
        EXPECT_EQ(storedEnd(links[k].id), 8);
    }
}

namespace {

// What separating the kinds costs where `count` links meet one thing at one point, half of
// them effects and half instrument links, each from a process of its own in a row below: the
// rooms of other ends made, and the steps of the statements run. Each leaving end weighs the
// ends at the thing; weighing each against every other grows with the square of the links.
struct SeparationCost {
    double roomsMade;
    double statementSteps;
};

SeparationCost SeparateAtOneThing(const drawing::Document& masters, int count, RowId firstRow) {
    drawing::Document doc;
    drawing::Page& page = doc.ActivePage();
    const auto thing = [&](const char* master, double x, double y, RowId id) {
        drawing::Shape s = page.Drop(masters.Masters(master), x, y);
        s.SetCells({{"Width", 2}, {"Height", 1}});
        s.Cells("User.ID").SetResultIU(id);
        return s;
    };
    const drawing::Shape whole = thing("Object", 1.5 * count, 30, firstRow);
    for (int i = 0; i < count; ++i) {
        const RowId id = firstRow + 1 + i;
        const drawing::Shape process = thing("Process", 3.0 * i, 10, id);
        const OPMType type = i % 2 == 0 ? OPMType::Effect : OPMType::Instrument;
        drawing::Shape l = page.Drop(masters.Masters(OpmTypes::TypeName(type)), 3.0 * i, 20);
        l.Cells("BeginX").GlueTo(process.Cells("Connections.X3"));
        l.Cells("EndX").GlueTo(whole.Cells("Connections.X13"));
        testsupport::LinkSpec spec = testsupport::linkSpec(id, firstRow, type);
        spec.originConnectionsXY = 3;
        spec.endConnectionsXY = 13;
        l.Cells("User.ID").SetResultIU(static_cast<double>(testsupport::insertLink(spec)));
    }
    page.UpdateRoutes();
    const std::size_t roomsBefore = page.EndRoomsMadeCount();
    testsupport::StatementTrace trace;
    SeparateKindsAtPoints(page);
    trace.stop();
    return {static_cast<double>(page.EndRoomsMadeCount() - roomsBefore), static_cast<double>(trace.steps())};
}

}  // namespace

TEST_F(GluePoints, SeparatingManyEndsAtOnePointGrowsWithTheirNumber) {
    const SeparationCost few = SeparateAtOneThing(masters, 40, 1000);
    const SeparationCost many = SeparateAtOneThing(masters, 160, 2000);
    // Four times the links: four times the work, with room for what a page of more links
    // around the row adds; sixteen times where each end is weighed against every other.
    EXPECT_LT(many.roomsMade / few.roomsMade, 6) << few.roomsMade << " rooms, then " << many.roomsMade;
    EXPECT_LT(many.statementSteps / few.statementSteps, 6)
        << few.statementSteps << " statement steps, then " << many.statementSteps;
}

// The points kept through a pass answer as the rows do, before and after an end is stored at
// another point: of every kind, of one kind, of the other kinds, with the asking link's own
// ends (one of them a link from the thing to itself) left out.
TEST_F(GluePoints, PointsKeptAnswerAsTheRows) {
    const auto store = [](RowId origin, RowId end, OPMType type, int originPoint, int endPoint) {
        testsupport::LinkSpec spec = testsupport::linkSpec(origin, end, type);
        spec.originConnectionsXY = originPoint;
        spec.endConnectionsXY = endPoint;
        return testsupport::insertLink(spec);
    };
    const RowId thing = 7;
    const RowId effect = store(thing, 8, OPMType::Effect, 13, 3);
    store(9, thing, OPMType::Effect, 3, 13);
    const RowId instrument = store(10, thing, OPMType::Instrument, 3, 8);
    const RowId loop = store(thing, thing, OPMType::Invocation, 6, 16);
    store(11, 12, OPMType::Effect, 13, 13);  // at other things
    const auto answers = [&] {
        std::vector<std::set<int>> out;
        for (const RowId asking : {effect, instrument, loop, RowId{999}})
            for (const auto& [type, otherKinds] : {std::pair<std::optional<OPMType>, bool>{std::nullopt, false},
                                                   {OPMType::Effect, false}, {OPMType::Effect, true},
                                                   {OPMType::Invocation, false}})
                out.push_back(PointsUsedByOthers(thing, asking, type, otherKinds));
        return out;
    };
    const auto moveEffect = [&] {
        ASSERT_TRUE(GluePointRows::SetGluePointsAndEnds(effect, 8, 3, 0.0, 0.0, 0.0, 0.0));
        NoteGluePointsStored(effect, 8, 3);
    };
    const std::vector<std::set<int>> fromRows = answers();
    moveEffect();
    const std::vector<std::set<int>> fromRowsAfter = answers();
    ASSERT_TRUE(GluePointRows::SetGluePointsAndEnds(effect, 13, 3, 0.0, 0.0, 0.0, 0.0));
    {
        const PointsInUseKept kept;
        EXPECT_EQ(answers(), fromRows);
        moveEffect();
        EXPECT_EQ(answers(), fromRowsAfter);
    }
    EXPECT_EQ(fromRows[0], (std::set<int>{13, 8, 6, 16}));
    EXPECT_EQ(fromRowsAfter[0], (std::set<int>{13, 8, 6, 16}));
    EXPECT_EQ(fromRowsAfter[1], (std::set<int>{13}));
}
