// The page says what the rows say: shapes drawn at the size and place their rows hold,
// inner things inside their container after Consolidate, every copy of a thing showing its
// essence, states in their stored order, and the OPL text built once per command.
#include "diagram/ThingPropertiesDialog.h"
#include "oplgen/OplText.h"
#include "views/PatternListWindow.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

class PageFollowsRows : public TypingTest {
protected:
    // The page saved as the pattern "Lights", every shape deleted, and the pattern opened
    // again from Patterns > Open.
    void SaveAsLightsDeleteAllAndOpenIt() {
        prompts.expectInput("", "Lights");
        prompts.expectMessage("Save As - started");
        prompts.expectMessage("Save As ended");
        main->Item("mnuSaveAlgorithm")->trigger();
        prompts.expectMessage("Delete all shapes", ui::Answer::OK);
        main->Item("mnuDeleteAll")->trigger();
        ASSERT_TRUE(shapeNamed("Light").IsNothing());
        QTimer::singleShot(0, [] {
            PatternListWindow* list = PatternListWindow::Loaded();
            ASSERT_NE(list, nullptr);
            list->lstboxPatterns->setCurrentIndex(list->lstboxPatterns->findText("Lights"));
            list->cmdOpen->click();
        });
        main->Item("mnuOpenAlgorithm")->trigger();
        ASSERT_TRUE(prompts.finished());
        ASSERT_FALSE(shapeNamed("Light").IsNothing());
    }
};

using Names = std::vector<std::string>;

double Cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

double Stored(const drawing::Shape& s, const char* column) {
    return cellOf("tblShape", pagelookup::RowIdOf(s), column).toDouble();
}

// Every thing, state and symbol of the page whose drawn box differs from its row's, told as
// "name: drawn vs stored".
Names DrawnUnlikeRows(drawing::Page& page) {
    Names unlike;
    for (const drawing::Shape& s : ModelBoxes(page)) {
        for (const char* cell : {"PinX", "PinY", "Width", "Height"}) {
            if (std::abs(Cell(s, cell) - Stored(s, cell)) < 1e-6) continue;
            unlike.push_back(LabelOf(s) + " " + cell + ": " + std::to_string(Cell(s, cell)) +
                             " vs " + std::to_string(Stored(s, cell)));
        }
    }
    return unlike;
}

// The names of the object's states on the page, left to right.
Names StatesLeftToRight(drawing::Page& page, const drawing::Shape& object) {
    std::vector<drawing::Shape> states;
    for (const drawing::Shape& s : page.ShapesInOrder())
        if (OpmTypes::IsState(pagelookup::TypeOf(s)) && ParentRowOf(s) == pagelookup::RowIdOf(object))
            states.push_back(s);
    std::sort(states.begin(), states.end(), [](const drawing::Shape& a, const drawing::Shape& b) {
        return Cell(a, "PinX") < Cell(b, "PinX");
    });
    Names names;
    for (const drawing::Shape& s : states) names.push_back(s.Text());
    return names;
}

TEST_F(PageFollowsRows, StatesAreDrawnInTheOrderTyped) {
    type("Light can be red, amber, green, or off.");
    ASSERT_TRUE(saysSentence("Light can be red, amber, green, or off.")) << allText();
    EXPECT_EQ(StatesLeftToRight(page(), shapeNamed("Light")),
              (Names{"red", "amber", "green", "off"}));
    restart();
    EXPECT_EQ(StatesLeftToRight(page(), shapeNamed("Light")),
              (Names{"red", "amber", "green", "off"}));
    EXPECT_TRUE(saysSentence("Light can be red, amber, green, or off.")) << allText();
}

// A state dragged past its neighbour within its object: the sentence lists the states as
// drawn, left to right, and keeps that order after a restart and through Patterns > Open.
TEST_F(PageFollowsRows, AStateDraggedPastAnotherIsToldInItsNewPlace) {
    const Names dragged{"red", "green", "amber", "off"};
    const char* told = "Light can be red, green, amber, or off.";
    type("Light can be red, amber, green, or off.");
    const drawing::Shape amber = shapeNamed("amber"), green = shapeNamed("green");
    ASSERT_FALSE(amber.IsNothing());
    ASSERT_FALSE(green.IsNothing());
    const PictureBox g = PictureBoxOf(green);
    clickOn(amber);
    dragOnPage(centreOf(amber), onView(g.right - 0.05, Cell(green, "PinY")));
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(StatesLeftToRight(page(), shapeNamed("Light")), dragged);
    EXPECT_TRUE(saysSentence(told)) << allText();

    restart();
    EXPECT_EQ(StatesLeftToRight(page(), shapeNamed("Light")), dragged);
    EXPECT_TRUE(saysSentence(told)) << allText();

    SaveAsLightsDeleteAllAndOpenIt();
    if (HasFatalFailure()) return;
    EXPECT_EQ(StatesLeftToRight(page(), shapeNamed("Light")), dragged);
    EXPECT_TRUE(saysSentence(told)) << allText();
}

// Consolidate of Knife and Board into Kitchen Kit: the new thing holds them, drawn where they
// stand, and every shape is drawn as its row says.
TEST_F(PageFollowsRows, AConsolidatedThingHoldsItsPartsWhereTheyStood) {
    type("Cutting requires Knife.");
    type("Cutting requires Board.");
    const drawing::Shape knife = shapeNamed("Knife"), board = shapeNamed("Board");
    const PictureBox k = PictureBoxOf(knife), b = PictureBoxOf(board);
    const double partsX = (std::min(k.left, b.left) + std::max(k.right, b.right)) / 2;
    const double partsY = (std::min(k.bottom, b.bottom) + std::max(k.top, b.top)) / 2;
    clickOn(knife);
    clickOn(board, true);
    prompts.expectInput("", "Kitchen Kit");
    prompts.expectMessage("physical object", ui::Answer::No);
    main->Item("mnuConsolidate")->trigger();
    ASSERT_TRUE(prompts.finished());

    // The page shows the outer diagram: the new thing stands where its parts stood.
    const drawing::Shape kit = shapeNamed("Kitchen Kit");
    ASSERT_FALSE(kit.IsNothing()) << allText();
    EXPECT_NEAR(Cell(kit, "PinX"), partsX, 1.0);
    EXPECT_NEAR(Cell(kit, "PinY"), partsY, 1.0);
    EXPECT_EQ(DrawnUnlikeRows(page()), Names{});

    // Inside it, Knife and Board lie in the enclosing Kitchen Kit.
    clickOn(kit);
    main->Item("mnuZoomIn")->trigger();
    ASSERT_NE(shapeNamed("Knife").IsNothing(), true);
    EXPECT_EQ(ParentRowOf(shapeNamed("Knife")), pagelookup::RowIdOf(shapeNamed("Kitchen Kit")));
    EXPECT_EQ(InnerThingsOutside(page()), Names{});
    EXPECT_EQ(DrawnUnlikeRows(page()), Names{});
}

TEST_F(PageFollowsRows, AZoomedIntoProcessIsDrawnAtItsRowsSize) {
    type("Cooking requires Stove.");
    clickOn(shapeNamed("Cooking"));
    main->Item("mnuZoomIn")->trigger();
    ASSERT_TRUE(prompts.finished());
    ASSERT_FALSE(shapeNamed("Cooking").IsNothing());
    EXPECT_EQ(DrawnUnlikeRows(page()), Names{});
    restart();
    main->mnuDiagram(1)->trigger();
    EXPECT_EQ(DrawnUnlikeRows(page()), Names{});
}

// Two copies of Tank on one page, one inside Plant: made physical in the properties dialog
// of one, both show it.
class TwoCopiesOnOnePage : public TypingTest {
protected:
    void storeRows() override {
        const auto stored = [](const char* name, double x, double y, double w, double h,
                               RowId parent) {
            ShapeSpec spec = shapeSpecAt(name, OPMType::Object, x, y, w, h);
            spec.system = "Works";
            spec.diagramIndex = 0;
            spec.parent = parent;
            return insertShape(spec);
        };
        const RowId plant = stored("Plant", 3, 6, 3, 2, kNoRow);
        stored("Tank", 3, 5.6, 1.5, 0.75, plant);
        stored("Tank", 7, 6, 1.5, 0.75, kNoRow);
    }
};

TEST_F(TwoCopiesOnOnePage, AnEssenceChangeShowsOnEveryCopy) {
    std::vector<drawing::Shape> tanks;
    for (const drawing::Shape& s : page().ShapesInOrder())
        if (s.Text() == "Tank") tanks.push_back(s);
    ASSERT_EQ(tanks.size(), 2u);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(tanks[1]));
    ThingPropertiesDialog* dialog = ThingPropertiesDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QRadioButton*>("optPhysical")->click();
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOkay"), Qt::LeftButton);
    ASSERT_TRUE(prompts.finished());
    for (const drawing::Shape& tank : tanks)
        EXPECT_EQ(pagelookup::TypeOf(tank), OPMType::PhysicalObject) << tank.Name();
}

// The traffic light saved as a pattern and opened again on an emptied diagram: its states
// keep their order in the picture and in the text.
TEST_F(PageFollowsRows, PatternsOpenKeepsTheStatesInTheirOrder) {
    type("Light can be red, amber, green, or off.");
    SaveAsLightsDeleteAllAndOpenIt();
    if (HasFatalFailure()) return;
    EXPECT_EQ(StatesLeftToRight(page(), shapeNamed("Light")),
              (Names{"red", "amber", "green", "off"}));
    EXPECT_TRUE(saysSentence("Light can be red, amber, green, or off.")) << allText();
}

// Knife dragged onto Kitchen's edge, its centre inside: asked as a drop inside is, and once
// inside it lies wholly within Kitchen, clear of the name at the top.
TEST_F(PageFollowsRows, AThingDraggedIntoTheEdgeOfAnotherIsAskedAboutEmbedding) {
    type("Kitchen is an object.");
    type("Knife is an object.");
    const drawing::Shape kitchen = shapeNamed("Kitchen"), knife = shapeNamed("Knife");
    const PictureBox k = PictureBoxOf(kitchen);
    prompts.expectMessage("Do you wish to embed Knife inside Kitchen?", ui::Answer::Yes);
    dragOnPage(centreOf(knife), onView(k.right - 0.2, (k.bottom + k.top) / 2));
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(ParentRowOf(knife), pagelookup::RowIdOf(kitchen));
    EXPECT_EQ(InnerThingsOutside(page()), Names{});
    EXPECT_EQ(DrawnUnlikeRows(page()), Names{});
}

// Wheel stands above Car: the new aggregation symbol stands between them and points from the
// whole, its apex (where Car's pipe ends) down towards Car, so that it does not read backwards.
class PartAboveWhole : public TypingTest {
protected:
    void storeRows() override {
        for (const auto& [name, y] : {std::pair{"Car", 3.0}, std::pair{"Wheel", 7.0}}) {
            ShapeSpec spec = shapeSpecAt(name, OPMType::Object, 4, y);
            spec.system = "Garage";
            spec.diagramIndex = 0;
            insertShape(spec);
        }
    }
};

TEST_F(PartAboveWhole, TheStructureSymbolPointsFromTheWhole) {
    type("Car consists of Wheel.");
    ASSERT_TRUE(saysSentence("Car consists of Wheel.")) << allText();
    drawing::Shape symbol;
    for (const drawing::Shape& s : ModelBoxes(page()))
        if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(s))) symbol = s;
    ASSERT_FALSE(symbol.IsNothing());
    const PictureBox car = PictureBoxOf(shapeNamed("Car")), wheel = PictureBoxOf(shapeNamed("Wheel"));
    EXPECT_GT(Cell(symbol, "PinY"), car.top) << PictureBoxOf(symbol) << " " << car;
    EXPECT_LT(Cell(symbol, "PinY"), wheel.bottom) << PictureBoxOf(symbol) << " " << wheel;
    // The apex, connection point 1, lies below the base's centre, point 2.
    EXPECT_LT(Cell(symbol, "Connections.Y1"), Cell(symbol, "Connections.Y2"));
    EXPECT_EQ(DrawnUnlikeRows(page()), Names{});
}

// The box generation writes to, counting the generations: each reads the shown text once.
class CountingBox : public OPLTextBox {
public:
    explicit CountingBox(OPLTextBox& box) : box_(box) {}
    int generations = 0;
    std::string Text() const override {
        ++const_cast<CountingBox*>(this)->generations;
        return box_.Text();
    }
    void SetText(const std::string& text) override { box_.SetText(text); }
    void SetWholeBold(bool bold) override { box_.SetWholeBold(bold); }
    void SetBold(size_t start, size_t length) override { box_.SetBold(start, length); }
    void SetBoldRanges(const std::vector<std::pair<size_t, size_t>>& ranges) override {
        box_.SetBoldRanges(ranges);
    }
    void SetColor(size_t start, size_t length, OPLColor color) override {
        box_.SetColor(start, length, color);
    }
    void SetCaretColor(OPLColor color) override { box_.SetCaretColor(color); }
    void SetFormattedText(const std::string& text,
                          const std::vector<std::pair<size_t, size_t>>& bold,
                          std::pair<size_t, size_t> red) override {
        box_.SetFormattedText(text, bold, red);
    }
    size_t Find(const std::string& what, size_t from) const override {
        return box_.Find(what, from);
    }

private:
    OPLTextBox& box_;
};

// A sentence of many steps, a link drawn from the toolbar and Zoom In: each command builds
// the text once, when it ends.
TEST_F(PageFollowsRows, TheTextIsBuiltOncePerCommand) {
    OPLTextBox* shown = OplText::AttachedTextBox();
    ASSERT_NE(shown, nullptr);
    CountingBox counting(*shown);
    OplText::AttachTextBox(&counting);
    const auto once = [&](const char* what, const std::function<void()>& act) {
        counting.generations = 0;
        act();
        EXPECT_EQ(counting.generations, 1) << what;
    };
    once("sentence", [&] { type("Member and Librarian handle Lending."); });
    prompts.expectInput("", "Card");
    page().DeselectAll();
    clickTool(OPMType::Object);
    once("link drawn from the toolbar", [&] {
        clickOn(shapeNamed("Lending"));
        clickOn(shapeNamed("Card"), true);
        clickTool(OPMType::Instrument);
    });
    once("zoom in", [&] {
        clickOn(shapeNamed("Lending"));
        main->Item("mnuZoomIn")->trigger();
    });
    OplText::AttachTextBox(shown);
    ASSERT_TRUE(prompts.finished());
}

}  // namespace
