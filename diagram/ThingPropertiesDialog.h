#pragma once
// The shape values and properties dialog of a thing or state: text placement, essence,
// name, state order, and a jump to another diagram showing the thing. A child window of
// the main window, not modal; it keeps the shape it was opened for, so a selection changed
// while it is open does not redirect its Accept.
#include "platform/drawing/Drawing.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct SystemSession;

class ThingPropertiesDialog : public QWidget {
    Q_OBJECT
public:
    // Loads the dialog for the thing or state `shape`, in that session's system (a
    // dialog already open is closed first).
    static ThingPropertiesDialog* Load(SystemSession& session, const drawing::Shape& shape);
    // The loaded dialog; null when none.
    static ThingPropertiesDialog* Instance();

    QComboBox* cmbVertical() const { return cmbVertical_; }
    QComboBox* cmbHorizontal() const { return cmbHorizontal_; }
    QLineEdit* txtName() const { return txtName_; }
    QRadioButton* optInformatical() const { return optInformatical_; }
    QRadioButton* optPhysical() const { return optPhysical_; }
    QLineEdit* txtParent() const { return txtParent_; }
    QComboBox* cmbChildren() const { return cmbChildren_; }
    QComboBox* cmbDiagrams() const { return cmbDiagrams_; }
    QCheckBox* chkReverse() const { return chkReverse_; }
    QLineEdit* txtType() const { return txtType_; }
    QPushButton* cmdDiagram() const { return cmdDiagram_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdOkay() const { return cmdOkay_; }

    void Form_Load();
    // What the dialog edits, kept from its loading: the shape and the page it lies on.
    const drawing::Shape& EditedShape() const { return shape_; }
    const drawing::Page* EditedPage() const { return page_; }
    void cmdOkay_Click();
    void cmdCancel_Click();
    void cmdDiagram_Click();
    void Form_Unload();

    // Mirrors the left-to-right order of the thing's states (PinX) in the database; things
    // drawn inside it keep their places.
    static void ReverseStateOrder(RowId iParentID);
    // Shape rows of the open system with that name (as stored); with the row of a state,
    // only that state's copies.
    static int DiagramCount(const SystemSession& session, const std::string& strName,
                            RowId row = kNoRow);
    // Their SD, iSD and ZoomStatus, [column][row]; left alone when there are none.
    static void InitDiagramArray(const SystemSession& session, const std::string& strName,
                                 StatementChannel::Rows& diagramRows, RowId row = kNoRow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ThingPropertiesDialog(SystemSession& session, const drawing::Shape& shape);
    void applyPlacement(QComboBox* combo, const char* cell, const char* column, bool arrange);
    void applyEssence();
    void applyRename();
    void refreshZoomedCaption();

    SystemSession& session_;
    drawing::Shape shape_;
    // The name the shape had when the dialog opened: its rows and copies are found by it.
    std::string oldName_;
    QComboBox* cmbVertical_;
    QComboBox* cmbHorizontal_;
    QLineEdit* txtName_;
    QRadioButton* optInformatical_;
    QRadioButton* optPhysical_;
    QLineEdit* txtParent_;
    QComboBox* cmbChildren_;
    QComboBox* cmbDiagrams_;
    QCheckBox* chkReverse_;
    QLineEdit* txtType_;
    QPushButton* cmdDiagram_;
    QPushButton* cmdCancel_;
    QPushButton* cmdOkay_;
    const drawing::Page* page_ = nullptr;
    bool unloaded_ = false;
};
