#pragma once
// A diagram window with the OPL window beside it, on a temporary database: sentences are typed
// into the box or imported as a file's text, and the rows they leave are read back.
#include "mainwindow/MainWindow_OPLCommands.h"
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/QtTestApp.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class SentenceWindow : public Editing {
protected:
    std::unique_ptr<OplWindow> form;

    void SetUp() override {
        EnsureQtApplication();
        Editing::SetUp();
        form = std::make_unique<OplWindow>(TheSession());
        form->resize(600, 400);
        form->show();
        OplText::GenerateOPL(TheSession());
        prompts.onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    void TearDown() override {
        form.reset();
        Editing::TearDown();
    }

    std::string text() { return form->TextBox().Text(); }

    // The modeller goes to the end of the box (Ctrl+End) and types there, after a blank
    // where the text ends in a letter or mark, without pressing Enter: real key presses on
    // the box, the caret placed only by them.
    void typeOnly(const std::string& sentence) {
        QTest::keyClick(form->txtOPL, Qt::Key_End, Qt::ControlModifier);
        const QString shown = form->txtOPL->toPlainText();
        const bool glued = !shown.isEmpty() && !shown.back().isSpace();
        if (glued) QTest::keyClick(form->txtOPL, Qt::Key_Space);
        // A character no key gives here (a control character, a letter beyond ASCII) comes
        // in as the modeller would bring it: pasted.
        QString run;
        for (const QChar c : QString::fromStdString(sentence)) {
            if ((c.isPrint() && c.unicode() < 0x80) || c == QLatin1Char('\t')) {
                run += c;
                continue;
            }
            QTest::keyClicks(form->txtOPL, run);
            run.clear();
            QApplication::clipboard()->setText(QString(c));
            QTest::keyClick(form->txtOPL, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClicks(form->txtOPL, run);
    }
    void enter() { QTest::keyClick(form->txtOPL, Qt::Key_Return); }
    // The modeller clicks into the box, types at its end and presses Enter.
    void type(const std::string& sentence) {
        clickIntoBox();
        typeOnly(sentence);
        enter();
    }
    // A left click into the box, below its text.
    void clickIntoBox() {
        QWidget* viewport = form->txtOPL->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          QPoint(viewport->width() / 2, viewport->height() - 2));
    }

    // The generated sentences, one per entry, without line breaks.
    std::vector<std::string> sentences() {
        std::vector<std::string> out;
        std::string current;
        for (char c : text()) {
            if (c == '\r' || c == '\n') {
                if (!current.empty()) out.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        if (!current.empty()) out.push_back(current);
        return out;
    }

    // Shapes of the open system as "name:type" (inside "parent/"), in row order.
    std::vector<std::string> shapes() {
        std::vector<std::string> out;
        const auto rows = queryRows(
            "SELECT s.Name, s.VisioName, IFNULL(p.Name, '') FROM tblShape s LEFT JOIN tblShape "
            "p ON p.ID = s.ParentID ORDER BY s.ID");
        if (rows.empty()) return out;
        for (size_t r = 0; r < rows[0].size(); ++r) {
            const std::string parent = rows[2][r].toString();
            out.push_back((parent.empty() ? "" : parent + "/") + rows[0][r].toString() + ":" +
                          rows[1][r].toString());
        }
        return out;
    }
};

}  // namespace testsupport
