#pragma once
// A document shown in one scheme window (offscreen), fresh settings and hooks, and the
// gestures a modeller makes with the mouse, in page units at zoom 100.
#include "editor/model/AppSettings.h"
#include "editor/model/Commands.h"
#include "editor/model/Link.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"
#include "editor/view/SchemeWindow.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"

#include <gtest/gtest.h>
#include <memory>

class ViewFixture : public ::testing::Test {
protected:
    ViewFixture() {
        testsupport::EnsureQtApplication();
        vyx::ResetApp();
        vyx::SchemeWindow::Hooks() = {};
        view = std::make_unique<vyx::SchemeWindow>(&doc);
        view->resize(900, 700);
        view->OnInitialUpdate();
    }

    vyx::VIEW_DATA& scheme() { return *view->Scheme(); }
    int count() { return static_cast<int>(scheme().symbols.size()); }
    vyx::Figure* at(int i) { return scheme().symbols.at(static_cast<std::size_t>(i)).get(); }
    std::int32_t& tool() { return vyx::App().currentTool; }

    void press(int x, int y, Qt::KeyboardModifiers k = Qt::NoModifier) { view->OnLButtonDown(k, QPoint(x, y)); }
    void move(int x, int y) { view->OnMouseMove(Qt::NoModifier, QPoint(x, y)); }
    void release(int x, int y) { view->OnLButtonUp(Qt::NoModifier, QPoint(x, y)); }
    void click(int x, int y, Qt::KeyboardModifiers k = Qt::NoModifier) {
        press(x, y, k);
        view->OnLButtonUp(k, QPoint(x, y));
    }
    void drag(int x1, int y1, int x2, int y2) {
        press(x1, y1);
        move((x1 + x2) / 2, (y1 + y2) / 2);
        move(x2, y2);
        release(x2, y2);
    }
    // A symbol made by its tool with a click (and its name through the prompt layer).
    vyx::Figure* make(std::int32_t t, int x, int y, const char* name = nullptr) {
        testsupport::PromptScript script;
        if (name) script.expectInput("", name);
        tool() = t;
        click(x, y);
        return count() ? at(count() - 1) : nullptr;
    }
    // The five relation triangles in a row from (620, 40), and a label below them.
    void makeTrianglesAndLabel() {
        int x = 620;
        for (std::int32_t t : {vyx::ID_TOOL_GENERALIZATION, vyx::ID_TOOL_AGGREGATION, vyx::ID_TOOL_FRACTALIZATION,
                               vyx::ID_TOOL_SELECTIVE_INHERITANCE, vyx::ID_TOOL_CHARACTERIZATION}) {
            make(t, x, 40);
            x += 70;
        }
        make(vyx::ID_TOOL_LABEL, 620, 140, "a free label");
    }
    vyx::CLink* lastLink() {
        for (int i = count(); i-- > 0;)
            if (at(i)->IsLink()) return static_cast<vyx::CLink*>(at(i));
        return nullptr;
    }

    vyx::VyxDocument doc;
    std::unique_ptr<vyx::SchemeWindow> view;
};
