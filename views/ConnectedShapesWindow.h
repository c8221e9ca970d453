#pragma once
// The connected-shapes window: for one thing of the open system, drawn on a page of its own,
// the thing at the top and one row per fundamental structural relation it is the whole,
// exhibitor, general thing or class of, with the relation's triangle and its far ends over
// every diagram of the system. A read-only picture: nothing is stored and the page's events
// are not handled. A window of its own (not a child of the main window), one instance,
// created on first use and gone when the modeller closes it.
#include "platform/drawing/Drawing.h"
#include "store/SystemSession.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QWidget;

class ConnectedShapesWindow {
public:
    // The one instance, created on first use for the open system.
    static ConnectedShapesWindow& Instance(const SystemSession& session);
    // The instance while it exists; null otherwise.
    static ConnectedShapesWindow* Existing();
    // Closes the window and drops the instance (program end, tests).
    static void Destroy();

    ~ConnectedShapesWindow();
    ConnectedShapesWindow(const ConnectedShapesWindow&) = delete;
    ConnectedShapesWindow& operator=(const ConnectedShapesWindow&) = delete;

    // Shows the window and draws the picture of the thing named strName, whose type label
    // (also its master's name) is strType. The page is cleared first.
    void LoadQuery(const std::string& strName, const std::string& strType);
    // Gathers and draws (called by LoadQuery).
    void OpenDiagram(const std::string& strName, const std::string& strType);
    void DisSelectAll();
    // The page is 13 by 10.5 inches again at every resize.
    void Form_Resize();
    // Releases the page and closes both drawings; the next request creates the window afresh.
    void Form_Unload();

    static constexpr const char* kCaption = "OPD";

    drawing::Document& ThisDocument() { return *thisDocument_; }
    drawing::Document& MasterDocument() { return *masterDocument_; }
    drawing::Page& myPage() { return thisDocument_->ActivePage(); }
    // The Qt window while it is shown; null headless.
    QWidget* Window() const { return window_; }

    // The four relation kinds in drawing order, with the far ends ("name,type label") found
    // by the last request; a kind without relation symbols holds none.
    static constexpr const char* kKinds[4] = {"Aggregation", "Exhibition", "Specialization",
                                              "Instantiation"};
    const std::vector<std::string>& Results(int kind) const { return results_[kind]; }

private:
    explicit ConnectedShapesWindow(const SystemSession& session);
    void showWindow();

    const SystemSession& session_;
    std::unique_ptr<drawing::Document> thisDocument_;
    std::unique_ptr<drawing::Document> masterDocument_;
    std::vector<std::string> results_[4];
    QPointer<QWidget> window_;
};
