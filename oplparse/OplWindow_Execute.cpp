// Typed sentences: the focus snapshots, Enter, the mouse, and the execution of every
// sentence the box holds and the flat snapshot lacks.
#include "oplparse/OplWindow.h"

#include "diagram/DiagramWindow.h"
#include "oplgen/OplText.h"
#include "store/Command.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceExecution.h"
#include "oplparse/TypedSentences.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace {

std::function<void()> gHighlightDiagram;

}  // namespace

void OplWindow::SetHighlightDiagram(std::function<void()> highlight) {
    gHighlightDiagram = std::move(highlight);
}

void OplWindow::txtOPL_GotFocus() {
    // Typing still pending (a message box or another window had the focus for a while)
    // stays new text: only a box without it is taken as the text the modeller starts from.
    if (!TypedSentences::TypingOf(session_, adapter_->Text()).empty()) return;
    session_.oplSnapshot = adapter_->Text();
    session_.oplSnapshotFlat = parsetext::Trim(parsetext::FlatText(session_.oplSnapshot));
}

void OplWindow::txtOPL_LostFocus() {
    adapter_->KeepTyping("");
    OplText::GenerateOPL(session_);
}

void OplWindow::txtOPL_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) ExecuteSentence();
}

void OplWindow::txtOPL_MouseDown(int Button) {
    if (Button == 1) {
        txtOPL_GotFocus();
    } else if (Button == 2 && gHighlightDiagram) {
        gHighlightDiagram();
    }
}

void OplWindow::ExecuteSentence() {
    // Every sentence the snapshot lacks, wherever it stands, one at a time; those still
    // waiting stay in the box after each rebuild, and the snapshot follows the box.
    const std::vector<std::string> typed = TypedSentences::Of(session_, adapter_->Text());
    if (typed.empty()) {
        if (DiagramWindow* w = session_.CurrentWindow()) w->DisSelectAll();
        return;
    }
    for (size_t i = 0; i < typed.size(); ++i) {
        adapter_->KeepTyping(TypedSentences::Joined(typed, i + 1));
        // One command for the sentence and its text, which is built once, when it ends (also
        // after a refused sentence, which leaves the box as the rows say).
        const Command command;
        sentenceexecution::Execute(session_, typed[i]);
        OplText::GenerateOPL(session_);
    }
    adapter_->KeepTyping("");
}

void OplWindow::PrintOPL() {
    QPrinter printer(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::home().filePath("Thornquistal-OPL.pdf"));
    }
    adapter_->FinishFormats();
    txtOPL->document()->print(&printer);
}
