/*
 * A single non-modal dialog edits a link's origin cardinality, its tag or probability, and its
 * destination cardinality. Form_Load decides from the link's kind and its end which of the three
 * fields are filled or disabled. cmdAccept_Click first refuses control characters. It then writes
 * Data1, Data2 and Data3 and the shown text onto the shape. It copies them to every copy's row in
 * one transaction, regenerates the OPL and unloads, redrawing the open pages if nothing was
 * committed. Form_Unload is guarded by unloaded_, so the buttons and closeEvent can all reach it
 * safely.
 */
#include "diagram/LinkPropertiesDialog.h"

#include "diagram/PageRedraw.h"

#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageRowUpdates_Links.h"
#include "diagram/ChildForm.h"
#include "oplgen/OplText.h"
#include "platform/Text.h"
#include "store/Globals.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/Command.h"
#include "store/SharedLinkEndRows.h"
#include "store/StatementChannel.h"
#include "store/ThingNameCase.h"
#include "store/NameText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cctype>

namespace {

// This holds the one open dialog. QPointer turns null when the widget is destroyed, and
// Form_Unload clears it when it still points to that dialog.
QPointer<LinkPropertiesDialog> gDialog;

// kEntries and kCodes are parallel, and cardinality() assumes both have four entries. Picking
// index 2, "At least one (+)", stores "+".
const char* const kEntries[] = {"An optional (?)", "Optional (*)", "At least one (+)",
                                "Many (m)"};
const char* const kCodes[] = {"?", "*", "+", "m"};

bool Procedural(OPMType t) { return OpmTypes::IsProceduralLink(t); }

// The kinds whose cardinalities the dialog edits: procedural links and tagged relations.
bool HasCardinalities(OPMType t) { return Procedural(t) || t == OPMType::Relation; }

// The kind of the shape at the link's end; None while the end is not glued.
OPMType EndTypeOf(const drawing::Shape& link) {
    // Connect item 2 is the end shape and item 1 the origin, as xor_ also uses them. With fewer
    // than two connects, the link is not glued at both ends.
    if (!link.Exists()) return OPMType::None;
    const drawing::Connects ends = link.Connects();
    return ends.Count() >= 2 ? pagelookup::TypeOf(ends.Item(2).ToSheet()) : OPMType::None;
}

void Disable(QWidget* w) {
    w->setEnabled(false);
    w->setStyleSheet("");  // the button face
}

// A cardinality field that is wholly one of the cardinality words is shown by its sign; any
// other field ("10..12", a code) is shown as stored.
std::string ShownCardinality(const std::string& field) {
    // The match is exact and case-sensitive, so "many" shows as "m" while "Many" shows unchanged.
    static const std::pair<const char*, const char*> kWords[] = {
        {"an optional", "?"}, {"(0..1)", "?"}, {"0..1", "?"},   {"(1..m)", "+"},
        {"1..m", "+"},        {"at least one", "+"}, {"optional", "*"}, {"(0..m)", "*"},
        {"0..m", "*"},        {"many", "m"},    {"(m..m)", "m"}, {"m..m", "m"}};
    for (const auto& [word, sign] : kWords) {
        if (field == word) return sign;
    }
    return field;
}

void FillCombo(QComboBox* combo, const std::string& code) {
    for (const char* entry : kEntries) combo->addItem(entry);
    // Index -1 selects no entry, so the stored code appears as edit text. cardinality() then
    // parses that text unless an entry is picked.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString::fromStdString(code));
}

}  // namespace

LinkPropertiesDialog::LinkPropertiesDialog(SystemSession& session, const drawing::Shape& link)
    : session_(session), link_(link) {
    setObjectName("LinkPropertiesDialog");
    setWindowTitle("Edit Tag and Cardinality");
    auto* grid = new QGridLayout(this);
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    cmbOrigin_ = combo("cmbOrigin");
    lblVerb_ = label("lblVerb", "Structural Relation tag");
    txtVerb_ = new QLineEdit(this);
    txtVerb_->setObjectName("txtVerb");
    cmbEnd_ = combo("cmbEnd");
    grid->addWidget(label("lblOrigin", "Origin Cardinality"), 0, 0);
    grid->addWidget(cmbOrigin_, 1, 0);
    grid->addWidget(lblVerb_, 0, 1);
    grid->addWidget(txtVerb_, 1, 1);
    grid->addWidget(label("lblEnd", "Destination Cardinality"), 0, 2);
    grid->addWidget(cmbEnd_, 1, 2);
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdAccept_ = new QPushButton("Accept", this);
    cmdAccept_->setObjectName("cmdAccept");
    grid->addWidget(cmdCancel_, 2, 1);
    grid->addWidget(cmdAccept_, 2, 2);
    // The Accept handler runs inside a Command that lives until cmdAccept_Click returns; Cancel
    // runs without one.
    connect(cmdAccept_, &QPushButton::clicked, this, [this] {
        const Command command;
        cmdAccept_Click();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

LinkPropertiesDialog* LinkPropertiesDialog::Load(SystemSession& session, const drawing::Shape& link) {
    return childform::LoadSingle(gDialog,
                                 [&] { return new LinkPropertiesDialog(session, link); });
}

LinkPropertiesDialog* LinkPropertiesDialog::Instance() { return gDialog; }

void LinkPropertiesDialog::Form_Load() {
    // The page is taken only while the link exists; a link already gone leaves page_ null.
    page_ = link_.Exists() ? &link_.ContainingPage() : nullptr;
    const OPMType t = pagelookup::TypeOf(link_);
    const bool linkLives = link_.Exists();
    const std::string data1 = linkLives ? text::Trim(link_.Data1()) : "";
    const std::string data2 = linkLives ? text::Trim(link_.Data2()) : "";
    const std::string data3 = linkLives ? text::Trim(link_.Data3()) : "";
    // Procedural links and relations edit both cardinalities. A pipe not ending on a fork edits
    // only its destination. Every other kind edits neither.
    if (HasCardinalities(t)) {
        FillCombo(cmbOrigin_, data1);
        FillCombo(cmbEnd_, data3);
    } else {
        Disable(cmbOrigin_);
        if (t == OPMType::Pipe && EndTypeOf(link_) != OPMType::Fork) {
            FillCombo(cmbEnd_, data3);
        } else {
            Disable(cmbEnd_);
        }
    }
    // For procedural links the middle field is a probability. It is enabled only when the link
    // shares a glue point with another link of its type at either end. A pipe into a non-fork has
    // no tag. Every other kind, including a pipe into a fork, edits its tag.
    if (Procedural(t)) {
        lblVerb_->setText("Probability");
        if (XorOrigin() || XorEnd()) {
            txtVerb_->setText(QString::fromStdString(data2));
        } else {
            Disable(txtVerb_);
        }
    } else if (t == OPMType::Pipe && EndTypeOf(link_) != OPMType::Fork) {
        Disable(txtVerb_);
    } else {
        txtVerb_->setText(QString::fromStdString(data2));
    }
}

bool LinkPropertiesDialog::xor_(bool origin) const {
    // A link that is gone, or not glued at that end, shares no end with another.
    if (!link_.Exists()) return false;
    const drawing::Connects ends = link_.Connects();
    // Item 1 is the origin end and item 2 the destination. A link with fewer connects than the
    // asked item is not glued there.
    const int item = origin ? 1 : 2;
    if (ends.Count() < item) return false;
    const drawing::Shape end = ends.Item(item).ToSheet();
    const RowId linkId = pagelookup::RowIdOf(link_);
    const char* point = origin ? "OriginConnectionsXY" : "EndConnectionsXY";
    // The end's stored glue point from the link row is compared across link rows of this link's
    // type on that shape. A count above one marks a fan.
    const db::Value stored = StoreQueries::GetConnectorField(linkId, point);
    return SharedLinkEndRows::LinksAtPoint(pagelookup::RowIdOf(end), origin,
                                           pagelookup::TypeOf(link_), stored) > 1;
}

bool LinkPropertiesDialog::XorOrigin() const { return xor_(true); }
bool LinkPropertiesDialog::XorEnd() const { return xor_(false); }

std::string LinkPropertiesDialog::TypedCardinality(const std::string& text) {
    // Matching is done on trimmed lowercase text, so "At Least One" gives "+". Any other text has
    // each "between" removed and is trimmed again, so "Between 2..5" gives "2..5".
    const std::string typed = text::Trim(text::Lower(text));
    if (typed == "many" || typed == "m..m" || typed == "(m..m)") return "m";
    if (typed == "an optional" || typed == "0..1" || typed == "(0..1)") return "?";
    if (typed == "optional" || typed == "0..m" || typed == "(0..m)") return "*";
    if (typed == "at least one" || typed == "1..m" || typed == "(1..m)") return "+";
    return text::Trim(ThingNameCase::ReplaceAll(typed, "between", ""));
}

std::string LinkPropertiesDialog::cardinality(QComboBox* combo) const {
    // An index from 0 to 3 is a picked list entry and yields its code directly; anything else is
    // parsed as typed text.
    const int index = combo->currentIndex();
    if (index >= 0 && index < 4) return kCodes[index];
    return TypedCardinality(combo->currentText().toStdString());
}

void LinkPropertiesDialog::cmdAccept_Click() {
    // A click that arrives after the dialog has unloaded does nothing.
    if (unloaded_) return;
    // A tag or cardinality is text like a name: one holding a control character is refused,
    // and the dialog stays open for it to be corrected.
    for (const QString& typed :
         {cmbOrigin_->currentText(), txtVerb_->text(), cmbEnd_->currentText()}) {
        if (NameText::HoldsControlCharacter(typed.toStdString())) {
            NameText::ReportControlCharacters();
            return;
        }
    }
    // The dialog is hidden only after the control-character check passes, so a refused entry
    // leaves it open for correction.
    hide();
    const OPMType t = pagelookup::TypeOf(link_);
    const bool intoFork = t == OPMType::Pipe && EndTypeOf(link_) == OPMType::Fork;
    bool stored = true;
    // A link that is gone or no longer glued at both ends has no copies to find.
    if (link_.Exists() && link_.Connects().Count() >= 2) {
        if (HasCardinalities(t)) link_.SetData1(cardinality(cmbOrigin_));
        // The tag is stored for every type from Yielder through Relation, which depends on the
        // enum's order, and also for a pipe into a fork. It is stored trimmed and lowercased.
        if ((t >= OPMType::Yielder && t <= OPMType::Relation) || intoFork)
            link_.SetData2(text::Trim(text::Lower(txtVerb_->text().toStdString())));
        if (HasCardinalities(t) || (t == OPMType::Pipe && !intoFork))
            link_.SetData3(cardinality(cmbEnd_));

        // The shown text joins the non-empty parts with line breaks. Data1 "0..1", Data2 "owns"
        // and Data3 "many" give "?\nowns\nm", while an empty tag leaves no blank line.
        std::string text = HasCardinalities(t) ? ShownCardinality(link_.Data1()) : "";
        auto append = [&text](const std::string& part) {
            if (part.empty()) return;
            text += text.empty() ? part : "\n" + part;
        };
        append(link_.Data2());  // a tag or probability is shown as stored
        if (HasCardinalities(t) || (t == OPMType::Pipe && !intoFork))
            append(ShownCardinality(link_.Data3()));
        link_.SetText(text);

        // Every copy's row changes, or none; a failure is said once.
        StatementChannel::OneFailureReport writes;
        // The copies are written only while the transaction is active. A failed begin is reported
        // and leaves stored false, and any failed copy write stops the commit.
        db::Transaction transaction(gConnection);
        if (!transaction.active()) StatementChannel::ReportFailedWrite(gConnection.lastError());
        if (transaction.active()) PageRowUpdates::ApplyConnectorDataToCopies(session_, link_);
        stored = transaction.active() && !writes.failed() &&
                 StatementChannel::CommitOrReport(transaction);
    }
    // OPL is regenerated even when nothing was written: when the link had gone, when it was no
    // longer glued, or when the commit failed.
    OplText::GenerateOPL(session_);
    Form_Unload();
    // Rolled back: the pages show the link as stored, not as edited.
    if (!stored) pageredraw::RedrawOpenPages(session_);
}

void LinkPropertiesDialog::cmdCancel_Click() { Form_Unload(); }

void LinkPropertiesDialog::Form_Unload() {
    // Only the first call does the work, so closeEvent after a button has already unloaded the
    // dialog changes nothing.
    if (unloaded_) return;
    unloaded_ = true;
    // gDialog is cleared only while it still points to this dialog, so a newer dialog stays
    // registered.
    if (gDialog == this) gDialog = nullptr;
    if (DiagramWindow* current = session_.CurrentWindow()) current->DisSelectAll();
    cmbOrigin_->clear();
    cmbEnd_->clear();
    childform::Close(this);
}

void LinkPropertiesDialog::closeEvent(QCloseEvent* event) {
    // Closing from the window frame goes through the same unload as the buttons.
    Form_Unload();
    QWidget::closeEvent(event);
}
