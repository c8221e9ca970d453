#pragma once
// The modal forms of the editor run through one hook, so that tests fill their fields
// and answer them without a person; the font dialog likewise.
#include "editor/model/Geometry.h"
#include "editor/model/LogFont.h"

#include <QDialogButtonBox>
#include <QFont>

#include <functional>

class QDialog;

namespace vyx {

// Runs a dialog modally and answers QDialog::Accepted or Rejected. Default: exec().
using DialogRunner = std::function<int(QDialog& dialog)>;
void SetDialogRunner(DialogRunner runner);  // an empty runner restores the default
int RunModal(QDialog& dialog);

// The font dialog (FontDialog.h) opened on the given font and text colour, which it
// replaces with the chosen ones; false on Cancel.
using FontChooser = std::function<bool(LogFont& font, Color& textColor)>;
void SetFontChooser(FontChooser chooser);  // an empty chooser restores the default
bool ChooseFont(LogFont& font, Color& textColor);

LogFont LogFontFromQFont(const QFont& font);

// The grey background and black text every dialog of the program has.
void ApplyDialogLook(QDialog& dialog);
// A row of the given buttons, owned by the dialog, whose OK accepts and whose Cancel
// rejects it.
QDialogButtonBox* DialogButtons(QDialog& dialog, QDialogButtonBox::StandardButtons which =
                                                     QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

}  // namespace vyx
