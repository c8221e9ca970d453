// The stored boxes that reach into an area: which are found, and what finding them reads.
#include "store/ShapeBoxRows.h"
#include "tests/store/StoreTest.h"
#include "tests/support/StatementTrace.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

RowId BoxAt(const std::string& name, double x, double y, double w, double h, RowId parent = kNoRow,
            const std::string& diagram = "0") {
    ShapeSpec spec = shapeSpecAt(name, OPMType::Object, x, y, w, h);
    spec.parent = parent;
    spec.diagram = diagram;
    return insertShape(spec);
}

// The pins of the boxes found, sorted: the order of the rows is no part of the answer.
std::vector<std::pair<double, double>> PinsReachingInto(const ShapeBoxRows::Edges& area, RowId id) {
    std::vector<std::pair<double, double>> pins;
    for (const ShapeBoxRows::StoredBox& b : ShapeBoxRows::BoxesReachingInto(TheSession(), area, id))
        pins.emplace_back(b.pinX, b.pinY);
    std::sort(pins.begin(), pins.end());
    return pins;
}

}  // namespace

TEST_F(StoreTest, BoxesReachingIntoAnAreaAreThoseOverlappingIt) {
    const RowId grown = BoxAt("Grown", 5, 5, 2, 2);
    BoxAt("Inside the grown one", 5, 5, 0.5, 0.5, grown);
    BoxAt("Over the top edge", 5, 6.5, 1, 2);
    BoxAt("Tall, pinned far below", 4.5, -20, 1, 52);
    BoxAt("Over the left edge", 3.5, 5, 2, 1);
    BoxAt("Just above", 5, 7.4, 1, 0.5);
    BoxAt("Just right", 6.9, 5, 1, 0.5);
    BoxAt("Another diagram", 5, 5, 1, 1, kNoRow, "1");
    // Neither the grown thing itself, nor what lies inside it, nor a box beside the area, nor
    // another diagram's; a tall box pinned far from the area is found where it reaches in.
    EXPECT_EQ(PinsReachingInto({4, 6.3, 4, 7.05}, grown),
              (std::vector<std::pair<double, double>>{{3.5, 5}, {4.5, -20}, {5, 6.5}}));
}

TEST_F(StoreTest, BoxesReachingIntoAnAreaReadTheBandNotTheWholeDiagram) {
    const RowId grown = BoxAt("Grown", 5, 5, 2, 2);
    const auto stepsOfOneLook = [grown] {
        testsupport::StatementTrace trace;
        ShapeBoxRows::BoxesReachingInto(TheSession(), {4, 6, 4, 6}, grown);
        trace.stop();
        return trace.steps();
    };
    for (int i = 0; i < 20; ++i) BoxAt("Far", 1 + i % 10, 40 + i / 10, 1, 0.5);
    const long long few = stepsOfOneLook();
    for (int i = 0; i < 400; ++i) BoxAt("Far", 1 + i % 10, 60 + i / 10, 1, 0.5);
    const long long many = stepsOfOneLook();
    // A deeper index costs a few steps more, not a step per row.
    EXPECT_LT(many, few + 100);
}
