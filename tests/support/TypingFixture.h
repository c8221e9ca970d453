#pragma once
// The running main window with sentences typed into its OPL box by real key presses: the
// modeller clicks at the end of the text, types a space and the sentence, and presses Enter.
#include "diagram/DiagramWindow.h"
#include "diagram/PageLookup.h"
#include "oplparse/OplWindow.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PromptScript.h"

#include "platform/drawing/qt/PageView.h"

#include <QAction>
#include <QFile>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QTextCursor>
#include <QTextEdit>

#include <string>
#include <vector>

namespace testsupport {

// A model as a new modeller writes it down: typed sentence by sentence, or imported as a file.
struct WrittenModel {
    const char* name;
    std::vector<const char*> sentences;
    bool imported;
};

class TypingTest : public MainWindowTest {
protected:
    PromptScript prompts;

    // Rows a case stores before the program opens its system.
    virtual void storeRows() {}

    void SetUp() override {
        MainWindowTest::SetUp();
        storeRows();
        start();
        main->show();
        main->activateWindow();
        prompts.onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
    }

    QTextEdit* box() { return main->OPLWindow()->txtOPL; }

    // A click just past the end of the box's text, where the caret then stands.
    void clickAtEnd() {
        QTextCursor end = box()->textCursor();
        end.movePosition(QTextCursor::End);
        const QRect at = box()->cursorRect(end);
        QTest::mouseClick(box()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(at.right() + 1, at.center().y()));
    }

    void type(const std::string& sentence) {
        box()->setFocus(Qt::MouseFocusReason);
        clickAtEnd();
        const bool empty = box()->toPlainText().trimmed().isEmpty();
        QTest::keyClicks(box(), QString::fromStdString((empty ? "" : " ") + sentence));
        QTest::keyClick(box(), Qt::Key_Return);
    }

    // The sentences written to a text file, one a line, and imported through System > Import
    // as the modeller does.
    void importFile(const std::vector<const char*>& lines, const std::string& fileName = "model.txt") {
        const std::string path = db.folder() + "/" + fileName;
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const char* line : lines) file.write((std::string(line) + "\r\n").c_str());
        file.close();
        prompts.expectOpenFile(path);
        main->Item("mnuImportFromFile")->trigger();
    }

    void writeDown(const WrittenModel& model, const std::string& fileName = "model.txt") {
        if (model.imported) importFile(model.sentences, fileName);
        else for (const char* s : model.sentences) type(s);
    }

    // The current diagram's window (the first one before any other was opened).
    DiagramWindow* window() {
        const size_t current = TheSession().currentDiagram > 0 ? static_cast<size_t>(TheSession().currentDiagram) : 0;
        return current < TheSession().windows.size() ? TheSession().windows[current] : nullptr;
    }
    drawing::Page& page() { return window()->myPage(); }

    // The generated sentences, one per entry.
    std::vector<std::string> sentences() {
        std::vector<std::string> out;
        for (const QString& line : box()->toPlainText().split('\n', Qt::SkipEmptyParts))
            if (!line.trimmed().isEmpty()) out.push_back(line.trimmed().toStdString());
        return out;
    }
    bool saysSentence(const std::string& s) {
        for (const std::string& line : sentences())
            if (line == s) return true;
        return false;
    }
    std::string allText() { return box()->toPlainText().toStdString(); }

    drawing::qt::PageView* view() {
        auto* v = window()->SubWindow()->findChild<drawing::qt::PageView*>();
        if (v && v->width() < 900) v->resize(900, 700);
        return v;
    }
    QPoint onView(double x, double y) { return view()->pageToView(x, y).toPoint(); }
    QPoint centreOf(const drawing::Shape& s) {
        return onView(s.Cells("PinX").ResultIU(), s.Cells("PinY").ResultIU());
    }
    drawing::Shape shapeNamed(const std::string& name) {
        return pagelookup::ShapeByName(page(), name, "");
    }
    // A click on the shape, with Ctrl to add it to the selection.
    void clickOn(const drawing::Shape& s, bool add = false) {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton,
                          add ? Qt::ControlModifier : Qt::NoModifier, centreOf(s));
    }
    // A press, a move in steps and a release, as a hand drags.
    void dragOnPage(QPoint from, QPoint to) {
        QWidget* vp = view()->viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, vp->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
    }
    // The thing set with its centre at the page point (x, y), as the modeller drags it there.
    void dragTo(const drawing::Shape& s, double x, double y) {
        clickOn(s);
        dragOnPage(centreOf(s), onView(x, y));
    }
    void dragTo(const std::string& name, double x, double y) { dragTo(shapeNamed(name), x, y); }
    void clickTool(OPMType type) {
        QWidget* button = main->Toolbar1()->widgetForAction(main->ToolButton(type));
        ASSERT_NE(button, nullptr) << OpmTypes::TypeName(type);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A new thing drawn from the toolbar into the selected container, the embedding agreed to.
    void drawInto(const std::string& container, OPMType tool, const std::string& name) {
        clickOn(shapeNamed(container));
        prompts.expectMessage("embed this shape inside " + container, ui::Answer::Yes);
        prompts.expectInput("", name);
        clickTool(tool);
    }
};

}  // namespace testsupport
