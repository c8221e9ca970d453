/*
 * Keeps the OPL window's docked place in twips and its text box's enabled flag in one
 * function-local State, and pushes them onto whichever widgets are attached. Each setter writes
 * its field and then calls apply, which sets the window's geometry in pixels and enables or
 * disables txtOPL; with no widgets attached, only the numbers change. Reset goes back to the start
 * values but keeps the attached widgets.
 */
#include "diagram/OplWindowPlace.h"

#include "platform/ui/Twips.h"
#include "oplgen/OplText.h"
#include "store/Globals.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace oplwindow {

namespace {

struct State {
    int left = 0;
    int top = 0;
    int width = 2205;   // the OPL window's design size, until the first docking
    int height = 6000;
    int textWidth = 2105;
    int textHeight = 5600;
    bool textEnabled = true;
    // QPointer fields read as null once their widget is destroyed, so apply skips a closed window
    // rather than touching it.
    QPointer<QWidget> window;
    QPointer<QWidget> txtOPL;
    QPointer<QWidget> text1;
};

State& state() {
    static State s;
    return s;
}

const StateReset kReset{[] { Reset(); }};

void apply() {
    State& s = state();
    if (s.window) {
        // std::max keeps each size at least one pixel, even when a small twips value converts to
        // zero.
        s.window->setGeometry(twips::ToPixelsX(s.left), twips::ToPixelsY(s.top),
                              std::max(1, twips::ToPixelsX(s.width)),
                              std::max(1, twips::ToPixelsY(s.height)));
    }
    // The box fills the form's client area through the form's own layout: the margins of
    // 100 and 400 twips kept above are the window's frame and caption.
    if (s.txtOPL) s.txtOPL->setEnabled(s.textEnabled);
}

}  // namespace

void Attach(QWidget* window, QWidget* txtOPL, QWidget* text1) {
    State& s = state();
    s.window = window;
    s.txtOPL = txtOPL;
    s.text1 = text1;
    apply();
}

// With nulls attached, apply touches no widget and the kept geometry stays as it was.
void Detach() { Attach(nullptr, nullptr, nullptr); }

int Left() { return state().left; }
int Top() { return state().top; }
int Width() { return state().width; }
int Height() { return state().height; }
int TextBoxWidth() { return state().textWidth; }
int TextBoxHeight() { return state().textHeight; }

void SetHeight(int twips) {
    state().height = twips;
    apply();
}

void SetTextBoxHeight(int twips) {
    state().textHeight = twips;
    apply();
}

void SetPlace(int left, int top, int width, int height, int textBoxWidth, int textBoxHeight) {
    State& s = state();
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    s.textWidth = textBoxWidth;
    s.textHeight = textBoxHeight;
    apply();
}

void ClearText() {
    // Goes through the box OplText has attached, not the txtOPL kept here; with none attached,
    // nothing happens.
    if (OPLTextBox* box = OplText::AttachedTextBox()) box->SetText("");
}

void SetTextBoxEnabled(bool enabled) {
    state().textEnabled = enabled;
    apply();
}

bool TextBoxEnabled() { return state().textEnabled; }

void Reset() {
    // The widget pointers are copied first because assigning State{} nulls them. No apply follows,
    // so the attached widgets keep their old geometry until the next setter runs.
    const QPointer<QWidget> window = state().window, txt = state().txtOPL, text1 = state().text1;
    state() = State{};
    state().window = window;
    state().txtOPL = txt;
    state().text1 = text1;
}

}  // namespace oplwindow
