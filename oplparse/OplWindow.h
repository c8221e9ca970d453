#pragma once
// The OPL window: the OPL text of the current diagram in the rich-text box txtOPL, beside
// the diagrams, and the place where the modeller types new sentences. Generation writes
// the box through its adapter, which the window attaches while it exists and which keeps
// pending typing after every rebuild. Enter executes every sentence the box holds and the
// flat snapshot lacks: each is classified, parsed and drawn into the current diagram,
// whose events store it and rebuild the text.
#include "oplparse/OPLTextBoxAdapter.h"
#include "oplparse/ParsedSentence.h"
#include "store/OpmTypes.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QTextEdit;

class OplWindow : public QWidget {
    Q_OBJECT
public:
    explicit OplWindow(QWidget* parent = nullptr);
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
    // The sentences of a box text that the flat snapshot lacks, joined: the typing pending.
    static std::string TypingOf(const std::string& boxText);
    // Prints the OPL text.
    void PrintOPL();

    // ---- Box events --------------------------------------------------------------------------
    void txtOPL_GotFocus();
    void txtOPL_LostFocus();
    // Enter executes; the key itself inserts nothing, and the caret goes to the end.
    void txtOPL_KeyPress(int& KeyAscii);
    // 1 left: a new snapshot; 2 right: the selected sentence is highlighted on the page.
    void txtOPL_MouseDown(int Button);

    // ---- Parsing and drawing (no window needed) ---------------------------------------------
    // Whether a name passes the naming rule of test code iTestType. Thing names are
    // capitalised either way.
    static bool AnalyzeResult(std::string& strText, OPMType iTestType);
    // Cuts a sentence classified as `kind` at its keyword.
    static ParsedSentence ParseSentence(OPMType kind, const std::string& keyword,
                                        const std::string& sentence);
    // Draws what a classified sentence states and the current diagram lacks.
    static void ParseAndDrop(std::string& strSentence, OPMType kind, std::string& strVerb);
    // Draws one origin and end pair: what is missing, then the link, symbol or inside-drop.
    static void DropShapes(std::string strOriginName, OPMType originType,
                           std::string strEndName, OPMType endType,
                           std::string strParent, std::string strVerb, OPMType kind);

    // The main window's zoom commands on the selected shape, and its Highlight OPD Sentence
    // command; the main window installs them (none: the sentence selects and stops there).
    static void SetZoomCommands(std::function<void()> zoomIn, std::function<void()> zoomOut);
    static void SetHighlightDiagram(std::function<void()> highlight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    std::unique_ptr<OPLTextBoxAdapter> adapter_;
};
