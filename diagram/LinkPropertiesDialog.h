#pragma once
// The tag and cardinality dialog of a link or pipe: origin cardinality, tag or probability,
// destination cardinality. Accept writes them to the link, to every copy of the link in the
// open system and to the copies' shapes on loaded pages. A child window of the main window,
// not modal; it keeps the link it was opened for.
#include "platform/drawing/Drawing.h"

#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct SystemSession;

class LinkPropertiesDialog : public QWidget {
    Q_OBJECT
public:
    // Loads the dialog for `link`, in that session's system (a dialog already
    // open is closed first).
    static LinkPropertiesDialog* Load(SystemSession& session, const drawing::Shape& link);
    static LinkPropertiesDialog* Instance();

    QComboBox* cmbOrigin() const { return cmbOrigin_; }
    QLineEdit* txtVerb() const { return txtVerb_; }
    QLabel* lblVerb() const { return lblVerb_; }
    QComboBox* cmbEnd() const { return cmbEnd_; }
    QPushButton* cmdAccept() const { return cmdAccept_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void Form_Load();
    // What the dialog edits, kept from its loading: the shape and the page it lies on.
    const drawing::Shape& EditedShape() const { return link_; }
    const drawing::Page* EditedPage() const { return page_; }
    void cmdAccept_Click();
    void cmdCancel_Click();
    void Form_Unload();
    // Whether the link belongs to an XOR fan at its origin, at its end: another link of its
    // type leaves (enters) the same shape at the same glue point.
    bool XorOrigin() const;
    bool XorEnd() const;

    // The cardinality code of a typed text ("At least one" gives "+", "between 2..5" 2..5).
    static std::string TypedCardinality(const std::string& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    LinkPropertiesDialog(SystemSession& session, const drawing::Shape& link);
    bool xor_(bool origin) const;
    std::string cardinality(QComboBox* combo) const;

    SystemSession& session_;
    drawing::Shape link_;
    QComboBox* cmbOrigin_;
    QLabel* lblVerb_;
    QLineEdit* txtVerb_;
    QComboBox* cmbEnd_;
    QPushButton* cmdCancel_;
    QPushButton* cmdAccept_;
    const drawing::Page* page_ = nullptr;
    bool unloaded_ = false;
};
