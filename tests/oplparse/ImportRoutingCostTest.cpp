// What importing a long text costs the page's routes: a link is made again for the changes
// that can move it, once, not for every sentence imported after it, so that the import grows
// with its sentences rather than with their square.
#include "mainwindow/MainWindow_OPLCommands.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/ImportText.h"
#include "tests/support/QtTestApp.h"

#include <gtest/gtest.h>

namespace {

using testsupport::SentenceMix;

class ImportRouting : public testsupport::Editing, public ::testing::WithParamInterface<SentenceMix> {
protected:
    void SetUp() override {
        testsupport::EnsureQtApplication();
        Editing::SetUp();
    }

    // Routes made, grid searches and the states they took per sentence, importing `sentences`
    // into an empty diagram.
    struct PerSentence {
        double routesMade = 0, gridSearches = 0, gridStates = 0;
    };
    PerSentence importing(int sentences) {
        restartOnEmptySystem();
        oplcommands::ImportSentences(TheSession(), testsupport::MixedSentences(sentences, GetParam()));
        EXPECT_TRUE(prompts.finished());
        return {static_cast<double>(page().RouteMadeCount()) / sentences,
                static_cast<double>(page().RouteGridSearchCount()) / sentences,
                static_cast<double>(page().RouteGridStateCount()) / sentences};
    }
};

// Four times the text: the long lines of "relates to" cross the rows of the sentences after
// them, and each new thing's free place is asked of the lines near it.
TEST_P(ImportRouting, ALongTextMakesAsManyRoutesPerSentenceAsAShortOne) {
    const PerSentence few = importing(100), many = importing(400);
    // Routes made per sentence (about 2.5 at 100 and at 400 sentences with structures) do not
    // grow with the length of the text.
    EXPECT_LE(many.routesMade, 1.5 * few.routesMade) << few.routesMade << " per sentence in 100";
    // A line that would run straight, or along a few bends, through another link's end mark is
    // searched for on the grid instead, and a longer text's fuller page has more such lines.
    EXPECT_LE(many.gridSearches, 1.35 * few.gridSearches) << few.gridSearches << " per sentence in 100";
    // A long line of "relates to" that no way of few bends takes is searched for along its
    // length, which grows with the page, as does the count of such lines: the states its search
    // takes grow with the text, but not with the area between its ends times the other lines
    // beside it, which a search for a way off them all would flood.
    EXPECT_LE(many.gridStates, 64 * few.gridStates)
        << few.gridStates << " per sentence in 100, " << many.gridStates << " in 400";
}

// The long lines of "relates to" run past the things of the sentences after them: each new
// thing is placed off the lines as they were last made, and a line it leaves stale is made
// again once, after the last sentence, not once for each thing placed near it.
TEST_P(ImportRouting, AnImportMakesAtMostTwoRoutesPerLinkHoweverLongTheText) {
    for (const int sentences : {100, 400}) {
        importing(sentences);
        std::size_t links = 0;
        for (const drawing::Shape& s : page().ShapesInOrder()) links += s.Is1D() ? 1 : 0;
        ASSERT_GT(links, 0u);
        EXPECT_EQ(page().StaleRouteCount(), 0u) << "every route is made at the end of the import";
        EXPECT_LE(static_cast<double>(page().RouteMadeCount()) / static_cast<double>(links), 2.0)
            << page().RouteMadeCount() << " routes made for " << links << " links, in " << sentences
            << " sentences";
    }
}

INSTANTIATE_TEST_SUITE_P(Mixes, ImportRouting,
                         ::testing::Values(SentenceMix::Procedural, SentenceMix::WithStructures),
                         [](const auto& info) {
                             return info.param == SentenceMix::Procedural ? "Procedural" : "WithStructures";
                         });

}  // namespace
