#pragma once
// What the diagram layers tell the main window, which lists the diagrams in its Window menu
// and arranges their windows. The main window registers itself when it is made; with none
// registered (a lower layer on its own) nobody is told.
#include <optional>
#include <string>

class MainWindowEvents {
public:
    virtual ~MainWindowEvents() = default;

    // The one registered, or null.
    static MainWindowEvents* Registered();
    // Registers `events` (null: none); the one registered before is forgotten.
    static void Register(MainWindowEvents* events);
    // True when the registered main window has a strip of tiled diagram windows.
    static bool StripTiled();

    // Diagram `diagramIndex` became current: its Window-menu item, made when missing, reads
    // `caption`, shown and checked.
    virtual void DiagramShown(int diagramIndex, const std::string& caption) = 0;
    // The first diagram of a system that has no stored shapes is shown: its item, made when
    // missing, is enabled and checked.
    virtual void FirstDiagramShown(int diagramIndex) = 0;
    // Diagram `diagramIndex` is no longer the current one: its item, if it has one, is unchecked.
    virtual void DiagramLeft(int diagramIndex) = 0;
    // Diagram `diagramIndex` has a new title: its item, if it has one, reads `caption`.
    virtual void DiagramRetitled(int diagramIndex, const std::string& caption) = 0;
    // The text of diagram `diagramIndex`'s item; nothing when it has none.
    virtual std::optional<std::string> DiagramItemCaption(int diagramIndex) const = 0;
    // The modeller chose diagram `diagramIndex` outside the Window menu: it is shown as if
    // chosen there.
    virtual void DiagramChosen(int diagramIndex) = 0;
    // The loaded diagrams changed: the strip of tiled windows is listed afresh (listMode as
    // SystemDiagrams::BuildOpenDiagramList takes it) and laid out.
    virtual void ArrangeDiagramWindows(int listMode) = 0;
    // True once a strip of tiled diagram windows exists.
    virtual bool DiagramWindowsTiled() const = 0;
    // A command was rolled back: the open pages and the Window menu are drawn again from the
    // rows.
    virtual void RowsRolledBack() = 0;
    // Diagrams went with the thing they refined: once the deletion is over, the Window menu
    // and the windows are drawn again from the rows.
    virtual void DiagramsDeleted() = 0;
};
