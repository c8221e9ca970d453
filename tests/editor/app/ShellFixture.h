#pragma once
// The main frame started offscreen as the program starts it, with a scripted prompt
// layer, and the helpers the shell tests share.
#include "editor/app/DialogRunner.h"
#include "editor/app/EditorMainWindow.h"
#include "editor/app/Profile.h"
#include "editor/app/Startup.h"
#include "editor/app/VyxApplication.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Link.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/SchemeWindow.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vyx {

class Shell : public ::testing::Test {
protected:
    Shell() {
        testsupport::EnsureQtApplication();
        ResetApp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }
    ~Shell() override {
        SetDialogRunner(nullptr);
        frame.reset();
    }

    void Start(const QStringList& args = {}) {
        frame = InitInstance(app, profile, dir.filePath("Vyx.ini"), args);
        ASSERT_TRUE(frame);
        frame->exitProcess = [this](int code) { exitCode = code; };
    }
    static void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SchemeWindow* view() const { return frame->ActiveView(); }
    VyxDocument* doc() const { return view()->GetDocument(); }
    FigureParams params(FigureType t) { return DefaultParams(App(), t); }
    template <class T>
    T* add(std::unique_ptr<T> f) {
        return static_cast<T*>(doc()->AddFigure(view(), std::move(f)));
    }
    CLink* link(Figure* s, Figure* e, FigureType t) {
        auto l = std::make_unique<CLink>(s->ConnectionPoint(0), e->ConnectionPoint(0), 0, 0, 12, 12, Direct,
                                         params(t), doc());
        l->AttachEnds(s, e);
        return add(std::move(l));
    }
    int windowCount() const { return static_cast<int>(frame->Frames().size()); }
    // Saves the active document, closes it and opens the file again through File > Open.
    void saveCloseAndOpen(const QString& path, std::size_t symbols) {
        frame->Action(ID_FILE_SAVE)->trigger();
        frame->Action(ID_FILE_CLOSE)->trigger();
        Settle();
        script.expectOpenFile(path.toStdString());
        frame->Action(ID_FILE_OPEN)->trigger();
        ASSERT_EQ(frame->DocumentCount(), 1);
        EXPECT_EQ(view()->Scheme()->symbols.size(), symbols);
        EXPECT_TRUE(script.finished());
    }

    // The mouse on the active scheme window, at page points, as real events on its viewport.
    void mouse(QEvent::Type type, Point at, Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QWidget* target = view()->viewport();
        const QPointF local = view()->LogicalToDevice(at);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, target->mapToGlobal(local), button, held, keys);
        QCoreApplication::sendEvent(target, &event);
    }
    void clickAt(Point at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, keys);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, keys);
    }
    void dragFromTo(Point from, Point to) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, Point{(from.x + to.x) / 2, (from.y + to.y) / 2}, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // A symbol made with its tool by a click, its name typed into the naming dialog.
    Figure* makeWithTool(std::int32_t tool, Point at, const QString& name) {
        frame->Action(tool)->trigger();
        SetDialogRunner([&name](QDialog& d) {
            TypeText(d.findChild<QLineEdit*>(), name);
            return PressOk(d);
        });
        clickAt(at);
        SetDialogRunner(nullptr);
        const auto& symbols = view()->Scheme()->symbols;
        return symbols.empty() ? nullptr : symbols.back().get();
    }
    // Key presses giving the text, letters beyond ASCII as a keyboard layout sends them and
    // a line break as Return.
    static void TypeText(QWidget* field, const QString& text) {
        for (const QChar c : text) {
            if (c == '\n') {
                QTest::keyClick(field, Qt::Key_Return);
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
            QCoreApplication::sendEvent(field, &release);
        }
    }
    // A key pressed on the active scheme window (on the main window when none is open) as
    // the modeller presses it, the main window active, so that its shortcuts answer.
    void pressKey(int key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        frame->show();
        QApplication::setActiveWindow(frame.get());
        QWidget* target = view() ? static_cast<QWidget*>(view()) : frame.get();
        target->setFocus();
        QTest::keyClick(target, static_cast<Qt::Key>(key), keys);
    }
    // The dialog's OK button clicked; answers how the dialog ended.
    static int PressOk(QDialog& d) {
        auto* buttons = d.findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return d.result();
    }

    QTemporaryDir dir;
    VyxApplication app;
    Profile profile;
    std::unique_ptr<EditorMainWindow> frame;
    int exitCode = -1;
    testsupport::PromptScript script;
};

}  // namespace vyx
