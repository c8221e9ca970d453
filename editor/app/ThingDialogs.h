#pragma once
// The texts of a thing: the Sprout presentation dialog (160) with its " More..." button,
// the More Information dialog (169) for the text position and the comments. Texts are
// copied back only when not empty, so a field cannot be cleared through them.
#include "editor/app/DialogText.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vyx {

class CBaseFigure;
class Figure;
class VyxDocument;

struct ThingTexts {
    std::string name, attributes, parts, services, specializations;
};
// Each non-empty text replaces the record's; an empty one leaves it.
void ApplyThingTexts(CBaseFigure& thing, const ThingTexts& texts);

// Radio button (group order Top left, Center left, ...) of a text position, and back.
int RadioOfTextPosition(int textPosition);
int TextPositionOfRadio(int radio);

class SproutDlg : public QDialog {
    Q_OBJECT
public:
    // Filled from the record; the three scaling buttons show the sub-schemes it has.
    // Texts the modeller changed are given back in the document's encoding.
    SproutDlg(const CBaseFigure& thing, TextEncoding encoding = TextEncoding::Utf8, QWidget* parent = nullptr);
    ThingTexts Texts() const;
    // OK: refused, with a message, while a field holds a character the document cannot keep.
    void accept() override;

    QLineEdit* nameEdit;
    QPlainTextEdit *attributesEdit, *partsEdit, *servicesEdit, *specializationsEdit;
    QPushButton *blowUpButton, *unfoldingButton, *explosionButton, *moreButton;

private:
    TextEncoding encoding_;
    std::vector<StoredTextField> fields_;  // in the order of ThingTexts
};

class MoreInfoDlg : public QDialog {
    Q_OBJECT
public:
    MoreInfoDlg(int textPosition, const std::string& comments, TextEncoding encoding = TextEncoding::Utf8,
                 QWidget* parent = nullptr);
    int SelectedRadio() const;
    std::string Comments() const;
    void accept() override;  // as the Sprout dialog's

    std::array<QRadioButton*, 9> radios{};
    QPlainTextEdit* commentsEdit;
    QPushButton* fontButton;

private:
    TextEncoding encoding_;
    std::optional<StoredTextField> comments_;
};

// Double click on a thing: the Sprout dialog of its record.
void EditThingTexts(Figure& symbol, VyxDocument& doc);
// " More...": the More Information dialog for the application's edited symbol. Its
// changes stay whatever the Sprout dialog's outcome.
void EditMoreInfo();
// The Font buttons: the edited symbol takes the chosen font and colour at once.
void ChooseEditedSymbolFont();

}  // namespace vyx
