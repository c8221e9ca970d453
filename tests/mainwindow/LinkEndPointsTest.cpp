// Each link end sits on a connection point of its own: links of two kinds never share one,
// links share one only as a fan the modeller made, the ends of a moved thing's links face
// their other ends, and an end dragged to another point is stored there.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace testsupport;

namespace {

using LinkEndPoints = TypingTest;
using Names = std::vector<std::string>;

// Closer than this outside a box, a line seems to run along its edge (a routed line keeps
// more room from the boxes it passes).
constexpr double kHairOutside = 0.1;

// Every point of the page at which link ends of two kinds meet, told as
// "thing point: kind and kind".
Names PointsSharedByTwoKinds(drawing::Page& page) {
    std::map<std::pair<std::string, int>, std::string> kindAt;
    Names shared;
    for (const drawing::Shape& line : page.ShapesInOrder()) {
        if (!line.Is1D()) continue;
        const std::string kind = OpmTypes::TypeName(pagelookup::TypeOf(line));
        for (const drawing::Connect& c : line.Connects()) {
            if (c.ToPoint() < 1) continue;
            const auto at = std::make_pair(LabelOf(c.ToSheet()), c.ToPoint());
            const auto [it, fresh] = kindAt.emplace(at, kind);
            if (!fresh && it->second != kind)
                shared.push_back(at.first + " " + std::to_string(at.second) + ": " + it->second +
                                 " and " + kind);
        }
    }
    return shared;
}

// The same, from the rows of the links.
Names StoredPointsSharedByTwoKinds() {
    const auto rows = queryRows(
        "SELECT s.Name, p.Point, COUNT(DISTINCT p.Type) FROM ("
        "SELECT OriginID AS Thing, OriginConnectionsXY AS Point, Type FROM tblConnector "
        "UNION ALL SELECT EndID, EndConnectionsXY, Type FROM tblConnector) p "
        "JOIN tblShape s ON s.ID = p.Thing GROUP BY p.Thing, p.Point HAVING COUNT(DISTINCT "
        "p.Type) > 1");
    Names shared;
    if (rows.empty()) return shared;
    for (size_t r = 0; r < rows[0].size(); ++r)
        shared.push_back(rows[0][r].toString() + " " + rows[1][r].toString());
    return shared;
}

// The glue of the link's begin (end 1) or end (end 2).
drawing::Connect GlueAt(const drawing::Shape& link, int end) {
    for (const drawing::Connect& c : link.Connects())
        if (c.FromCell().Name() == (end == 1 ? "BeginX" : "EndX")) return c;
    ADD_FAILURE() << link.Name() << " is not glued at end " << end;
    return link.Connects().Item(1);
}

int GluedPoint(const drawing::Shape& link, int end) { return GlueAt(link, end).ToPoint(); }

drawing::Shape GluedShape(const drawing::Shape& link, int end) { return GlueAt(link, end).ToSheet(); }

// The link of that kind glued from `origin` to `end`.
drawing::Shape LinkBetween(drawing::Page& page, OPMType type, const drawing::Shape& origin,
                           const drawing::Shape& end) {
    for (const drawing::Shape& s : page.ShapesInOrder())
        if (s.Is1D() && pagelookup::TypeOf(s) == type && s.Connects().Count() == 2 &&
            GluedShape(s, 1) == origin && GluedShape(s, 2) == end)
            return s;
    return {};
}

// True when the segment passes through the inside of the shape's outline: the ellipse of a
// process, the box of anything else (a hair within it, so that an end on it does not count).
bool CrossesOutline(double x0, double y0, double x1, double y1, const drawing::Shape& s) {
    const PictureBox b = PictureBoxOf(s);
    const double cx = (b.left + b.right) / 2, cy = (b.bottom + b.top) / 2;
    const double a = (b.right - b.left) / 2 - 0.05, h = (b.top - b.bottom) / 2 - 0.05;
    if (a <= 0 || h <= 0) return false;
    const bool ellipse = OpmTypes::IsProcess(pagelookup::TypeOf(s));
    for (int i = 1; i < 400; ++i) {
        const double x = x0 + (x1 - x0) * i / 400, y = y0 + (y1 - y0) * i / 400;
        const double dx = (x - cx) / a, dy = (y - cy) / h;
        if (ellipse ? dx * dx + dy * dy < 1 : std::abs(dx) < 1 && std::abs(dy) < 1) return true;
    }
    return false;
}

int StoredPoint(const drawing::Shape& link, int end) {
    return static_cast<int>(cellOf("tblConnector", pagelookup::RowIdOf(link),
                                   end == 1 ? "OriginConnectionsXY" : "EndConnectionsXY")
                                .toInt());
}

// The page position of connection point k of a thing.
std::pair<double, double> PointOnPage(const drawing::Shape& s, int k) {
    const std::string n = std::to_string(k);
    return {s.Cells("PinX").ResultIU() - s.Cells("Width").ResultIU() / 2 +
                s.Cells("Connections.X" + n).ResultIU(),
            s.Cells("PinY").ResultIU() - s.Cells("Height").ResultIU() / 2 +
                s.Cells("Connections.Y" + n).ResultIU()};
}

// Every link glued at both ends whose straight line runs through one of its own ends' boxes
// (it leaves from a point that does not face the other end), told as "kind a-b".
Names LinesThroughTheirOwnEnds(drawing::Page& page) {
    Names through;
    for (const drawing::Shape& line : page.ShapesInOrder()) {
        if (!line.Is1D() || line.Connects().Count() != 2) continue;
        const double x0 = line.Cells("BeginX").ResultIU(), y0 = line.Cells("BeginY").ResultIU();
        const double x1 = line.Cells("EndX").ResultIU(), y1 = line.Cells("EndY").ResultIU();
        for (int end : {1, 2}) {
            const drawing::Shape at = GluedShape(line, end);
            if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(at))) continue;
            if (CrossesOutline(x0, y0, x1, y1, at))
                through.push_back(line.MasterName() + " " + LabelOf(GluedShape(line, 1)) + "-" +
                                  LabelOf(GluedShape(line, 2)) + " through " + LabelOf(at));
        }
    }
    return through;
}

// Every link end whose point on the page differs from the one its row holds.
Names EndsUnlikeRows(drawing::Page& page) {
    Names unlike;
    for (const drawing::Shape& line : page.ShapesInOrder()) {
        if (!line.Is1D() || line.Connects().Count() != 2 || pagelookup::RowIdOf(line) < 1) continue;
        for (int end : {1, 2})
            if (GluedPoint(line, end) != StoredPoint(line, end))
                unlike.push_back(LabelOf(GluedShape(line, 1)) + "-" +
                                 LabelOf(GluedShape(line, 2)) + " end " + std::to_string(end));
    }
    return unlike;
}

TEST_F(LinkEndPoints, AnAgentAndAConditionLinkNeverShareAPoint) {
    type("Member and Librarian handle Lending.");
    type("Book can be available or loaned.");
    type("Lending occurs if Book is available.");
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(PointsSharedByTwoKinds(page()), Names{}) << allText();
    EXPECT_EQ(StoredPointsSharedByTwoKinds(), Names{});
    EXPECT_EQ(EndsUnlikeRows(page()), Names{});
}

// The origin points of Baking's results on the page, with the points their rows hold.
std::multiset<int> OriginPoints(drawing::Page& page, bool stored) {
    std::multiset<int> points;
    for (const drawing::Shape& s : page.ShapesInOrder())
        if (s.Is1D() && pagelookup::TypeOf(s) == OPMType::Yielder && s.Connects().Count() == 2)
            points.insert(stored ? StoredPoint(s, 1) : GluedPoint(s, 1));
    return points;
}

// The begin of one link of a fan (the one the press takes) dragged to the next point of
// the same thing: the two are drawn, stored and told as two links, also after a restart.
TEST_F(LinkEndPoints, AnEndDraggedOffAFanToAnotherPointIsStoredThere) {
    type("Baking yields either Cake or Pie.");
    ASSERT_TRUE(saysSentence("Baking yields either Cake or Pie.")) << allText();
    const drawing::Shape baking = shapeNamed("Baking");
    const drawing::Shape toCake = LinkBetween(page(), OPMType::Yielder, baking, shapeNamed("Cake"));
    ASSERT_FALSE(toCake.IsNothing());
    const int fan = GluedPoint(toCake, 1);
    ASSERT_GE(fan, 1);
    ASSERT_EQ(OriginPoints(page(), false), (std::multiset<int>{fan, fan}));
    // The neighbouring point on the same side of Baking.
    const int other = fan % 5 == 0 ? fan - 1 : fan + 1;
    const auto [x, y] = PointOnPage(baking, other);
    dragOnPage(onView(toCake.Cells("BeginX").ResultIU(), toCake.Cells("BeginY").ResultIU()),
               onView(x, y));
    ASSERT_TRUE(prompts.finished());
    ASSERT_EQ(OriginPoints(page(), false), (std::multiset<int>{fan, other}));
    EXPECT_EQ(OriginPoints(page(), true), (std::multiset<int>{fan, other}));
    EXPECT_TRUE(saysSentence("Baking yields Cake and Pie.")) << allText();

    restart();
    EXPECT_EQ(OriginPoints(page(), false), (std::multiset<int>{fan, other}));
    EXPECT_TRUE(saysSentence("Baking yields Cake and Pie.")) << allText();
}

// Water dragged to the other side of Washing: both ends of the link move to the sides that
// face each other, and the row says so.
TEST_F(LinkEndPoints, TheEndsOfAMovedThingsLinkFaceEachOther) {
    type("Washing consumes Water.");
    const drawing::Shape washing = shapeNamed("Washing");
    const drawing::Shape water = shapeNamed("Water");
    const double dx = water.Cells("PinX").ResultIU() - washing.Cells("PinX").ResultIU();
    const double dy = water.Cells("PinY").ResultIU() - washing.Cells("PinY").ResultIU();
    // To the mirror place beyond Washing.
    dragOnPage(centreOf(water), onView(washing.Cells("PinX").ResultIU() - dx,
                                       washing.Cells("PinY").ResultIU() - dy));
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(LinesThroughTheirOwnEnds(page()), Names{});
    EXPECT_EQ(EndsUnlikeRows(page()), Names{});
}

// Cooking, zoomed into, grows as processes are drawn into it and pushes Kitchen and Meal
// away: their links leave from the points that face Cooking, and the rows say so.
TEST_F(LinkEndPoints, AGrownZoomedProcessMovesItsNeighboursLinkEnds) {
    type("Cooking requires Kitchen.");
    type("Cooking yields Meal.");
    clickOn(shapeNamed("Cooking"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_EQ(TheSession().currentDiagram, 1);
    for (const char* inner : {"Boiling", "Frying", "Baking", "Stirring", "Serving", "Tasting"})
        drawInto("Cooking", OPMType::Process, inner);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(LinesThroughTheirOwnEnds(page()), Names{});
    EXPECT_EQ(EndsUnlikeRows(page()), Names{});
}

// Every link end of the page on a point of its own kind, on the page and in the rows.
void ExpectNoPointSharedByTwoKinds(drawing::Page& page) {
    EXPECT_EQ(PointsSharedByTwoKinds(page), Names{});
    EXPECT_EQ(StoredPointsSharedByTwoKinds(), Names{});
    EXPECT_EQ(EndsUnlikeRows(page), Names{});
}

// Water and Kettle, each under its own process, take their links at their top middle
// points; consolidated into Kit, both links are lifted onto Kit, and the later one leaves
// the point the first one holds, facing its process.
TEST_F(LinkEndPoints, LinksLiftedOntoAConsolidatingThingTakePointsOfTheirOwn) {
    type("Heating affects Water.");
    type("Boiling requires Kettle.");
    clickOn(shapeNamed("Water"));
    clickOn(shapeNamed("Kettle"), true);
    prompts.expectInput("", "Kit");
    prompts.expectMessage("physical object", ui::Answer::No);
    main->Item("mnuConsolidate")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(shapeNamed("Kit").IsNothing()) << allText();
    ExpectNoPointSharedByTwoKinds(page());
    EXPECT_EQ(LinesThroughTheirOwnEnds(page()), Names{});
}

// Lamp is an attribute of Printing, which affects Lamp below it and changes Kettle above
// it: Lamp zoomed into inherits Printing's links to Kettle's states with the points they
// leave Printing from, one of them the point where Printing's effect meets Lamp.
TEST_F(LinkEndPoints, LinksAZoomedPartInheritsFromItsWholeTakePointsOfTheirOwn) {
    type("Printing exhibits Lamp.");
    type("Printing affects Lamp.");
    type("Kettle can be hot or cold.");
    type("Printing changes Kettle from hot to cold.");
    const drawing::Shape printing = shapeNamed("Printing");
    dragOnPage(centreOf(shapeNamed("Kettle")),
               onView(printing.Cells("PinX").ResultIU() + 0.3, printing.Cells("PinY").ResultIU() + 2.5));
    clickOn(shapeNamed("Lamp"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_EQ(TheSession().currentDiagram, 1);
    ASSERT_FALSE(LinkBetween(page(), OPMType::Consumer, shapeNamed("Lamp"), shapeNamed("hot")).IsNothing());
    ExpectNoPointSharedByTwoKinds(page());
}

// Cooking changes Water, which it exhibits, from hot to open: Water zoomed into inherits
// Cooking's links to the states of other objects, not those to its own states, which would
// join Water to what it holds (a link with no side facing the other end, left on the point of
// Water's pipe).
TEST_F(LinkEndPoints, AZoomedPartInheritsNoLinkToItsOwnState) {
    type("Cooking changes Water from hot to open.");
    clickOn(shapeNamed("Cooking"));
    clickOn(shapeNamed("Water"), true);
    clickTool(OPMType::Exhibition);
    clickOn(shapeNamed("Water"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_EQ(TheSession().currentDiagram, 1);
    const drawing::Shape water = shapeNamed("Water");
    for (const char* state : {"hot", "open"}) {
        const drawing::Shape own = pagelookup::ShapeByName(page(), state, "Water");
        for (const OPMType kind : {OPMType::Consumer, OPMType::Yielder})
            EXPECT_TRUE(LinkBetween(page(), kind, water, own).IsNothing())
                << OpmTypes::TypeName(kind) << " from Water to its own state " << state;
    }
    ExpectNoPointSharedByTwoKinds(page());
    EXPECT_EQ(PageFaults(page()), Names{});
}

// Card stands close beside Lamp, the label "owns" between them, and Heating beyond Card a
// little higher: the point of Lamp nearest Heating that no link uses lies just under the
// label, and Heating's result arrives at one whose arrowhead leaves the label readable.
TEST_F(LinkEndPoints, AnEndMarkIsNotSetOverAnotherLinksLabel) {
    type("Heating is a process.");
    type("Lamp owns Card.");
    const drawing::Shape lamp = shapeNamed("Lamp");
    const double x = lamp.Cells("PinX").ResultIU(), y = lamp.Cells("PinY").ResultIU();
    dragOnPage(centreOf(shapeNamed("Card")), onView(x + 2.2, y + 0.1));
    dragOnPage(centreOf(shapeNamed("Heating")), onView(x + 6, y + 0.3));
    type("Heating yields Lamp.");
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(LinkBetween(page(), OPMType::Yielder, shapeNamed("Heating"), lamp).IsNothing());
    EXPECT_EQ(PageFaults(page(), "covers"), Names{});
    EXPECT_EQ(EndsUnlikeRows(page()), Names{});
}

// True when the two points lie next to each other on one side of a thing (1-5 its top,
// 6-10 its right, 11-15 its bottom, 16-20 its left).
bool NextOnOneSide(int a, int b) { return (a - 1) / 5 == (b - 1) / 5 && std::abs(a - b) == 1; }

// No mark covers another or a name, no line runs through its own ends, and no point holds
// ends of two kinds.
void ExpectMarksClearOfEachOther(drawing::Page& page) {
    EXPECT_EQ(PageFaults(page, "covers"), Names{});
    EXPECT_EQ(LinesThroughTheirOwnEnds(page), Names{});
    ExpectNoPointSharedByTwoKinds(page);
}

// Boiling affects Water and Printing yields Book, both from the left, Water's end at the
// lowest point of its left side and Book's at the next one. Consolidated into Steam, drawn at
// the standard size, both links are lifted onto Steam's left side with the points they had,
// an eighth of an inch apart, where the two arrowheads lay over each other.
TEST_F(LinkEndPoints, MarksOfLinksLiftedOntoAConsolidatingThingKeepTheirRoom) {
    type("Boiling affects Water.");
    type("Printing yields Book.");
    dragTo("Water", 6, 6);
    dragTo("Book", 6, 3);
    dragTo("Boiling", 2, 4.6);
    dragTo("Printing", 2, 2.85);
    const drawing::Shape effect =
        LinkBetween(page(), OPMType::Effect, shapeNamed("Boiling"), shapeNamed("Water"));
    const drawing::Shape yielder =
        LinkBetween(page(), OPMType::Yielder, shapeNamed("Printing"), shapeNamed("Book"));
    ASSERT_FALSE(effect.IsNothing());
    ASSERT_FALSE(yielder.IsNothing());
    ASSERT_TRUE(NextOnOneSide(GluedPoint(effect, 2), GluedPoint(yielder, 2)))
        << GluedPoint(effect, 2) << " and " << GluedPoint(yielder, 2);
    clickOn(shapeNamed("Water"));
    clickOn(shapeNamed("Book"), true);
    prompts.expectInput("", "Steam");
    prompts.expectMessage("physical object", ui::Answer::No);
    main->Item("mnuConsolidate")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(shapeNamed("Steam").IsNothing()) << allText();
    ExpectMarksClearOfEachOther(page());
}

// The relation Meal-Steam typed after the fan (false) or before it (true): the later link's
// end is asked first to step aside.
class MarksBesideAFan : public LinkEndPoints, public ::testing::WithParamInterface<bool> {};

// Printing, far down on the left, and Lending, up in the middle, are consolidated into Water:
// the new thing grows over everything between them, Steam and Meal among it, and sets them
// down beside it, Steam a quarter inch under Book and Meal above it, far from Water's copy.
// Book takes its two results, a fan, at one point of its bottom, and Steam its relation from
// Meal at a point of its top a hair to the side: the arrowheads met across the gap. The
// relation's end steps aside, whether it came before the fan or after it; the fan keeps its
// one point, and its sentence stands.
TEST_P(MarksBesideAFan, MarksAtAShapeAConsolidatingThingSetsDownKeepTheirRoom) {
    const std::string fan = "Either Cooking or Heating yields Book.";
    const std::string relation = "Meal owns Steam.";
    const bool relationFirst = GetParam();
    for (const char* sentence : {"Cook and Book are related.", "Cooking is a process.", "Steam is an object.",
                                 "Heating requires Cook.", "Card exhibits Meal.", "Washing requires Card.",
                                 "Lending is a process.", "Printing is a process.", "Boiling is a process."})
        type(sentence);
    dragTo("Meal", 2.43, 6.12);
    dragTo("Lending", 4.84, 5.95);
    dragTo("Book", 6.94, 5.68);
    dragTo("Washing", 7.82, 3.49);
    dragTo("Boiling", 7.39, 2.38);
    dragTo("Steam", 4.39, 3.67);
    dragTo("Heating", 1.76, 1.38);
    dragTo("Cooking", 3.98, 0.47);
    dragTo("Printing", 1.25, -2.58);
    dragTo("Cook", 1.28, 2.56);
    dragTo("Card", 3.64, 2.26);
    dragTo("Exhibition", 2.54, 4.19);
    type(relationFirst ? relation : fan);
    type(relationFirst ? fan : relation);
    ASSERT_NE(allText().find(fan), std::string::npos) << allText();
    clickOn(shapeNamed("Printing"));
    clickOn(shapeNamed("Lending"), true);
    prompts.expectInput("", "Water");
    prompts.expectMessage("physical object", ui::Answer::No);
    main->Item("mnuConsolidate")->trigger();
    ASSERT_TRUE(prompts.finished());
    const PictureBox book = PictureBoxOf(shapeNamed("Book")), steam = PictureBoxOf(shapeNamed("Steam"));
    ASSERT_GT(book.bottom - steam.top, 0.2) << book << ", " << steam;
    ASSERT_LT(book.bottom - steam.top, 0.3) << book << ", " << steam;
    EXPECT_NE(allText().find(fan), std::string::npos) << allText();
    ExpectMarksClearOfEachOther(page());
}

INSTANTIATE_TEST_SUITE_P(RelationTyped, MarksBesideAFan, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BeforeTheFan" : "AfterTheFan");
                         });

// Printing, drawn larger by its corner handle, consumes Steam and affects Lamp, both far up
// to its left: the two links leave the top left of its ellipse, from the first point of its
// top and the last of its left side, well apart. Zoomed out of, Printing is drawn at the
// standard size, where those two points lie close together and the arrowheads over each other.
TEST_F(LinkEndPoints, MarksAtAThingZoomedOutOfKeepTheirRoomAtItsStandardSize) {
    type("Printing consumes Steam.");
    type("Printing affects Lamp.");
    dragTo("Printing", 8, 3);
    dragTo("Steam", 1, 9);
    dragTo("Lamp", 5, 8);
    const drawing::Shape printing = shapeNamed("Printing");
    const PictureBox before = PictureBoxOf(printing);
    clickOn(printing);
    dragOnPage(onView(before.right, before.bottom), onView(before.right + 1.75, before.bottom - 2));
    ASSERT_GT(PictureBoxOf(printing).right, before.right + 1.5) << "the handle did not move";
    const drawing::Shape consumer =
        LinkBetween(page(), OPMType::Consumer, printing, shapeNamed("Steam"));
    const drawing::Shape effect = LinkBetween(page(), OPMType::Effect, printing, shapeNamed("Lamp"));
    ASSERT_FALSE(consumer.IsNothing());
    ASSERT_FALSE(effect.IsNothing());
    ASSERT_EQ(std::set<int>({GluedPoint(consumer, 1), GluedPoint(effect, 1)}), std::set<int>({1, 20}));
    clickOn(printing);
    main->Item("mnuZoomOut")->trigger();
    ASSERT_TRUE(prompts.finished());
    const PictureBox zoomedOut = PictureBoxOf(shapeNamed("Printing"));
    ASSERT_NEAR(zoomedOut.right - zoomedOut.left, before.right - before.left, 1e-6);
    ExpectMarksClearOfEachOther(page());
}

// Boiling requires Kettle, far to the left, and stands a hair between Heating below and
// Washing above, both a little to its right; Cooking, which consumes Meal far to the right,
// stands a box's width and more to Boiling's left. Zoomed out of, Boiling is moved left, clear
// of Heating and Washing, and stops a little more than a quarter inch from Cooking: the circle
// of Boiling's instrument link and the arrowhead of Cooking's consumption link, each at the
// middle of its side, face each other across the gap.
TEST_F(LinkEndPoints, MarksAcrossTheGapToAThingZoomedOutOfKeepTheirRoom) {
    for (const char* sentence : {"Boiling is a process.", "Cooking is a process.", "Kettle is an object.",
                                 "Meal is an object.", "Heating is a process.", "Washing is a process."})
        type(sentence);
    dragTo("Meal", 12, 5);
    dragTo("Kettle", 1, 5);
    dragTo("Cooking", 3, 5);
    dragTo("Boiling", 5.8, 5);
    dragTo("Heating", 6.6, 4.15);
    dragTo("Washing", 6.6, 5.85);
    type("Boiling requires Kettle.");
    type("Cooking consumes Meal.");
    const drawing::Shape instrument =
        LinkBetween(page(), OPMType::Instrument, shapeNamed("Boiling"), shapeNamed("Kettle"));
    const drawing::Shape consumer =
        LinkBetween(page(), OPMType::Consumer, shapeNamed("Cooking"), shapeNamed("Meal"));
    ASSERT_FALSE(instrument.IsNothing());
    ASSERT_FALSE(consumer.IsNothing());
    ASSERT_EQ(GluedPoint(instrument, 1), 18);
    ASSERT_EQ(GluedPoint(consumer, 1), 8);
    clickOn(shapeNamed("Boiling"));
    main->Item("mnuZoomOut")->trigger();
    ASSERT_TRUE(prompts.finished());
    const double gap = PictureBoxOf(shapeNamed("Boiling")).left - PictureBoxOf(shapeNamed("Cooking")).right;
    ASSERT_GT(gap, 0.25);
    ASSERT_LT(gap, 0.35);
    ExpectMarksClearOfEachOther(page());
}

// Kettle's state cold, with Printing's condition on its top, gets open beside it, a hair
// apart, and Washing stands above Kettle to the right: Washing's result arrived at the side
// of cold that faces open, where its line had no way in but along cold's edge and open's.
TEST_F(LinkEndPoints, AnEndIsNotSetWhereTheNextStateLeavesItsLineNoWayIn) {
    type("Kettle is an object.");
    type("Washing is a process.");
    const drawing::Shape kettle = shapeNamed("Kettle");
    const double x = kettle.Cells("PinX").ResultIU(), y = kettle.Cells("PinY").ResultIU();
    dragOnPage(centreOf(shapeNamed("Washing")), onView(x + 0.45, y + 1.95));
    type("Printing occurs if Kettle is cold.");
    dragOnPage(centreOf(shapeNamed("Printing")), onView(x - 1.07, y + 4));
    type("Washing changes Kettle from open to cold.");
    ASSERT_TRUE(prompts.finished());
    const drawing::Shape cold = pagelookup::ShapeByName(page(), "cold", "Kettle");
    const drawing::Shape yielder = LinkBetween(page(), OPMType::Yielder, shapeNamed("Washing"), cold);
    ASSERT_FALSE(yielder.IsNothing());
    // No line runs through a box, nor along one a hair outside it.
    EXPECT_EQ(LinesThroughBoxes(page(), -kHairOutside), Names{});
    EXPECT_EQ(PageFaults(page(), "runs through"), Names{});
}

// Water's states hot, open and shut, Lending far above to the right with its result at open:
// the modeller drags hot past shut, and open, moved to the left end while shut still stood
// beside it, took its end to the side that shut then came to face a hair away.
TEST_F(LinkEndPoints, StatesReorderedByADragLeaveEachEndAWayIn) {
    type("Water can be hot, open, or shut.");
    type("Lending is a process.");
    const drawing::Shape water = shapeNamed("Water");
    const double x = water.Cells("PinX").ResultIU(), y = water.Cells("PinY").ResultIU();
    dragOnPage(centreOf(shapeNamed("Lending")), onView(x + 5, y + 2));
    type("Lending changes Water from hot to open.");
    const drawing::Shape hot = pagelookup::ShapeByName(page(), "hot", "Water");
    const PictureBox shut = PictureBoxOf(pagelookup::ShapeByName(page(), "shut", "Water"));
    clickOn(hot);
    dragOnPage(centreOf(hot), onView(shut.right + 0.1, (shut.bottom + shut.top) / 2));
    ASSERT_TRUE(prompts.finished());
    ASSERT_GE(PictureBoxOf(hot).left, shut.left) << "hot was not dragged past shut";
    // No line runs through a box, nor along one a hair outside it.
    EXPECT_EQ(LinesThroughBoxes(page(), -kHairOutside), Names{});
    EXPECT_EQ(PageFaults(page()), Names{});
}

// Card's states open, shut and cold; Washing above and Printing below, Washing's invocation
// arriving at the middle of Printing's top; Lending, down to the left, changes shut to cold.
// Deleting cold moves shut over the place cold leaves while cold still stands there, so that
// no point of shut has room left, and the result from Printing to shut took the nearest pair
// of points regardless of use: the invocation's point of Printing.
TEST_F(LinkEndPoints, AnEndWithNoRoomLeftKeepsOffAPointOfAnotherKind) {
    type("Card can be open, shut, or cold.");
    type("Washing invokes Printing.");
    dragTo("Card", 4, 5);
    // Printing's middle under the place shut takes once cold has gone.
    dragTo("Washing", 4.41, 8);
    dragTo("Printing", 4.41, 2);
    type("Printing changes Card from open to shut.");
    type("Lending is a process.");
    dragTo("Lending", 2, 0);
    type("Lending changes Card from shut to cold.");
    ASSERT_EQ(PointsSharedByTwoKinds(page()), Names{});
    clickOn(pagelookup::ShapeByName(page(), "cold", "Card"));
    prompts.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
    QTest::keyClick(view()->viewport(), Qt::Key_Delete);
    ASSERT_TRUE(prompts.finished());
    ASSERT_TRUE(pagelookup::ShapeByName(page(), "cold", "Card").IsNothing());
    EXPECT_EQ(PointsSharedByTwoKinds(page()), Names{});
    EXPECT_EQ(StoredPointsSharedByTwoKinds(), Names{});
    EXPECT_EQ(EndsUnlikeRows(page()), Names{});
    EXPECT_EQ(PageFaults(page()), Names{});
}

}  // namespace

// Book's states cold, hot, open and shut; Cooking far off to the right and a little below
// changes Book from shut to hot. The modeller drags Book up to the left: its states are
// carried one axis at a time, and hot, moved while open still stood elsewhere, took its end
// to its right side, where open then came to stand a hair away under the mark.
TEST_F(LinkEndPoints, StatesCarriedByADragLeaveEachMarkRoom) {
    type("Book can be cold, hot, open, or shut.");
    type("Cooking is a process.");
    dragTo("Book", 5, 4);
    dragTo("Cooking", 13.8, 0.65);
    type("Cooking changes Book from shut to hot.");
    ASSERT_EQ(PageFaults(page()), Names{});
    dragTo("Book", 2.5, 4.6);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(PageFaults(page()), Names{});
    EXPECT_EQ(EndsUnlikeRows(page()), Names{});
}
