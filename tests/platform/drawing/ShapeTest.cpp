// Masters, drawing names, cells, sub-shape styling, page order and the spatial test.
#include "DrawingFixture.h"
#include "store/OpmMasters.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace drawing::test {
namespace {

using ::testing::ElementsAre;

class ShapeTest : public DrawingFixture {};

TEST_F(ShapeTest, MasterSetsAndPresets) {
    // The full set holds 24 masters, from Object to Fork. The set for connected shapes lacks Fork
    // and holds 23. Master lookup matches exact case.
    EXPECT_EQ(masters.MasterCount(), 24);
    EXPECT_EQ(masters.MasterNames().front(), "Object");
    EXPECT_EQ(masters.MasterNames().back(), "Fork");
    Document connected(OpmMasters::ForConnectedShapes());
    EXPECT_EQ(connected.MasterCount(), 23);
    EXPECT_THROW(connected.Masters("Fork"), Error);
    EXPECT_THROW(masters.Masters("object"), Error);  // exact, with case
    EXPECT_EQ(doc.MasterCount(), 0);

    // User.Type numbers the masters from 1 in MasterNames order: Object gets 1, and the 24th name,
    // Fork, gets 24.
    int type = 0;
    for (const std::string& name : masters.MasterNames()) {
        Shape s = Drop(name, 5, 5);
        ++type;
        EXPECT_EQ(s.Cells("User.Type").ResultIU(), type) << name;
        EXPECT_EQ(s.Cells("User.ID").ResultIU(), -1) << name;
        EXPECT_EQ(s.Cells("User.Parent").ResultIU(), -1) << name;
        EXPECT_EQ(s.Cells("User.OPDType").ResultStr(), name);
        EXPECT_TRUE(s.CellExists("User.LineColor")) << name;
        EXPECT_EQ(s.CellExists("User.Default"), name == "Relation" || name == "Mutual Relation") << name;
        EXPECT_EQ(s.CellExists("User.NonComp"), name == "Pipe") << name;
        EXPECT_EQ(s.Text(), "");
        EXPECT_EQ(s.Data1() + s.Data2() + s.Data3(), "");
        s.Delete();
    }
    Shape obj = Drop("Object", 5, 5), bobj = Drop("Boolean Object", 5, 5);
    // Presets differ by master: an Object is 1.5 by 0.75, a Boolean Object 2.2 by 1.1.
    EXPECT_EQ(Val(obj, "Width"), 1.5);
    EXPECT_EQ(Val(obj, "Height"), 0.75);
    EXPECT_EQ(Val(bobj, "Width"), 2.2);
    EXPECT_EQ(Val(bobj, "Height"), 1.1);
    EXPECT_EQ(Drop("Pipe", 1, 1).Cells("User.NonComp").ResultIU(), 0);
    Shape sym = Drop("Specialization", 5, 5), fork = Drop("Fork", 5, 5), mark = Drop("Non-Comprehensive", 5, 5);
    // Only lower bounds are checked for the symbol and the fork. The mark and the agent have exact
    // counts.
    EXPECT_GE(sym.ConnectionPointCount(), 3);
    EXPECT_GE(fork.ConnectionPointCount(), 2);
    EXPECT_EQ(mark.ConnectionPointCount(), 1);
    EXPECT_EQ(Drop("Agent", 5, 5).ConnectionPointCount(), 3);
}

// Shapes of one master start from its presets; what is written on one, a preset, a
// connection point or a sub-shape's style, stays with that one, also for shapes dropped after.
TEST_F(ShapeTest, ACellWrittenOnOneShapeLeavesTheOthersOfItsMasterAsPreset) {
    Shape first = Drop("Object", 2, 2), second = Drop("Object", 4, 4);
    first.Cells("User.ID").SetResultIU(7);
    first.Cells("User.OPDType").SetResultStr("changed");
    first.Shapes(1).Cells("LineWeight").SetResultIU(0.03);
    // pointX is read from second before first changes, so it is the master's preset value.
    const double pointX = second.Cells("Connections.X1").ResultIU();
    first.Cells("Connections.X1").SetResultIU(pointX + 0.1);
    Shape third = Drop("Object", 6, 6);
    for (const Shape& s : {second, third}) {
        EXPECT_EQ(s.Cells("User.ID").ResultIU(), -1);
        EXPECT_EQ(s.Cells("User.OPDType").ResultStr(), "Object");
        EXPECT_NE(s.Shapes(1).Cells("LineWeight").ResultIU(), 0.03);
        EXPECT_DOUBLE_EQ(s.Cells("Connections.X1").ResultIU(), pointX);
    }
    EXPECT_DOUBLE_EQ(first.Cells("Connections.X1").ResultIU(), pointX + 0.1);
    EXPECT_EQ(first.ConnectionPointCount(), second.ConnectionPointCount());
    EXPECT_EQ(first.Cells("User.ID").ResultIU(), 7);
    EXPECT_EQ(first.Cells("User.OPDType").ResultStr(), "changed");
    EXPECT_EQ(first.Shapes(1).Cells("LineWeight").ResultIU(), 0.03);
    EXPECT_FALSE(first.CellExists("User.NonComp"));
    // Writing to a cell the shape lacks throws and creates nothing, as the next line confirms.
    EXPECT_THROW(first.Cells("User.NonComp").SetResultIU(1), Error);
    EXPECT_FALSE(second.CellExists("User.NonComp"));
}

TEST_F(ShapeTest, LinkPointThreeIsItsMiddle) {
    Shape l = Drop("Pipe", 5, 5);
    // With ends at (1,2) and (5,8), point 3 is ((1+5)/2, (2+8)/2) = (3,5). Width is 5−1 = 4 and
    // height is 8−2 = 6.
    l.SetCells({{"BeginX", 1}, {"BeginY", 2}, {"EndX", 5}, {"EndY", 8}});
    auto [x, y] = PointOf(l, 3);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_DOUBLE_EQ(Val(l, "Width"), 4);
    EXPECT_DOUBLE_EQ(Val(l, "Height"), 6);
    EXPECT_THROW(l.Cells("Connections.X3").SetResultIU(1), Error);  // follows from the ends
}

TEST_F(ShapeTest, DrawingNamesAreUniqueAndSettable) {
    Shape a = Drop("Aggregation", 1, 1), b = Drop("Aggregation", 2, 2), c = Drop("Object", 3, 3);
    // The first shape of a master takes the master's name, and later ones get a numbered suffix.
    EXPECT_EQ(a.Name(), "Aggregation");
    EXPECT_EQ(b.Name(), "Aggregation.2");
    EXPECT_EQ(c.NameU(), "Object");
    b.SetName("Aggregation.12");  // a loader gives a symbol its stored name back
    EXPECT_EQ(page.ShapeByName("Aggregation.12"), b);
    // Renaming to a name already in use throws and keeps the old name. An empty name throws too.
    EXPECT_THROW(c.SetName("Aggregation"), Error);
    EXPECT_EQ(c.Name(), "Object");
    EXPECT_THROW(c.SetName(""), Error);
    a.Delete();
    c.SetName("Aggregation");  // free again
    // The new suffix is 4: neither the lowest free one, 3, nor the one after the highest in use,
    // 13.
    EXPECT_EQ(Drop("Aggregation", 4, 4).Name(), "Aggregation.4");
    // An unknown name gives a nothing handle rather than throwing.
    EXPECT_TRUE(page.ShapeByName("nothing").IsNothing());
}

TEST_F(ShapeTest, CellsByNameWithTextAndFormulaValues) {
    Shape s = Drop("Relation", 1, 1);
    EXPECT_EQ(s.Cells("User.Default").ResultStr(), "relates to");
    // A text cell has no number to read, so ResultIU throws.
    EXPECT_THROW(s.Cells("User.Default").ResultIU(), Error);
    EXPECT_THROW(s.Cells("No.Such"), Error);
    EXPECT_FALSE(s.CellExists("Connections.X4"));
    s.Cells("User.ID").SetFormulaU("-1");
    s.Cells("Char.Size").SetFormulaU("0.2");
    // In a text formula a doubled quote stands for one quote, so the result is: say "hi".
    s.Cells("User.Default").SetFormulaU("\"say \"\"hi\"\"\"");
    EXPECT_EQ(s.Cells("User.Default").ResultStr(), "say \"hi\"");
    // A formula that is no number throws for a numeric cell and leaves 0.2 in place.
    EXPECT_THROW(s.Cells("Char.Size").SetFormulaU("big"), Error);
    EXPECT_EQ(s.Cells("Char.Size").ResultIU(), 0.2);
    // A numeric cell still reads as text through ResultStr.
    EXPECT_EQ(s.Cells("User.ID").ResultStr(), "-1");
    EXPECT_EQ(s.Cells("PinX").Shape(), s);
    Shape obj = Drop("Object", 2, 2);
    EXPECT_THROW(obj.Cells("BeginX"), Error);  // a thing has no ends
    for (const char* name : {"PinX", "PinY", "Width", "Height", "Char.Size", "Char.Color", "VerticalAlign",
                             "Para.HorzAlign", "TopMargin", "BottomMargin", "LeftMargin", "RightMargin",
                             "LineColor", "LinePattern", "FillPattern", "LineWeight", "TxtPinX", "TxtPinY"})
        EXPECT_TRUE(obj.CellExists(name)) << name;
    for (const char* name : {"BeginX", "BeginY", "EndX", "EndY", "BeginArrowSize", "EndArrowSize",
                             "ShapeRouteStyle", "TxtPinX"})
        EXPECT_TRUE(s.CellExists(name)) << name;
}

TEST_F(ShapeTest, CellOrAndSetCellIfPresentPassOverWhatCannotBeRead) {
    Shape rel = Drop("Relation", 1, 1);
    // CellOr returns the fallback for a missing cell, for text that is no number, for a deleted
    // shape and for a nothing handle. Otherwise it returns the cell's number.
    EXPECT_EQ(rel.CellOr("Char.Size", -1), rel.Cells("Char.Size").ResultIU());
    EXPECT_EQ(rel.CellOr("User.Default", -1), -1);  // a text that is no number
    EXPECT_EQ(rel.CellOr("No.Such", 7), 7);
    EXPECT_EQ(rel.CellTextOr("User.Default"), "relates to");
    // CellTextOr reads a numeric cell as its text.
    EXPECT_EQ(rel.CellTextOr("User.ID"), "-1");
    EXPECT_EQ(rel.CellTextOr("No.Such", "none"), "none");
    EXPECT_TRUE(rel.SetCellIfPresent("Char.Size", 0.3));
    EXPECT_EQ(rel.CellOr("Char.Size", -1), 0.3);
    EXPECT_FALSE(rel.SetCellIfPresent("No.Such", 1));
    const Cell cell = rel.Cells("PinX");
    rel.Delete();
    // On a deleted shape SetCellIfPresent reports false instead of throwing.
    EXPECT_FALSE(rel.SetCellIfPresent("PinX", 1));
    EXPECT_EQ(rel.CellOr("PinX", 3), 3);
    EXPECT_EQ(rel.CellTextOr("User.Default", "gone"), "gone");
    // ResultIUOr on a handle taken before the delete gives the fallback, where ResultIU throws.
    EXPECT_EQ(cell.ResultIUOr(4), 4);
    EXPECT_EQ(Shape().CellOr("PinX", 5), 5);
}

// CellOr reads every kind of cell as the cell itself reads: kept cells, a number kept as
// text, frame and end cells of a shape and of a link, connection points, a sub-shape's.
TEST_F(ShapeTest, CellOrReadsEachKindOfCellAsTheCellDoes) {
    Shape obj = Drop("Object", 2, 2);
    Shape link = Drop("Agent", 4, 4);
    // The text holds spaces around 12.5. CellOr still reads 12.5, as the last check shows.
    obj.Cells("User.ID").SetFormulaU("\" 12.5 \"");  // a number kept as text
    const std::vector<std::pair<std::string, Shape>> shapes{
        {"object", obj}, {"link", link}, {"line of the object", obj.Shapes(1)}};
    for (const auto& [what, shape] : shapes) {
        for (const char* name : {"PinX", "Width", "Height", "TxtPinY", "BeginX", "EndY", "User.ID",
                                 "User.Type", "Char.Size", "LineWeight", "Connections.X1",
                                 "No.Such"}) {
            // The expected value comes from the cell itself, with −99 for a missing cell. This way
            // both reading paths must agree for every kind of cell and shape.
            const double expected =
                shape.CellExists(name) ? shape.Cells(name).ResultIUOr(-99) : -99;
            EXPECT_EQ(shape.CellOr(name, -99), expected) << what << " " << name;
        }
    }
    EXPECT_EQ(obj.CellOr("User.ID", -1), 12.5);
}

// A shape's box is the one its frame cells give, for a box moved and resized and a link
// alike; a deleted shape has none.
TEST_F(ShapeTest, BoxIsTheOneItsFrameCellsGive) {
    Shape obj = Drop("Object", 2, 2);
    Shape process = Drop("Process", 7, 3);
    // The process box becomes 5.4 to 7.1 across (6.25 ± 0.85) and 2.55 to 3.45 up (3 ± 0.45).
    process.SetCells({{"PinX", 6.25}, {"Width", 1.7}, {"Height", 0.9}});
    Shape link = Link("Agent", obj, process);
    const std::vector<std::pair<std::string, Shape>> shapes{
        {"object", obj}, {"process", process}, {"link", link}};
    for (const auto& [what, shape] : shapes) {
        const double x = shape.Cells("PinX").ResultIU(), y = shape.Cells("PinY").ResultIU();
        const double w = shape.Cells("Width").ResultIU(), h = shape.Cells("Height").ResultIU();
        const PageRect box = shape.Box();
        // The comparison is exact, so Box must be computed as pin ± size/2, the same sum this test
        // does.
        EXPECT_EQ(box.left, x - w / 2) << what;
        EXPECT_EQ(box.right, x + w / 2) << what;
        EXPECT_EQ(box.bottom, y - h / 2) << what;
        EXPECT_EQ(box.top, y + h / 2) << what;
    }
    obj.Delete();
    EXPECT_THROW(obj.Box(), Error);
}

TEST_F(ShapeTest, NonFiniteNumbersAndNegativeSizesAreRefused) {
    Shape obj = Drop("Object", 2, 2);
    Shape link = Link("Agent", obj, Drop("Process", 5, 2));
    LogEvents();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Shape shape;
        const char* cell;
        double value;
    };
    // NaN or infinity is refused in any cell, number or text, and so is a negative Width or Height
    // on a shape or a link.
    const Case cases[] = {
        {obj, "PinX", nan},     {obj, "PinY", inf},   {obj, "Width", -inf}, {obj, "Char.Size", nan},
        {obj, "User.ID", inf},  {obj, "Width", -0.5}, {obj, "Height", -1},  {link, "EndX", nan},
        {link, "Width", -1},    {link, "Height", -2},
    };
    for (const Case& c : cases) {
        Cell cell = c.shape.Cells(c.cell);
        // The value read before the write must still be there after the throw.
        const std::string before = cell.ResultStr();
        EXPECT_THROW(cell.SetResultIU(c.value), Error) << c.cell << " " << c.value;
        EXPECT_EQ(cell.ResultStr(), before) << c.cell;
    }
    // 1e999 overflows to infinity and is refused like a literal inf.
    for (const char* formula : {"nan", "inf", "-inf", "1e999", "-0.5"}) {
        const double before = Val(obj, "Height");
        EXPECT_THROW(obj.Cells("Height").SetFormulaU(formula), Error) << formula;
        EXPECT_EQ(Val(obj, "Height"), before) << formula;
    }
    EXPECT_THAT(log, ::testing::IsEmpty());  // a refused write raises nothing
    obj.Cells("Width").SetResultIU(0);       // an empty size is a size
    EXPECT_EQ(Val(obj, "Width"), 0);
}

TEST_F(ShapeTest, SubShapesDrawWithTheGroupsStyleUnlessPresetOrWritten) {
    Shape obj = Drop("Object", 2, 2), phys = Drop("Physical Object", 5, 5);
    // Shapes(1) is the outline and Shapes(2) the inner line.
    ASSERT_EQ(obj.SubShapeCount(), 2);
    Shape outline = obj.Shapes(1), inner = obj.Shapes(2);
    EXPECT_EQ(outline.Parent(), obj);
    EXPECT_TRUE(outline.IsSubShape());
    EXPECT_EQ(inner.Cells("LineColor").ResultIU(), 1);  // preset: the hidden inner line
    // The physical object's inner line has a different preset colour, 3.
    EXPECT_EQ(phys.Shapes(2).Cells("LineColor").ResultIU(), 3);
    obj.Cells("LineColor").SetResultIU(2);
    obj.Cells("FillPattern").SetResultIU(0);
    // An unwritten style cell of a sub-shape reads the group's current value.
    EXPECT_EQ(outline.Cells("LineColor").ResultIU(), 2);  // follows the group
    EXPECT_EQ(outline.Cells("FillPattern").ResultIU(), 0);
    EXPECT_EQ(inner.Cells("LineColor").ResultIU(), 1);
    outline.Cells("LineColor").SetResultIU(0);  // written on it: its own from now on
    obj.Cells("LineColor").SetResultIU(1);
    EXPECT_EQ(outline.Cells("LineColor").ResultIU(), 0);
    outline.Cells("LineWeight").SetResultIU(0.03);
    // Writing on a sub-shape never flows up: the group keeps its own 0.01.
    EXPECT_EQ(obj.Cells("LineWeight").ResultIU(), 0.01);  // its weight is its own
    // Sub-shapes carry no User cells.
    EXPECT_FALSE(outline.CellExists("User.Type"));
    EXPECT_THROW(obj.Shapes(3), Error);
    EXPECT_EQ(Drop("Agent", 1, 1).SubShapeCount(), 0);
}

TEST_F(ShapeTest, BringToFrontAndCentreOn) {
    Shape a = Drop("Object", 1, 1), b = Drop("Object", 2, 2), c = Drop("Object", 3, 3);
    // BringToFront moves a to the last index, and the others shift down: b from 2 to 1, c from 3
    // to 2.
    a.BringToFront();
    EXPECT_EQ(a.Index(), 3);
    EXPECT_EQ(b.Index(), 1);
    EXPECT_EQ(page.Shapes(2), c);
    // Bringing the front shape to the front again changes nothing.
    a.BringToFront();
    EXPECT_EQ(page.ShapeCount(), 3);
    LogEvents();
    b.CenterOn(6.5, 5.25);
    // CenterOn writes PinX then PinY, and each write raises its own CellChanged.
    EXPECT_THAT(log, ElementsAre("CellChanged Object.2 PinX", "CellChanged Object.2 PinY"));
    EXPECT_EQ(Val(b, "PinX"), 6.5);
}

TEST_F(ShapeTest, SendBehindPutsTheShapeJustBeneathTheOther) {
    Shape a = Drop("Object", 1, 1), b = Drop("Object", 2, 2), c = Drop("Object", 3, 3);
    page.Shapes(2).Delete();  // a hole in the order before the move
    Shape d = Drop("Object", 4, 4);
    // Before: a 1, c 2, d 3. After: a 1, d 2, c 3.
    d.SendBehind(c);
    EXPECT_EQ(page.ShapeCount(), 3);
    EXPECT_EQ(a.Index(), 1);
    EXPECT_EQ(d.Index(), 2);
    EXPECT_EQ(c.Index(), 3);
    EXPECT_EQ(page.Shapes(2), d);
    d.SendBehind(c);  // beneath it already
    // a already lies below c, so it stays at 1 instead of moving just beneath c.
    a.SendBehind(c);
    EXPECT_EQ(a.Index(), 1);
    // c goes to 1, ahead of a, so the order becomes c, a, d.
    c.SendBehind(a);
    EXPECT_EQ(c.Index(), 1);
    EXPECT_EQ(page.Shapes(3), d);
    c.BringToFront();
    EXPECT_EQ(page.Shapes(3), c);
    EXPECT_FALSE(b.Exists());
}

// Pages built alike, with moves given by drop number (1 the first shape dropped).
struct MovesCase {
    const char* name;
    // Each pair is (moved, beneath), both 1-based drop numbers.
    std::vector<std::pair<int, int>> moves;
};

// The names of a page's shapes in page order.
std::vector<std::string> OrderOf(const Page& p) {
    std::vector<std::string> names;
    for (const Shape& s : p.ShapesInOrder()) names.push_back(s.Name());
    return names;
}

// One page applies the moves one at a time with SendBehind, and the other gives the whole list to
// SendEachBehind. Their orders must match and their indexes must run densely from 1.
TEST_F(ShapeTest, SendEachBehindLeavesThePageOrderOfMovesOneByOne) {
    const std::vector<MovesCase> cases = {
        // Two beneath one shape, one beneath another, one beneath it already.
        {"several", {{6, 2}, {7, 4}, {8, 2}, {1, 3}}},
        {"none moves", {{1, 2}, {2, 4}}},
        // A shape moved twice, and one sent beneath a shape that moves: one by one.
        {"moved twice", {{7, 2}, {7, 4}, {8, 3}}},
        {"beneath a moved shape", {{7, 3}, {8, 7}, {6, 1}}},
    };
    for (const MovesCase& c : cases) {
        Document oneDoc, eachDoc;
        Page& one = oneDoc.ActivePage();
        Page& each = eachDoc.ActivePage();
        std::vector<Shape> ones, eaches;
        for (int k = 0; k < 8; ++k) {
            // Both pages drop the same masters in the same order, with drops 1–5 Objects and 6–8
            // Pipes, so matching orders give matching name lists.
            ones.push_back(one.Drop(masters.Masters(k < 5 ? "Object" : "Pipe"), k, k));
            eaches.push_back(each.Drop(masters.Masters(k < 5 ? "Object" : "Pipe"), k, k));
        }
        // A hole in the order before the moves.
        one.Drop(masters.Masters("Process"), 9, 9).Delete();
        each.Drop(masters.Masters("Process"), 9, 9).Delete();
        std::vector<std::pair<Shape, Shape>> moves;
        for (const auto& [moved, beneath] : c.moves) {
            // The minus 1 turns a drop number into a vector index.
            ones[static_cast<size_t>(moved - 1)].SendBehind(ones[static_cast<size_t>(beneath - 1)]);
            moves.emplace_back(eaches[static_cast<size_t>(moved - 1)],
                               eaches[static_cast<size_t>(beneath - 1)]);
        }
        each.SendEachBehind(moves);
        EXPECT_EQ(OrderOf(each), OrderOf(one)) << c.name;
        for (int i = 1; i <= each.ShapeCount(); ++i) EXPECT_EQ(each.Shapes(i).Index(), i) << c.name;
    }
}

struct SpatialCase {
    double x, y, w, h;  // the second box; the first is centred at (5, 5), 2 by 2
    // The largest gap between the boxes that still counts as touching.
    double tolerance;
    // The relation code expected, with 0 for none.
    int expected;
};

TEST_F(ShapeTest, SpatialRelationAnswersOverlapContainmentAndNearness) {
    const SpatialCase cases[] = {
        {5, 5, 1, 1, 0, kSpatialContains},
        {5, 5, 4, 4, 0, kSpatialContainedIn},
        {6, 6, 2, 2, 0, kSpatialOverlaps},
        {7.2, 5, 2, 2, 0.25, kSpatialTouching},  // gap 0.2
        {7.3, 5, 2, 2, 0.25, 0},                 // gap 0.3
        {7.25, 5, 2, 2, 0.25, kSpatialTouching},  // gap exactly the tolerance
        {7.1, 7.1, 2, 2, 0.25, kSpatialTouching},  // diagonal gap 0.14
        {7.2, 7.2, 2, 2, 0.25, 0},                 // diagonal gap 0.28
    };
    Shape a = Drop("Object", 5, 5);
    a.SetCells({{"Width", 2}, {"Height", 2}});
    for (const auto& c : cases) {
        Shape b = Drop("Object", c.x, c.y);
        b.SetCells({{"Width", c.w}, {"Height", c.h}});
        EXPECT_EQ(a.SpatialRelation(b, c.tolerance), c.expected) << c.x << "," << c.y;
        b.Delete();
    }
}

}  // namespace
}  // namespace drawing::test
