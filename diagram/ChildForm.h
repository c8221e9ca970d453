#pragma once
// Forms that are child windows of the main window (the System List, the property dialogs):
// shown in the MDI area that hosts the diagram windows, not modal, closed with their child
// window. With no MDI area (headless use) a form stays an unshown widget of its own.
#include <QPointer>

class QMdiSubWindow;
class QWidget;

namespace childform {

// Shows the form in a child window of the main window, its top-left corner at the given
// place (twips) when one is given (negative: the area's own choice). Takes ownership.
void Show(QWidget* form, int leftTwips = -1, int topTwips = -1);
// Moves and, where it must, shrinks a child window so that it lies wholly inside the
// visible part of its MDI area.
void KeepInside(QMdiSubWindow* sub);
// Closes the child window holding the form (which deletes both later), or the form itself.
void Close(QWidget* form);

// Opens the one form of its kind, held in `open`, made by `create`: the one already open
// is unloaded first.
template <typename Form, typename Create>
Form* LoadSingle(QPointer<Form>& open, Create&& create) {
    if (open) open->Form_Unload();
    open = create();
    open->Form_Load();
    Show(open);
    return open;
}

}  // namespace childform
