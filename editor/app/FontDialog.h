#pragma once
// The font dialog of the Font commands: a font and, as the system's font dialog offers
// it, the text colour from the sixteen standard colours.
#include "editor/model/Geometry.h"
#include "editor/model/LogFont.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

namespace vyx {

class FontDlg : public QDialog {
    Q_OBJECT
public:
    FontDlg(const LogFont& font, Color textColor, QWidget* parent = nullptr);

    LogFont ChosenFont() const;
    Color ChosenColor() const;

    QFontDialog* fontChooser = nullptr;
    QComboBox* colorBox = nullptr;  // "Color:", one entry per colour, its value as data
};

}  // namespace vyx
