/*
 * Provides the thing dialogs. SproutDlg edits a thing record's five texts and marks which scaling
 * schemes exist. MoreInfoDlg edits a symbol's text position and its thing's comments, and
 * ChooseEditedSymbolFont sets the symbol's font and colour. The More... and Font buttons call
 * EditMoreInfo and ChooseEditedSymbolFont, which work on App().editedSymbol and App().editedDoc
 * and do nothing when those are unset. Texts pass through StoredTextField in the document's
 * encoding, and OK is refused while TextCanBeKept says no.
 */
#include "editor/app/ThingDialogs.h"

#include "editor/app/DialogRunner.h"
#include "editor/model/AppSettings.h"
#include "editor/model/BaseFigure.h"
#include "editor/model/Figure.h"
#include "editor/model/SchemeView.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/StoredText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vyx {

namespace {
// Radio r sits in row r % 3 and column r / 3, and the value stored is row * 3 + column. So radio 1
// (Center left) gives 3, and radio 3 (Top middle) gives 1.
constexpr std::array<int, 9> kPositionOfRadio{0, 3, 6, 1, 4, 7, 2, 5, 8};
constexpr std::array<const char*, 9> kRadioTexts{"Top left",     "Center left",   "Bottom left",
                                                 "Top middle",   "Center middle", "Bottom middle",
                                                 "Top right",    "Center right",  "Bottom right"};

// An empty text never clears a field, so these dialogs cannot empty a thing's text.
void CopyIfNotEmpty(std::string& field, const std::string& text) {
    if (!text.empty()) field = text;
}

QPlainTextEdit* TextBox(QWidget* parent) {
    auto* e = new QPlainTextEdit(parent);
    e->setFixedHeight(48);
    e->setTabChangesFocus(true);  // Tab goes to the next field, as in every other field
    return e;
}

void Repaint() {
    if (SchemeView* v = App().currentView) v->Redraw();
}
}  // namespace

void ApplyThingTexts(CBaseFigure& thing, const ThingTexts& t) {
    CopyIfNotEmpty(thing.name, t.name);
    CopyIfNotEmpty(thing.attributes, t.attributes);
    CopyIfNotEmpty(thing.parts, t.parts);
    CopyIfNotEmpty(thing.services, t.services);
    CopyIfNotEmpty(thing.specializations, t.specializations);
}

// The table is a permutation, so this inverts it. A position outside it selects radio 4, Center
// middle.
int RadioOfTextPosition(int p) {
    for (int r = 0; r < 9; ++r) {
        if (kPositionOfRadio[static_cast<std::size_t>(r)] == p) return r;
    }
    return 4;
}

// A radio index out of range gives position 4.
int TextPositionOfRadio(int r) { return r >= 0 && r < 9 ? kPositionOfRadio[static_cast<std::size_t>(r)] : 4; }

SproutDlg::SproutDlg(const CBaseFigure& thing, TextEncoding encoding, QWidget* parent)
    : QDialog(parent), encoding_(encoding) {
    setWindowTitle("Sprout presentation");
    ApplyDialogLook(*this);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    nameEdit = new QLineEdit(this);
    attributesEdit = TextBox(this);
    partsEdit = TextBox(this);
    servicesEdit = TextBox(this);
    specializationsEdit = TextBox(this);
    // The order matters: Texts reads the fields by index 0 to 4 in exactly this order.
    fields_.emplace_back(nameEdit, thing.name, encoding_);
    fields_.emplace_back(attributesEdit, thing.attributes, encoding_);
    fields_.emplace_back(partsEdit, thing.parts, encoding_);
    fields_.emplace_back(servicesEdit, thing.services, encoding_);
    fields_.emplace_back(specializationsEdit, thing.specializations, encoding_);
    form->addRow("Thing name :", nameEdit);
    form->addRow("Attributes :", attributesEdit);
    form->addRow("Parts :", partsEdit);
    form->addRow("Services :", servicesEdit);
    form->addRow("Specializations :", specializationsEdit);
    layout->addLayout(form);

    auto* scaling = new QGroupBox("Scaling", this);
    auto* row = new QHBoxLayout(scaling);
    auto makeMark = [&](const char* text, bool pressed) {
        auto* b = new QPushButton(text, scaling);
        b->setCheckable(true);
        b->setChecked(pressed);
        // The buttons only show which schemes exist; they are disabled, so they cannot be toggled.
        b->setEnabled(false);
        row->addWidget(b);
        return b;
    };
    blowUpButton = makeMark("Blow up", thing.blowUpSchemeId != 0);
    unfoldingButton = makeMark("Unfolding", thing.unfoldSchemeId != 0);
    explosionButton = makeMark("Explosion", thing.explosionSchemeId != 0);
    layout->addWidget(scaling);

    auto* buttons = DialogButtons(*this);
    moreButton = buttons->addButton(" More...", QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    // More... edits App().editedSymbol, not the thing passed to this dialog.
    connect(moreButton, &QPushButton::clicked, this, [] { EditMoreInfo(); });
}

ThingTexts SproutDlg::Texts() const {
    return {fields_[0].Result(), fields_[1].Result(), fields_[2].Result(), fields_[3].Result(),
            fields_[4].Result()};
}

void SproutDlg::accept() {
    QString typed;
    // All fields are joined and checked together, so a bad character in any field keeps the dialog
    // open.
    for (const StoredTextField& field : fields_) typed += field.Current();
    if (TextCanBeKept(typed, encoding_)) QDialog::accept();
}

MoreInfoDlg::MoreInfoDlg(int textPosition, const std::string& comments, TextEncoding encoding, QWidget* parent)
    : QDialog(parent), encoding_(encoding) {
    setWindowTitle("More Information");
    ApplyDialogLook(*this);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Text position", this);
    auto* grid = new QGridLayout(group);
    for (int r = 0; r < 9; ++r) {
        radios[static_cast<std::size_t>(r)] = new QRadioButton(kRadioTexts[static_cast<std::size_t>(r)], group);
        // Laid out as they sit in a box: rows top to bottom, columns left to right.
        grid->addWidget(radios[static_cast<std::size_t>(r)], r % 3, r / 3);
    }
    // The symbol's current position selects its radio before the dialog shows.
    radios[static_cast<std::size_t>(RadioOfTextPosition(textPosition))]->setChecked(true);
    layout->addWidget(group);
    auto* form = new QFormLayout;
    commentsEdit = TextBox(this);
    // The comments field exists only from here on; Comments and accept dereference it.
    comments_.emplace(commentsEdit, comments, encoding_);
    form->addRow("Comments:", commentsEdit);
    layout->addLayout(form);
    auto* buttons = DialogButtons(*this);
    fontButton = buttons->addButton("Font", QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(fontButton, &QPushButton::clicked, this, [] { ChooseEditedSymbolFont(); });
}

int MoreInfoDlg::SelectedRadio() const {
    for (int r = 0; r < 9; ++r) {
        if (radios[static_cast<std::size_t>(r)]->isChecked()) return r;
    }
    // When no radio is checked, the position falls back to radio 4.
    return 4;
}

std::string MoreInfoDlg::Comments() const { return comments_->Result(); }

void MoreInfoDlg::accept() {
    if (TextCanBeKept(comments_->Current(), encoding_)) QDialog::accept();
}

void EditThingTexts(Figure& symbol, VyxDocument& doc) {
    CBaseFigure* thing = doc.FindThing(symbol.thingId);
    if (!thing) return;
    SproutDlg dialog(*thing, doc.textEncoding);
    // Cancel writes nothing. OK marks the document modified even when every field was left empty.
    if (RunModal(dialog) != QDialog::Accepted) return;
    // The record may have gone while the dialog ran (it cannot here, but look again).
    if (CBaseFigure* t = doc.FindThing(symbol.thingId)) ApplyThingTexts(*t, dialog.Texts());
    doc.SetModifiedFlag();
    doc.UpdateAllViews();
}

void EditMoreInfo() {
    Figure* symbol = App().editedSymbol;
    VyxDocument* doc = App().editedDoc;
    if (!symbol || !doc) return;
    CBaseFigure* thing = doc->FindThing(symbol->thingId);
    MoreInfoDlg dialog(symbol->textPosition, thing ? thing->comments : std::string(), doc->textEncoding);
    // The result is applied only if the edited symbol is still the same one after the dialog.
    if (RunModal(dialog) == QDialog::Accepted && App().editedSymbol == symbol) {
        symbol->textPosition = TextPositionOfRadio(dialog.SelectedRadio());
        if (CBaseFigure* t = doc->FindThing(symbol->thingId)) CopyIfNotEmpty(t->comments, dialog.Comments());
        doc->SetModifiedFlag();
    }
    // The current view is redrawn even after Cancel.
    Repaint();
}

void ChooseEditedSymbolFont() {
    LogFont font;
    // The font starts default-constructed, while the colour is the symbol's own, or 0 when there
    // is none.
    Color color = App().editedSymbol ? App().editedSymbol->textColor : 0;  // offered as it is
    if (!ChooseFont(font, color)) return;
    // The edited symbol is read again after the dialog; a font chosen while none is set changes
    // nothing.
    if (Figure* symbol = App().editedSymbol) {
        symbol->textColor = color;
        symbol->font = font;
        if (App().editedDoc) App().editedDoc->SetModifiedFlag();
    }
}

}  // namespace vyx
