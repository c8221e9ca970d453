// A structure's symbol stands between its whole and its parts and points from the whole: as
// typed, as imported and as drawn with the toolbar, whichever side of its parts the whole is
// on, and again when the system is opened.
#include "tests/support/BankModel.h"
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

double Cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

struct Vec {
    double x = 0, y = 0;
};
Vec Minus(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec Unit(Vec v) {
    const double n = std::hypot(v.x, v.y);
    return n > 0 ? Vec{v.x / n, v.y / n} : Vec{};
}
Vec CentreOf(const drawing::Shape& s) { return {Cell(s, "PinX"), Cell(s, "PinY")}; }
// How far the box reaches from its centre along the unit axis.
double Reach(const drawing::Shape& s, Vec axis) {
    return std::abs(axis.x) * Cell(s, "Width") / 2 + std::abs(axis.y) * Cell(s, "Height") / 2;
}
// Connection point k of the shape on the page.
Vec PointOf(const drawing::Shape& s, int k) {
    const std::string n = std::to_string(k);
    return {Cell(s, "PinX") - Cell(s, "Width") / 2 + Cell(s, ("Connections.X" + n).c_str()),
            Cell(s, "PinY") - Cell(s, "Height") / 2 + Cell(s, ("Connections.Y" + n).c_str())};
}

// Where the toolbar case puts the parts: the side of the whole they stand on.
enum class PartsSide { None, Below, Above, Right, Left };

struct Model {
    const char* name;
    std::vector<const char*> sentences;
    bool imported;
    PartsSide toolbar;  // None: the sentences draw the structure
    // A structure the page must show (the one the toolbar case draws); every symbol is checked.
    const char* whole;
    std::vector<const char*> parts;
};

std::ostream& operator<<(std::ostream& os, const Model& m) { return os << m.name; }

const std::vector<const char*> kLending{
    "Member and Librarian handle Lending.", "Book can be available or loaned.",
    "Lending occurs if Book is available.", "Lending consists of Checking and Stamping."};

const std::vector<const char*> kBank{"Bank consists of ATM and Branch.", "Bank serves Customer."};

// Ten sentences of a bank, then a structure of a new whole and new parts, which the walk puts
// in the lower part of the partly filled page.
std::vector<const char*> AfterTenSentences(const char* sentence) {
    return {"Bank consists of ATM and Branch.",
            "Bank serves Customer.",
            "Customer handles Withdrawing.",
            "Cafe Owner handles Balance Updating.",
            "Balance Updating affects Account Balance.",
            "Account exhibits Account Balance.",
            "Withdrawing requires Bank Card.",
            "Withdrawing yields Cash.",
            "Withdrawing consumes Withdrawal Request.",
            "Account can be open or closed.",
            sentence};
}

// The bank's sentences before `sentence`: a whole that is a part too (ATM) gets parts of its
// own where the page is crowded, and a part gets a new feature far from it (Address).
std::vector<const char*> BankBefore(const std::string& sentence) {
    const auto last = std::find(kBankModel.begin(), kBankModel.end(), sentence);
    return {kBankModel.begin(), last};
}

class StructureSymbolPlace : public TypingTest, public ::testing::WithParamInterface<Model> {
protected:
    void draw() {
        const Model& m = GetParam();
        if (m.imported) {
            importFile(m.sentences);
        } else {
            for (const char* sentence : m.sentences) type(sentence);
        }
        if (m.toolbar != PartsSide::None) drawWithToolbar(m);
        ASSERT_TRUE(prompts.finished());
    }

    // The whole and its parts dropped from the toolbar, dragged to stand as the case says,
    // then selected, the whole first, and joined with the aggregation tool.
    void drawWithToolbar(const Model& m) {
        std::vector<const char*> all{m.whole};
        all.insert(all.end(), m.parts.begin(), m.parts.end());
        for (const char* thing : all) {
            view()->viewport()->setFocus();
            prompts.expectInput("", thing);
            clickTool(OPMType::Object);
        }
        const Vec whole{4.5, 5.0};
        const bool vertical = m.toolbar == PartsSide::Below || m.toolbar == PartsSide::Above;
        const double sign = m.toolbar == PartsSide::Below || m.toolbar == PartsSide::Left ? -1 : 1;
        const Vec towards = vertical ? Vec{0, sign * 3.0} : Vec{sign * 3.5, 0};
        const Vec across = vertical ? Vec{2.0, 0} : Vec{0, 1.25};
        moveTo(m.whole, whole);
        for (size_t i = 0; i < m.parts.size(); ++i) {
            const double offset = static_cast<double>(i) - (m.parts.size() - 1) / 2.0;
            moveTo(m.parts[i], {whole.x + towards.x + offset * across.x,
                                whole.y + towards.y + offset * across.y});
        }
        clickOn(shapeNamed(m.whole));
        for (const char* part : m.parts) clickOn(shapeNamed(part), true);
        clickTool(OPMType::Aggregation);
        window()->DisSelectAll();
    }

    void moveTo(const char* name, Vec at) {
        const drawing::Shape s = shapeNamed(name);
        clickOn(s);
        dragOnPage(centreOf(s), onView(at.x, at.y));
        window()->DisSelectAll();
        ASSERT_NEAR(Cell(s, "PinX"), at.x, 0.05) << name;
        ASSERT_NEAR(Cell(s, "PinY"), at.y, 0.05) << name;
    }

    // Every structure symbol of the page, with its whole and parts as its pipe and legs join
    // them: the pipe begins at the whole and ends at the symbol, a leg begins at the symbol.
    void expectSymbolBetweenPointingFromTheWhole(const char* when) {
        SCOPED_TRACE(when);
        std::vector<std::string> wholes;
        for (const drawing::Shape& s : page().ShapesInOrder()) {
            if (s.Is1D() || !OpmTypes::IsStructureSymbol(pagelookup::TypeOf(s))) continue;
            drawing::Shape whole;
            std::vector<drawing::Shape> parts;
            for (const drawing::Connect& c : s.FromConnects())
                for (const drawing::Connect& end : c.FromSheet().Connects()) {
                    if (end.ToSheet() == s) continue;
                    if (end.FromCell().Name() == "BeginX") whole = end.ToSheet();
                    else parts.push_back(end.ToSheet());
                }
            expectBetweenPointingFromTheWhole(s, whole, parts);
            if (!whole.IsNothing()) wholes.push_back(LabelOf(whole));
        }
        EXPECT_NE(std::find(wholes.begin(), wholes.end(), GetParam().whole), wholes.end())
            << GetParam().whole;
    }

    // Along the axis from the whole's centre to its parts' centre, the symbol's box lies
    // beyond the whole's edge and short of every part's near edge; its apex (where the pipe
    // from the whole ends) lies towards the whole from its base (where the legs leave), and
    // neither the pipe nor a leg goes round.
    void expectBetweenPointingFromTheWhole(const drawing::Shape& symbol,
                                           const drawing::Shape& whole,
                                           const std::vector<drawing::Shape>& parts) {
        ASSERT_FALSE(whole.IsNothing()) << LabelOf(symbol);
        ASSERT_FALSE(parts.empty()) << LabelOf(symbol);
        SCOPED_TRACE(LabelOf(whole));
        Vec partsCentre;
        for (const drawing::Shape& p : parts) {
            partsCentre.x += CentreOf(p).x / static_cast<double>(parts.size());
            partsCentre.y += CentreOf(p).y / static_cast<double>(parts.size());
        }
        const Vec from = CentreOf(whole);
        const Vec axis = Unit(Minus(partsCentre, from));
        const double at = Dot(Minus(CentreOf(symbol), from), axis);
        std::ostringstream picture;
        picture << PictureBoxOf(whole) << ", symbol " << PictureBoxOf(symbol);
        for (const drawing::Shape& p : parts) picture << ", " << PictureBoxOf(p);
        const double reach = Reach(symbol, axis);
        EXPECT_GT(at - reach, Reach(whole, axis)) << picture.str();
        for (const drawing::Shape& p : parts)
            EXPECT_LT(at + reach, Dot(Minus(CentreOf(p), from), axis) - Reach(p, axis))
                << LabelOf(p) << ": " << picture.str();
        const Vec apex = PointOf(symbol, 1), base = PointOf(symbol, 2);
        EXPECT_GT(Dot(Unit(Minus(apex, base)), Unit(Minus(from, CentreOf(symbol)))), 0.5)
            << "apex (" << apex.x << ", " << apex.y << "), base (" << base.x << ", " << base.y
            << "): " << picture.str();
        expectNoLegGoesRound(symbol, picture.str());
    }

    // The pipe and each leg run the short way: no longer than the right-angled way between
    // their two ends, but for the room they take to leave a box.
    void expectNoLegGoesRound(const drawing::Shape& symbol, const std::string& picture) {
        constexpr double kLeavingRoom = 0.6;
        for (const drawing::Connect& c : symbol.FromConnects()) {
            const drawing::Shape line = c.FromSheet();
            if (!line.Exists() || line.Connects().Count() != 2) continue;
            const std::vector<drawing::PagePoint> route = line.Route();
            ASSERT_GE(route.size(), 2u);
            double length = 0;
            std::ostringstream told;
            for (size_t i = 0; i < route.size(); ++i) {
                if (i > 0)
                    length += std::abs(route[i].x - route[i - 1].x) +
                              std::abs(route[i].y - route[i - 1].y);
                told << " (" << route[i].x << ", " << route[i].y << ")";
            }
            const double straight = std::abs(route.back().x - route.front().x) +
                                    std::abs(route.back().y - route.front().y);
            EXPECT_LE(length, straight + kLeavingRoom)
                << LabelOf(line.Connects().Item(1).ToSheet()) << "-"
                << LabelOf(line.Connects().Item(2).ToSheet()) << " route" << told.str() << ": "
                << picture;
        }
    }
};

TEST_P(StructureSymbolPlace, BetweenTheWholeAndItsPartsPointingFromTheWhole) {
    draw();
    expectSymbolBetweenPointingFromTheWhole("as drawn");
    restart();
    expectSymbolBetweenPointingFromTheWhole("opened again");
}

INSTANTIATE_TEST_SUITE_P(
    Models, StructureSymbolPlace,
    ::testing::Values(
        Model{"TypedBesideLinks", kLending, false, PartsSide::None, "Lending",
              {"Checking", "Stamping"}},
        Model{"ImportedBesideLinks", kLending, true, PartsSide::None, "Lending",
              {"Checking", "Stamping"}},
        Model{"Typed", {"Library consists of Shelf and Desk."}, false, PartsSide::None,
              "Library", {"Shelf", "Desk"}},
        Model{"TypedOnePart", {"Library consists of Shelf."}, false, PartsSide::None,
              "Library", {"Shelf"}},
        Model{"TypedExhibition", {"Kettle exhibits Colour and Weight."}, false, PartsSide::None,
              "Kettle", {"Colour", "Weight"}},
        Model{"TypedProcesses", {"Baking consists of Mixing and Heating."}, false,
              PartsSide::None, "Baking", {"Mixing", "Heating"}},
        Model{"TypedThenLinked", kBank, false, PartsSide::None, "Bank", {"ATM", "Branch"}},
        Model{"ImportedThenLinked", kBank, true, PartsSide::None, "Bank", {"ATM", "Branch"}},
        Model{"TypedBank", kBankModel, false, PartsSide::None, "Bank", {"ATM", "Branch"}},
        Model{"ImportedBank", kBankModel, true, PartsSide::None, "Bank", {"ATM", "Branch"}},
        Model{"TypedBankBeforeAssets", BankBefore("Bank Card and Cash are Assets."), false,
              PartsSide::None, "Bank", {"ATM", "Branch"}},
        Model{"ImportedBankBeforeAssets", BankBefore("Bank Card and Cash are Assets."), true,
              PartsSide::None, "Bank", {"ATM", "Branch"}},
        Model{"TypedLowOnAFilledPage", AfterTenSentences("Car consists of Engine and Wheel."),
              false, PartsSide::None, "Car", {"Engine", "Wheel"}},
        Model{"ImportedLowOnAFilledPage", AfterTenSentences("Car consists of Engine and Wheel."),
              true, PartsSide::None, "Car", {"Engine", "Wheel"}},
        Model{"ToolbarPartsBelow", {}, false, PartsSide::Below, "Library", {"Shelf", "Desk"}},
        Model{"ToolbarPartsAbove", {}, false, PartsSide::Above, "Library", {"Shelf", "Desk"}},
        Model{"ToolbarPartsRight", {}, false, PartsSide::Right, "Library", {"Shelf", "Desk"}},
        Model{"ToolbarPartsLeft", {}, false, PartsSide::Left, "Library", {"Shelf", "Desk"}}),
    [](const ::testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

// Kettle and Lamp side by side with a hair between them, Water just above and Steam just
// below the gap, Boiling's link to Lamp passing on the right: the aggregation symbol has no
// place between the whole and its part, and where it goes instead it leaves a line room to
// pass between it and every other box.
class CrowdedSymbol : public TypingTest {};

TEST_F(CrowdedSymbol, KeepsRoomForALineFromItsNeighbours) {
    for (const char* thing : {"Kettle", "Lamp", "Water", "Steam"}) type(std::string(thing) + " is an object.");
    type("Boiling is a process.");
    const auto put = [&](const char* name, double x, double y) {
        dragTo(name, x, y);
        window()->DisSelectAll();
    };
    put("Kettle", 7, 8);
    put("Lamp", 8.8, 8);
    put("Water", 7.9, 9.05);
    put("Steam", 7.9, 6.95);
    put("Boiling", 9.4, 5.6);
    type("Boiling requires Lamp.");
    clickOn(shapeNamed("Kettle"));
    clickOn(shapeNamed("Lamp"), true);
    clickTool(OPMType::Aggregation);
    ASSERT_TRUE(prompts.finished());
    const drawing::Shape symbol = shapeNamed("Aggregation");
    ASSERT_FALSE(symbol.IsNothing());
    const PictureBox s = PictureBoxOf(symbol);
    constexpr double kLineRoom = 0.25 - 1e-6;
    for (const char* other : {"Water", "Steam", "Boiling"}) {
        const PictureBox b = PictureBoxOf(shapeNamed(other));
        const double gap = std::max({b.left - s.right, s.left - b.right, b.bottom - s.top, s.bottom - b.top});
        EXPECT_GE(gap, kLineRoom) << s << " beside " << b;
    }
    EXPECT_EQ(PageFaults(page()), std::vector<std::string>{});
}

// The symbol stands beside its whole and goes along when the whole is dragged. Water dragged
// to free paper where its symbol, carried as far, would come down on Heating: the symbol
// takes a free place between Water and Cook instead, and stores it.
TEST_F(CrowdedSymbol, CarriedByItsWholeOntoAnotherThingMovesClearOfIt) {
    type("Water exhibits Cook.");
    type("Heating is a process.");
    const auto put = [&](const char* name, double x, double y) {
        dragTo(name, x, y);
        window()->DisSelectAll();
    };
    put("Heating", 5, 8);
    const drawing::Shape water = shapeNamed("Water");
    put("Water", Cell(water, "PinX") + 1.75, Cell(water, "PinY") - 0.5);
    ASSERT_TRUE(prompts.finished());
    std::ostringstream picture;
    for (const drawing::Shape& b : ModelBoxes(page())) picture << " " << PictureBoxOf(b);
    EXPECT_EQ(OverlappingBoxes(page()), std::vector<std::string>{}) << picture.str();
    EXPECT_EQ(PageFaults(page()), std::vector<std::string>{}) << picture.str();
    EXPECT_EQ(PagesAgainstRows(), std::vector<std::string>{});
}

// Meal, a part of Card, typed a part of Cook as well, after Steam, which the modeller set
// beside Card's symbol: the row of Cook's parts has Meal's slot on Card's aggregation symbol,
// so Meal keeps its place.
class PartsRow : public TypingTest {};

TEST_F(PartsRow, PutsNoPartOnAnotherStructuresSymbol) {
    type("Card consists of Cook and Meal.");
    type("Steam is an object.");
    dragTo("Steam", 0.95, 8.6);
    window()->DisSelectAll();
    type("Cook consists of Steam and Meal.");
    ASSERT_TRUE(prompts.finished());
    std::ostringstream picture;
    for (const drawing::Shape& b : ModelBoxes(page())) picture << " " << PictureBoxOf(b);
    EXPECT_EQ(OverlappingBoxes(page()), std::vector<std::string>{}) << picture.str();
    EXPECT_EQ(PageFaults(page()), std::vector<std::string>{}) << picture.str();
}

}  // namespace
