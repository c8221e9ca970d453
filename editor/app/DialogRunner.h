#pragma once
// The modal forms of the editor run through one hook, so that tests fill their fields
// and answer them without a person; the font dialog likewise.
#include "editor/model/Geometry.h"
#include "editor/model/LogFont.h"

#include <QFont>

#include <functional>

class QDialog;

namespace vyx {

// Runs a dialog modally and answers QDialog::Accepted or Rejected. Default: exec().
using DialogRunner = std::function<int(QDialog& dialog)>;
void SetDialogRunner(DialogRunner runner);  // an empty runner restores the default
int RunModal(QDialog& dialog);

// A standard font dialog opened without an initial font; false on Cancel. The chosen
// text colour is black, the colour a font dialog proposes when it starts with none.
using FontChooser = std::function<bool(LogFont& font, Color& textColor)>;
void SetFontChooser(FontChooser chooser);  // an empty chooser restores the default
bool ChooseFont(LogFont& font, Color& textColor);

LogFont LogFontFromQFont(const QFont& font);

// The grey background and black text every dialog of the program has.
void ApplyDialogLook(QDialog& dialog);

}  // namespace vyx
