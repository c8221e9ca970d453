/*
 * Each test gets a fresh document, plus a second document that holds the diagram masters, and the
 * hooked callbacks turn the events the tests check into lines such as "CellChanged Object PinX".
 * Shapes are dropped from those masters by master name. The view is built lazily on the first call
 * to View, so a test can arrange its page before anything paints. The mouse helpers map page
 * inches to viewport pixels through the view and deliver the events synchronously, so a test can
 * read log right after each gesture.
 */
#pragma once
// A diagram-like page shown in a PageView (the QApplication comes from QtAppEnvironment.cpp), with every page and document event logged as a
// line of text, and mouse events sent to the view as the window system would.
#include "platform/drawing/Drawing.h"
#include "platform/drawing/qt/PageView.h"
#include "store/OpmMasters.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace viewtest {

class ViewFixture : public ::testing::Test {
protected:
    ViewFixture() {
        doc = std::make_unique<drawing::Document>();
        masters = std::make_unique<drawing::Document>(OpmMasters::ForDiagram());
        page = &doc->ActivePage();
        doc->Events.ShapeAdded = [this](const drawing::Shape& s) { log.push_back("ShapeAdded " + s.Name()); };
        doc->Events.BeforeShapeTextEdit = [this](const drawing::Shape& s) { log.push_back("BeforeShapeTextEdit " + s.Name()); };
        // Each changed cell gives its own line with the shape name and then the cell name, so
        // moving Object logs PinX and PinY as two lines in the order the page raises them.
        page->Events.CellChanged = [this](const drawing::Cell& c) {
            log.push_back("CellChanged " + c.Shape().Name() + " " + c.Name());
        };
        page->Events.ConnectionsAdded = [this](const drawing::Connects& c) {
            log.push_back("ConnectionsAdded " + c.FromSheet().Name() + " " + c.ToSheet().Name());
        };
        page->Events.ConnectionsDeleted = [this](const drawing::Connects& c) {
            log.push_back("ConnectionsDeleted " + c.FromSheet().Name() + " " + c.ToSheet().Name());
        };
        page->Events.BeforeShapeDelete = [this](const drawing::Shape& s) { log.push_back("BeforeShapeDelete " + s.Name()); };
        // The handler logs the size of the selection and then returns cancelDeletion. True vetoes
        // the delete and false lets it go on, so a test can flip the flag between keystrokes.
        page->Events.QueryCancelSelectionDelete = [this](const drawing::Selection& sel) {
            log.push_back("QueryCancelSelectionDelete " + std::to_string(sel.Count()));
            return cancelDeletion;
        };
    }

    // The master is looked up by name in the masters document and dropped at page coordinates x,
    // y. Tests then glue the returned shape and read its cells.
    drawing::Shape Drop(const char* master, double x, double y) {
        return page->Drop(masters->Masters(master), x, y);
    }

    // The view at 50 pixels per inch, shown and holding nothing yet.
    drawing::qt::PageView& View() {
        // The view is created only once, on first use, which lets a test add many shapes and then
        // observe the view's first paint.
        if (!view) {
            view = std::make_unique<drawing::qt::PageView>(*page);
            view->resize(900, 700);
            // At zoom 50 one page inch is 50 pixels, so a 0.2 inch drag step is 10 pixels.
            view->setZoom(50);
            view->show();
        }
        return *view;
    }

    void Send(QEvent::Type type, double x, double y, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* vp = View().viewport();
        const QPointF pos = View().pageToView(x, y);
        // A move reports no button of its own, while press, release and double click report the
        // left button. The buttons argument carries the held set, which is NoButton on release.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, pos, vp->mapToGlobal(pos), button, buttons, mods);
        // The event is sent synchronously, so the view has finished handling it when Send returns.
        QApplication::sendEvent(vp, &e);
    }
    // Press at the first point, move through the page in a few steps, release at the last.
    void DragTo(double x0, double y0, double x1, double y1, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Send(QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, mods);
        // The moves advance in equal quarter steps. For example, (3, 5.2) to (4, 6.2) passes
        // through (3.25, 5.45), (3.5, 5.7), (3.75, 5.95) and (4, 6.2).
        for (int i = 1; i <= 4; ++i)
            Send(QEvent::MouseMove, x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4, Qt::LeftButton, mods);
        Send(QEvent::MouseButtonRelease, x1, y1, Qt::NoButton, mods);
    }
    void Click(double x, double y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Send(QEvent::MouseButtonPress, x, y, Qt::LeftButton, mods);
        Send(QEvent::MouseButtonRelease, x, y, Qt::NoButton, mods);
    }

    std::vector<std::string> SelectionNames() const {
        std::vector<std::string> names;
        // Names keep the selection's own order, which tests assert. For example, clicking B and
        // then Ctrl-clicking A gives Process, then Object.
        const drawing::Selection selection = page->GetSelection();
        for (const drawing::Shape& s : selection.Items()) names.push_back(s.Name());
        return names;
    }

    std::unique_ptr<drawing::Document> doc, masters;
    drawing::Page* page = nullptr;
    std::unique_ptr<drawing::qt::PageView> view;
    std::vector<std::string> log;
    bool cancelDeletion = false;

    // The view is reset before any member is destroyed, so it is gone before the documents and the
    // page it was built on.
    ~ViewFixture() override { view.reset(); }
};

}  // namespace viewtest
