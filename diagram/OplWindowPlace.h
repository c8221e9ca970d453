#pragma once
// The OPL window as the main window and the diagram windows see it: its place beside the
// diagrams (docked at the left edge, in twips), its text box, and its focus box Text1.
// The OPL window's form attaches its Qt widgets here when it is created; until then the
// geometry is kept on its own, so the layout works without any window. The docking itself
// is the main window's (mainwindow/OPLWindowAccess.h).
class QWidget;

namespace oplwindow {

// The OPL window's child window in the main window's MDI area, its rich-text box txtOPL and
// its plain focus box Text1 (any may be null). The geometry kept so far is applied.
void Attach(QWidget* window, QWidget* txtOPL, QWidget* text1);
void Detach();

int Left();
int Top();
int Width();
int Height();
void SetHeight(int twips);
int TextBoxWidth();
int TextBoxHeight();
void SetTextBoxHeight(int twips);
// The window's place and its text box's size, all at once.
void SetPlace(int left, int top, int width, int height, int textBoxWidth, int textBoxHeight);

// Empties the text box (not the OPL text state).
void ClearText();
void SetTextBoxEnabled(bool enabled);
bool TextBoxEnabled();

// Back to the start values (tests).
void Reset();

}  // namespace oplwindow
