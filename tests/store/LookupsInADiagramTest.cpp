// A look-up of a few rows of the current diagram, by their container or by the shapes their
// links touch, reads those rows however many more the diagram holds: Consolidate asks it of
// every shape it may remove, and a diagram read whole each time made it grow with the square
// of the diagram.
#include "store/LinkRows.h"
#include "store/ShapeRows.h"
#include "tests/store/StoreTest.h"
#include "tests/support/StatementTrace.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class LookupsInADiagram : public StoreTest {
protected:
    void SetUp() override {
        container = insertShape("Kit", OPMType::Object);
        inner = insertShape("Knife", OPMType::Object, "0", "", container);
        insertLink(inner, container, OPMType::Agent, "handles");
        addOthers(20);
    }

    // Things of the diagram beside the container, each linked to the one before.
    void addOthers(int count) {
        for (int i = 0; i < count; ++i) {
            const RowId other = insertShape("Other " + std::to_string(others++), OPMType::Object);
            if (previous != kNoRow) insertLink(previous, other, OPMType::Agent, "handles");
            previous = other;
        }
    }

    static long long stepsOf(const std::function<void()>& lookUp) {
        StatementTrace trace;
        lookUp();
        trace.stop();
        return trace.steps();
    }

    RowId container = kNoRow, inner = kNoRow, previous = kNoRow;
    int others = 0;
};

TEST_F(LookupsInADiagram, ReadOnlyTheRowsTheyAskFor) {
    const std::vector<std::pair<const char*, std::function<void()>>> lookUps = {
        {"shapes inside",
         [&] {
             EXPECT_EQ(ShapeRows::ShapesInsideInCurrentDiagram(TheSession(), {container}),
                       std::vector<RowId>{inner});
         }},
        {"links touching",
         [&] { EXPECT_TRUE(LinkRows::AnyLinkTouchesInCurrentDiagram(TheSession(), {inner})); }},
    };
    std::vector<long long> few;
    for (const auto& [what, lookUp] : lookUps) few.push_back(stepsOf(lookUp));
    addOthers(400);
    for (size_t i = 0; i < lookUps.size(); ++i)
        EXPECT_LT(stepsOf(lookUps[i].second), few[i] + 50) << lookUps[i].first;
}

}  // namespace
