// The Pattern List waits while the modeller goes on using the main window: a command that
// closes or replaces the diagram windows in the meantime leaves the later choice nothing to
// draw on. The choice then draws nothing, and the list closes.
#include "diagram/DiagramWindow.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PromptScript.h"
#include "views/PatternListWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace testsupport;

namespace {

class PatternListWait : public MainWindowTest {
protected:
    void TearDown() override {
        if (PatternListWindow* list = PatternListWindow::Loaded()) delete list;
        MainWindowTest::TearDown();
    }
    // Heating, and a stored pattern "Pump" of two things.
    void start() {
        ShapeSpec heating;
        heating.name = "Heating";
        heating.type = OPMType::Process;
        heating.system = "Plant";
        insertShape(heating);
        for (const char* name : {"Pump", "Motor"}) {
            ShapeSpec spec;
            spec.name = name;
            spec.system = "Pump";
            spec.table = "tblAlgorithmShape";
            insertShape(spec);
        }
        MainWindowTest::start();
        ASSERT_EQ(TheSession().name, "Plant");
    }
    DiagramWindow* current() { return TheSession().windows[static_cast<size_t>(TheSession().currentDiagram)]; }
};

TEST_F(PatternListWait, AChoiceAfterTheDiagramWindowsWentDrawsNothingAndClosesTheList) {
    struct Case {
        const char* command;
        std::function<void(MainWindow&)> before;
    };
    const Case cases[] = {
        {"mnuClose", [](MainWindow&) {}},
        {"mnuZoomOut",
         [](MainWindow&) {
             DiagramWindow* window = TheSession().windows[static_cast<size_t>(TheSession().currentDiagram)];
             window->DisSelectAll();
             window->FindShape("Heating", "");
         }},
    };
    for (const Case& c : cases) {
        TempDatabase fresh;
        SetUp();
        MainWindow::SetProgramFolder(fresh.folder());
        start();
        const int shapes = countRows("tblShape");
        c.before(*main);
        QTimer::singleShot(0, [&] {
            // The modeller uses the menu while the list waits, then chooses.
            main->Item(c.command)->trigger();
            PatternListWindow* list = PatternListWindow::Loaded();
            ASSERT_NE(list, nullptr) << c.command;
            list->lstboxPatterns->setCurrentIndex(0);
            list->cmdOpen->click();
        });
        main->Item("mnuOpenAlgorithm")->trigger();
        QApplication::processEvents();

        EXPECT_EQ(PatternListWindow::Loaded(), nullptr) << c.command;
        EXPECT_EQ(countRows("tblShape", "Name IN ('Pump', 'Motor')"), 0) << c.command;
        EXPECT_EQ(countRows("tblShape"), shapes + (std::string(c.command) == "mnuZoomOut"))
            << c.command;  // Zoom Out adds the outer diagram's copy of Heating
        ASSERT_NE(current(), nullptr);
        for (const drawing::Shape& s : current()->myPage().ShapesInOrder())
            EXPECT_NE(s.Text(), "Pump") << c.command;
        EXPECT_EQ(gSuppressPageEvents, 0);
        TearDown();
    }
}

}  // namespace
