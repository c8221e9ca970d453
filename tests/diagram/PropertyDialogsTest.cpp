// The two property dialogs on diagrams drawn from rows: what they show when loaded, and
// what Accept and Cancel change in the rows, on the pages and in the captions: renaming and
// essence changes across diagrams, state order, placement, and a link's tag, probability
// and cardinalities in all its copies. Also the blank normalisation of typed names.
#include "diagram/LinkPropertiesDialog.h"
#include "diagram/DiagramWindow_TextEdit.h"
#include "diagram/ThingPropertiesDialog.h"
#include "mainwindow/MainWindow_PropertyDialogs.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/FailingCommit.h"
#include "tests/support/QtTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace testsupport;

namespace {

// Fixture for the two property dialogs, on top of the Editing fixture. It makes sure a Qt
// application exists before anything else is set up, and it closes any dialog a test left open so
// the next test starts with none.
class Dialogs : public Editing {
protected:
    // The Qt application is ensured before Editing::SetUp runs, so that any widget created from
    // then on has an application to belong to.
    void SetUp() override {
        EnsureQtApplication();
        Editing::SetUp();
    }
    // Each dialog is unloaded through its own Form_Unload only if an instance is still registered.
    // The text-edit opener is then set back to nullptr so a handler installed by one test does not
    // outlive it.
    void TearDown() override {
        if (auto* d = ThingPropertiesDialog::Instance()) d->Form_Unload();
        if (auto* d = LinkPropertiesDialog::Instance()) d->Form_Unload();
        SetTextEditDialogOpener(nullptr);
        Editing::TearDown();
    }
    // Draws diagram `index` from its rows in `w`, as diagram activation does.
    static void draw(DiagramWindow* w, int index) {
        // The session's current diagram is kept here and restored at the end, so drawing a page
        // never changes which diagram a test treats as current. The rename test, for example,
        // checks that the current diagram is still 0 after windows 0 and 1 were drawn.
        const int kept = TheSession().currentDiagram;
        setCurrentDiagram(index);
        // `index` is both the position in the session's diagram list and the diagram made current
        // for the open, so it must be inside that list.
        w->OpenDocument(TheSession().diagrams[static_cast<size_t>(index)].id);
        // The global is set back to 0 after the open, so page events raised by later steps of the
        // test are handled.
        gSuppressPageEvents = 0;
        setCurrentDiagram(kept);
    }
    // Looks up the page shape bound to a row. Links must be looked up with RowKind::Link. The
    // tests check IsNothing() on the result to see whether a row has a shape on that page.
    static drawing::Shape on(DiagramWindow* w, RowId row, RowKind kind = RowKind::Shape) {
        return pagelookup::ShapeByRow(w->myPage(), row, kind);
    }
    // Inserts one stored thing. `zoomed` goes into the row's zoom status. The dialog's diagram
    // list marks such a copy with a leading star.
    static RowId thing(const std::string& name, OPMType type, const std::string& diagram, RowId parent = kNoRow,
                       double pinX = 4, bool zoomed = false) {
        ShapeSpec s;
        s.name = name;
        s.type = type;
        s.diagram = diagram;
        s.parent = parent;
        s.pinX = pinX;
        s.zoomStatus = zoomed;
        // An inner thing such as a state gets a small 0.5 by 0.2 box so it fits inside its
        // container. A thing at the top level gets 2 by 1.
        if (parent != kNoRow) {
            s.width = 0.5;
            s.height = 0.2;
        } else {
            s.width = 2;
            s.height = 1;
        }
        return insertShape(s);
    }
    // Load registers a single instance that Instance() then returns. The result is dereferenced
    // directly, so the tests rely on Load succeeding for the shape they pass.
    static ThingPropertiesDialog& openShape(const drawing::Shape& s) {
        return *ThingPropertiesDialog::Load(TheSession(), s);
    }
    static LinkPropertiesDialog& openLink(const drawing::Shape& s) {
        return *LinkPropertiesDialog::Load(TheSession(), s);
    }
    // Reads the combo box's shown text, which can be set even when no item is selected.
    static std::string text(QComboBox* c) { return c->currentText().toStdString(); }
};

// Tank is stored with vertical 2 and horizontal 4. The dialog shows "Bottom" as the vertical text,
// yet no item is selected (index -1) among the three choices. The horizontal value 4 shows as
// "Force Justify".
TEST_F(Dialogs, ShapeDialogShowsTheThingItsParentChildrenAndDiagrams) {
    addDiagram(1, "0.1.2");
    const RowId plant = thing("Plant", OPMType::Object, "0", kNoRow, 6);
    ShapeSpec tank;
    tank.name = "Tank";
    tank.parent = plant;
    tank.vertical = 2;
    tank.horizontal = 4;
    tank.pinX = 6;
    tank.width = 2;
    tank.height = 1;
    const RowId t = insertShape(tank);
    thing("full", OPMType::State, "0", t, 5.6);
    // A second Tank row in diagram 0.1.2, created zoomed, so the diagram list holds two entries
    // and the second carries the star.
    thing("Tank", OPMType::Object, "0.1.2", kNoRow, 4, true);
    draw(window, 0);

    ThingPropertiesDialog& d = openShape(on(window, t));
    EXPECT_EQ(d.windowTitle().toStdString(), "Shape Values & Properties");
    EXPECT_EQ(text(d.cmbVertical()), "Bottom");
    EXPECT_EQ(d.cmbVertical()->currentIndex(), -1);
    EXPECT_EQ(d.cmbVertical()->count(), 3);
    EXPECT_EQ(text(d.cmbHorizontal()), "Force Justify");
    EXPECT_EQ(d.txtName()->text().toStdString(), "Tank");
    EXPECT_EQ(d.txtType()->text().toStdString(), "Object");
    EXPECT_EQ(d.txtParent()->text().toStdString(), "Plant");
    EXPECT_TRUE(d.cmbChildren()->isEnabled());
    EXPECT_EQ(d.cmbChildren()->itemText(0).toStdString(), "full");
    EXPECT_TRUE(d.chkReverse()->isEnabled());
    EXPECT_TRUE(d.optInformatical()->isChecked());
    EXPECT_TRUE(d.optPhysical()->isEnabled());
    ASSERT_EQ(d.cmbDiagrams()->count(), 2);
    EXPECT_EQ(d.cmbDiagrams()->itemText(0).toStdString(), "SD (0)");
    EXPECT_EQ(d.cmbDiagrams()->itemText(1).toStdString(), "* SD1.2 (1)");
    // Cancel closes the dialog, so Instance() is null again before the state's dialog is loaded.
    d.cmdCancel_Click();
    EXPECT_EQ(ThingPropertiesDialog::Instance(), nullptr);

    // A state: no essence to choose, nothing inside.
    ThingPropertiesDialog& s = openShape(pagelookup::ShapeByName(page(), "full", ""));
    EXPECT_FALSE(s.optInformatical()->isEnabled());
    EXPECT_FALSE(s.optPhysical()->isEnabled());
    EXPECT_FALSE(s.cmbChildren()->isEnabled());
    EXPECT_FALSE(s.chkReverse()->isEnabled());
}

// Starting a text edit on a page shape is turned into opening the matching property dialog, once
// InstallPropertyDialogs has hooked the session.
TEST_F(Dialogs, TheTextEditOfAThingOrALinkOpensItsDialog) {
    const RowId a = thing("Car", OPMType::Object, "0", kNoRow, 2);
    const RowId b = thing("Driving", OPMType::Process, "0", kNoRow, 8);
    const RowId l = insertLink(a, b, OPMType::Agent, "handles");
    draw(window, 0);
    InstallPropertyDialogs(TheSession());
    window->ThisDocument_BeforeShapeTextEdit(on(window, a));
    ASSERT_NE(ThingPropertiesDialog::Instance(), nullptr);
    EXPECT_EQ(ThingPropertiesDialog::Instance()->EditedShape().Text(), "Car");
    // The link's text edit opens the link dialog, with its own title, while the thing dialog is
    // still registered.
    window->ThisDocument_BeforeShapeTextEdit(on(window, l, RowKind::Link));
    ASSERT_NE(LinkPropertiesDialog::Instance(), nullptr);
    EXPECT_EQ(LinkPropertiesDialog::Instance()->windowTitle().toStdString(),
              "Edit Tag and Cardinality");
}

// Renaming a thing changes every row of that name and type in the open system, loaded or not. It
// also changes each page copy and the caption of a window zoomed into it. A same-named state and a
// row of another system keep "Water".
TEST_F(Dialogs, RenameReachesEveryCopyWindowAndZoomCaptionButNotOtherTypes) {
    addDiagram(1, "0.1");
    addDiagram(2, "0.2");
    const RowId w0 = thing("Water", OPMType::Object, "0");
    const RowId w1 = thing("Water", OPMType::Object, "0.1", kNoRow, 4, true);
    const RowId w2 = thing("Water", OPMType::Object, "0.2");
    const RowId tank = thing("Tank", OPMType::Object, "0.1", kNoRow, 8);
    const RowId state = thing("Water", OPMType::State, "0.1", tank, 8);
    // A row in system "Elsewhere". The count checked at the end proves it was left alone.
    insertShape("Water", OPMType::Object, "0", "Elsewhere");
    // Diagram 2 is marked as not loaded, yet its row w2 is still expected to be renamed.
    TheSession().diagrams[2].loaded = 0;
    DiagramWindow* one = DiagramWindow::Create(TheSession());
    // The window list includes a null slot, which the rename is expected to pass over without
    // harm.
    TheSession().windows = {window, one, nullptr};
    draw(window, 0);
    draw(one, 1);

    ThingPropertiesDialog& d = openShape(on(window, w0));
    // The typed name is normalised before it is stored: outer blanks are dropped, the inner run of
    // blanks becomes one, and each word is capitalised. So "  hot   steam " is stored as "Hot
    // Steam".
    d.txtName()->setText("  hot   steam ");
    d.cmdOkay_Click();
    EXPECT_EQ(ThingPropertiesDialog::Instance(), nullptr);
    for (RowId r : {w0, w1, w2})
        EXPECT_EQ(cellOf("tblShape", r, "Name").toString(), "Hot Steam") << r;
    EXPECT_EQ(cellOf("tblShape", state, "Name").toString(), "Water");
    EXPECT_EQ(countRows("tblShape", "Project = 'Elsewhere' AND Name = 'Water'"), 1);
    EXPECT_EQ(on(window, w0).Text(), "Hot Steam");
    EXPECT_EQ(on(one, w1).Text(), "Hot Steam");
    // Data1 of the zoomed copy carries the name as well as its text.
    EXPECT_EQ(on(one, w1).Data1(), "Hot Steam");
    EXPECT_EQ(on(one, state).Text(), "Water");
    // The window zoomed into Water has its caption rebuilt with the new name.
    EXPECT_EQ(one->Caption(), "SD1 Zooming into Hot Steam");
    EXPECT_EQ(TheSession().currentDiagram, 0);
}

// Accept asks for the name with this prompt. The scripted empty answer leaves both the row and the
// page shape with the old name.
TEST_F(Dialogs, ARefusedNameKeepsTheOldNameEverywhere) {
    const RowId w0 = thing("Water", OPMType::Object, "0");
    draw(window, 0);
    ThingPropertiesDialog& d = openShape(on(window, w0));
    d.txtName()->setText("Boiling");
    prompts.expectInput("Please enter Object name.", "");
    d.cmdOkay_Click();
    EXPECT_EQ(cellOf("tblShape", w0, "Name").toString(), "Water");
    EXPECT_EQ(on(window, w0).Text(), "Water");
}

// Choosing physical on one process changes its type and stored name in every diagram and on every
// loaded page. An object of the same name keeps its type.
TEST_F(Dialogs, EssenceChangeReachesEveryRowAndLoadedWindow) {
    addDiagram(1, "0.1");
    const RowId m0 = thing("Mixing", OPMType::Process, "0");
    const RowId m1 = thing("Mixing", OPMType::Process, "0.1");
    // Same name, other type, in diagram 0.1: it is the control that must stay an Object.
    const RowId obj = thing("Mixing", OPMType::Object, "0.1", kNoRow, 8);
    DiagramWindow* one = DiagramWindow::Create(TheSession());
    TheSession().windows = {window, one};
    draw(window, 0);
    draw(one, 1);

    ThingPropertiesDialog& d = openShape(on(window, m0));
    d.optPhysical()->setChecked(true);
    d.cmdOkay_Click();
    for (RowId r : {m0, m1}) {
        EXPECT_EQ(OpmTypes::TypeFromStored(cellOf("tblShape", r, "Type").toInt()), OPMType::PhysicalProcess) << r;
        EXPECT_EQ(cellOf("tblShape", r, "VisioName").toString(), "Physical Process") << r;
    }
    EXPECT_EQ(OpmTypes::TypeFromStored(cellOf("tblShape", obj, "Type").toInt()), OPMType::Object);
    for (const drawing::Shape& s : {on(window, m0), on(one, m1)}) {
        EXPECT_EQ(OpmTypes::TypeFromStored(std::lround(cell(s, "User.Type"))), OPMType::PhysicalProcess);
        // The essence shows on sub-shape 2 of the thing: LineColor 4 after the change to physical,
        // and 1 after returning to informatical.
        EXPECT_EQ(s.Shapes(2).Cells("LineColor").ResultIU(), 4);
    }
    EXPECT_EQ(OpmTypes::TypeFromStored(std::lround(cell(on(one, obj), "User.Type"))), OPMType::Object);

    // Every redraw of the normal look shows the stored essence, not the dropped master's.
    for (DiagramWindow* w : {window, one}) {
        // Hiding and resetting colours redraw the normal look. The check below shows this look
        // takes the stored essence rather than the one the dropped master had.
        w->HideShapes();
        w->ResetColors();
    }
    for (const drawing::Shape& s : {on(window, m0), on(one, m1)})
        EXPECT_EQ(s.Shapes(2).Cells("LineColor").ResultIU(), 4) << "physical after Reset Colors";
    ThingPropertiesDialog& back = openShape(on(window, m0));
    back.optInformatical()->setChecked(true);
    back.cmdOkay_Click();
    window->ResetColors();
    EXPECT_EQ(on(window, m0).Shapes(2).Cells("LineColor").ResultIU(), 1) << "informatical again";
}

// Cancel must leave the stored Vertical at 1 and the name at "Tank", even after both were edited
// in the dialog. Accept then stores the placement in the row and in the shape's VerticalAlign and
// Para.HorzAlign cells.
TEST_F(Dialogs, PlacementStateOrderAndCancel) {
    const RowId tank = thing("Tank", OPMType::Object, "0", kNoRow, 6);
    const RowId a = thing("a", OPMType::State, "0", tank, 5.4);
    const RowId b = thing("b", OPMType::State, "0", tank, 6);
    const RowId c = thing("c", OPMType::State, "0", tank, 6.6);
    draw(window, 0);

    ThingPropertiesDialog& cancelled = openShape(on(window, tank));
    // Picks the third vertical choice and renames the thing, only to discard both with Cancel.
    cancelled.cmbVertical()->setCurrentIndex(2);
    cancelled.txtName()->setText("Vat");
    cancelled.cmdCancel_Click();
    EXPECT_EQ(cellOf("tblShape", tank, "Vertical").toInt(), 1);
    EXPECT_EQ(cellOf("tblShape", tank, "Name").toString(), "Tank");

    ThingPropertiesDialog& d = openShape(on(window, tank));
    d.cmbVertical()->setCurrentIndex(2);
    d.cmbHorizontal()->setCurrentIndex(0);
    // Reverse puts the states in the opposite order. Before Accept they stand a 5.4, b 6, c 6.6 by
    // PinX. After Accept, c is left of b and b is left of a, in the rows and on the page.
    d.chkReverse()->setChecked(true);
    d.cmdOkay_Click();
    EXPECT_EQ(cellOf("tblShape", tank, "Vertical").toInt(), 2);
    EXPECT_EQ(cellOf("tblShape", tank, "Horizontal").toInt(), 0);
    EXPECT_EQ(cell(on(window, tank), "VerticalAlign"), 2);
    EXPECT_EQ(cell(on(window, tank), "Para.HorzAlign"), 0);
    const double pa = cellOf("tblShape", a, "PinX").toDouble();
    const double pb = cellOf("tblShape", b, "PinX").toDouble();
    const double pc = cellOf("tblShape", c, "PinX").toDouble();
    EXPECT_LT(pc, pb);
    EXPECT_LT(pb, pa);
    EXPECT_LT(cell(on(window, c), "PinX"), cell(on(window, a), "PinX"));
}

// ---- Links --------------------------------------------------------------------------------

TEST_F(Dialogs, TypedCardinalityWords) {
    // Each typed word becomes its stored sign, e.g. "Many" gives "m", "At Least One" gives "+",
    // "0..1" gives "?" and "optional" gives "*". "Between 2..5" keeps only the range "2..5". " + "
    // loses its blanks, and empty stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Many", "m"}, {"(m..m)", "m"}, {"An Optional", "?"}, {"0..1", "?"},
        {"optional", "*"}, {"(0..m)", "*"}, {"At Least One", "+"}, {"1..m", "+"},
        {"Between 2..5", "2..5"}, {" + ", "+"}, {"", ""},
    };
    // Each typed text is streamed into the failure message, so a failing case names its input.
    for (const auto& [typed, code] : cases)
        EXPECT_EQ(LinkPropertiesDialog::TypedCardinality(typed), code) << typed;
}

// Two copies of one agent link in diagrams 0 and 0.1, each with probability 0.5. Neither link is
// part of a fan.
TEST_F(Dialogs, AProbabilityOutsideAFanIsClearedInEveryCopyWithTheNewCardinality) {
    addDiagram(1, "0.1");
    const RowId a = thing("Car", OPMType::Object, "0", kNoRow, 2);
    const RowId b = thing("Driving", OPMType::Process, "0", kNoRow, 8);
    LinkSpec spec;
    spec.origin = a;
    spec.end = b;
    spec.type = OPMType::Agent;
    spec.verb = "handles";
    spec.probability = "0.5";
    const RowId l0 = insertLink(spec);
    spec.origin = thing("Car", OPMType::Object, "0.1", kNoRow, 2);
    spec.end = thing("Driving", OPMType::Process, "0.1", kNoRow, 8);
    spec.diagram = "0.1";
    const RowId l1 = insertLink(spec);
    DiagramWindow* one = DiagramWindow::Create(TheSession());
    TheSession().windows = {window, one};
    draw(window, 0);
    draw(one, 1);
    const drawing::Shape link = on(window, l0, RowKind::Link);
    ASSERT_FALSE(link.IsNothing());

    LinkPropertiesDialog& d = openLink(link);
    // Outside a fan the verb field is labelled "Probability" and cannot be edited, while the
    // cardinality boxes can.
    EXPECT_EQ(d.lblVerb()->text().toStdString(), "Probability");
    EXPECT_FALSE(d.txtVerb()->isEnabled());
    EXPECT_TRUE(d.cmbOrigin()->isEnabled());
    d.cmbEnd()->setEditText("At Least One");
    // The fourth origin choice is stored as "m", the same sign typing "Many" gives.
    d.cmbOrigin()->setCurrentIndex(3);
    // Accept clears the probability and writes both new cardinalities into every copy of the link.
    // The page text becomes origin and end cardinality on two lines.
    d.cmdAccept_Click();
    EXPECT_EQ(LinkPropertiesDialog::Instance(), nullptr);
    for (RowId r : {l0, l1}) {
        EXPECT_EQ(cellOf("tblConnector", r, "Probability").toString(), "") << r;
        EXPECT_EQ(cellOf("tblConnector", r, "OriginCardinality").toString(), "m") << r;
        EXPECT_EQ(cellOf("tblConnector", r, "EndCardinality").toString(), "+") << r;
    }
    EXPECT_EQ(link.Text(), "m\n+");
    EXPECT_EQ(on(one, l1, RowKind::Link).Text(), "m\n+");
    // Data3 of a link shape carries its end cardinality.
    EXPECT_EQ(on(one, l1, RowKind::Link).Data3(), "+");
}

// Two instrument links share end 16 on Heating, so they form a fan at the end glue point. There
// the probability can be edited.
TEST_F(Dialogs, LinksOfAFanAtOneGluePointShowTheirProbability) {
    const RowId p = thing("Heating", OPMType::Process, "0", kNoRow, 8);
    LinkSpec spec;
    spec.end = p;
    spec.type = OPMType::Instrument;
    spec.verb = "requires";
    spec.endConnectionsXY = 16;
    spec.origin = thing("Stove", OPMType::Object, "0", kNoRow, 2);
    spec.probability = "0.3";
    const RowId l1 = insertLink(spec);
    spec.origin = thing("Oven", OPMType::Object, "0", kNoRow, 4);
    insertLink(spec);
    draw(window, 0);
    LinkPropertiesDialog& d = openLink(on(window, l1, RowKind::Link));
    EXPECT_TRUE(d.XorEnd());
    EXPECT_FALSE(d.XorOrigin());
    EXPECT_TRUE(d.txtVerb()->isEnabled());
    EXPECT_EQ(d.txtVerb()->text().toStdString(), "0.3");
    // Blanks around a typed probability are dropped: " 0.7 " is stored as "0.7".
    d.txtVerb()->setText(" 0.7 ");
    d.cmdAccept_Click();
    EXPECT_EQ(cellOf("tblConnector", l1, "Probability").toString(), "0.7");
}

// Relation tags are stored from the verb field. A mutual relation has no cardinalities to edit. A
// typed tag or cardinality holding a control character is refused with a message, and the stored
// value stays.
TEST_F(Dialogs, TagsOfRelationsAndMutualRelations) {
    const RowId a = thing("Car", OPMType::Object, "0", kNoRow, 2);
    const RowId b = thing("Garage", OPMType::Object, "0", kNoRow, 8);
    LinkSpec spec;
    spec.origin = a;
    spec.end = b;
    spec.type = OPMType::Relation;
    spec.verb = "relates to";
    const RowId rel = insertLink(spec);
    spec.type = OPMType::MutualRelation;
    spec.origin = b;
    spec.end = a;
    const RowId mutual = insertLink(spec);
    draw(window, 0);

    LinkPropertiesDialog& r = openLink(on(window, rel, RowKind::Link));
    EXPECT_EQ(r.lblVerb()->text().toStdString(), "Structural Relation tag");
    r.txtVerb()->setText("Many");
    // "Many" in the tag field is kept as a word, lower-cased to "many", not turned into the sign
    // "m".
    r.cmdAccept_Click();
    EXPECT_EQ(cellOf("tblConnector", rel, "ConnectorText").toString(), "many");
    EXPECT_EQ(on(window, rel, RowKind::Link).Text(), "many");  // a tag is shown as stored

    LinkPropertiesDialog& m = openLink(on(window, mutual, RowKind::Link));
    // On a mutual relation both cardinality boxes are disabled.
    EXPECT_FALSE(m.cmbOrigin()->isEnabled());
    EXPECT_FALSE(m.cmbEnd()->isEnabled());
    m.txtVerb()->setText("is parked in");
    m.cmdAccept_Click();
    EXPECT_EQ(cellOf("tblConnector", mutual, "ConnectorText").toString(), "is parked in");
    EXPECT_EQ(on(window, mutual, RowKind::Link).Text(), "is parked in");

    // Only a whole cardinality field is shown by its sign.
    LinkPropertiesDialog& c = openLink(on(window, rel, RowKind::Link));
    // The whole origin field "Between 10..12" is reduced to "10..12". The tag keeps its words. The
    // page shows origin, tag and end on three lines.
    c.cmbOrigin()->setEditText("Between 10..12");
    c.txtVerb()->setText("has many optional parts");
    c.cmbEnd()->setCurrentIndex(3);
    c.cmdAccept_Click();
    EXPECT_EQ(cellOf("tblConnector", rel, "OriginCardinality").toString(), "10..12");
    EXPECT_EQ(on(window, rel, RowKind::Link).Text(), "10..12\nhas many optional parts\nm");

    // A tag or cardinality holding a control character is refused, the link left as it was.
    for (const char* typed : {"is\x01parked in", "owns\tmany"}) {
        LinkPropertiesDialog& t = openLink(on(window, mutual, RowKind::Link));
        t.txtVerb()->setText(QString::fromStdString(typed));
        prompts.expectMessage("control characters");
        t.cmdAccept_Click();
        EXPECT_EQ(cellOf("tblConnector", mutual, "ConnectorText").toString(), "is parked in");
        EXPECT_EQ(on(window, mutual, RowKind::Link).Text(), "is parked in");
        // A refused Accept leaves the dialog open, so each loop pass closes it with Cancel before
        // loading the next one.
        t.cmdCancel_Click();
    }
    LinkPropertiesDialog& e = openLink(on(window, rel, RowKind::Link));
    // A control character in the end cardinality is refused too. The end keeps the "m" stored by
    // the earlier Accept.
    e.cmbEnd()->setEditText(QString::fromStdString(std::string("1\x1b" "2")));
    prompts.expectMessage("control characters");
    e.cmdAccept_Click();
    e.cmdCancel_Click();
    EXPECT_EQ(cellOf("tblConnector", rel, "EndCardinality").toString(), "m");
}

}  // namespace

namespace {

// When the database refuses the commit, one message is shown and the row keeps "stands in". The
// page keeps the same link text and the same three shapes: two things and the link.
TEST_F(Dialogs, ARefusedCommitOfALinkEditLeavesTheLinkAsStoredOnThePage) {
    const RowId a = thing("Car", OPMType::Object, "0", kNoRow, 2);
    const RowId b = thing("Garage", OPMType::Object, "0", kNoRow, 8);
    LinkSpec spec;
    spec.origin = a;
    spec.end = b;
    spec.type = OPMType::Relation;
    spec.verb = "relates to";
    spec.connectorText = "stands in";
    const RowId rel = insertLink(spec);
    draw(window, 0);
    const std::string shown = on(window, rel, RowKind::Link).Text();

    LinkPropertiesDialog& d = openLink(on(window, rel, RowKind::Link));
    d.txtVerb()->setText("is parked in");
    const size_t asked = prompts.messages.size();
    prompts.expectMessage("The model database did not accept the change");
    // Makes the coming commits fail, so Accept reaches its failure path.
    RefuseNextCommits();
    d.cmdAccept_Click();
    EXPECT_EQ(prompts.messages.size(), asked + 1);
    EXPECT_EQ(cellOf("tblConnector", rel, "ConnectorText").toString(), "stands in");
    ASSERT_FALSE(on(window, rel, RowKind::Link).IsNothing());
    EXPECT_EQ(on(window, rel, RowKind::Link).Text(), shown);
    EXPECT_EQ(window->myPage().ShapeCount(), 3);
}

// SwapShapeID binds each shape on the page to the row of the same thing in the system now open,
// here "Copy". A state's User.Parent follows its container's new row, and the old state row no
// longer finds a shape.
TEST_F(Dialogs, SwapShapeIDBindsEveryShapeToItsCopyInTheOpenSystem) {
    const RowId a = thing("Tank", OPMType::Object, "0", kNoRow, 2);
    const RowId s = thing("full", OPMType::State, "0", a, 2);
    const RowId b = thing("Filling", OPMType::Process, "0", kNoRow, 8);
    const RowId l = insertLink(a, b, OPMType::Agent, "handles");
    draw(window, 0);
    // The rows copied under another name, as Save As writes them.
    ShapeSpec copy;
    copy.name = "Tank";
    copy.system = "Copy";
    copy.pinX = 2;
    copy.width = 2;
    copy.height = 1;
    const RowId a2 = insertShape(copy);
    const RowId s2 = insertShape("full", OPMType::State, "0", "Copy", a2);
    const RowId b2 = insertShape("Filling", OPMType::Process, "0", "Copy");
    const RowId l2 = insertLink(a2, b2, OPMType::Agent, "handles", "0", "Copy");
    TheSession().name = "Copy";
    window->SwapShapeID();
    EXPECT_FALSE(on(window, a2).IsNothing());
    EXPECT_EQ(cell(on(window, s2), "User.Parent"), a2);
    EXPECT_FALSE(on(window, b2).IsNothing());
    EXPECT_FALSE(on(window, l2, RowKind::Link).IsNothing());
    EXPECT_TRUE(on(window, s).IsNothing());
    (void)l;
}

}  // namespace

// ---- Renames that would merge, stray edits ----------------------------------------------

namespace {

// A rename to another thing's name, compared without regard to capitals, is refused with a
// critical message. The horizontal choice made in the same dialog is still stored. Cases run in
// order, so a later case starts from the name an earlier one stored, e.g. "WATER".
TEST_F(Dialogs, ARenameToANameInUseIsRefusedAndTheOtherStepsStillRun) {
    const RowId water = thing("Water", OPMType::Object, "0", kNoRow, 2);
    const RowId steam = thing("Steam", OPMType::Object, "0", kNoRow, 8);
    const RowId lamp = thing("Lamp", OPMType::Object, "0", kNoRow, 5);
    const RowId lampOn = thing("on", OPMType::State, "0", lamp, 4.6);
    const RowId off = thing("off", OPMType::State, "0", lamp, 5.4);
    draw(window, 0);
    struct Case {
        RowId row;
        const char* typed;
        // An empty `refused` means the rename goes through and the next message is not checked.
        const char* refused;  // the message's text, or "" when the rename goes through
        const char* stored;
    };
    const Case cases[] = {
        {water, "steam", "Object Steam already exists!", "Water"},
        {lampOn, "OFF", "State OFF already exists!", "on"},
        {water, "WATER", "", "WATER"},  // its own name in other capitals
        {lampOn, "On", "", "On"},
        {water, "Wa\x01ter", "control characters", "WATER"},
        {lampOn, "o\tn", "control characters", "On"},
        {water, "Invoice\xE2\x80\xAE" "fdp.exe", "control characters", "WATER"},
        {lampOn, "O\xE2\x81\xA7n", "control characters", "On"},
    };
    for (const Case& c : cases) {
        ThingPropertiesDialog& d = openShape(on(window, c.row));
        d.txtName()->setText(c.typed);
        // Set in every case, so the check on Horizontal shows this step runs whether or not the
        // rename is refused.
        d.cmbHorizontal()->setCurrentIndex(4);
        if (*c.refused) prompts.expectMessage(c.refused);
        d.cmdOkay_Click();
        if (*c.refused) {
            EXPECT_EQ(prompts.messages.back().icon, ui::Icon::Critical) << c.typed;
        }
        EXPECT_EQ(cellOf("tblShape", c.row, "Name").toString(), c.stored) << c.typed;
        EXPECT_EQ(on(window, c.row).Text(), c.stored) << c.typed;
        EXPECT_EQ(cellOf("tblShape", c.row, "Horizontal").toInt(), 4) << c.typed;
    }
    EXPECT_EQ(cellOf("tblShape", steam, "Name").toString(), "Steam");
    EXPECT_EQ(cellOf("tblShape", off, "Name").toString(), "off");
    EXPECT_EQ(countRows("tblShape", "Name = 'Steam'"), 1);
}

// Lamp and Fan each have a state "on", in two diagrams. Editing the link to Lamp's "on", or
// renaming that state, must change only Lamp's copies, never Fan's.
TEST_F(Dialogs, AStateRenameAndAStateLinkEditTouchOnlyThatObjectsState) {
    addDiagram(1, "0.1");
    // Lamp and Fan both have a state "on" that Switching yields; both diagrams show all.
    struct Rows {
        RowId lampOn, fanOn, toLamp, toFan;
    };
    auto rowsIn = [this](const std::string& diagram) {
        Rows r{};
        // The state is inserted inside a freshly inserted object at the same PinX.
        r.lampOn = thing("on", OPMType::State, diagram, thing("Lamp", OPMType::Object, diagram, kNoRow, 2), 2);
        r.fanOn = thing("on", OPMType::State, diagram, thing("Fan", OPMType::Object, diagram, kNoRow, 8), 8);
        LinkSpec spec;
        spec.type = OPMType::Yielder;
        spec.verb = "yields";
        spec.diagram = diagram;
        spec.origin = thing("Switching", OPMType::Process, diagram, kNoRow, 5);
        spec.end = r.lampOn;
        r.toLamp = insertLink(spec);
        spec.end = r.fanOn;
        r.toFan = insertLink(spec);
        return r;
    };
    const Rows d0 = rowsIn("0");
    const Rows d1 = rowsIn("0.1");
    const RowId lampOn0 = d0.lampOn, fanOn0 = d0.fanOn, toLamp0 = d0.toLamp, toFan0 = d0.toFan;
    const RowId lampOn1 = d1.lampOn, fanOn1 = d1.fanOn, toLamp1 = d1.toLamp, toFan1 = d1.toFan;
    DiagramWindow* one = DiagramWindow::Create(TheSession());
    TheSession().windows = {window, one};
    draw(window, 0);
    draw(one, 1);

    // The diagram list names the diagrams of Lamp's "on" only.
    ThingPropertiesDialog& listed = openShape(on(window, lampOn0));
    // Two entries: diagrams 0 and 0.1, where Lamp's "on" appears, with Fan's same-named state not
    // counted.
    EXPECT_EQ(listed.cmbDiagrams()->count(), 2);
    listed.cmdCancel_Click();

    LinkPropertiesDialog& link = openLink(on(window, toLamp0, RowKind::Link));
    // The fourth end choice stores "m" in both copies of the link to Lamp. Both links to Fan keep
    // an empty end.
    link.cmbEnd()->setCurrentIndex(3);
    link.cmdAccept_Click();
    for (RowId r : {toLamp0, toLamp1})
        EXPECT_EQ(cellOf("tblConnector", r, "EndCardinality").toString(), "m") << r;
    for (RowId r : {toFan0, toFan1})
        EXPECT_EQ(cellOf("tblConnector", r, "EndCardinality").toString(), "") << r;
    EXPECT_EQ(on(one, toLamp1, RowKind::Link).Data3(), "m");
    EXPECT_EQ(on(one, toFan1, RowKind::Link).Data3(), "");

    ThingPropertiesDialog& d = openShape(on(window, lampOn0));
    d.txtName()->setText("lit");
    d.cmdOkay_Click();
    for (RowId r : {lampOn0, lampOn1}) EXPECT_EQ(cellOf("tblShape", r, "Name").toString(), "lit");
    for (RowId r : {fanOn0, fanOn1}) EXPECT_EQ(cellOf("tblShape", r, "Name").toString(), "on");
    EXPECT_EQ(on(one, lampOn1).Text(), "lit");
    EXPECT_EQ(on(window, fanOn0).Text(), "on");
    EXPECT_EQ(on(one, fanOn1).Text(), "on");
}

// Reverse moves only the states inside Tank. The inner object Valve keeps PinX 6.9 in its row and
// its place on the page.
TEST_F(Dialogs, ReverseStateOrderMovesOnlyTheStates) {
    const RowId tank = thing("Tank", OPMType::Object, "0", kNoRow, 6);
    const RowId a = thing("a", OPMType::State, "0", tank, 5.4);
    const RowId b = thing("b", OPMType::State, "0", tank, 6.6);
    const RowId valve = thing("Valve", OPMType::Object, "0", tank, 6.9);
    draw(window, 0);
    const double valveAt = cell(on(window, valve), "PinX");

    ThingPropertiesDialog& d = openShape(on(window, tank));
    d.chkReverse()->setChecked(true);
    d.cmdOkay_Click();
    EXPECT_LT(cellOf("tblShape", b, "PinX").toDouble(), cellOf("tblShape", a, "PinX").toDouble());
    EXPECT_DOUBLE_EQ(cellOf("tblShape", valve, "PinX").toDouble(), 6.9);
    EXPECT_DOUBLE_EQ(cell(on(window, valve), "PinX"), valveAt);
}

// Choosing physical sets the type label in both diagrams. The new plural name "Trucks" is expected
// to add a noun row with the singular "Truck".
TEST_F(Dialogs, EssenceSetsTheLabelEverywhereAndARenamedObjectIsLearnt) {
    addDiagram(1, "0.1");
    const RowId car0 = thing("Car", OPMType::Object, "0");
    const RowId car1 = thing("Car", OPMType::Object, "0.1");
    DiagramWindow* one = DiagramWindow::Create(TheSession());
    TheSession().windows = {window, one};
    draw(window, 0);
    draw(one, 1);
    ThingPropertiesDialog& d = openShape(on(window, car0));
    d.optPhysical()->setChecked(true);
    d.txtName()->setText("Trucks");
    d.cmdOkay_Click();
    for (const drawing::Shape& s : {on(window, car0), on(one, car1)}) {
        EXPECT_EQ(s.Cells("User.OPDType").ResultStr(), "Physical Object");
        EXPECT_EQ(OpmTypes::TypeFromStored(std::lround(cell(s, "User.Type"))), OPMType::PhysicalObject);
    }
    EXPECT_EQ(countRows("tblNoun", "SingleForm = 'Truck' AND PluralForm = 'Trucks'"), 1);
}

}  // namespace

namespace {

// A dialog is closed when its shape goes away, whether deleted as a link's end or by the modeller.
// It is also closed when its window is unloaded, and then nothing it showed is stored.
TEST_F(Dialogs, ADialogClosesWhenItsShapeIsDeletedOrItsWindowUnloaded) {
    addDiagram(1, "0.1");
    const RowId car = thing("Car", OPMType::Object, "0", kNoRow, 2);
    const RowId driving = thing("Driving", OPMType::Process, "0", kNoRow, 8);
    const RowId link = insertLink(car, driving, OPMType::Agent, "handles");
    const RowId tank = thing("Tank", OPMType::Object, "0.1");
    DiagramWindow* one = DiagramWindow::Create(TheSession());
    TheSession().windows = {window, one};
    draw(window, 0);
    draw(one, 1);

    // The link goes with its end: its dialog closes.
    openLink(on(window, link, RowKind::Link));
    // Deleting the process takes its link with it: no connector row remains, and the link dialog
    // is closed.
    on(window, driving).Delete();
    EXPECT_EQ(LinkPropertiesDialog::Instance(), nullptr);
    EXPECT_EQ(countRows("tblConnector"), 0);
    // Deleted by the modeller with the selection: the dialog's closing clears the selection.
    openShape(on(window, car));
    window->myPage().Select(on(window, car));
    // The deletion asks for confirmation, answered Yes here.
    prompts.expectMessage("You are about to delete a shape.", ui::Answer::Yes);
    window->myPage().DeleteSelection(drawing::DeleteBy::Modeller);
    EXPECT_EQ(ThingPropertiesDialog::Instance(), nullptr);
    EXPECT_TRUE(on(window, car).IsNothing());

    // A dialog on another page stays while this one changes; it closes with its window.
    openShape(on(one, tank));
    // Unloading the window that holds Tank closes the dialog open on it, and Tank's stored name is
    // unchanged.
    one->UnloadForm();
    EXPECT_EQ(ThingPropertiesDialog::Instance(), nullptr);
    EXPECT_EQ(cellOf("tblShape", tank, "Name").toString(), "Tank");
}

}  // namespace
