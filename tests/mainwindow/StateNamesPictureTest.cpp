// A state's name is read whole: typed, drawn from the toolbar, after the object is made
// narrower and after the system is opened again, each state's text, measured in the type
// the page draws it in, fits inside its state.
#include "platform/drawing/qt/PageFont.h"
#include "tests/support/TypingFixture.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

struct StateModel {
    std::vector<const char*> sentences;
    const char* object;
    std::vector<const char*> states;
};

class StateNames : public TypingTest {
protected:
    double cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

    // Each state of the object lies inside it, and its name, in the type the page draws it
    // at the view's scale, fits between the state's margins.
    void expectNamesWhole(const StateModel& model) {
        const drawing::Shape object = shapeNamed(model.object);
        ASSERT_FALSE(object.IsNothing()) << model.object;
        const double scale = view()->zoom();
        const double ox = cell(object, "PinX"), ow = cell(object, "Width");
        double objectsType = 0;
        for (const char* name : model.states) {
            const drawing::Shape state = pagelookup::ShapeByName(page(), name, model.object);
            ASSERT_FALSE(state.IsNothing()) << name;
            const double room = (cell(state, "Width") - cell(state, "LeftMargin") -
                                 cell(state, "RightMargin")) * scale;
            const QFontMetricsF metrics(drawing::qt::PageFont(cell(state, "Char.Size"), scale));
            EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(name)), room)
                << name << " at " << cell(state, "Char.Size") << " in " << cell(state, "Width");
            const double x = cell(state, "PinX"), w = cell(state, "Width");
            EXPECT_GE(x - w / 2, ox - ow / 2 - 1e-9) << name;
            EXPECT_LE(x + w / 2, ox + ow / 2 + 1e-9) << name;
            EXPECT_GT(cell(state, "Char.Size"), 0.1) << name << " still readable";
            // The states of one object are read in one type.
            if (objectsType == 0) objectsType = cell(state, "Char.Size");
            EXPECT_NEAR(cell(state, "Char.Size"), objectsType, 1e-9) << name;
        }
    }
};

class TypedStates : public StateNames, public ::testing::WithParamInterface<StateModel> {};

TEST_P(TypedStates, AreWholeAndStayWholeWhenTheSystemIsOpenedAgain) {
    for (const char* sentence : GetParam().sentences) type(sentence);
    expectNamesWhole(GetParam());
    restart();
    expectNamesWhole(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    SmallModels, TypedStates,
    ::testing::Values(
        StateModel{{"Book can be available, lent, or suspended."}, "Book",
                   {"available", "lent", "suspended"}},
        StateModel{{"Book can be available, loaned or suspended."}, "Book",
                   {"available", "loaned", "suspended"}},
        StateModel{{"Loan can be requested, approved, overdue, returned, or cancelled."}, "Loan",
                   {"requested", "approved", "overdue", "returned", "cancelled"}},
        StateModel{{"Member can be registered or unregistered.", "Lending consumes Member."},
                   "Member", {"registered", "unregistered"}}));

// Names that already fit keep the object's size and the states' type.
TEST_F(StateNames, ShortNamesKeepTheObjectsSizeAndType) {
    type("Door can be open or shut.");
    const drawing::Shape door = shapeNamed("Door");
    EXPECT_DOUBLE_EQ(cell(door, "Width"), 1.5);
    for (const char* name : {"open", "shut"})
        EXPECT_DOUBLE_EQ(cell(pagelookup::ShapeByName(page(), name, "Door"), "Char.Size"), 0.2);
}

// States drawn one by one from the toolbar, then the object made narrower with its handle.
TEST_F(StateNames, StayWholeWhenDrawnFromTheToolbarAndTheObjectIsNarrowed) {
    type("Book is an object.");
    const StateModel model{{}, "Book", {"available", "lent", "suspended"}};
    for (const char* name : model.states) {
        clickOn(shapeNamed("Book"));
        prompts.expectInput("", name);
        clickTool(OPMType::State);
    }
    ASSERT_TRUE(prompts.finished());
    expectNamesWhole(model);

    const drawing::Shape book = shapeNamed("Book");
    clickOn(book);
    const double right = cell(book, "PinX") + cell(book, "Width") / 2;
    const double y = cell(book, "PinY");
    dragOnPage(onView(right, y), onView(cell(book, "PinX") - cell(book, "Width") / 4, y));
    expectNamesWhole(model);
    restart();
    expectNamesWhole(model);
}

}  // namespace
