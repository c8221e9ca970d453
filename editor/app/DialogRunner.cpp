/*
 * Runs modal dialogs and the font chooser through replaceable hooks, with defaults when none is
 * set. The hooks live in function-local statics, so setting one affects every later call. The
 * remaining helpers turn a QFont into a LogFont and give dialogs their grey look and their
 * OK/Cancel wiring.
 */
#include "editor/app/DialogRunner.h"

#include "editor/app/FontDialog.h"

#include <QDialog>
#include <QPalette>

namespace vyx {

namespace {
DialogRunner& Runner() {
    static DialogRunner runner;
    return runner;
}
FontChooser& Chooser() {
    static FontChooser chooser;
    return chooser;
}
}  // namespace

void SetDialogRunner(DialogRunner runner) { Runner() = std::move(runner); }

int RunModal(QDialog& dialog) {
    // A set runner replaces exec() for every modal dialog, including the default font dialog.
    if (Runner()) return Runner()(dialog);
    return dialog.exec();
}

void SetFontChooser(FontChooser chooser) { Chooser() = std::move(chooser); }

bool ChooseFont(LogFont& font, Color& textColor) {
    if (Chooser()) return Chooser()(font, textColor);
    FontDlg dialog(font, textColor);
    if (RunModal(dialog) != QDialog::Accepted) return false;
    font = dialog.ChosenFont();
    textColor = dialog.ChosenColor();
    return true;
}

LogFont LogFontFromQFont(const QFont& font) {
    LogFont f;
    // A negative height is the character height in pixels, as the page measures it.
    const int px = font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(font.pointSizeF() * 96 / 72 + 0.5);
    f.height = -px;
    // Only two weights survive: bold or heavier maps to 700, and anything lighter to 400.
    f.weight = font.weight() >= QFont::Bold ? 700 : 400;
    f.italic = font.italic() ? 1 : 0;
    f.underline = font.underline() ? 1 : 0;
    f.strikeOut = font.strikeOut() ? 1 : 0;
    f.faceName = font.family().toStdString();
    return f;
}

void ApplyDialogLook(QDialog& dialog) {
    QPalette p = dialog.palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::WindowText, Qt::black);
    dialog.setPalette(p);
    dialog.setAutoFillBackground(true);
}

QDialogButtonBox* DialogButtons(QDialog& dialog, QDialogButtonBox::StandardButtons which) {
    // The box is parented to the dialog, which owns and deletes it; accepted and rejected close
    // the dialog with the matching result.
    auto* buttons = new QDialogButtonBox(which, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace vyx
