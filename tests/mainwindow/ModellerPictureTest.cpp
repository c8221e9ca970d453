// What a modeller types and drags is what the picture and its text say: no alternatives
// the modeller did not make, no thing inside itself, no merged things, no shapes pushed
// over each other or off the page.
#include "diagram/ThingPropertiesDialog.h"
#include "tests/support/TypingFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

using namespace testsupport;

using ModellerPicture = TypingTest;

TEST_F(ModellerPicture, LinksTypedOneByOneAreNoAlternatives) {
    type("Washing consumes Water.");
    type("Washing consumes Soap.");
    EXPECT_EQ(allText().find("either"), std::string::npos) << allText();
    EXPECT_TRUE(saysSentence("Washing consumes Water and Soap.")) << allText();
}

TEST_F(ModellerPicture, ACarWashConsumptionIsNoAlternativeToItsStateChange) {
    type("Washing consumes Water.");
    type("Washing changes Car from dirty to clean.");
    EXPECT_EQ(allText().find("either"), std::string::npos) << allText();
    EXPECT_TRUE(saysSentence("Washing changes Car from dirty to clean.")) << allText();
}

TEST_F(ModellerPicture, TypedAlternativesStayAFanAtOnePoint) {
    type("Washing consumes either Water or Soap.");
    EXPECT_TRUE(saysSentence("Washing consumes either Water or Soap.")) << allText();
    const auto points = StatementChannel::QueryRows(
        "SELECT DISTINCT OriginConnectionsXY FROM tblConnector WHERE Type = " +
        OpmTypes::Sql(OPMType::Consumer));
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points[0].size(), 1u);
}

// Two results drawn from the toolbar are told as one "and" list; the end of one dragged
// onto the point the other leaves from makes them alternatives, as the modeller chose.
TEST_F(ModellerPicture, ToolbarResultsAreAListUntilAnEndIsDraggedOntoTheOthersPoint) {
    type("Washing is a process.");
    type("Foam is an object.");
    type("Waste Water is an object.");
    for (const char* product : {"Foam", "Waste Water"}) {
        clickOn(shapeNamed("Washing"));
        clickOn(shapeNamed(product), true);
        clickTool(OPMType::Yielder);
    }
    ASSERT_EQ(testsupport::countRows("tblConnector", "Type = " + OpmTypes::Sql(OPMType::Yielder)), 2);
    EXPECT_TRUE(saysSentence("Washing yields Foam and Waste Water.")) << allText();

    // The begin of the second result is dragged onto the point the first leaves from.
    std::vector<drawing::Shape> results;
    for (const drawing::Shape& s : page().ShapesInOrder())
        if (s.Is1D() && pagelookup::TypeOf(s) == OPMType::Yielder) results.push_back(s);
    ASSERT_EQ(results.size(), 2u);
    const QPoint from = onView(results[1].Cells("BeginX").ResultIU(), results[1].Cells("BeginY").ResultIU());
    const QPoint to = onView(results[0].Cells("BeginX").ResultIU(), results[0].Cells("BeginY").ResultIU());
    ASSERT_NE(from, to);
    dragOnPage(from, to);
    EXPECT_TRUE(saysSentence("Washing yields either Foam or Waste Water.")) << allText();
    ASSERT_EQ(testsupport::countRows("tblConnector", "Type = " + OpmTypes::Sql(OPMType::Yielder)), 2);
}

// Rows written by an older program with Washing inside Rinsing and Rinsing inside Washing:
// the system opens, the loop is broken where it closes and the modeller is told once. The
// opening runs in a child process, which a hang or a stack overflow would end.
using ParentLoopOnOpening = MainWindowTest;

TEST_F(ParentLoopOnOpening, TheSystemOpensWithTheLoopBrokenAndReportedOnce) {
    TheSession().name = "System1";
    testsupport::addDiagram(0, "0");
    const RowId washing = testsupport::insertShape("Washing", OPMType::Process);
    const RowId rinsing = testsupport::insertShape("Rinsing", OPMType::Process, "0", "", washing);
    ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET ParentID = " + std::to_string(rinsing) +
                                    " WHERE ID = " + std::to_string(washing)));
    EXPECT_EXIT(
        {
            ::alarm(30);
            PromptScript prompts;
            prompts.onFailure = [](const std::string&) { std::_Exit(2); };
            prompts.expectMessage("inside itself");
            start();
            const bool toldOnce = prompts.messages.size() == 1;
            const RowId washingParent = ToRowId(testsupport::cellOf("tblShape", washing, "ParentID"));
            const RowId rinsingParent = ToRowId(testsupport::cellOf("tblShape", rinsing, "ParentID"));
            const bool broken = (washingParent == kNoRow) != (rinsingParent == kNoRow);
            const QString text = main->OPLWindow()->txtOPL->toPlainText();
            const bool toldAsLoop = text.contains("Washing zooms into Rinsing") &&
                                    text.contains("Rinsing zooms into Washing");
            std::_Exit(toldOnce && broken && !toldAsLoop ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Two things named Tank, one informatical and one physical: the informatical one made
// physical in its properties dialog would become the other, so the change is refused.
TEST_F(ModellerPicture, AnEssenceChangeThatWouldMergeTwoThingsIsRefused) {
    for (const OPMType tool : {OPMType::Object, OPMType::PhysicalObject}) {
        prompts.expectInput("", "Tank");
        clickTool(tool);
    }
    ASSERT_EQ(testsupport::countRows("tblShape", "Name = 'Tank'"), 2);
    drawing::Shape informatical;
    for (const drawing::Shape& s : page().ShapesInOrder())
        if (s.Text() == "Tank" && pagelookup::TypeOf(s) == OPMType::Object) informatical = s;
    ASSERT_FALSE(informatical.IsNothing());

    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(informatical));
    ThingPropertiesDialog* dialog = ThingPropertiesDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    // On its round button: the rest of the row's width is no part of it.
    QTest::mouseClick(dialog->findChild<QRadioButton*>("optPhysical"), Qt::LeftButton,
                      Qt::NoModifier, QPoint(6, 10));
    ASSERT_TRUE(dialog->findChild<QRadioButton*>("optPhysical")->isChecked());
    ASSERT_EQ(dialog->findChild<QLineEdit*>("txtName")->text().toStdString(), "Tank");
    prompts.expectMessage("Physical Object Tank already exists!");
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOkay"), Qt::LeftButton);
    EXPECT_TRUE(prompts.finished());

    EXPECT_EQ(testsupport::countRows("tblShape", "Name = 'Tank' AND Type = " +
                                                     OpmTypes::Sql(OPMType::Object)), 1);
    EXPECT_EQ(testsupport::countRows("tblShape", "Name = 'Tank' AND Type = " +
                                                     OpmTypes::Sql(OPMType::PhysicalObject)), 1);
    EXPECT_EQ(pagelookup::TypeOf(informatical), OPMType::Object);
}

// Washing holds Rinsing; a second Rinsing of the same diagram lies beside it. Dragged into
// Washing it would be a second row of the same thing there: it goes back, with a word why.
class CopyIntoItsContainer : public TypingTest {
protected:
    RowId washing = kNoRow, inner = kNoRow, beside = kNoRow;
    void storeRows() override {
        TheSession().name = "System1";
        testsupport::addDiagram(0, "0");
        washing = testsupport::insertShape(testsupport::shapeSpecAt("Washing", OPMType::Process, 4, 6, 4, 3));
        testsupport::ShapeSpec r = testsupport::shapeSpecAt("Rinsing", OPMType::Process, 3.2, 6, 1.2, 0.6);
        r.parent = washing;
        inner = testsupport::insertShape(r);
        beside = testsupport::insertShape(testsupport::shapeSpecAt("Rinsing", OPMType::Process, 9, 6, 1.2, 0.6));
    }
};

TEST_F(CopyIntoItsContainer, IsRefusedAndGoesBack) {
    const drawing::Shape moved = pagelookup::ShapeByRow(page(), beside, RowKind::Shape);
    ASSERT_FALSE(moved.IsNothing());
    prompts.expectMessage("Rinsing already exists inside Washing");
    clickOn(moved);
    dragOnPage(centreOf(moved), onView(4.8, 6));
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(testsupport::countRows("tblShape", "Name = 'Rinsing' AND ParentID = " +
                                                     std::to_string(washing)), 1);
    EXPECT_DOUBLE_EQ(testsupport::cellOf("tblShape", beside, "PinX").toDouble(), 9);
    EXPECT_DOUBLE_EQ(moved.Cells("PinX").ResultIU(), 9);
}

// Zooming out of (or folding) the whole of a structure keeps every state with its object:
// no state row of the new outer diagram stands without its object's row there.
class ZoomOutOfAWhole : public TypingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ZoomOutOfAWhole, KeepsStatesWithTheirObjects) {
    type("Car can be hot or cold.");
    type("Truck exhibits Car.");
    // A Boolean object with its yes and no states, hung off Truck from the toolbar.
    prompts.expectInput("", "Door is open?");
    clickTool(OPMType::BooleanObject);
    const auto door = testsupport::queryRows("SELECT ID, Name FROM tblShape WHERE Type = " +
                                             OpmTypes::Sql(OPMType::BooleanObject));
    ASSERT_EQ(door[0].size(), 1u);
    ASSERT_EQ(testsupport::countRows("tblShape", "ParentID = " + door[0][0].toString()), 2);
    clickOn(shapeNamed("Truck"));
    clickOn(shapeNamed(door[1][0].toString()), true);
    clickTool(OPMType::Exhibition);
    // Truck's pipe to the symbol and one leg to each of Car and the Boolean object.
    ASSERT_EQ(testsupport::countRows("tblConnector", "Type = " + OpmTypes::Sql(OPMType::Pipe)), 3);
    // Beside the middle, where the pipe to the symbol may run.
    const drawing::Shape truck = shapeNamed("Truck");
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      onView(truck.Cells("PinX").ResultIU() - truck.Cells("Width").ResultIU() / 3,
                             truck.Cells("PinY").ResultIU()));
    main->Item(GetParam())->trigger();
    ASSERT_GT(testsupport::countRows("tblShape", "Name = 'Truck'"), 1);
    const auto loose = testsupport::queryRows(
        "SELECT s.Name FROM tblShape s WHERE s.Type IN " + OpmTypes::SqlList(OpmTypes::IsState) +
        " AND NOT EXISTS (SELECT 1 FROM tblShape o WHERE o.ID = s.ParentID AND o.iSD = s.iSD)");
    EXPECT_TRUE(loose[0].empty()) << loose[0].size() << " loose, first "
                                  << (loose[0].empty() ? "" : loose[0][0].toString());
}

INSTANTIATE_TEST_SUITE_P(ZoomOutAndFold, ZoomOutOfAWhole, ::testing::Values("mnuZoomOut", "mnuFold"));

// A diagram chosen in the Window menu gets the active title bar, whichever had it before.
TEST_F(ModellerPicture, TheWindowMenuMakesTheChosenDiagramsWindowTheActiveOne) {
    type("Washing is a process.");
    clickOn(shapeNamed("Washing"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_NE(main->mnuDiagram(1), nullptr);
    for (int diagram : {1, 0, 1}) {
        SCOPED_TRACE(diagram);
        main->mnuDiagram(diagram)->trigger();
        ASSERT_EQ(TheSession().currentDiagram, diagram);
        ASSERT_NE(TheSession().windows[static_cast<size_t>(diagram)], nullptr);
        EXPECT_EQ(main->MdiArea()->activeSubWindow(),
                  TheSession().windows[static_cast<size_t>(diagram)]->SubWindow());
    }
}

// Zoom Out with nothing selected asks for the shape, and the help page says just that.
TEST_F(ModellerPicture, TheHelpPageSaysWhatZoomOutWithoutASelectionDoes) {
    type("Washing is a process.");
    page().DeselectAll();
    prompts.expectMessage("You must select the shape you want Zoomed Out.");
    main->Item("mnuZoomOut")->trigger();
    EXPECT_TRUE(prompts.finished());

    QFile help(TQ_HELP_PAGE);
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(help.readAll()).simplified();
    EXPECT_FALSE(page.contains("Zoom Out (or Fold) shows the diagram above"));
    EXPECT_TRUE(page.contains("with nothing selected it asks you to select the shape to zoom out first"));
}

namespace {

struct Box {
    std::string name;
    double left, right, bottom, top;
};

Box BoxOf(const drawing::Shape& s) {
    const double x = s.Cells("PinX").ResultIU(), y = s.Cells("PinY").ResultIU();
    const double w = s.Cells("Width").ResultIU() / 2, h = s.Cells("Height").ResultIU() / 2;
    return {s.Text(), x - w, x + w, y - h, y + h};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << b.name << " [" << b.left << ".." << b.right << "]x[" << b.bottom << ".." << b.top << "]";
}

}  // namespace

// Every box of the page lies within the page's width, as the screen and the print show it.
TEST_F(ModellerPicture, ContainersGrownForInnerThingsStayWithinThePageWidth) {
    type("Washing zooms into Rinsing and Drying.");
    type("Heating zooms into Boiling and Cooling.");
    type("Packing zooms into Folding, Boxing, Sealing and Labelling.");
    const double width = page().PageSheet().Cells("PageWidth").ResultIU();
    for (const char* name : {"Washing", "Heating", "Packing"})
        ASSERT_FALSE(shapeNamed(name).IsNothing()) << name;
    for (const drawing::Shape& s : page().ShapesInOrder()) {
        if (s.Is1D()) continue;
        const Box b = BoxOf(s);
        EXPECT_GE(b.left, 0) << b;
        EXPECT_LE(b.right, width) << b;
    }
}

// A structure typed after other things: its whole stays clear of them, and its relation
// symbol overlaps neither the whole nor a part, whether the whole stands above its parts
// (and is centred over them) or below a part drawn before.
class TypedStructure : public TypingTest,
                       public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(TypedStructure, KeepsItsWholeAndSymbolClearOfOtherShapes) {
    for (const char* sentence : GetParam()) type(sentence);
    const Box kettle = BoxOf(shapeNamed("Kettle"));
    std::vector<drawing::Shape> symbols, things;
    for (const drawing::Shape& s : page().ShapesInOrder()) {
        if (s.Is1D()) continue;
        if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(s))) symbols.push_back(s);
        else if (OpmTypes::IsThing(pagelookup::TypeOf(s))) things.push_back(s);
    }
    for (const drawing::Shape& thing : things) {
        if (thing.Text() == "Kettle") continue;
        EXPECT_FALSE(Overlap(kettle, BoxOf(thing))) << kettle << " " << BoxOf(thing);
    }
    ASSERT_EQ(symbols.size(), 1u);
    const Box symbol = BoxOf(symbols[0]);
    for (const drawing::Shape& thing : things)
        EXPECT_FALSE(Overlap(symbol, BoxOf(thing))) << symbol << " " << BoxOf(thing);
}

INSTANTIATE_TEST_SUITE_P(
    AfterOtherThings, TypedStructure,
    ::testing::Values(
        std::vector<const char*>{"Boiling consumes Water.", "Boiling requires Stove.",
                                 "Kettle consists of Spout and Lid."},
        std::vector<const char*>{"Boiling consumes Water, Tea, and Lid.",
                                 "Kettle consists of Lid and Spout."}));

// Kettle stands at the left with the container Boiler just right of it and Spout below: the
// parts typed into a row would centre Kettle over Boiler's box, so Kettle keeps its place.
class WholeBesideAContainer : public TypingTest {
protected:
    RowId kettle = kNoRow;
    void storeRows() override {
        TheSession().name = "System1";
        testsupport::addDiagram(0, "0");
        kettle = testsupport::insertShape(testsupport::shapeSpecAt("Kettle", OPMType::Object, 1.25, 8));
        const RowId boiler = testsupport::insertShape(testsupport::shapeSpecAt("Boiler", OPMType::Object, 4.5, 8, 4, 2));
        testsupport::ShapeSpec coil = testsupport::shapeSpecAt("Coil", OPMType::Object, 4.5, 7.6);
        coil.parent = boiler;
        testsupport::insertShape(coil);
        testsupport::insertShape(testsupport::shapeSpecAt("Spout", OPMType::Object, 1.25, 5));
    }
};

TEST_F(WholeBesideAContainer, IsNotCentredIntoIt) {
    type("Kettle consists of Spout and Lid.");
    const Box whole = BoxOf(shapeNamed("Kettle"));
    for (const char* other : {"Boiler", "Coil", "Spout", "Lid"})
        EXPECT_FALSE(Overlap(whole, BoxOf(shapeNamed(other)))) << whole << " " << BoxOf(shapeNamed(other));
    EXPECT_EQ(ToRowId(testsupport::cellOf("tblShape", kettle, "ParentID")), kNoRow);
}

// A file from before: Washing's two consumptions leave it at one point, as alternatives.
// They stay alternatives when the system is opened and Washing is dragged, and a third
// consumption typed later is told apart from them.
class StoredAlternatives : public TypingTest {
protected:
    void storeRows() override {
        TheSession().name = "System1";
        testsupport::addDiagram(0, "0");
        const RowId washing = testsupport::insertShape(testsupport::shapeSpecAt("Washing", OPMType::Process, 4, 8));
        for (const auto& [name, x] : {std::pair{"Water", 2.0}, std::pair{"Soap", 6.0}}) {
            const RowId thing = testsupport::insertShape(testsupport::shapeSpecAt(name, OPMType::Object, x, 5));
            testsupport::LinkSpec l = testsupport::linkSpec(washing, thing, OPMType::Consumer, "consumes");
            l.originConnectionsXY = 13;
            l.endConnectionsXY = 3;
            testsupport::insertLink(l);
        }
    }
};

TEST_F(StoredAlternatives, KeepTheirMeaningAndTakeInNoLinkMadeApart) {
    EXPECT_TRUE(saysSentence("Washing consumes either Water or Soap.")) << allText();
    const drawing::Shape washing = shapeNamed("Washing");
    clickOn(washing);
    dragOnPage(centreOf(washing), onView(4.5, 8.5));
    EXPECT_TRUE(saysSentence("Washing consumes either Water or Soap.")) << allText();
    EXPECT_EQ(testsupport::countRows("tblConnector", "OriginConnectionsXY = 13"), 2);
    // A consumption typed later is told apart: it is no third alternative.
    type("Washing consumes Salt.");
    EXPECT_TRUE(saysSentence("Washing consumes either Water or Soap.")) << allText();
    EXPECT_TRUE(saysSentence("Washing consumes Salt.")) << allText();
}
