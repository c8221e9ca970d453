#pragma once
// The OPL window: the OPL text of the current diagram in the rich-text box txtOPL, beside
// the diagrams, and the place where the modeller types new sentences. Generation writes
// the box through its adapter, which the window attaches while it exists and which keeps
// pending typing after every rebuild. Enter hands every sentence the box holds and the
// flat snapshot lacks to sentence execution, which classifies, parses and draws it into
// the current diagram, whose events store it and rebuild the text.
#include "oplparse/OPLTextBoxAdapter.h"
#include "store/SystemSession.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QTextEdit;

class OplWindow : public QWidget {
    Q_OBJECT
public:
    explicit OplWindow(SystemSession& session, QWidget* parent = nullptr);
    ~OplWindow() override;

    // The window in use (the newest one made); null while there is none.
    static OplWindow* Instance();

    QTextEdit* txtOPL = nullptr;  // the OPL text
    QLineEdit* Text1 = nullptr;   // only a place for the focus to go

    // The box as generation writes it: CR LF text and positions.
    OPLTextBoxAdapter& TextBox() { return *adapter_; }

    // ---- Typed sentences -------------------------------------------------------------------
    // Executes every sentence of the box that the flat snapshot lacks, one at a time.
    void ExecuteSentence();
    // Prints the OPL text.
    void PrintOPL();

    // ---- Box events --------------------------------------------------------------------------
    void txtOPL_GotFocus();
    void txtOPL_LostFocus();
    // Enter executes; the key itself inserts nothing, and the caret goes to the end.
    void txtOPL_KeyPress(int& KeyAscii);
    // 1 left: a new snapshot; 2 right: the selected sentence is highlighted on the page.
    void txtOPL_MouseDown(int Button);

    // The main window's Highlight OPD Sentence command, which the right button runs; the
    // main window installs it.
    static void SetHighlightDiagram(std::function<void()> highlight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    SystemSession& session_;
    std::unique_ptr<OPLTextBoxAdapter> adapter_;
};
