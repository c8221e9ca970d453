// Typed sentences: the focus snapshots, Enter, the mouse, and the execution of what was
// typed since the box got the focus.
#include "oplparse/frmOPL.h"

#include "diagram/frmOPD.h"
#include "oplgen/mdlOPL.h"
#include "oplparse/CurrentDiagram.h"
#include "oplparse/ParseText.h"
#include "diagram/frmTextPlacement.h"
#include "oplparse/mdlFreeForm.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

using parsetext::Contains;
using parsetext::Replace;
using parsetext::Split;
using parsetext::Trim;

namespace {

// The value the connector flag is set to for true: -1, not 1.
constexpr int kTrue = -1;

// The right-click action set by SetHighlightOPD. Until it is set, a right click does nothing.
std::function<void()> gHighlightOPD;

// Kind and keyword of a classified sentence; false when it is no sentence.
bool Classify(const std::string& sentence, std::string& kind, std::string& keyword) {
    // ClassifySentence answers "kind,keyword". With no comma the keyword is empty, and "False" in
    // either field marks the text as no sentence.
    const std::vector<std::string> parts =
        Split(mdlFreeForm::ClassifySentence(sentence), ",");
    kind = parts[0];
    keyword = parts.size() > 1 ? parts[1] : "";
    return kind != "False" && keyword != "False";
}

void Drop(std::string sentence, std::string kind, std::string keyword) {
    frmOPL::ParseAndDrop(sentence, kind, keyword);
}

}  // namespace

void frmOPL::SetHighlightOPD(std::function<void()> highlight) {
    gHighlightOPD = std::move(highlight);
}

// Records the box text as it was when the focus arrived, both raw and as one trimmed line.
// ExecuteSentence treats only what differs from the flat copy as typed, and restores the raw copy
// on a refusal.
void frmOPL::txtOPL_GotFocus() {
    gOPLSnapshot.clear();
    gOPLSnapshotFlat.clear();
    gOPLSnapshot = adapter_->Text();
    gOPLSnapshotFlat = Trim(parsetext::WithoutLineBreaks(gOPLSnapshot));
}

void frmOPL::txtOPL_LostFocus() { mdlOPL::GenerateOPL(""); }

void frmOPL::txtOPL_KeyPress(int& KeyAscii) {
    // KeyAscii 13 is Enter, which executes the typing. Other keys pass through untouched.
    if (KeyAscii == 13) ExecuteSentence();
}

void frmOPL::txtOPL_MouseDown(int Button, int /*Shift*/, float /*x*/, float /*y*/) {
    // A left click takes a fresh snapshot, as a focus change would.
    if (Button == 1) {
        txtOPL_GotFocus();
    } else if (Button == 2 && gHighlightOPD) {
        gHighlightOPD();
    }
}

void frmOPL::ExecuteSentence() {
    // Resets the shared drop state before any sentence: the connector flag is armed, there is no
    // pending shape type or name, no reglue count, and the origin and end shapes are empty. The
    // current diagram's selection is then cleared.
    gConnectorArmed = kTrue;
    gNextShapeType = 0;
    gNextShapeName.clear();
    gReglueCount = 0;
    gObjOrigin = drawing::Shape();
    gObjEnd = drawing::Shape();
    if (frmOPD* w = oplparse::CurrentWindow()) w->DisSelectAll();

    // The box text as one line without trailing spaces, so that it can be compared with the flat
    // snapshot.
    const std::string text = parsetext::WithoutLineBreaks(parsetext::TrimRight(adapter_->Text()));

    // The typing is one appended sentence when there was no old text and there is text now, or
    // when the old flat text still appears whole. For example, snapshot "A is physical." and text
    // "A is physical. B is an object." leave "B is an object." once the snapshot is removed.
    const bool oneSentence = gOPLSnapshotFlat.empty() ? !text.empty()
                                                       : Contains(text, gOPLSnapshotFlat);
    if (oneSentence) {
        std::string sentence = Trim(Replace(text, gOPLSnapshotFlat, ""));
        frmTextPlacement::DeleteExtraSpaces(sentence);
        if (Trim(sentence).empty()) return;
        std::string kind, keyword;
        if (!Classify(sentence, kind, keyword)) {
            ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
            adapter_->SetText(gOPLSnapshot);
            return;
        }
        std::string first, second;
        // A sentence that splits in two drops both parts with the same kind and keyword. Otherwise
        // it drops whole.
        if (!mdlFreeForm::SplitConditionAlternative(sentence, first, second)) {
            Drop(sentence, kind, keyword);
            return;
        }
        Drop(first, kind, keyword);
        Drop(second, kind, keyword);
        return;
    }

    // The old text was edited: every piece that differs from the old piece at its place.
    const std::vector<std::string> pieces = Split(text, ".");
    const std::vector<std::string> old = Split(gOPLSnapshotFlat, ".");
    // Pieces are compared by position, trimmed and case-blind. A sentence inserted in the middle
    // therefore shifts the later pieces, and each of them is dropped unless it happens to match
    // the old piece at its new index.
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i < old.size() &&
            parsetext::Upper(Trim(pieces[i])) == parsetext::Upper(Trim(old[i])))
            continue;
        // What follows the last period is no sentence of its own.
        if (Trim(pieces[i]).empty()) continue;
        std::string kind, keyword;
        if (!Classify(pieces[i], kind, keyword)) {
            ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
            // The box is reset to the snapshot, but the loop goes on with the remaining pieces of
            // the edited text.
            adapter_->SetText(gOPLSnapshot);
            continue;
        }
        Drop(pieces[i], kind, keyword);
    }
}

void frmOPL::PrintOPL() {
    QPrinter printer(QPrinter::HighResolution);
    // With no default printer, the OPL is printed to a PDF file in the home folder.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::home().filePath("Thornquistal-OPL.pdf"));
    }
    txtOPL->document()->print(&printer);
}
