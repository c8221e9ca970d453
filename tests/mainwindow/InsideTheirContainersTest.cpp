// What a modeller drags, resizes, zooms into or consolidates leaves every state inside its
// object and every inner thing inside its container, each drawn where its row says, also
// when the page is drawn again from the rows. Read from the page's geometry by the page
// check and by comparing every open page with its rows.
#include "store/ChildRows.h"
#include "store/LinkRows.h"
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

class InsideTheirContainers : public TypingTest {
protected:
    // Every fault of the open pages: shapes outside their containers, shapes drawn unlike
    // their rows, and whatever else the page check finds.
    Names pageFaults() {
        Names all = PageCheckFaults("");
        for (const std::string& d : PagesAgainstRows()) all.push_back(d);
        return all;
    }

    // The shape dragged by the modeller by (dx, dy) inches: clicked, pressed and moved.
    void drag(const drawing::Shape& s, double dx, double dy) {
        clickOn(s);
        const QPoint from = centreOf(s);
        const QPoint to = onView(s.Cells("PinX").ResultIU() + dx, s.Cells("PinY").ResultIU() + dy);
        dragOnPage(from, to);
    }

    // Knife and Board, both selected, consolidated into Kitchen Kit, a non-physical object.
    void consolidateKnifeAndBoard() {
        clickOn(shapeNamed("Knife"));
        clickOn(shapeNamed("Board"), true);
        prompts.expectInput("", "Kitchen Kit");
        prompts.expectMessage("physical object", ui::Answer::No);
        main->Item("mnuConsolidate")->trigger();
    }

    // The names of Water's states on the page, left to right.
    Names StatesLeftToRight() {
        std::vector<drawing::Shape> states;
        const RowId water = pagelookup::RowIdOf(shapeNamed("Water"));
        for (const drawing::Shape& s : page().ShapesInOrder())
            if (OpmTypes::IsState(pagelookup::TypeOf(s)) && ParentRowOf(s) == water) states.push_back(s);
        std::sort(states.begin(), states.end(), [](const drawing::Shape& a, const drawing::Shape& b) {
            return a.Cells("PinX").ResultIU() < b.Cells("PinX").ResultIU();
        });
        Names names;
        for (const drawing::Shape& s : states) names.push_back(s.Text());
        return names;
    }

    // The state of that name inside the object of that name.
    drawing::Shape stateOf(const std::string& object, const std::string& state) {
        return pagelookup::ShapeByName(page(), state, object);
    }

    // Printing, conditioned on Meal's state hot, consolidated into Steam (not physical): in
    // the top diagram, or in Cooking's zoomed-in diagram below it.
    void consolidatePrintingIntoSteam(bool belowTheTop) {
        type("Cooking is a process.");
        if (belowTheTop) {
            clickOn(shapeNamed("Cooking"));
            main->Item("mnuZoomIn")->trigger();
            ASSERT_EQ(TheSession().currentDiagram, 1);
        }
        type("Meal can be hot or cold.");
        type("Printing occurs if Meal is hot.");
        clickOn(shapeNamed("Printing"));
        prompts.expectInput("", "Steam");
        prompts.expectMessage("physical object", ui::Answer::No);
        main->Item("mnuConsolidate")->trigger();
        ASSERT_TRUE(prompts.finished());
    }

    // Card holding a Lamp that exhibits Card, Card consolidated into another Lamp, and from that
    // Lamp's diagram a zoom into the Lamp inside Card: the exhibition's symbol stands in Card,
    // which is copied only after the symbol.
    void zoomIntoTheLampInsideCard() {
        type("Card is an object.");
        drawInto("Card", OPMType::Object, "Lamp");
        type("Lamp exhibits Card.");
        clickOn(shapeNamed("Card"));
        prompts.expectInput("", "Lamp");
        prompts.expectMessage("physical object", ui::Answer::No);
        main->Item("mnuConsolidate")->trigger();
        clickOn(shapeNamed("Lamp"));
        main->Item("mnuZoomIn")->trigger();
        ASSERT_TRUE(prompts.finished());
        const drawing::Shape inner = pagelookup::ShapeByName(page(), "Lamp", "Card");
        ASSERT_FALSE(inner.IsNothing()) << "no Lamp inside Card";
        const int parentDiagram = TheSession().currentDiagram;
        clickOn(inner);
        main->Item("mnuZoomIn")->trigger();
        ASSERT_TRUE(prompts.finished());
        ASSERT_NE(TheSession().currentDiagram, parentDiagram);
    }
};

// A state dragged alone, out of its object or within it: it stays in its object, where the
// object's layout puts it in the left-to-right order the drag gave it, and its row says so,
// also once the page is drawn again.
struct StateDrag {
    const char* what;
    double dx, dy;
    Names order;  // the states of Water from left to right afterwards
};

class StateDragged : public InsideTheirContainers, public ::testing::WithParamInterface<StateDrag> {};

TEST_P(StateDragged, StaysInItsObjectAsItsRowSays) {
    type("Water can be hot or cold.");
    ASSERT_EQ(StatesLeftToRight(), (Names{"hot", "cold"}));
    drag(stateOf("Water", "hot"), GetParam().dx, GetParam().dy);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(pageFaults(), Names{});
    EXPECT_EQ(StatesLeftToRight(), GetParam().order);
    const std::string text = allText();
    // Drawn again from the rows, as another command's refusal or a restart draws it.
    restart();
    EXPECT_EQ(pageFaults(), Names{});
    EXPECT_EQ(StatesLeftToRight(), GetParam().order);
    EXPECT_EQ(allText(), text);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, StateDragged,
    ::testing::Values(StateDrag{"OutToTheRight", 2.5, 0.3, {"cold", "hot"}},
                      StateDrag{"OutAbove", 0.4, 1.5, {"hot", "cold"}},
                      StateDrag{"OutBelowAndLeft", -1.2, -1.0, {"hot", "cold"}},
                      StateDrag{"WithinTheObject", 0.3, 0.1, {"hot", "cold"}},
                      StateDrag{"PastTheOtherWithinTheObject", 0.9, 0.05, {"cold", "hot"}}),
    [](const auto& info) { return std::string(info.param.what); });

// An object with states zoomed into, or zoomed out of: every diagram, visited after the zoom
// and after a restart, draws the states inside their object where their rows say, the
// enclosing copy's larger frame included.
struct Zoom {
    const char* what;
    std::vector<const char*> sentences;
    const char* thing;
    const char* menuItem;
};

class Zoomed : public InsideTheirContainers, public ::testing::WithParamInterface<Zoom> {
protected:
    // Every diagram visited in turn, each checked.
    void expectEveryDiagramAsItsRows(const char* when) {
        for (int d = 0; d <= TheSession().lastDiagram; ++d) {
            main->mnuDiagram(d)->trigger();
            EXPECT_EQ(pageFaults(), Names{}) << when << ", diagram " << d;
        }
    }
};

TEST_P(Zoomed, DrawsTheStatesAsTheirRowsSay) {
    for (const char* sentence : GetParam().sentences) type(sentence);
    clickOn(shapeNamed(GetParam().thing));
    main->Item(GetParam().menuItem)->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_GE(TheSession().lastDiagram, 1);
    EXPECT_EQ(pageFaults(), Names{});
    expectEveryDiagramAsItsRows("after the zoom");
    restart();
    expectEveryDiagramAsItsRows("opened again");
}

INSTANTIATE_TEST_SUITE_P(
    Objects, Zoomed,
    ::testing::Values(
        Zoom{"IntoAnObject", {"Cooking affects Cook.", "Cook can be hot or shut."}, "Cook", "mnuZoomIn"},
        Zoom{"IntoAState", {"Cooking affects Cook.", "Cook can be hot or shut."}, "hot", "mnuZoomIn"},
        Zoom{"IntoAProcessChangingIt",
             {"Cooking changes Meal from cold to hot.", "Meal can be cold, hot, or eaten."}, "Cooking",
             "mnuZoomIn"},
        Zoom{"OutOfAnObject", {"Cooking affects Cook.", "Cook can be hot or shut."}, "Cook", "mnuZoomOut"}),
    [](const auto& info) { return std::string(info.param.what); });

// A zoom out below the top diagram whose lifting leaves out one of an object's two states
// (Printing's condition on hot cannot be lifted onto the object Steam): the outer diagram is
// not the one shown after the zoom, and when visited, then or after a restart, it draws the
// state left, cold, across the whole of Meal, where its row says.
TEST_F(InsideTheirContainers, AStateLeftAloneByAZoomOutBelowTheTopIsStoredAsDrawn) {
    ASSERT_NO_FATAL_FAILURE(consolidatePrintingIntoSteam(true));
    ASSERT_EQ(TheSession().lastDiagram, 2);
    ASSERT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(pageFaults(), Names{});
    const auto expectOuterDiagramAsItsRows = [&] {
        main->mnuDiagram(1)->trigger();
        EXPECT_EQ(pageFaults(), Names{});
        EXPECT_TRUE(stateOf("Meal", "hot").IsNothing());
        const drawing::Shape cold = stateOf("Meal", "cold");
        ASSERT_FALSE(cold.IsNothing());
        EXPECT_NEAR(cold.Cells("PinX").ResultIU(), shapeNamed("Meal").Cells("PinX").ResultIU(), 1e-9);
        EXPECT_NEAR(cold.Cells("Width").ResultIU(), 0.9 * shapeNamed("Meal").Cells("Width").ResultIU(), 1e-9);
    };
    expectOuterDiagramAsItsRows();
    restart();
    expectOuterDiagramAsItsRows();
}

// A state deleted on the top diagram goes from the copies of its object below it too, also
// from a diagram no page shows: visited later, that diagram draws the state left across the
// whole object, where its row says.
TEST_F(InsideTheirContainers, AStateDeletedAboveLeavesTheStatesOfACopyBelowAsTheirRowsSay) {
    type("Water can be hot or cold.");
    type("Boiling changes Water from hot to cold.");
    clickOn(shapeNamed("Boiling"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_EQ(TheSession().lastDiagram, 1);
    ASSERT_FALSE(stateOf("Water", "hot").IsNothing()) << "Water is copied with its states";
    main->mnuDiagram(0)->trigger();
    restart();
    ASSERT_EQ(TheSession().currentDiagram, 0);
    clickOn(stateOf("Water", "hot"));
    prompts.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
    QTest::keyClick(view()->viewport(), Qt::Key_Delete);
    ASSERT_TRUE(stateOf("Water", "hot").IsNothing());
    main->mnuDiagram(1)->trigger();
    ASSERT_TRUE(stateOf("Water", "hot").IsNothing());
    EXPECT_EQ(pageFaults(), Names{});
    EXPECT_EQ(PagesAgainstRows(), Names{});
    restart();
    main->mnuDiagram(1)->trigger();
    EXPECT_EQ(pageFaults(), Names{}) << "opened again";
}

// Printing zoomed into a Printing of its own name and Washing; a zoom out of Book, on the same
// page, copies them all into the outer diagram: there the outer Printing holds both, and the
// inner one holds nothing.
TEST_F(InsideTheirContainers, AZoomOutKeepsWhatAProcessHoldsBesideItsNamesake) {
    type("Printing zooms into Printing and Washing.");
    type("Meal is a Book.");
    clickOn(shapeNamed("Book"));
    main->Item("mnuZoomOut")->trigger();
    ASSERT_EQ(TheSession().currentDiagram, 0);
    const drawing::Shape washing = shapeNamed("Washing");
    ASSERT_FALSE(washing.IsNothing());
    const drawing::Shape holder = pagelookup::ShapeByRow(page(), ParentRowOf(washing), RowKind::Shape);
    ASSERT_FALSE(holder.IsNothing());
    EXPECT_EQ(ParentRowOf(holder), kNoRow) << "Washing lies in the inner Printing";
    EXPECT_EQ(pageFaults(), Names{});
    restart();
    EXPECT_EQ(pageFaults(), Names{}) << "opened again";
}

// Knife and Board consolidated into Kitchen Kit: in the outer diagram Kitchen Kit covers no
// other thing, and inside it Knife and Board lie within its outline, which holds no thing
// that is not its own; every shape is drawn where its row says.
struct Consolidation {
    const char* what;
    std::vector<const char*> sentences;
};

class Consolidated : public InsideTheirContainers,
                     public ::testing::WithParamInterface<Consolidation> {};

TEST_P(Consolidated, HoldsItsPartsAndCoversNothingElse) {
    for (const char* sentence : GetParam().sentences) type(sentence);
    consolidateKnifeAndBoard();
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(shapeNamed("Kitchen Kit").IsNothing()) << allText();
    EXPECT_EQ(pageFaults(), Names{});
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
    clickOn(shapeNamed("Kitchen Kit"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(pageFaults(), Names{});
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Kitchen, Consolidated,
    ::testing::Values(
        Consolidation{"PartsAlone", {"Knife is an object.", "Board is an object."}},
        Consolidation{"PartsOfOneProcess", {"Cutting requires Knife.", "Cutting requires Board."}},
        Consolidation{"ThingBetweenTheParts",
                      {"Cutting requires Knife.", "Cutting requires Bowl.", "Cutting requires Board."}},
        Consolidation{"PartsWithStates",
                      {"Knife can be sharp or blunt.", "Cutting requires Board.", "Cutting affects Knife."}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

// States given to Kitchen Kit once it holds Knife and Board lie over neither of them, and a
// line to either part finds a way between them: the states keep to the top of the container.
TEST_F(InsideTheirContainers, StatesOfAContainerLieOverNoneOfItsThings) {
    type("Cutting requires Knife.");
    type("Cutting requires Board.");
    consolidateKnifeAndBoard();
    clickOn(shapeNamed("Kitchen Kit"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    type("Kitchen Kit can be clean or dirty.");
    type("Washing yields Knife.");
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(pageFaults(), Names{});
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
    // Nor over its name: the line of type its top margin and type size give it.
    const drawing::Shape kit = shapeNamed("Kitchen Kit");
    const double nameTop = PictureBoxOf(kit).top - kit.Cells("TopMargin").ResultIU();
    const double nameBottom = nameTop - kit.Cells("Char.Size").ResultIU();
    for (const char* state : {"clean", "dirty"}) {
        const PictureBox at = PictureBoxOf(stateOf("Kitchen Kit", state));
        EXPECT_TRUE(at.top <= nameBottom || at.bottom >= nameTop) << state << " " << at;
    }
    restart();
    EXPECT_EQ(pageFaults(), Names{});
    EXPECT_EQ(OverlappingBoxes(page()), Names{});
}

namespace {

// Kitchen Kit, with states, holding Knife and Board inside it, loses both, deleted or
// dragged out of it: its states are laid out as those of an object that holds nothing, and
// their rows say so, also once the page is drawn again from the rows.
class LastThingLeaves : public InsideTheirContainers, public ::testing::WithParamInterface<bool> {};

TEST_P(LastThingLeaves, LeavesTheStatesAsTheirRowsSay) {
    const bool dragged = GetParam();
    type("Cutting requires Knife.");
    type("Cutting requires Board.");
    consolidateKnifeAndBoard();
    clickOn(shapeNamed("Kitchen Kit"));
    main->Item("mnuZoomIn")->trigger();
    type("Kitchen Kit can be clean or dirty.");
    ASSERT_TRUE(prompts.finished());
    for (const char* part : {"Knife", "Board"}) {
        const drawing::Shape s = shapeNamed(part);
        if (dragged) {
            const PictureBox kit = PictureBoxOf(shapeNamed("Kitchen Kit"));
            drag(s, kit.right + 1.5 - s.Cells("PinX").ResultIU(), 0);
        } else {
            prompts.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
            clickOn(s);
            QTest::keyClick(view()->viewport(), Qt::Key_Delete);
        }
        ASSERT_TRUE(prompts.finished()) << part;
    }
    ASSERT_EQ(ChildRows::CountInnerThings(pagelookup::RowIdOf(shapeNamed("Kitchen Kit"))), 0);
    EXPECT_EQ(pageFaults(), Names{});
    const int inside = TheSession().currentDiagram;
    restart();
    main->mnuDiagram(inside)->trigger();
    EXPECT_EQ(pageFaults(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Parts, LastThingLeaves, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DraggedOut" : "Deleted"; });

// Printing, alone in its diagram or in one zoomed into, consolidated into Steam: in the
// diagram inside Steam the container lies on the page, holds Printing within its outline
// and keeps its name clear of it and of every end mark, also once opened again.
struct ConsolidatedAlone {
    const char* what;
    bool belowTheTop;  // consolidated inside Cooking rather than in the top diagram
};

class ConsolidatedContainer : public InsideTheirContainers,
                              public ::testing::WithParamInterface<ConsolidatedAlone> {
protected:
    // The diagram that draws Steam holding Printing, opened from the Window menu.
    bool openDiagramInsideSteam() {
        for (int d = 0; d <= TheSession().lastDiagram; ++d) {
            main->mnuDiagram(d)->trigger();
            const drawing::Shape steam = shapeNamed("Steam"), printing = shapeNamed("Printing");
            if (!steam.IsNothing() && !printing.IsNothing() &&
                ParentRowOf(printing) == pagelookup::RowIdOf(steam))
                return true;
        }
        return false;
    }

    void expectSteamHoldsPrintingClearOfItsName(const char* when) {
        ASSERT_TRUE(openDiagramInsideSteam()) << when;
        EXPECT_EQ(pageFaults(), Names{}) << when;
        EXPECT_EQ(InnerThingsOutside(page()), Names{}) << when;
        const drawing::Shape steam = shapeNamed("Steam");
        const PictureBox frame = PictureBoxOf(steam);
        const double pageWidth = page().PageSheet().Cells("PageWidth").ResultIU();
        EXPECT_TRUE(frame.left >= 0 && frame.bottom >= 0 && frame.right <= pageWidth)
            << when << ": " << frame << " on a page " << pageWidth << " wide";
        // The name's line of type, where its vertical alignment, margins and size put it.
        const double size = steam.Cells("Char.Size").ResultIU();
        const double topMargin = steam.Cells("TopMargin").ResultIU();
        const double bottomMargin = steam.Cells("BottomMargin").ResultIU();
        const long align = std::lround(steam.Cells("VerticalAlign").ResultIU());
        const double nameTop = align == 0   ? frame.top - topMargin
                               : align == 2 ? frame.bottom + bottomMargin + size
                                            : (frame.top - topMargin + frame.bottom + bottomMargin + size) / 2;
        const double nameBottom = nameTop - size;
        const PictureBox printing = PictureBoxOf(shapeNamed("Printing"));
        EXPECT_TRUE(printing.top <= nameBottom || printing.bottom >= nameTop)
            << when << ": " << printing << " over Steam's name [" << nameBottom << ".." << nameTop << "]";
    }
};

TEST_P(ConsolidatedContainer, KeepsItsNameClearAndItsPartInsideOnThePage) {
    ASSERT_NO_FATAL_FAILURE(consolidatePrintingIntoSteam(GetParam().belowTheTop));
    expectSteamHoldsPrintingClearOfItsName("after the consolidation");
    restart();
    expectSteamHoldsPrintingClearOfItsName("opened again");
}

INSTANTIATE_TEST_SUITE_P(Steam, ConsolidatedContainer,
                         ::testing::Values(ConsolidatedAlone{"FromTheTopDiagram", false},
                                           ConsolidatedAlone{"FromBelowTheTop", true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

namespace {

// Card, holding Lamp and exhibiting it, consolidated into a Lamp of that name: the inner
// diagram draws Lamp around Card around Lamp. The inner Lamp zoomed into brings Card along
// as the feature's far end, and Card's container there, a Lamp, is the copy framing the new
// diagram: that frame holds Card within its outline and covers nothing else, and every shape
// is drawn where and as large as its row says, also once opened again.
TEST_F(InsideTheirContainers, AThingZoomedIntoInsideItsNamesakeHoldsWhatItsNamesakeHeld) {
    zoomIntoTheLampInsideCard();
    if (HasFatalFailure()) return;

    const auto expectCardInsideTheFrame = [&](const char* when) {
        const drawing::Shape card = shapeNamed("Card");
        ASSERT_FALSE(card.IsNothing()) << when;
        const drawing::Shape frame = pagelookup::ShapeByRow(page(), ParentRowOf(card), RowKind::Shape);
        ASSERT_FALSE(frame.IsNothing()) << when << ": Card stands free";
        EXPECT_EQ(frame.Text(), "Lamp") << when;
        const PictureBox outer = PictureBoxOf(frame), at = PictureBoxOf(card);
        EXPECT_TRUE(outer.left <= at.left && at.right <= outer.right && outer.bottom <= at.bottom &&
                    at.top <= outer.top)
            << when << ": Card " << at << " in Lamp " << outer;
        EXPECT_EQ(pageFaults(), Names{}) << when;
        EXPECT_EQ(OverlappingBoxes(page()), Names{}) << when;
    };
    expectCardInsideTheFrame("after the zoom");
    const int zoomed = TheSession().currentDiagram;
    restart();
    main->mnuDiagram(zoomed)->trigger();
    expectCardInsideTheFrame("opened again");
}

// The same zoom keeps every link of the exhibition: the pipe from the frame to the symbol
// and the leg from the symbol to Card, and its sentence.
TEST_F(InsideTheirContainers, AThingZoomedIntoInsideItsNamesakeKeepsItsStructureLinks) {
    zoomIntoTheLampInsideCard();
    if (HasFatalFailure()) return;
    const auto expectTheExhibition = [&](const char* when) {
        const RowId card = pagelookup::RowIdOf(shapeNamed("Card"));
        RowId symbol = kNoRow;
        for (const drawing::Shape& s : page().ShapesInOrder())
            if (pagelookup::TypeOf(s) == OPMType::Exhibition) symbol = pagelookup::RowIdOf(s);
        ASSERT_NE(symbol, kNoRow) << when << ": no exhibition symbol";
        const RowId frame = ParentRowOf(shapeNamed("Card"));
        bool pipe = false, leg = false;
        const int diagram = TheSession().currentDiagram;
        for (const LinkRows::LinkEnds& link : LinkRows::LinksOfDiagramIndex(TheSession(), diagram)) {
            pipe = pipe || (link.origin == frame && link.end == symbol);
            leg = leg || (link.origin == symbol && link.end == card);
        }
        EXPECT_TRUE(pipe) << when << ": no pipe from the frame to the symbol";
        EXPECT_TRUE(leg) << when << ": no leg from the symbol to Card";
        // The frame is the Lamp unfolded from the diagram above.
        EXPECT_TRUE(saysSentence("Lamp from SD1 unfolds in SD1.1 to exhibit Card."))
            << when << ":\n" << allText();
        EXPECT_EQ(pageFaults(), Names{}) << when;
    };
    expectTheExhibition("after the zoom");
    const int zoomed = TheSession().currentDiagram;
    restart();
    main->mnuDiagram(zoomed)->trigger();
    expectTheExhibition("opened again");
}

}  // namespace
