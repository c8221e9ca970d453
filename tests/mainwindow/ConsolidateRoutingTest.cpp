// A consolidated thing is set around its parts as soon as it is dropped: the place it is
// dropped at is looked for among the stored boxes alone, and no link of the page is routed
// anew to tell whether a line runs there. The links of the parts pulled towards the centre
// were routed each at every candidate place, and on a large page that cost minutes.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

class ConsolidateRouting : public TypingTest {};

TEST_F(ConsolidateRouting, NoLinkIsRoutedToPlaceTheNewThing) {
    type("Cooking yields Steam.");
    type("Heating consumes Lamp.");
    type("Book handles Heating.");
    type("Boiling affects Water.");
    type("Boiling consumes Kettle.");
    type("Book handles Cooking.");
    page().UpdateRoutes();  // as a painted page stands
    ASSERT_EQ(page().StaleRouteCount(), 0u);

    // What the page had made by the time the new thing came onto it. The page calls its
    // listener while it lives; what the listener keeps lives as long.
    struct AtDrop {
        bool dropped = false;
        std::size_t made = 0, searches = 0;
    };
    const auto atDrop = std::make_shared<AtDrop>();
    drawing::Page* before = &page();
    const int shapesBefore = before->ShapeCount();
    const std::size_t madeBefore = before->RouteMadeCount();
    const std::size_t searchesBefore = before->RouteGridSearchCount();
    before->AddChangeListener([atDrop, before, shapesBefore] {
        if (atDrop->dropped || before->ShapeCount() <= shapesBefore) return;
        atDrop->dropped = true;
        atDrop->made = before->RouteMadeCount();
        atDrop->searches = before->RouteGridSearchCount();
    });

    clickOn(shapeNamed("Steam"));
    clickOn(shapeNamed("Kettle"), true);
    prompts.expectInput("", "Water");
    prompts.expectMessage("physical object", ui::Answer::No);
    main->Item("mnuConsolidate")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_TRUE(atDrop->dropped);
    EXPECT_EQ(atDrop->made - madeBefore, 0u);
    EXPECT_EQ(atDrop->searches - searchesBefore, 0u);

    // And the picture is the one a consolidation draws.
    EXPECT_FALSE(shapeNamed("Water").IsNothing()) << allText();
    EXPECT_EQ(PageFaults(page()), Names{});
}

}  // namespace
