// The connected-shapes window: the thing at the top and one row per structural relation it
// is the whole, exhibitor, general thing or class of, gathered over every diagram of the
// system; nothing stored; a new request replaces the picture; the command that opens it.
#include "mainwindow/MainWindow_Views.h"
#include "tests/views/ViewsFixture.h"
#include "views/ConnectedShapesWindow.h"

#include <QApplication>
#include <QWidget>

#include <cmath>

using namespace testsupport;

namespace {

class ConnectedShapesWindowBehaviour : public ::testing::Test {
protected:
    TempDatabase db;
    PromptScript prompts;

    void SetUp() override { EnsureQtApplication(); }
    void TearDown() override { ConnectedShapesWindow::Destroy(); }

    static RowId shapeIn(const std::string& name, OPMType type, const std::string& diagram) {
        ShapeSpec spec;
        spec.name = name;
        spec.type = type;
        spec.diagram = diagram;
        spec.diagramIndex = diagram == "0" ? 0 : 1;
        return insertShape(spec);
    }
    static void pipe(RowId origin, RowId end, const std::string& diagram) {
        LinkSpec spec;
        spec.origin = origin;
        spec.end = end;
        spec.type = OPMType::Pipe;
        spec.diagram = diagram;
        spec.diagramIndex = diagram == "0" ? 0 : 1;
        insertLink(spec);
    }
    // A symbol of `kind` piped from `whole`, with a leg to each part (new rows).
    static void relation(RowId whole, OPMType kind, const std::vector<std::pair<std::string, OPMType>>& parts,
                         const std::string& diagram) {
        const RowId symbol = shapeIn(OpmTypes::TypeName(kind), kind, diagram);
        pipe(whole, symbol, diagram);
        for (const auto& [name, type] : parts) pipe(symbol, shapeIn(name, type, diagram), diagram);
    }

    drawing::Page& page() { return ConnectedShapesWindow::Existing()->myPage(); }
    // The shapes of the window's page as "master text (x, y) w x h".
    std::vector<std::string> picture() {
        std::vector<std::string> out;
        for (const drawing::Shape& s : page().ShapesInOrder()) {
            if (s.MasterName() == "Pipe") continue;
            auto n = [&](const char* c) {
                const double v = std::round(s.Cells(c).ResultIU() * 100) / 100;
                std::string t = std::to_string(v);
                t.erase(t.find_last_not_of('0') + 1);
                if (t.back() == '.') t.pop_back();
                return t;
            };
            out.push_back(s.MasterName() + " " + s.Text() + " (" + n("PinX") + ", " + n("PinY") +
                          ") " + n("Width") + "x" + n("Height"));
        }
        return out;
    }
    int pipes() {
        int n = 0;
        for (const drawing::Shape& s : page().ShapesInOrder()) n += s.MasterName() == "Pipe";
        return n;
    }
};

// The system name is matched as stored: a trailing blank is part of it.
TEST_F(ConnectedShapesWindowBehaviour, FindsTheRowsOfASystemNameWithATrailingBlank) {
    TheSession().name = "Plant ";
    const RowId car = shapeIn("Car", OPMType::Object, "0");
    relation(car, OPMType::Aggregation, {{"Wheel", OPMType::Object}}, "0");
    queryRows("UPDATE tblShape SET Project = 'Plant '");
    queryRows("UPDATE tblConnector SET Project = 'Plant '");

    ConnectedShapesWindow::Instance(TheSession()).LoadQuery("Car", "Object");
    EXPECT_EQ(picture(), (std::vector<std::string>{"Object Car (6.5, 9.5) 1.5x0.75",
                                                   "Aggregation  (6.5, 8.5) 1x0.9",
                                                   "Object Wheel (6.5, 7.5) 1.5x0.75"}));
}

TEST_F(ConnectedShapesWindowBehaviour, RowsPerKindMergedOverAllDiagramsWithoutRepeats) {
    addDiagram(1, "0.1");
    const RowId car0 = shapeIn("Car", OPMType::Object, "0");
    const RowId car1 = shapeIn("Car", OPMType::Object, "0.1");
    relation(car0, OPMType::Aggregation, {{"Wheel", OPMType::Object}, {"Engine", OPMType::Object}}, "0");
    relation(car1, OPMType::Aggregation, {{"Wheel", OPMType::Object}, {"Door", OPMType::Object}}, "0.1");
    relation(car1, OPMType::Exhibition, {{"Colour", OPMType::Object}}, "0.1");
    // Car as a part and a tagged relation are not shown.
    relation(shapeIn("Fleet", OPMType::Object, "0"), OPMType::Aggregation, {}, "0");
    pipe(ToRowId(queryRows("SELECT MAX(ID) FROM tblShape")[0][0]), car0, "0");
    const int shapesBefore = countRows("tblShape");
    const int linksBefore = countRows("tblConnector");

    ConnectedShapesWindow::Instance(TheSession()).LoadQuery("Car", "Object");
    EXPECT_EQ(picture(), (std::vector<std::string>{
                             "Object Car (6.5, 9.5) 1.5x0.75",
                             "Aggregation  (6.5, 8.5) 1x0.9",
                             "Object Wheel (4.5, 7.5) 1.5x0.75",
                             "Object Engine (6.5, 7.5) 1.5x0.75",
                             "Object Door (8.5, 7.5) 1.5x0.75",
                             "Exhibition  (6.5, 6.5) 1x0.9",
                             "Object Colour (6.5, 5.5) 1.5x0.75"}));
    EXPECT_EQ(pipes(), 2 + 4);
    // The top pipe joins the thing as a whole to the triangle's apex; each leg runs from
    // the triangle's base to the far end's point 2.
    const drawing::Shape top = page().Shapes(3);
    ASSERT_EQ(top.MasterName(), "Pipe");
    ASSERT_EQ(top.Connects().Count(), 2);
    EXPECT_EQ(top.Connects().Item(1).ToSheet().Text(), "Car");
    EXPECT_EQ(top.Connects().Item(1).ToPoint(), 0);
    EXPECT_EQ(top.Connects().Item(2).ToSheet().MasterName(), "Aggregation");
    EXPECT_EQ(top.Connects().Item(2).ToPoint(), 1);
    const drawing::Shape leg = page().Shapes(5);
    ASSERT_EQ(leg.MasterName(), "Pipe");
    EXPECT_EQ(leg.Connects().Item(1).ToPoint(), 2);
    EXPECT_EQ(leg.Connects().Item(2).ToSheet().Text(), "Wheel");
    EXPECT_EQ(leg.Connects().Item(2).ToPoint(), 2);

    // Read-only: no row, no row identifiers in the drawn shapes, nothing selected.
    EXPECT_EQ(countRows("tblShape"), shapesBefore);
    EXPECT_EQ(countRows("tblConnector"), linksBefore);
    EXPECT_EQ(page().Shapes(1).Cells("User.ID").ResultIU(), -1);
    EXPECT_EQ(page().GetSelection().Count(), 0);
    ASSERT_NE(ConnectedShapesWindow::Existing()->Window(), nullptr);
    EXPECT_EQ(ConnectedShapesWindow::Existing()->Window()->windowTitle().toStdString(), "OPD");
}

TEST_F(ConnectedShapesWindowBehaviour, AbsentKindsTakeNoPlaceAndANewRequestReplacesThePicture) {
    const RowId tank = shapeIn("Tank's", OPMType::Object, "0");
    relation(tank, OPMType::Exhibition, {{"Volume", OPMType::Object}}, "0");
    relation(tank, OPMType::Instantiation, {{"Tank, small", OPMType::Object}, {"Tank 2", OPMType::Object}}, "0");
    relation(tank, OPMType::Specialization, {}, "0");  // a symbol without legs

    ConnectedShapesWindow::Instance(TheSession()).LoadQuery("Tank's", "Object");
    EXPECT_EQ(picture(), (std::vector<std::string>{
                             "Object Tank's (6.5, 9.5) 1.5x0.75",
                             "Exhibition  (6.5, 8.5) 1x0.9",
                             "Object Volume (6.5, 7.5) 1.5x0.75",
                             "Specialization  (6.5, 6.5) 1x0.9",
                             "Instantiation  (6.5, 4.5) 1x0.9",
                             "Object Tank, small (5.5, 3.5) 1.5x0.75",
                             "Object Tank 2 (7.5, 3.5) 1.5x0.75"}));

    // A thing without relations: only itself; an unknown name: nothing.
    ConnectedShapesWindow::Instance(TheSession()).LoadQuery("Volume", "Object");
    EXPECT_EQ(picture(), (std::vector<std::string>{"Object Volume (6.5, 9.5) 1.5x0.75"}));
    ConnectedShapesWindow::Instance(TheSession()).LoadQuery("Nobody", "Object");
    EXPECT_TRUE(page().ShapesInOrder().empty());
}

TEST_F(ConnectedShapesWindowBehaviour, ClosingTheWindowDropsTheInstance) {
    ConnectedShapesWindow::Instance(TheSession()).LoadQuery("Nobody", "Object");
    QWidget* w = ConnectedShapesWindow::Existing()->Window();
    ASSERT_NE(w, nullptr);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(ConnectedShapesWindow::Existing(), nullptr);
}

class ShowConnectedShapesCommand : public SmallDiagram {
protected:
    void TearDown() override {
        ConnectedShapesWindow::Destroy();
        SmallDiagram::TearDown();
    }
};

TEST_F(ShowConnectedShapesCommand, OpensTheWindowForTheSingleSelectedThingOnly) {
    // Nothing or two shapes selected: nothing happens and nothing is said.
    viewcommands::mnuShowConnectedShapes_Click(TheSession());
    page().Select(shape(car));
    page().Select(shape(person));
    viewcommands::mnuShowConnectedShapes_Click(TheSession());
    EXPECT_EQ(ConnectedShapesWindow::Existing(), nullptr);

    page().DeselectAll();
    page().Select(shape(car));
    viewcommands::mnuShowConnectedShapes_Click(TheSession());
    ASSERT_NE(ConnectedShapesWindow::Existing(), nullptr);
    EXPECT_EQ(ConnectedShapesWindow::Existing()->Results(0), std::vector<std::string>{"Wheel,Object"});
    EXPECT_EQ(page().GetSelection().Count(), 0);
}

}  // namespace
