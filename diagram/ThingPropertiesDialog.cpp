/*
 * A dialog for a thing's placement, name, essence and state order, which can also jump to the
 * diagrams that show the thing. Load keeps a single instance through gDialog, and Form_Load fills
 * the controls from the shape and its tblShape row. Accept applies placement, essence, rename and
 * state reversal in that order, regenerates the OPL text and unloads. Cancel, closing the window
 * and Watch SD also end in Form_Unload, which the unloaded_ flag makes run only once. Stored rows
 * are written first, often inside a transaction, and the loaded windows are updated only after the
 * write succeeds.
 */
#include "diagram/ThingPropertiesDialog.h"

#include "diagram/LoadedWindow.h"
#include "diagram/PageLookup.h"
#include "diagram/ThingEssence.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageLayout_Arrange.h"
#include "diagram/ThingNaming.h"
#include "diagram/ChildForm.h"
#include "diagram/MainWindowEvents.h"
#include "diagram/DiagramTitles.h"
#include "oplgen/OPLRead.h"
#include "oplgen/OplText.h"
#include "platform/Text.h"
#include "store/Globals.h"
#include "store/NounLearning.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/ThingNameCase.h"
#include "store/RowUpdates.h"
#include "store/NameText.h"
#include "store/Command.h"
#include "store/StatementChannel.h"
#include "store/ThingRows.h"
#include "store/TypedText.h"
#include "store/UserCells.h"
#include "platform/drawing/CellNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// The QPointer becomes null by itself when the dialog is destroyed; Form_Unload also clears it.
QPointer<ThingPropertiesDialog> gDialog;

// The stored placement value indexes these texts, for example Vertical 2 shows "Bottom", so their
// order must match the stored codes.
const char* const kVertical[] = {"Top", "Middle", "Bottom"};
const char* const kHorizontal[] = {"Left", "Centered", "Right", "Justify", "Force Justify"};

// The dialog outlives its shape when a handler deletes it: nothing is written then.
void SetTextOf(const drawing::Shape& shape, const std::string& text) {
    if (shape.Exists()) shape.SetText(text);
}

// A placement combo: the stored value shown as text, no entry picked.
void FillPlacement(QComboBox* combo, const db::Value& stored, const char* const* texts, int n) {
    // A null or out-of-range stored value leaves the edit text as it is.
    if (!stored.isNull()) {
        const int v = static_cast<int>(stored.toInt());
        if (v >= 0 && v < n) combo->setEditText(texts[v]);
    }
    // Adding the first item to an empty QComboBox selects it and replaces the text. So the shown
    // text is saved, and restored after the index is cleared.
    const QString shown = combo->currentText();
    for (int i = 0; i < n; ++i) combo->addItem(texts[i]);
    // Index -1 means nothing was picked, which applyPlacement treats as no change.
    combo->setCurrentIndex(-1);
    combo->setEditText(shown);
}

QComboBox* Combo(QWidget* parent, const char* name, bool editable) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    // Typed text never becomes an item, so only a picked entry gives the combo an index.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QLineEdit* Line(QWidget* parent, const char* name) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(name);
    return line;
}

// A disabled box shown on the button-face colour, or white once it holds something.
void SetWhite(QWidget* w, bool white) {
    // An empty style sheet brings back the default background.
    w->setStyleSheet(white ? "background-color: white;" : "");
}

}  // namespace

// ---- Construction and loading ---------------------------------------------------------------

ThingPropertiesDialog::ThingPropertiesDialog(SystemSession& session, const drawing::Shape& shape)
    : session_(session), shape_(shape) {
    setObjectName("ThingPropertiesDialog");
    setWindowTitle("Shape Values & Properties");
    auto* grid = new QGridLayout(this);
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    cmbVertical_ = Combo(this, "cmbVertical", true);
    cmbHorizontal_ = Combo(this, "cmbHorizontal", true);
    txtName_ = Line(this, "txtName");
    grid->addWidget(label("lblVertical", "Vertical Placement"), 0, 0);
    grid->addWidget(cmbVertical_, 1, 0);
    grid->addWidget(label("lblHorizontal", "Horizontal Placement"), 0, 1);
    grid->addWidget(cmbHorizontal_, 1, 1);
    grid->addWidget(label("lblName", "Shape Name"), 0, 2, 1, 2);
    grid->addWidget(txtName_, 1, 2, 1, 2);

    auto* essence = new QWidget(this);
    auto* essenceLayout = new QVBoxLayout(essence);
    essenceLayout->setContentsMargins(0, 0, 0, 0);
    optInformatical_ = new QRadioButton("Informatical", essence);
    optInformatical_->setObjectName("optInformatical");
    optPhysical_ = new QRadioButton("Physical", essence);
    optPhysical_->setObjectName("optPhysical");
    essenceLayout->addWidget(optInformatical_);
    essenceLayout->addWidget(optPhysical_);
    // Informatical is the default here; Form_Load sets the real essence.
    optInformatical_->setChecked(true);
    txtParent_ = Line(this, "txtParent");
    txtParent_->setEnabled(false);
    cmbChildren_ = Combo(this, "cmbChildren", false);
    cmbChildren_->setEnabled(false);
    cmbDiagrams_ = Combo(this, "cmbSDs", true);
    grid->addWidget(label("lblEssence", "Essence"), 2, 0);
    grid->addWidget(essence, 3, 0, 2, 1);
    grid->addWidget(label("lblParent", "Parent"), 2, 1);
    grid->addWidget(txtParent_, 3, 1);
    grid->addWidget(label("lblChildren", "Children"), 2, 2);
    grid->addWidget(cmbChildren_, 3, 2);
    grid->addWidget(label("lblSds", "System Diagrams"), 2, 3);
    grid->addWidget(cmbDiagrams_, 3, 3);
    QLabel* hint = label("lblSelectSD",
                         "(Select a diagram to jump to view this shape in the selected diagram."
                         "            * - Zoomed Version)");
    hint->setWordWrap(true);
    grid->addWidget(hint, 4, 2, 1, 2);

    chkReverse_ = new QCheckBox("Reverse State Order", this);
    chkReverse_->setObjectName("chkReverse");
    chkReverse_->setEnabled(false);
    txtType_ = Line(this, "txtType");
    txtType_->setEnabled(false);
    SetWhite(txtType_, true);
    cmdDiagram_ = new QPushButton("Watch SD", this);
    cmdDiagram_->setObjectName("cmdSD");
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdOkay_ = new QPushButton("Accept", this);
    cmdOkay_->setObjectName("cmdOkay");
    grid->addWidget(cmdDiagram_, 5, 3);
    grid->addWidget(chkReverse_, 7, 0);
    grid->addWidget(label("lblType", "OPM Type"), 6, 1);
    grid->addWidget(txtType_, 7, 1);
    grid->addWidget(cmdCancel_, 7, 2);
    grid->addWidget(cmdOkay_, 7, 3);

    // Accept and Watch SD run with a Command alive for the whole click. Cancel writes nothing and
    // runs without one.
    connect(cmdOkay_, &QPushButton::clicked, this, [this] {
        const Command command;
        cmdOkay_Click();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdDiagram_, &QPushButton::clicked, this, [this] {
        const Command command;
        cmdDiagram_Click();
    });
}

ThingPropertiesDialog* ThingPropertiesDialog::Load(SystemSession& session,
                                                   const drawing::Shape& shape) {
    // gDialog holds the one instance and is passed to LoadSingle together with the factory that
    // builds it.
    return childform::LoadSingle(gDialog,
                                 [&] { return new ThingPropertiesDialog(session, shape); });
}

ThingPropertiesDialog* ThingPropertiesDialog::Instance() { return gDialog; }

void ThingPropertiesDialog::Form_Load() {
    // The text at load time is the old name, used by rename to compare against and to restore; a
    // shape that is gone gives an empty name and a null page.
    oldName_ = shape_.Exists() ? shape_.Text() : std::string();
    page_ = shape_.Exists() ? &shape_.ContainingPage() : nullptr;
    const RowId id = pagelookup::RowIdOf(shape_);
    const OPMType type = pagelookup::TypeOf(shape_);

    // Three vertical and five horizontal placements, matching the lengths of the text tables.
    FillPlacement(cmbVertical_, StoreQueries::GetFieldByID("tblShape", id, "Vertical"), kVertical, 3);
    FillPlacement(cmbHorizontal_, StoreQueries::GetFieldByID("tblShape", id, "Horizontal"),
                  kHorizontal, 5);
    const std::string text = pagelookup::TextOf(shape_);
    // The name box shows the shape's text with its ends trimmed.
    txtName_->setText(QString::fromStdString(text::Trim(text)));
    txtType_->setText(QString::fromStdString(OpmTypes::TypeName(type)));

    const RowId parent = pagelookup::ParentOf(shape_);
    // The parent box is filled and turned white only when the shape has a parent row.
    if (parent != kNoRow) {
        txtParent_->setText(
            QString::fromStdString(StoreQueries::GetFieldByID("tblShape", parent, "Name").toString()));
        SetWhite(txtParent_, true);
    }

    std::vector<RowId> inner;
    // Child ids are fetched only when the count is positive; otherwise the list stays empty.
    if (ChildRows::CountInnerShapes(id) > 0) ChildRows::GetInnerShapeIDs(id, inner);
    for (RowId child : inner) {
        cmbChildren_->addItem(
            QString::fromStdString(StoreQueries::GetFieldByID("tblShape", child, "Name").toString()));
    }
    if (!inner.empty()) {
        cmbChildren_->setEnabled(true);
        SetWhite(cmbChildren_, true);
        // Reverse State Order is enabled only when some of the children are states.
        if (ChildRows::CountStates(id) > 0) chkReverse_->setEnabled(true);
    }

    if (type == OPMType::PhysicalObject || type == OPMType::PhysicalProcess) {
        optPhysical_->setChecked(true);
    } else {
        optInformatical_->setChecked(true);
        // Types other than the four that can change essence keep Informatical checked and disable
        // both buttons, so applyEssence finds no change for them.
        if (type != OPMType::Object && type != OPMType::Process) {
            optInformatical_->setEnabled(false);
            optPhysical_->setEnabled(false);
        }
    }

    StatementChannel::Rows diagrams;
    // The list is read only when the count is positive. Its columns are [0] diagram id, [1] the
    // number shown in brackets, and [2] a zoom flag, which adds the "* " prefix.
    if (DiagramCount(session_, text, id) > 0) InitDiagramArray(session_, text, diagrams, id);
    // Only a result with three columns is shown; otherwise the combo stays empty.
    if (diagrams.size() == 3) {
        for (size_t j = 0; j < diagrams[0].size(); ++j) {
            const std::string entry = std::string(diagrams[2][j].toBool() ? "* SD" : "SD") +
                                      OPLRead::DiagramLabel(diagrams[0][j].toString()) + " (" +
                                      std::to_string(diagrams[1][j].toInt()) + ")";
            cmbDiagrams_->addItem(QString::fromStdString(entry));
        }
    }
    // Nothing is preselected, so Watch SD does nothing until a diagram is picked.
    cmbDiagrams_->setCurrentIndex(-1);
}

// ---- Accept, Cancel, Watch SD ----------------------------------------------------------------

void ThingPropertiesDialog::applyPlacement(QComboBox* combo, const char* cell, const char* column,
                                      bool arrange) {
    const int index = combo->currentIndex();
    // No pick, or a pick equal to the cell's current value (rounded, -1 when the cell is missing),
    // writes nothing. For example, a cell of 1.0 with entry 1 picked is skipped.
    if (index == -1 || index == static_cast<int>(std::lround(shape_.CellOr(cell, -1)))) return;
    if (!shape_.Exists() || !shape_.CellExists(cell)) return;
    shape_.Cells(cell).SetResultIU(index);
    // The cell and the row column both receive the picked index.
    RowUpdates::UpdateField(pagelookup::RowIdOf(shape_), "tblShape", column, index,
                           RowUpdates::kBareValue);
    const OPMType type = pagelookup::TypeOf(shape_);
    // Only a vertical change to Top or Bottom on an object re-lays its states; Middle does not.
    if (arrange && index != 1 && (type == OPMType::Object || type == OPMType::PhysicalObject)) {
        PageLayout::ArrangeStates(shape_);
    }
}

void ThingPropertiesDialog::applyEssence() {
    const OPMType oldType = pagelookup::TypeOf(shape_);
    OPMType newType = OPMType::None;
    // Only these four switches between informatical and physical are made; anything else leaves
    // newType at None and returns.
    if (oldType == OPMType::Object && optPhysical_->isChecked()) newType = OPMType::PhysicalObject;
    if (oldType == OPMType::Process && optPhysical_->isChecked()) newType = OPMType::PhysicalProcess;
    if (oldType == OPMType::PhysicalObject && optInformatical_->isChecked()) newType = OPMType::Object;
    if (oldType == OPMType::PhysicalProcess && optInformatical_->isChecked()) newType = OPMType::Process;
    if (newType == OPMType::None) return;

    const RowId id = pagelookup::RowIdOf(shape_);
    const std::string text = pagelookup::TextOf(shape_);
    // The rows are matched by the name as stored; all of them change or none.
    const std::string stored = StoreQueries::GetStoredName("tblShape", id);
    // A thing of that name and essence already: the two would become one for good.
    const std::optional<bool> free =
        ThingNaming::IsEssenceChangeFree(session_, stored.empty() ? text : stored, newType);
    // Both a name in use (false) and a failed read (nullopt) stop here, before anything is
    // written.
    if (free != true) {
        // A name not read is reported already; one in use is said here.
        if (free.has_value())
            ThingNaming::ShowAlreadyExists(OpmTypes::TypeName(newType),
                                           stored.empty() ? text : stored);
        return;
    }
    {
        db::Transaction transaction(gConnection);
        if (!transaction.active()) {
            StatementChannel::ReportFailedWrite(gConnection.lastError());
            return;
        }
        // The three writes stop at the first failure, and the transaction is then left
        // uncommitted.
        const bool done =
            RowUpdates::UpdateField(id, "tblShape", "Type", OpmTypes::StoredType(newType),
                                    RowUpdates::kBareValue) &&
            RowUpdates::UpdateField(id, "tblShape", "VisioName", OpmTypes::TypeName(newType),
                                    RowUpdates::kTextValue) &&
            RowUpdates::ChangeThingEssence(session_, stored.empty() ? text : stored, newType,
                                           oldType);
        if (!done) return;  // reported; rolled back
        if (!StatementChannel::CommitOrReport(transaction)) return;
    }
    // Every loaded window shows the new essence on every copy, the edited shape's included.
    thingessence::Show(shape_, newType);
    // Diagram indices run from 0 to lastDiagram inclusive, and only diagrams with a loaded window
    // are updated.
    for (int i = 0; i <= session_.lastDiagram; ++i)
        if (DiagramWindow* window = LoadedWindowOf(session_, i))
            window->UpdateShapeType(text, newType, oldType);
}

void ThingPropertiesDialog::applyRename() {
    const OPMType type = pagelookup::TypeOf(shape_);
    // The name is trimmed, capitalised for things, trimmed again, and then has its runs of blanks
    // collapsed. This puts it in the form in which it is compared and stored.
    std::string name = text::Trim(txtName_->text().toStdString());
    if (OpmTypes::IsThing(type)) name = ThingNameCase::CapitalizeNameWords(name);
    name = text::Trim(name);
    TypedText::DeleteExtraSpaces(name);
    if (NameText::HoldsControlCharacter(name)) {
        NameText::ReportControlCharacters();
        // A name with a control character is refused, and the shape gets its old text back.
        SetTextOf(shape_, oldName_);
        return;
    }
    // A name that matches after normalising writes no row. For example, "pump" typed over "Pump"
    // capitalises back to "Pump".
    if (name == oldName_) {
        SetTextOf(shape_, name);
        return;
    }
    // A renamed object is learnt like a newly named one (its singular may replace it).
    if (type == OPMType::Object || type == OPMType::PhysicalObject) NounLearning::LearnNoun(name);
    // The rule may shorten the name, or ask again until the modeller gives up, leaving it empty.
    ThingNaming::PromptForValidName(name, type);
    // A thing needs a name: given up, it keeps its old one everywhere.
    if (name.empty()) {
        SetTextOf(shape_, oldName_);
        return;
    }
    // A name another thing (or a sibling state) has would merge the two for good.
    const RowId parent = pagelookup::ParentOf(shape_);
    // The parent row limits the check for a state to its sibling states.
    const std::optional<bool> free =
        ThingNaming::IsRenameFree(session_, name, oldName_, type, parent);
    if (free != true) {
        // A name not read is reported already; one in use is said here.
        if (free.has_value())
            ThingNaming::ShowAlreadyExists(shape_.CellTextOr(usercell::kOPDType), name);
        SetTextOf(shape_, oldName_);
        return;
    }
    // If the stored rename fails, the shape shows its old name again.
    if (!RowUpdates::RenameThing(session_, oldName_, name, type, parent)) {
        SetTextOf(shape_, oldName_);
        return;
    }
    SetTextOf(shape_, name);
    for (int i = 0; i <= session_.lastDiagram; ++i) {
        if (DiagramWindow* window = LoadedWindowOf(session_, i)) {
            // A loaded window renames its own copies of the thing.
            window->UpdateShapeName(oldName_, name, i);
            continue;
        }
        // No window: the Window-menu item that names the thing is titled afresh from the
        // rows, which now carry the new name.
        MainWindowEvents* events = MainWindowEvents::Registered();
        const std::optional<std::string> caption =
            events ? events->DiagramItemCaption(i) : std::nullopt;
        if (!caption) continue;
        // A diagram titled after the thing is retitled from the rows, which already carry the new
        // name; other items are left unchanged.
        if (caption->find("Unfolding " + oldName_) != std::string::npos ||
            caption->find("Zooming into " + oldName_) != std::string::npos) {
            events->DiagramRetitled(i, ZoomingIn::DiagramCaption(session_, i));
        }
    }
}

void ThingPropertiesDialog::refreshZoomedCaption() {
    const RowId id = pagelookup::RowIdOf(shape_);
    // Only a zoomed shape has its diagram's caption rebuilt, in both the current window and the
    // Window menu.
    if (!StoreQueries::GetFieldByID("tblShape", id, "ZoomStatus").toBool()) return;
    const std::string caption = ZoomingIn::DiagramCaption(session_, session_.currentDiagram);
    if (DiagramWindow* current = session_.CurrentWindow()) current->SetCaption(caption);
    if (MainWindowEvents* events = MainWindowEvents::Registered())
        events->DiagramRetitled(session_.currentDiagram, caption);
}

void ThingPropertiesDialog::cmdOkay_Click() {
    // After an unload the click does nothing, even if it arrives late.
    if (unloaded_) return;
    if (shape_.Exists()) {
        applyPlacement(cmbVertical_, cellname::kVerticalAlign, "Vertical", true);
        applyPlacement(cmbHorizontal_, cellname::kHorzAlign, "Horizontal", false);
        applyEssence();
        // An emptied name box skips the rename, so the shape keeps its name, and also skips the
        // caption refresh.
        if (!text::Trim(txtName_->text().toStdString()).empty()) {
            applyRename();
            refreshZoomedCaption();
        }
        if (chkReverse_->isChecked()) {
            // The rows are reversed first; ArrangeStates then re-lays the page from them.
            ReverseStateOrder(pagelookup::RowIdOf(shape_));
            PageLayout::ArrangeStates(shape_);
        }
    }
    // The OPL text is regenerated even when the shape is gone, and only then is the dialog
    // unloaded.
    hide();
    OplText::GenerateOPL(session_);
    Form_Unload();
}

void ThingPropertiesDialog::cmdCancel_Click() { Form_Unload(); }

void ThingPropertiesDialog::cmdDiagram_Click() {
    if (unloaded_) return;
    const int index = cmbDiagrams_->currentIndex();
    if (index == -1) return;
    const std::string entry = cmbDiagrams_->itemText(index).toStdString();
    // The diagram number sits between the first '(' and the first ')'. For example, "* SD… (4)"
    // gives 4, and text that is not a number gives 0 through atoi.
    const size_t open = entry.find('('), close = entry.find(')');
    if (open == std::string::npos || close == std::string::npos || close <= open) return;
    const int n = std::atoi(entry.substr(open + 1, close - open - 1).c_str());
    hide();
    if (MainWindowEvents* events = MainWindowEvents::Registered()) events->DiagramChosen(n);
    Form_Unload();
}

void ThingPropertiesDialog::Form_Unload() {
    // Form_Unload can be reached more than once, for example through closeEvent; the flag makes
    // every later call do nothing.
    if (unloaded_) return;
    unloaded_ = true;
    // gDialog is cleared only while it still points to this dialog.
    if (gDialog == this) gDialog = nullptr;
    if (DiagramWindow* current = session_.CurrentWindow()) current->DisSelectAll();
    cmbVertical_->clear();
    cmbHorizontal_->clear();
    cmbChildren_->clear();
    cmbDiagrams_->clear();
    childform::Close(this);
}

void ThingPropertiesDialog::closeEvent(QCloseEvent* event) {
    Form_Unload();  // any other closing acts as Cancel
    QWidget::closeEvent(event);
}

// ---- Public operations ---------------------------------------------------------------------

void ThingPropertiesDialog::ReverseStateOrder(RowId iParentID) {
    // The states come rightmost first, and state i takes the PinX of state last-i. For example,
    // pins 5, 3 and 1 become 1, 3 and 5, which reverses the order left to right. Only the rows
    // change here.
    const std::vector<ThingRows::StatePin> states = ThingRows::StatesRightmostFirst(iParentID);
    if (states.empty()) return;
    db::Transaction transaction(gConnection);
    if (!transaction.active()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        return;
    }
    const size_t last = states.size() - 1;
    // A failed update ends the loop before the commit, so no row changes.
    for (size_t i = 0; i <= last; ++i) {
        if (!RowUpdates::UpdateField(states[i].id, "tblShape", "PinX", states[last - i].pinX,
                                    RowUpdates::kBareValue)) {
            return;  // reported; rolled back
        }
    }
    // A failed commit is reported by CommitOrReport; its answer is not needed here.
    static_cast<void>(StatementChannel::CommitOrReport(transaction));
}

int ThingPropertiesDialog::DiagramCount(const SystemSession& session, const std::string& strName,
                                        RowId row) {
    return static_cast<int>(ThingRows::DiagramListCount(session, strName, row));
}

void ThingPropertiesDialog::InitDiagramArray(const SystemSession& session,
                                             const std::string& strName,
                                             StatementChannel::Rows& diagramRows, RowId row) {
    StatementChannel::Rows rows = ThingRows::DiagramList(session, strName, row);
    // An empty list leaves the caller's rows untouched.
    if (!rows.empty()) diagramRows = std::move(rows);
}
