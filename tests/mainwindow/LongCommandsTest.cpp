// Long commands keep the window alive: while an import, a Zoom Out, a Consolidate or a
// pattern drawn runs, the window is painted and timers fire, but the menus, the toolbar and
// the page refuse the modeller's clicks and keys until the command ends.
#include "tests/support/TypingFixture.h"
#include "views/PatternListWindow.h"

#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>

using namespace testsupport;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class LongCommands : public TypingTest {
protected:
    // What a timer found each time it fired while the command ran.
    struct Seen {
        int firings = 0;            // while the command ran, past any list to choose from
        int shapesWhenFirst = -1;   // shapes on the page at the first of them
        bool menuOpened = false;    // a click on the menu bar opened a menu
        int paints = 0;             // paint events of the page while the command ran
    };

    // Runs `command` with a timer that, each time it fires during it, clicks the System menu
    // and the Object tool and presses Delete on the page, as an impatient modeller does.
    // Firings before `begun` holds (the long work has begun) are left out.
    Seen whileRunning(const std::function<void()>& command,
                      const std::function<bool()>& begun = nullptr) {
        Seen seen;
        bool running = false;
        // Removed with the view, or when the counter goes.
        PaintCounter counter;
        view()->viewport()->installEventFilter(&counter);
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!running || (begun && !begun())) return;
            DiagramWindow* shown = window();
            const bool pageShown = shown && shown->IsLoaded();
            if (seen.firings++ == 0)
                seen.shapesWhenFirst = pageShown ? static_cast<int>(page().ShapesInOrder().size()) : -1;
            QMenuBar* bar = main->menuBar();
            const QRect system = bar->actionGeometry(bar->actions().at(0));
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, system.center());
            if (QWidget* popup = QApplication::activePopupWidget()) {
                seen.menuOpened = true;
                popup->close();
            }
            clickTool(OPMType::Object);  // would ask for a name
            if (pageShown) QTest::keyClick(view()->viewport(), Qt::Key_Delete);
        });
        timer.start();
        const int paintsBefore = counter.paints;
        running = true;
        command();
        running = false;
        seen.paints = counter.paints - paintsBefore;
        timer.stop();
        return seen;
    }

    std::string writeFile(const std::string& text) {
        const std::string path = db.folder() + "/long.txt";
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
        return path;
    }
};

TEST_F(LongCommands, AnImportIsPaintedAndRefusesInputUntilItEnds) {
    std::string text;
    constexpr int kSentences = 30;
    for (int i = 0; i < kSentences; ++i) {
        // A name of letters for each number: "Ba", "Be", ... "BaBe", ...
        const char* const kSyllables[] = {"ba", "be", "bi", "bo", "da", "de", "di", "do"};
        std::string word;
        for (int n = i; word.empty() || n > 0; n /= 8) word += kSyllables[n % 8];
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        text += "Worker " + word + " handles " + word + " Making.\r\n";
    }
    prompts.expectOpenFile(writeFile(text));
    const Seen seen = whileRunning([&] { main->Item("mnuImportFromFile")->trigger(); });
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(prompts.messages.size(), 0u);
    EXPECT_GT(seen.firings, 0);
    // The first yield comes after the first sentence, long before the last.
    EXPECT_GT(seen.shapesWhenFirst, 0);
    EXPECT_LT(seen.shapesWhenFirst, 3 * kSentences);
    EXPECT_GT(seen.paints, 0);
    EXPECT_FALSE(seen.menuOpened);
    EXPECT_EQ(countRows("tblShape"), 2 * kSentences);
    EXPECT_EQ(countRows("tblConnector"), kSentences);
    EXPECT_EQ(static_cast<int>(page().ShapesInOrder().size()), 3 * kSentences);

    // Once it ended, the menus take clicks again.
    QMenuBar* bar = main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(bar->actions().at(0)).center());
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_NE(popup, nullptr);
    if (popup) popup->close();
}

// A file whose sentences are refused is still read whole, the refusals asked in boxes of
// their own that take the modeller's OK while the window refuses his clicks.
TEST_F(LongCommands, RefusalsDuringAnImportAreAnsweredWhileTheWindowRefusesInput) {
    prompts.expectOpenFile(writeFile("Part Abc Part Abc. Cook handles Boiling. Xyz Xyz.\r\n"));
    prompts.expectMessage("Not a valid OPM sentence.");
    prompts.expectMessage("Not a valid OPM sentence.");
    const Seen seen = whileRunning([&] { main->Item("mnuImportFromFile")->trigger(); });
    EXPECT_TRUE(prompts.finished());
    EXPECT_GT(seen.firings, 0);
    EXPECT_FALSE(seen.menuOpened);
    EXPECT_EQ(countRows("tblShape"), 2);
}

struct LongCase {
    const char* name;
    std::function<void()> rows;                 // stored before the program starts
    std::function<void(LongCommands&)> before;  // what the modeller did first
    const char* command;                        // the menu item
    bool drawsOnThePage = false;  // its long work begins with the first shape it draws
};

}  // namespace

namespace {

class EachLongCommand : public LongCommands, public ::testing::WithParamInterface<LongCase> {
public:
    void storeRows() override {
        if (GetParam().rows) GetParam().rows();
    }
    using LongCommands::clickOn;
    using LongCommands::shapeNamed;
    using LongCommands::type;
    MainWindow& program() { return *main; }
    PromptScript& script() { return prompts; }
};


const LongCase kLongCases[] = {
    {"ZoomOut", nullptr,
     [](LongCommands& t) {
         auto& c = static_cast<EachLongCommand&>(t);
         c.type("Cook handles Boiling.");
         c.clickOn(c.shapeNamed("Boiling"));
     },
     "mnuZoomOut"},
    {"Consolidate", nullptr,
     [](LongCommands& t) {
         auto& c = static_cast<EachLongCommand&>(t);
         c.type("Cook handles Rinsing and Drying.");
         c.clickOn(c.shapeNamed("Rinsing"));
         c.clickOn(c.shapeNamed("Drying"), true);
         c.script().expectInput("contain the selected shapes", "Washing");
         c.script().expectMessage("physical process", ui::Answer::No);
     },
     "mnuConsolidate"},
    {"PatternsOpen", insertPumpPattern,
     [](LongCommands&) {
         QTimer::singleShot(0, [] {
             PatternListWindow* list = PatternListWindow::Loaded();
             ASSERT_NE(list, nullptr);
             list->lstboxPatterns->setCurrentIndex(0);
             list->cmdOpen->click();
         });
     },
     "mnuOpenAlgorithm", true},
};

TEST_P(EachLongCommand, IsPaintedAndRefusesInputUntilItEnds) {
    GetParam().before(*this);
    const size_t shapesBefore = page().ShapesInOrder().size();
    std::function<bool()> begun;
    if (GetParam().drawsOnThePage)
        begun = [&] { return window() && page().ShapesInOrder().size() > shapesBefore; };
    const Seen seen = whileRunning([&] { main->Item(GetParam().command)->trigger(); }, begun);
    EXPECT_TRUE(prompts.finished());
    EXPECT_GT(seen.firings, 0);
    EXPECT_FALSE(seen.menuOpened);
}

INSTANTIATE_TEST_SUITE_P(Commands, EachLongCommand, ::testing::ValuesIn(kLongCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
