// A command changes the rows it was asked to change and no other: an embedding moves only the
// embedded thing, a name is checked as it will be stored, and a deletion takes the diagrams
// that refine only what it deleted.
#include "tests/support/TypingFixture.h"

#include <QAction>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

class OnlyAskedRowsChange : public TypingTest {
protected:
    // A thing dropped from the toolbar, into the selected shape or onto the open page.
    void drop(OPMType tool, const char* name, const char* into = nullptr) {
        if (into) {
            clickOn(shapeNamed(into));
            prompts.expectMessage("embed this shape inside " + std::string(into), ui::Answer::Yes);
        } else {
            page().DeselectAll();
        }
        prompts.expectInput("", name);
        clickTool(tool);
    }

    // Every shape row of the open system: its name, diagram and container.
    std::multimap<std::string, std::string> shapeRows() {
        std::multimap<std::string, std::string> out;
        const auto rows = StatementChannel::QueryRows(
            "SELECT Name, SD, ParentID FROM tblShape WHERE NOT IFNULL(DeleteStatus, FALSE)");
        for (size_t r = 0; !rows.empty() && r < rows[0].size(); ++r)
            out.emplace(rows[0][r].toString(),
                        rows[1][r].toString() + " in " + rows[2][r].toString());
        return out;
    }
    RowId idOf(const char* name) { return pagelookup::RowIdOf(shapeNamed(name)); }
};

TEST_F(OnlyAskedRowsChange, EmbeddingIntoAnInnerThingMovesOnlyTheDraggedThing) {
    drop(OPMType::Process, "Brewing");
    drop(OPMType::Object, "Tank");
    drop(OPMType::Process, "Cooking", "Brewing");
    ASSERT_TRUE(prompts.finished());
    const RowId brewing = idOf("Brewing"), cooking = idOf("Cooking"), tank = idOf("Tank");
    ASSERT_EQ(StatementChannel::QueryValue("SELECT ParentID FROM tblShape WHERE ID = " +
                                               std::to_string(cooking), "ParentID")->toInt(),
              brewing);
    // Cooking pulled larger, so that Tank fits inside it.
    {
        const drawing::Shape cooking = shapeNamed("Cooking");
        clickOn(cooking);
        const QPoint corner = onView(
            cooking.Cells("PinX").ResultIU() + cooking.Cells("Width").ResultIU() / 2,
            cooking.Cells("PinY").ResultIU() - cooking.Cells("Height").ResultIU() / 2);
        dragOnPage(corner, corner + QPoint(12, 8));
    }
    auto expected = shapeRows();

    prompts.expectMessage("Do you wish to embed Tank inside Cooking?", ui::Answer::Yes);
    clickOn(shapeNamed("Tank"));
    dragOnPage(centreOf(shapeNamed("Tank")), centreOf(shapeNamed("Cooking")));
    EXPECT_TRUE(prompts.finished());

    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (it->first == "Tank") it->second = "0 in " + std::to_string(cooking);
    EXPECT_EQ(shapeRows(), expected);
    EXPECT_EQ(shapeNamed("Cooking").Cells("User.Parent").ResultIU(), brewing);
    EXPECT_EQ(shapeNamed("Tank").Cells("User.Parent").ResultIU(), cooking);
    (void)tank;
}

TEST_F(OnlyAskedRowsChange, ANameWithARunOfBlanksIsCheckedAsStored) {
    drop(OPMType::Object, "Box");
    drop(OPMType::Object, "Inner Box", "Box");
    ASSERT_TRUE(prompts.finished());
    const auto before = shapeRows();

    clickOn(shapeNamed("Box"));
    prompts.expectMessage("embed this shape inside Box", ui::Answer::Yes);
    prompts.expectInput("", "Inner  Box");
    prompts.expectMessage("Inner Box already exists!");
    clickTool(OPMType::Object);
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(shapeRows(), before);
}

TEST_F(OnlyAskedRowsChange, DeletingAThingZoomedIntoTakesTheDiagramsThatRefineOnlyIt) {
    type("Lending consumes Book.");
    clickOn(shapeNamed("Lending"));
    main->Item("mnuZoomIn")->trigger();
    QApplication::processEvents();
    drop(OPMType::Process, "Stamping", "Lending");
    ASSERT_TRUE(prompts.finished());
    ASSERT_NE(main->mnuDiagram(1), nullptr);
    main->mnuDiagram(0)->trigger();
    QApplication::processEvents();

    clickOn(shapeNamed("Lending"));
    prompts.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
    QTest::keyClick(view()->viewport(), Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.finished());
    EXPECT_FALSE(StatementChannel::QueryHasRow("SELECT ID FROM tblShape WHERE SD <> '0'"));
    EXPECT_FALSE(StatementChannel::QueryHasRow("SELECT ID FROM tblConnector WHERE SD <> '0'"));
    QAction* refining = main->mnuDiagram(1);
    EXPECT_TRUE(refining == nullptr || !refining->isVisible())
        << refining->text().toStdString();
    EXPECT_EQ(shapeRows(), (std::multimap<std::string, std::string>{{"Book", "0 in -1"}}));
}

}  // namespace
