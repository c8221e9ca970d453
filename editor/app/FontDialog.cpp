/*
 * Builds a font dialog that embeds a standard font chooser as a plain widget above a colour combo
 * box and the shared dialog buttons. The constructor converts the incoming LogFont to a QFont to
 * preselect it. It fills the combo from the sixteen-colour table and adds a Custom entry when the
 * given colour is not among them, so the current colour is always selectable. ChosenFont and
 * ChosenColor read the live widgets, so they are called after the dialog has closed but while the
 * object still exists.
 */
#include "editor/app/FontDialog.h"

#include "editor/app/DialogRunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace vyx {

namespace {

// The sixteen colours a font dialog offers, as 0x00BBGGRR.
constexpr std::array<std::pair<const char*, Color>, 16> kTextColours{{
    {"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000}, {"Purple", 0x800080}, {"Teal", 0x808000}, {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF}, {"Lime", 0x00FF00}, {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000}, {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
}};

QIcon Swatch(Color c) {
    QPixmap pixmap(16, 12);
    // Color keeps red in its low byte, so Olive 0x008080 splits into red 0x80, green 0x80 and blue
    // 0.
    pixmap.fill(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    return QIcon(pixmap);
}

QFont ToDialogFont(const LogFont& lf) {
    // An empty face name falls back to a fixed family, so the chooser always has some font to
    // preselect.
    QFont font(lf.faceName.empty() ? QStringLiteral("Arial") : QString::fromStdString(lf.faceName));
    // Height is taken by magnitude, so -12 and 12 both give 12 pixels; zero keeps QFont's default
    // size. Weight 700 turns bold on, while 400 leaves it off.
    if (lf.height != 0) font.setPixelSize(lf.height < 0 ? -lf.height : lf.height);
    font.setBold(lf.weight >= 600);
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    return font;
}

}  // namespace

FontDlg::FontDlg(const LogFont& font, Color textColor, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Font");
    ApplyDialogLook(*this);
    fontChooser = new QFontDialog(ToDialogFont(font), this);
    // The Qt::Widget flag makes the chooser draw inside this dialog rather than as its own window.
    // NoButtons hides its own OK and Cancel, so only this dialog's buttons close it.
    fontChooser->setWindowFlags(Qt::Widget);
    fontChooser->setOptions(QFontDialog::NoButtons);
    colorBox = new QComboBox(this);
    for (const auto& [name, value] : kTextColours) colorBox->addItem(Swatch(value), name, QVariant::fromValue(value));
    // findData compares the stored Color values and gives -1 when none matches.
    int current = colorBox->findData(QVariant::fromValue(textColor));
    if (current < 0) {  // a colour of its own stays on offer
        colorBox->addItem(Swatch(textColor), "Custom", QVariant::fromValue(textColor));
        // The Custom entry is appended last, so its index is count() - 1.
        current = colorBox->count() - 1;
    }
    colorBox->setCurrentIndex(current);
    auto* buttons = DialogButtons(*this);
    auto* colorRow = new QFormLayout;
    colorRow->addRow("&Color:", colorBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontChooser);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

// Converts the chooser's current font back into a LogFont.
LogFont FontDlg::ChosenFont() const { return LogFontFromQFont(fontChooser->currentFont()); }

// Each entry's data was stored as a Color in the constructor, so value<Color>() gives it back.
Color FontDlg::ChosenColor() const { return colorBox->currentData().value<Color>(); }

}  // namespace vyx
