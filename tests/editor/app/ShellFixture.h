#pragma once
// The main frame started offscreen as the program starts it, with a scripted prompt
// layer, and the helpers the shell tests share.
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

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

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
    ~Shell() override { frame.reset(); }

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
    CLink* link(CFigure* s, CFigure* e, FigureType t) {
        auto l = std::make_unique<CLink>(s->ConnectionPoint(0), e->ConnectionPoint(0), 0, 0, 12, 12, Direct,
                                         params(t), doc());
        l->AttachEnds(s, e);
        return add(std::move(l));
    }
    int windowCount() const { return static_cast<int>(frame->Frames().size()); }

    QTemporaryDir dir;
    VyxApplication app;
    Profile profile;
    std::unique_ptr<EditorMainWindow> frame;
    int exitCode = -1;
    testsupport::PromptScript script;
};

}  // namespace vyx
