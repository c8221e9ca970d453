// Dropping things and states: free and into a container, with their sizes, places, rows and
// User.ID; the Boolean object's states; names asked, refused and found taken; a shape of no
// master removed; the text-edit event's globals and dialog.
#include "diagram/DiagramWindow_TextEdit.h"
#include "diagram/PageLayout_Placement.h"
#include "store/IdLookups.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/LockingProgram.h"

#include <algorithm>
#include <cmath>

using namespace testsupport;
using ui::Answer;

namespace {

struct ThingCase {
    OPMType type;
    const char* name;
    double width, height;
};

const ThingCase kThings[] = {
    {OPMType::Object, "Car", 1.5, 0.75},
    {OPMType::PhysicalObject, "Engine", 1.5, 0.75},
    {OPMType::Process, "Driving", 1.5, 0.75},
    {OPMType::PhysicalProcess, "Burning", 1.5, 0.75},
};

}  // namespace

// Each thing is dropped with nothing selected, so its request names no shape and its row must show
// ParentID -1 with no container. Its row must also show Vertical 1 and iZoomedSD 0, whatever its
// type.
TEST_F(Editing, ThingDroppedFreeIsSizedPlacedAndStored) {
    for (const ThingCase& c : kThings) {
        SCOPED_TRACE(c.name);
        const drawing::Shape s = drop(c.type, c.name);
        const RowId row = rowOf(c.name);
        ASSERT_GT(row, 0);
        // id() reads the row number the page shape carries, so this ties the drawn shape to the
        // row that rowOf found by name.
        EXPECT_EQ(id(s), row);
        EXPECT_EQ(cell(s, "Width"), c.width);
        EXPECT_EQ(cell(s, "Height"), c.height);
        EXPECT_EQ(cell(s, "Char.Size"), 0.25);
        // The Type column holds a stored form of the type, so TypeFromStored maps it back and the
        // comparison is made between OPMType values.
        EXPECT_EQ(OpmTypes::TypeFromStored(cellOf("tblShape", row, "Type").toInt()), c.type);
        EXPECT_EQ(cellOf("tblShape", row, "ParentID").toInt(), -1);
        EXPECT_EQ(cellOf("tblShape", row, "VisioName").toString(),
                  OpmTypes::TypeName(c.type));
        EXPECT_EQ(cellOf("tblShape", row, "iZoomedSD").toInt(), 0);
        EXPECT_EQ(cellOf("tblShape", row, "Vertical").toInt(), 1);
    }
    // The first free place is the top of the left margin; later things go below it.
    const drawing::Shape first = shapeNamed("Car");
    // The first drop must land at exactly PinX 1.25 and PinY 9.75. Engine, dropped second, is only
    // checked to be lower on the page, not at an exact place.
    EXPECT_EQ(cell(first, "PinX"), 1.25);
    EXPECT_EQ(cell(first, "PinY"), 9.75);
    EXPECT_LT(cell(shapeNamed("Engine"), "PinY"), 9.75);
}

// Each case drops its own container process first. The container is named Holding plus the thing's
// name so no name repeats across the loop. The thing is then dropped with only that container
// selected.
TEST_F(Editing, ThingDroppedIntoContainerBecomesItsChild) {
    for (const ThingCase& c : kThings) {
        SCOPED_TRACE(c.name);
        const std::string outer = std::string("Outer ") + c.name;
        const drawing::Shape container = drop(OPMType::Process, "Holding" + std::string(c.name));
        const drawing::Shape inner = drop(c.type, outer, {container});
        // A place of its own wholly inside the container, which grew to hold it.
        auto box = [&](const drawing::Shape& s) {
            // PageBox::Around builds a box from a shape's pin and size, and Holds must find the
            // inner box wholly inside the container's box.
            return PageLayout::PageBox::Around(cell(s, "PinX"), cell(s, "PinY"),
                                                    cell(s, "Width"), cell(s, "Height"));
        };
        EXPECT_TRUE(box(container).Holds(box(inner)));
        // The container's stored Width must equal its drawn Width after it grew, so the growth has
        // to reach the row. The inner shape's PinX is checked the same way.
        EXPECT_DOUBLE_EQ(cellOf("tblShape", id(container), "Width").toDouble(), cell(container, "Width"));
        EXPECT_DOUBLE_EQ(cellOf("tblShape", id(inner), "PinX").toDouble(), cell(inner, "PinX"));
        EXPECT_EQ(cellOf("tblShape", id(inner), "ParentID").toInt(), id(container));
        EXPECT_EQ(cell(inner, "User.Parent"), id(container));
        // A container holding a child must show VerticalAlign 0, Char.Size 0.31 and TopMargin 0.5,
        // and its row must show Vertical 0. A free thing shows 0.25 and Vertical 1 instead.
        EXPECT_EQ(cell(container, "VerticalAlign"), 0);
        EXPECT_EQ(cell(container, "Char.Size"), 0.31);
        EXPECT_EQ(cell(container, "TopMargin"), 0.5);
        EXPECT_EQ(cellOf("tblShape", id(container), "Vertical").toInt(), 0);
    }
}

// Three states of different kinds go into one object. Each must take the object as its ParentID,
// keep its own kind when read back, and show Char.Size 0.2.
TEST_F(Editing, StatesGoIntoTheirObjectSideBySide) {
    const drawing::Shape car = drop(OPMType::Object, "Car");
    const OPMType kinds[] = {OPMType::State, OPMType::InitialState, OPMType::UltimateState};
    const char* names[] = {"parked", "new", "scrapped"};
    for (int i = 0; i < 3; ++i) {
        const drawing::Shape state = drop(kinds[i], names[i], {car});
        EXPECT_EQ(cellOf("tblShape", id(state), "ParentID").toInt(), id(car));
        EXPECT_EQ(OpmTypes::TypeFromStored(cellOf("tblShape", id(state), "Type").toInt()), kinds[i]);
        EXPECT_EQ(cell(state, "Char.Size"), 0.2);
    }
    // Laid out side by side inside the object.
    std::vector<double> xs;
    for (const char* name : names) {
        const drawing::Shape s = shapeNamed(name);
        // Each state must be one third of the object's height, within 1e-9.
        EXPECT_NEAR(cell(s, "Height"), cell(car, "Height") / 3, 1e-9);
        // Only the contained-in bit of SpatialRelation, taken with tolerance 0, is checked, so
        // other relation bits may be set as well.
        EXPECT_EQ(s.SpatialRelation(car, 0) & drawing::kSpatialContainedIn,
                  drawing::kSpatialContainedIn)
            << name;
        xs.push_back(cell(s, "PinX"));
    }
    // The PinX values are sorted so the gaps can be checked whatever order the states were placed
    // in. Each gap must be at least the width of "new", less 1e-9, which is taken as the width of
    // every state.
    std::sort(xs.begin(), xs.end());
    EXPECT_GT(xs[1] - xs[0], cell(shapeNamed("new"), "Width") - 1e-9);
    EXPECT_GT(xs[2] - xs[1], cell(shapeNamed("new"), "Width") - 1e-9);
}

// The Boolean object must be 2.2 by 1.1, and it must get exactly two child rows. Ordered by PinX,
// these are "no" then "yes", both of type BooleanState.
TEST_F(Editing, BooleanObjectGetsNoAndYes) {
    drop(OPMType::BooleanObject, "Door is Open?");
    const drawing::Shape door = shapeNamed("Door is Open?");
    EXPECT_EQ(cell(door, "Width"), 2.2);
    EXPECT_EQ(cell(door, "Height"), 1.1);
    const auto rows = queryRows("SELECT Name, Type, ParentID FROM tblShape WHERE ParentID = " +
                                std::to_string(id(door)) + " ORDER BY PinX");
    // queryRows answers column by column: rows[0] holds the Name column and rows[1] the Type
    // column, one entry per child row.
    ASSERT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][0].toString(), "no");
    EXPECT_EQ(rows[0][1].toString(), "yes");
    EXPECT_EQ(OpmTypes::TypeFromStored(rows[1][0].toInt()), OPMType::BooleanState);
    EXPECT_EQ(OpmTypes::TypeFromStored(rows[1][1].toInt()), OPMType::BooleanState);
}

// A state is refused both with nothing selected and with a process selected. Each attempt scripts
// the refusal message, and afterwards only Driving remains on the page and in tblShape.
TEST_F(Editing, StateNeedsAnObjectSelected) {
    const drawing::Shape driving = drop(OPMType::Process, "Driving");
    for (const std::vector<drawing::Shape>& selected :
         {std::vector<drawing::Shape>{}, std::vector<drawing::Shape>{driving}}) {
        prompts.expectMessage("Operation not allowed.");
        drop(OPMType::State, "on", selected);
    }
    EXPECT_EQ(page().ShapeCount(), 1);
    EXPECT_EQ(countRows("tblShape"), 1);
}

TEST_F(Editing, NamesAreAskedCheckedAndUniqueIgnoringCase) {
    // The reply is given in lower case, and the expectation looks the row up as Car.
    prompts.expectInput("Please enter Object name.", "car");
    drop(OPMType::Object);
    EXPECT_GT(rowOf("Car"), 0);

    // Taken in this diagram, whatever the letter case: refused with the message.
    prompts.expectInput("Please enter Object name.", "CAR");
    // The message must name the refused reply as it was typed, CAR, not as it was first stored.
    prompts.expectMessage("Object CAR already exists!");
    drop(OPMType::Object);

    // A process name that breaks the rule is asked again; giving up drops nothing.
    prompts.expectInput("Please enter Process name.", "Sort");
    prompts.expectInput("Please enter Process name.", "");
    drop(OPMType::Process);

    // A name with quotes and SQL characters is stored and found like any other.
    prompts.expectInput("Please enter Object name.", "O'Brien's 100% Car");
    const drawing::Shape quoted = drop(OPMType::Object);
    EXPECT_EQ(rowOf(quoted.Text()), id(quoted));
    EXPECT_NE(quoted.Text().find("'"), std::string::npos);

    // The count of two is Car and the quoted name: CAR, Sort and the empty reply left neither a
    // row nor a shape.
    EXPECT_EQ(countRows("tblShape"), 2);
    EXPECT_EQ(page().ShapeCount(), 2);
}

// The ShapeAdded handler is taken off while the stray shape is dropped, so the drop itself goes
// unhandled. User.Type is then set to 25, the handler is put back, and it is called by hand. It
// must delete the shape, leave nothing selected and store no row.
TEST_F(Editing, ShapeOfNoMasterIsRemovedWhenItLands) {
    auto added = window->ThisDocument().Events.ShapeAdded;
    window->ThisDocument().Events.ShapeAdded = nullptr;
    const drawing::Shape stray =
        page().Drop(window->MasterDocument().Masters("Object"), 3, 3);
    stray.Cells("User.Type").SetResultIU(25);
    window->ThisDocument().Events.ShapeAdded = added;
    window->ThisDocument_ShapeAdded(stray);
    EXPECT_FALSE(stray.Exists());
    EXPECT_EQ(page().GetSelection().Count(), 0);
    EXPECT_EQ(countRows("tblShape"), 0);
}

// The dialog opener is replaced by a recorder, so RequestTextEdit can be checked for which dialog
// it picks and which shape it hands over. The opener is reset to nullptr at the end.
TEST_F(Editing, TextEditChoosesTheDialogAndHandsItTheShape) {
    std::vector<TextEditDialog> opened;
    std::vector<drawing::Shape> editedShapes;
    SetTextEditDialogOpener([&](TextEditDialog d, const drawing::Shape& s) {
        opened.push_back(d);
        editedShapes.push_back(s);
    });
    const drawing::Shape car = drop(OPMType::Object, "Car");
    const drawing::Shape wheel = drop(OPMType::Object, "Wheel");
    const drawing::Shape parked = drop(OPMType::State, "parked", {car});
    const drawing::Shape driver = drop(OPMType::Object, "Driver");
    const drawing::Shape driving = drop(OPMType::Process, "Driving");
    const drawing::Shape agent = drop(OPMType::Agent, "", {driver, driving});
    drop(OPMType::Aggregation, "", {car, wheel});
    const drawing::Shape symbol = shapeNamed("Aggregation");
    // The aggregation's two pipes are found through their rows. GetConnectorID gives the connector
    // from Car to the symbol and the one from the symbol to Wheel, and ShapeByRow with
    // RowKind::Link finds the drawn pipe for each.
    const drawing::Shape pipeIn = pagelookup::ShapeByRow(
        page(), IdLookups::GetConnectorID(TheSession(), id(car), id(symbol)), RowKind::Link);
    const drawing::Shape pipeOut = pagelookup::ShapeByRow(
        page(), IdLookups::GetConnectorID(TheSession(), id(symbol), id(wheel)), RowKind::Link);

    struct Case {
        drawing::Shape shape;
        TextEditDialog dialog;
    };
    // The agent link and the outgoing pipe must open ConnectorText, and the state and the object
    // must open TextPlacement. The pipe into the symbol and the symbol itself must open nothing.
    const Case cases[] = {
        {agent, TextEditDialog::ConnectorText},
        {parked, TextEditDialog::TextPlacement},
        {car, TextEditDialog::TextPlacement},
        {pipeIn, TextEditDialog::None},
        {pipeOut, TextEditDialog::ConnectorText},
        {symbol, TextEditDialog::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape.Name());
        opened.clear();
        editedShapes.clear();
        page().RequestTextEdit(c.shape);
        // None means the opener must not be called at all; any other case expects exactly one
        // call, with that case's shape.
        if (c.dialog == TextEditDialog::None) {
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_EQ(opened, std::vector<TextEditDialog>{c.dialog});
            EXPECT_EQ(editedShapes, std::vector<drawing::Shape>{c.shape});
        }
    }
    SetTextEditDialogOpener(nullptr);
}

// Names are text: a control character typed into the naming prompt (or its second asking)
// refuses the name with one message, and the shape goes without a row.
TEST_F(Editing, NamesWithControlCharactersAreRefusedAtTheNamingPrompt) {
    // replies holds one scripted answer per naming prompt. In the Process case, "Sort" is asked
    // again first, so the control character arrives only at the second asking.
    struct Case {
        OPMType type;
        std::vector<std::string> replies;  // the answers to the naming prompts, in turn
    };
    const Case cases[] = {
        {OPMType::Object, {std::string("Car\0Park", 8)}},
        {OPMType::Object, {"Car\tPark"}},
        {OPMType::PhysicalObject, {"Engine\x1b"}},
        {OPMType::Process, {"Sort", "Sort\x7fing"}},
        // Characters that change how the name reads without being seen.
        {OPMType::Object, {"Invoice\xE2\x80\xAE" "fdp.exe"}},  // U+202E
        {OPMType::Object, {"Next\xC2\x85Line"}},                // U+0085
        {OPMType::Process, {"Line\xE2\x80\xA8Parting"}},       // U+2028
        {OPMType::Process, {"Para\xE2\x80\xA9Parting"}},       // U+2029
        {OPMType::Object, {"\xE2\x80\xAA" "Left"}},              // U+202A
        {OPMType::Object, {"Isolated\xE2\x81\xA6"}},            // U+2066
        {OPMType::Object, {"Popped\xE2\x81\xA9"}},              // U+2069
    };
    for (const Case& c : cases) {
        // The same prompt text, "name.", is scripted for Object, PhysicalObject and Process alike,
        // and each case expects one control-character message.
        for (const std::string& reply : c.replies) prompts.expectInput("name.", reply);
        prompts.expectMessage("control characters");
        drop(c.type);
        // The last reply is printed so a failure shows which case broke, and both counts must stay
        // zero after every case.
        EXPECT_EQ(page().ShapeCount(), 0) << c.replies.back();
        EXPECT_EQ(countRows("tblShape"), 0) << c.replies.back();
    }
    // A state too.
    drop(OPMType::Object, "Water");
    const drawing::Shape water = shapeNamed("Water");
    prompts.expectInput("name.", "hot\r\ncold").expectMessage("control characters");
    drop(OPMType::State, "", {water});
    EXPECT_EQ(countRows("tblShape"), 1);
    EXPECT_EQ(page().ShapeCount(), 1);
}

// Another program holds the file locked while a thing is dropped: the first failed read is
// reported once, and the drop stops there, asking nothing more and storing and leaving
// nothing.
TEST_F(Editing, AFailedReadStopsTheDropWithOneMessage) {
    // Car is stored before the lock so the counts start from one.
    drop(OPMType::Object, "Car");
    {
        // The lock lasts for this scope only. No naming answer is scripted for the drop inside it,
        // and the read message must be the one outcome, with the page still holding Car alone.
        LockingProgram other(db.path());
        prompts.expectMessage("The model database could not be read: another program is changing this file");
        drop(OPMType::Object);
        EXPECT_EQ(page().ShapeCount(), 1);
    }
    EXPECT_EQ(countRows("tblShape"), 1);
    // Once the lock is gone a drop must work again, so Bus is stored and both counts reach two.
    prompts.expectInput("name.", "Bus");
    drop(OPMType::Object);
    EXPECT_EQ(countRows("tblShape"), 2);
    EXPECT_EQ(page().ShapeCount(), 2);
}
