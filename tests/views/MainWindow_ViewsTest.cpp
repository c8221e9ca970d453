// The view commands of the main window on a system opened at start-up: the radio group of
// "UML Diagrams", the caption suffix, the OPL text without the left-out links, Reset Colors
// keeping the view, and OPM Diagram bringing everything back.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OPLWindowAccess.h"
#include "store/Globals.h"
#include "sysdiagrams/ZoomingIn.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempDatabase.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace testsupport;

namespace {

class ViewCommands : public ::testing::Test {
protected:
    TempDatabase db;
    PromptScript prompts;
    std::unique_ptr<MainWindow> main;
    RowId person{}, driving{}, car{}, agent{}, owns{};

    void SetUp() override {
        EnsureQtApplication();
        oplwindow::Reset();
        MainWindow::SetProgramFolder(db.folder());
        MainWindow::SetScreenHeightTwips(7200);
        person = thing("Person", OPMType::Object, 2, 8);
        driving = thing("Driving", OPMType::Process, 4, 5);
        car = thing("Car", OPMType::Object, 8, 8);
        agent = link(person, driving, OPMType::Agent, "handles");
        owns = link(person, car, OPMType::Relation, "owns");
        TheSession().name.clear();
        TheSession().diagrams.clear();
        main = std::make_unique<MainWindow>(TheSession());
        ASSERT_TRUE(main->Form_Load());
        ASSERT_EQ(TheSession().name, "System1");
    }
    void TearDown() override {
        main.reset();
        MainWindow::SetProgramFolder("");
        MainWindow::SetScreenHeightTwips(0);
    }

    static RowId thing(const std::string& name, OPMType type, double x, double y) {
        ShapeSpec spec = shapeSpecAt(name, type, x, y);
        spec.system = "System1";
        return insertShape(spec);
    }
    static RowId link(RowId origin, RowId end, OPMType type, const std::string& verb) {
        LinkSpec spec = linkSpec(origin, end, type, verb, GluePoints::None);
        spec.system = "System1";
        return insertLink(spec);
    }

    DiagramWindow& window() { return *TheSession().windows[0]; }
    double lineColour(RowId id, RowKind kind) {
        return pagelookup::ShapeByRow(window().myPage(), id, kind).Cells("LineColor").ResultIU();
    }
    std::string marks() {
        std::string out;
        for (const char* i : {"mnuStructure", "mnuUseCase", "mnuOPM"})
            out += main->Item(i)->isChecked() ? "1" : "0";
        return out;
    }
    void choose(const char* item) { main->Item(item)->trigger(); }
};

TEST_F(ViewCommands, ViewsFormARadioGroupWithCaptionAndReducedOplText) {
    const std::string plain = ZoomingIn::DiagramCaption(TheSession(), 0);
    EXPECT_EQ(marks(), "001");
    EXPECT_NE(TheSession().oplSnapshot.find("handles"), std::string::npos);

    choose("mnuStructure");
    EXPECT_EQ(marks(), "100");
    EXPECT_EQ(window().Caption(), plain + " (Structure Diagram)");
    EXPECT_EQ(TheSession().oplSnapshot.find("handles"), std::string::npos);
    EXPECT_NE(TheSession().oplSnapshot.find("Person"), std::string::npos);
    EXPECT_EQ(lineColour(agent, RowKind::Link), 1);
    EXPECT_EQ(lineColour(driving, RowKind::Shape), 1);
    EXPECT_EQ(lineColour(owns, RowKind::Link), 0);

    // The view that carries the mark: nothing happens, the page is not hidden again.
    pagelookup::ShapeByRow(window().myPage(), owns, RowKind::Link)
        .Cells("LineColor")
        .SetResultIU(5);
    choose("mnuStructure");
    EXPECT_EQ(marks(), "100");
    EXPECT_EQ(lineColour(owns, RowKind::Link), 5);

    // Use case after structure: everything hidden again, only the agent link and its ends.
    choose("mnuUseCase");
    EXPECT_EQ(marks(), "010");
    EXPECT_EQ(window().Caption(), plain + " (Use Case Diagram)");
    EXPECT_EQ(lineColour(owns, RowKind::Link), 1);
    EXPECT_EQ(lineColour(car, RowKind::Shape), 1);
    EXPECT_EQ(lineColour(agent, RowKind::Link), 0);
    EXPECT_EQ(lineColour(driving, RowKind::Shape), 0);

    // Reset Colors shows everything but keeps the view's mark and caption.
    choose("mnuResetColors");
    EXPECT_EQ(marks(), "010");
    EXPECT_EQ(window().Caption(), plain + " (Use Case Diagram)");
    EXPECT_EQ(lineColour(car, RowKind::Shape), 0);

    choose("mnuOPM");
    EXPECT_EQ(marks(), "001");
    EXPECT_EQ(window().Caption(), plain);
    EXPECT_NE(TheSession().oplSnapshot.find("handles"), std::string::npos);
    for (const drawing::Shape& s : window().myPage().ShapesInOrder())
        EXPECT_EQ(s.Cells("LinePattern").ResultIU(), 1) << s.Name();
}

TEST_F(ViewCommands, PatternAndViewItemsAreEnabled) {
    for (const char* item :
         {"mnuStructure", "mnuUseCase", "mnuOPM", "mnuResetColors", "mnuConnectedShapes",
          "mnuShowConnectedShapes", "mnuPrint", "mnuOpenAlgorithm", "mnuSaveAlgorithm",
          "mnuDeletePattern", "mnuSaveAs"})
        EXPECT_TRUE(main->Item(item)->isEnabled()) << item;
}

}  // namespace

namespace {

// The exclusion list holds link identifiers only: a fork, hidden in the use-case view, never
// takes out the sentence of the link that happens to share its identifier.
TEST_F(ViewCommands, AForkIsNeverInTheExclusionList) {
    const RowId key = thing("Key", OPMType::Object, 10, 3);
    const RowId fork = thing("Fork", OPMType::Fork, 6, 3);
    link(person, fork, OPMType::Pipe, "");
    link(fork, key, OPMType::Relation, "");
    const RowId op = thing("Operator", OPMType::Object, 2, 2);
    const RowId filling = thing("Filling", OPMType::Process, 5, 2);
    const RowId handles = link(op, filling, OPMType::Agent, "handles");
    ASSERT_EQ(handles, fork);
    main->CloseSystem();
    TheSession().name = "System1";
    main->OpenSystem();

    choose("mnuUseCase");
    EXPECT_NE(TheSession().oplSnapshot.find("Operator handles Filling."), std::string::npos) << TheSession().oplSnapshot;
    EXPECT_EQ(lineColour(fork, RowKind::Shape), 1);  // hidden all the same
}

}  // namespace

namespace {

// Without a printer, Print writes one PDF: the diagram page, then the OPL text.
TEST_F(ViewCommands, PrintWithoutAPrinterWritesOnePdf) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    choose("mnuPrint");
    qputenv("HOME", savedHome);

    const QStringList written = QDir(home.path()).entryList(QDir::Files);
    ASSERT_EQ(written.join(", ").toStdString(), "Thornquistal-print.pdf");
    QFile pdf(QDir(home.path()).filePath("Thornquistal-print.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(pdf.readAll());
    EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page[^s]")), 2);
}

}  // namespace
