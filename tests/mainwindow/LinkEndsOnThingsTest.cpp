// A link joins things: a click on a thing picks the thing, also where another link's line
// runs across it on its way to a thing inside, and the link tools never end a link on a link.
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Names = std::vector<std::string>;

class LinkEndsOnThings : public TypingTest {
protected:
    // Kettle holds Water, and Boiling outside yields Water: the result line runs into
    // Kettle's box to reach Water.
    void drawResultIntoContainer() {
        type("Kettle is an object.");
        drawInto("Kettle", OPMType::Object, "Water");
        type("Boiling yields Water.");
        ASSERT_TRUE(prompts.finished());
        ASSERT_TRUE(saysSentence("Boiling yields Water.")) << allText();
    }

    drawing::Shape line(OPMType kind) {
        for (const drawing::Shape& s : page().ShapesInOrder())
            if (s.Is1D() && pagelookup::TypeOf(s) == kind) return s;
        return drawing::Shape();
    }

    // True when p keeps `room` from every box of the page but `skipped`.
    bool clearOfBoxes(drawing::PagePoint p, double room, const drawing::Shape& skipped) {
        for (const drawing::Shape& b : ModelBoxes(page())) {
            if (b == skipped) continue;
            const PictureBox o = PictureBoxOf(b);
            if (p.x > o.left - room && p.x < o.right + room && p.y > o.bottom - room &&
                p.y < o.top + room)
                return false;
        }
        return true;
    }

    // The first of forty points along each segment of the line's route that `wanted` takes.
    template <typename Wanted>
    std::optional<drawing::PagePoint> pointAlong(const drawing::Shape& link, Wanted wanted) {
        const std::vector<drawing::PagePoint> route = link.Route();
        for (size_t i = 1; i < route.size(); ++i)
            for (int k = 1; k < 40; ++k) {
                const double t = k / 40.0;
                const drawing::PagePoint p{route[i - 1].x + t * (route[i].x - route[i - 1].x),
                                           route[i - 1].y + t * (route[i].y - route[i - 1].y)};
                if (wanted(p)) return p;
            }
        return std::nullopt;
    }

    // A point of the line's route that lies inside `inside` (well within its edges) and
    // clear of every other box of the page by `room`.
    std::optional<drawing::PagePoint> pointOnRoute(const drawing::Shape& link,
                                                   const drawing::Shape& inside, double room) {
        const PictureBox in = PictureBoxOf(inside);
        return pointAlong(link, [&](drawing::PagePoint p) {
            return p.x >= in.left + room && p.x <= in.right - room && p.y >= in.bottom + room &&
                   p.y <= in.top - room && clearOfBoxes(p, room, inside);
        });
    }

    // A point of the line's route clear of every box by `room`.
    std::optional<drawing::PagePoint> pointOnFreePaper(const drawing::Shape& link, double room) {
        return pointAlong(link,
                          [&](drawing::PagePoint p) { return clearOfBoxes(p, room, drawing::Shape()); });
    }

    void clickAt(drawing::PagePoint p, bool add) {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton,
                          add ? Qt::ControlModifier : Qt::NoModifier, onView(p.x, p.y));
    }

    Names selected() {
        Names out;
        for (const drawing::Shape& s : page().Selection().Items()) out.push_back(LabelOf(s));
        return out;
    }

    // Every link row whose origin or end is no thing, state or symbol of the system.
    Names rowsEndingOffShapes() {
        const auto rows = queryRows(
            "SELECT c.ID FROM tblConnector c WHERE NOT EXISTS (SELECT 1 FROM tblShape s WHERE "
            "s.ID = c.OriginID) OR NOT EXISTS (SELECT 1 FROM tblShape s WHERE s.ID = c.EndID)");
        Names out;
        if (!rows.empty())
            for (const db::Value& id : rows[0]) out.push_back("link row " + id.toString());
        return out;
    }

    // Every line of the page glued to another line.
    Names linesOnLines() {
        Names out;
        for (const drawing::Shape& s : page().ShapesInOrder()) {
            if (!s.Is1D()) continue;
            for (const drawing::Connect& c : s.Connects())
                if (c.ToSheet().Is1D()) out.push_back(s.MasterName() + " on " + c.ToSheet().MasterName());
        }
        return out;
    }
};

// The modeller clicks Boiling, Ctrl-clicks Kettle where the result line runs across it, and
// draws an effect: Kettle is picked, not the line, and the effect joins Boiling to Kettle.
TEST_F(LinkEndsOnThings, ACtrlClickOnAThingALineCrossesPicksTheThing) {
    drawResultIntoContainer();
    const drawing::Shape kettle = shapeNamed("Kettle");
    const drawing::Shape result = line(OPMType::Yielder);
    ASSERT_FALSE(result.IsNothing());
    const std::optional<drawing::PagePoint> across = pointOnRoute(result, kettle, 0.1);
    ASSERT_TRUE(across.has_value()) << "the result line does not run across Kettle";

    // A plain click there picks Kettle alone.
    clickAt(*across, false);
    EXPECT_EQ(selected(), Names{"Kettle"});

    clickOn(shapeNamed("Boiling"));
    clickAt(*across, true);
    EXPECT_EQ(selected(), (Names{"Boiling", "Kettle"}));
    clickTool(OPMType::Effect);

    const drawing::Shape effect = line(OPMType::Effect);
    ASSERT_FALSE(effect.IsNothing());
    ASSERT_EQ(effect.Connects().Count(), 2);
    EXPECT_EQ(effect.Connects().Item(1).ToSheet(), shapeNamed("Boiling"));
    EXPECT_EQ(effect.Connects().Item(2).ToSheet(), kettle);
    EXPECT_TRUE(saysSentence("Boiling affects Kettle.")) << allText();
    EXPECT_EQ(rowsEndingOffShapes(), Names{});
    EXPECT_EQ(PageCheckFaults(""), Names{});
    EXPECT_EQ(PagesAgainstRows(), Names{});
}

// A line picked where it runs over free paper, and a thing: every link tool refuses to end a
// link on the line, with the message of a connection the rules refuse, and nothing is drawn
// or stored.
TEST_F(LinkEndsOnThings, ALinkToolRefusesALinkEndingOnALink) {
    drawResultIntoContainer();
    type("Heating is a process.");
    type("Cook is an object.");
    const drawing::Shape result = line(OPMType::Yielder);
    ASSERT_FALSE(result.IsNothing());
    const std::optional<drawing::PagePoint> free = pointOnFreePaper(result, 0.1);
    ASSERT_TRUE(free.has_value()) << "the result line runs over no free paper";

    struct Case {
        OPMType tool;
        const char* thing;
        bool linePickedFirst;
    };
    const Case cases[] = {
        {OPMType::Effect, "Heating", true},
        {OPMType::Instrument, "Heating", false},
        {OPMType::Agent, "Cook", false},
        {OPMType::Relation, "Cook", true},
        {OPMType::Yielder, "Cook", true},
    };
    const int linksBefore = countRows("tblConnector");
    const std::string textBefore = allText();
    for (const Case& c : cases) {
        SCOPED_TRACE(OpmTypes::TypeName(c.tool) + " with " + c.thing);
        if (c.linePickedFirst) {
            clickAt(*free, false);
            clickOn(shapeNamed(c.thing), true);
        } else {
            clickOn(shapeNamed(c.thing));
            clickAt(*free, true);
        }
        ASSERT_EQ(selected().size(), 2u);
        prompts.expectMessage("You are trying to perform an illigal connection.");
        clickTool(c.tool);
        EXPECT_TRUE(prompts.finished());
        EXPECT_EQ(linesOnLines(), Names{});
        EXPECT_EQ(countRows("tblConnector"), linksBefore);
        EXPECT_EQ(rowsEndingOffShapes(), Names{});
        EXPECT_EQ(allText(), textBefore);
        EXPECT_EQ(PageCheckFaults(""), Names{});
        EXPECT_EQ(PagesAgainstRows(), Names{});
    }
}

}  // namespace
