// The main window's drawing commands: Delete All, Remove Last Shape and the drawing tool's
// question whether a new shape goes inside the selected one.
#include "mainwindow/MainWindow.h"

#include "tests/diagram/MoveDeleteFixture.h"
#include "tests/support/QtTestApp.h"

#include <QAction>

#include <memory>

using movedelete::DiagramTest;

namespace {

// DiagramTest supplies the database, the prompt script and the counting OPL box; each test adds a
// MainWindow built on the session.
class DrawingCommands : public DiagramTest {
protected:
    std::unique_ptr<MainWindow> form;

    void SetUp() override {
        // A Qt application must exist before any widget is built.
        testsupport::EnsureQtApplication();
        form = std::make_unique<MainWindow>(TheSession());
    }
    // TearDown runs before DiagramTest's destructor, so the main window is gone before the diagram
    // windows are destroyed and the text box is detached.
    void TearDown() override { form.reset(); }
};

}  // namespace

TEST_F(DrawingCommands, AreEnabled) {
    // Menu items are found by their object names; a missing one fails before isEnabled is called
    // on a null pointer.
    for (const char* item : {"mnuRemoveLastDraw", "mnuDeleteAll"}) {
        ASSERT_NE(form->Item(item), nullptr) << item;
        EXPECT_TRUE(form->Item(item)->isEnabled()) << item;
    }
    ASSERT_NE(form->ToolButton(OPMType::Object), nullptr);
    EXPECT_TRUE(form->ToolButton(OPMType::Object)->isEnabled());
}

// Two linked shapes are in diagram "0" and a third is in "0.2". Cancel must leave all three rows,
// and OK removes only the diagram's shapes together with their link.
TEST_F(DrawingCommands, DeleteAllAsksOnceThenDeletesTheDiagramOnly) {
    testsupport::addDiagram(1, "0.1");
    const RowId a = shape("Driver", OPMType::Object, 2, 8, 1, 0.5);
    const RowId b = shape("Driving", OPMType::Process, 8, 8, 1.5, 0.75);
    testsupport::insertLink(a, b, OPMType::Agent, "handles");
    const RowId elsewhere = shape("Driver", OPMType::Object, 2, 8, 1, 0.5, kNoRow, "0.2");
    // The caption is what the confirmation text names.
    open(0).SetCaption("SD 0");

    script.expectMessage("Delete all shapes from SD 0?", ui::Answer::Cancel);
    form->mnuDeleteAll_Click();
    EXPECT_EQ(testsupport::countRows("tblShape"), 3);

    script.expectMessage("Delete all shapes from SD 0?", ui::Answer::OK);
    form->mnuDeleteAll_Click();
    EXPECT_EQ(testsupport::countRows("tblShape"), 1);
    EXPECT_TRUE(hasRow("tblShape", elsewhere));
    EXPECT_EQ(testsupport::countRows("tblConnector"), 0);
    // One question per click; the second uses OK/Cancel with an exclamation icon.
    EXPECT_EQ(script.messages.size(), 2u);
    EXPECT_EQ(script.messages[1].buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(script.messages[1].icon, ui::Icon::Exclamation);
}

// The newest row overall is in another diagram or system, so the diagram's own newest shape, "It's
// 100%", is the one asked about.
TEST_F(DrawingCommands, RemoveLastShapeTakesTheNewestShapeOfTheDiagramOnShow) {
    testsupport::addDiagram(1, "0.1");
    const RowId older = shape("Driver", OPMType::Object, 2, 8, 1, 0.5);
    const RowId newest = shape("It's 100%", OPMType::Object, 5, 8, 1, 0.5);
    // Newer rows of another diagram and of another system are not the diagram's own.
    shape("Later", OPMType::Object, 2, 2, 1, 0.5, kNoRow, "0.1");
    testsupport::insertShape("Other", OPMType::Object, "0", "System2");
    open(0);

    // The name goes into the prompt as stored, apostrophe and percent sign included.
    script.expectMessage("Delete It's 100%?", ui::Answer::Cancel);
    form->mnuRemoveLastDraw_Click();
    EXPECT_TRUE(hasRow("tblShape", newest));

    script.expectMessage("Delete It's 100%?", ui::Answer::OK);
    form->mnuRemoveLastDraw_Click();
    EXPECT_FALSE(hasRow("tblShape", newest));
    EXPECT_TRUE(hasRow("tblShape", older));
    // The deleted shape must not stay selected on the page.
    EXPECT_EQ(page().Selection().Count(), 0);
    EXPECT_EQ(script.messages.size(), 2u);  // no second confirmation
}

// Diagram "0" has no shape of its own, so the command neither asks nor deletes.
TEST_F(DrawingCommands, RemoveLastShapeWithNoShapeInTheDiagramDoesNothing) {
    testsupport::addDiagram(1, "0.1");
    shape("Later", OPMType::Object, 2, 2, 1, 0.5, kNoRow, "0.1");
    open(0);

    form->mnuRemoveLastDraw_Click();

    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(testsupport::countRows("tblShape"), 1);
}

namespace {

// The answer given to the embed question, whether a shape named Part should then be stored, and
// whether its parent should be the process.
struct ToolCase {
    ui::Answer answer;
    bool dropped;
    bool inside;
};

class ToolEmbedQuestion : public DrawingCommands,
                          public ::testing::WithParamInterface<ToolCase> {};

}  // namespace

TEST_P(ToolEmbedQuestion, AnObjectToolWithAProcessSelected) {
    const ToolCase c = GetParam();
    const RowId machine = shape("Machining", OPMType::Process, 6, 6, 3, 2);
    open(0);
    page().Select(onPage(machine));
    // Each answer is scripted in advance; an unexpected prompt fails the test.
    script.expectMessage("Would you like Thornquistal to embed this shape inside Machining?",
                         c.answer);
    // Yes or No goes on to ask for the new shape's name, answered "Part"; Cancel stops before
    // that.
    if (c.dropped) script.expectInput("", "Part");

    form->Toolbar1_ButtonClick(OPMType::Object);

    // The result is indexed by column, then by row: part[0] holds the IDs and part[1] the
    // ParentIDs.
    const auto part = testsupport::queryRows("SELECT ID, ParentID FROM tblShape WHERE Name = 'Part'");
    ASSERT_EQ(part[0].size(), c.dropped ? 1u : 0u);
    if (c.dropped) {
        // Yes makes the process the parent; No leaves the shape at the top level.
        EXPECT_EQ(ToRowId(part[1][0]), c.inside ? machine : kNoRow);
    }
    EXPECT_EQ(script.messages[0].buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(script.messages[0].icon, ui::Icon::Information);
    // Whatever the answer, the tool leaves nothing selected and the connector flag at zero.
    EXPECT_EQ(page().Selection().Count(), 0);
    EXPECT_EQ(gConnectorArmed, 0) << "link storing ends as the tool found it";
}

// One run for each of the three answers of the Yes/No/Cancel question.
INSTANTIATE_TEST_SUITE_P(Answers, ToolEmbedQuestion,
                         ::testing::Values(ToolCase{ui::Answer::Yes, true, true},
                                           ToolCase{ui::Answer::No, true, false},
                                           ToolCase{ui::Answer::Cancel, false, false}));
