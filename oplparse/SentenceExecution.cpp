#include "oplparse/SentenceExecution.h"

#include "diagram/DiagramWindow.h"
#include "diagram/PageRedraw.h"
#include "diagram/ThingPropertiesDialog.h"
#include "oplgen/OplText.h"
#include "oplparse/CurrentDiagram.h"
#include "oplparse/EssenceSentences.h"
#include "oplparse/GeneratedForms.h"
#include "oplparse/ParseText.h"
#include "oplparse/OplWindow.h"
#include "oplparse/SentenceClassifier.h"
#include "platform/db/Connection.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/NameText.h"
#include "store/OpmTypes.h"
#include "store/Command.h"
#include "store/StatementChannel.h"

#include <cstdint>
#include <vector>

namespace sentenceexecution {

namespace {

using parsetext::Split;
using parsetext::Trim;

enum class State { Idle, Going, Refused };
State gState = State::Idle;

bool Classify(const std::string& sentence, std::string& kind, std::string& keyword) {
    const std::vector<std::string> parts = Split(SentenceClassifier::ClassifySentence(sentence), ",");
    kind = parts[0];
    keyword = parts.size() > 1 ? parts[1] : "";
    return kind != "False" && keyword != "False";
}

void Drop(std::string sentence, std::string kind, std::string keyword) {
    if (gState == State::Refused) return;
    // The classification names the OPM type the sentence states (none for the commands).
    OplWindow::ParseAndDrop(sentence, OpmTypes::TypeFromName(kind), keyword);
}

// A conditional sentence with an alternative is two sentences; any other is one.
void DropClassified(const std::string& sentence, const std::string& kind,
                    const std::string& keyword) {
    std::string first, second;
    if (!SentenceClassifier::SplitConditionAlternative(sentence, first, second))
        return Drop(sentence, kind, keyword);
    Drop(first, kind, keyword);
    Drop(second, kind, keyword);
}

// The ID the next shape dropped on the current diagram's page gets (0 without a window).
std::uint64_t NextShapeID() {
    DiagramWindow* w = oplparse::CurrentWindow();
    return w ? w->myPage().NextShapeID() : 0;
}

// The shapes a refused sentence left on the page (those dropped since `firstNew` was the next
// ID) go without a word: their rows were rolled back already, so the page's own handlers
// must not look for them.
void RemoveShapesSince(std::uint64_t firstNew) {
    DiagramWindow* w = oplparse::CurrentWindow();
    if (!w) return;
    drawing::Page& page = w->myPage();
    const drawing::PageEvents handlers = page.Events;
    page.Events = drawing::PageEvents{};
    for (const drawing::Shape& s : page.ShapesInOrder()) {
        if (s.Exists() && s.ID() >= firstNew) s.Delete();
    }
    page.Events = handlers;
}

}  // namespace

void Refuse() {
    if (gState == State::Going) gState = State::Refused;
}

bool Going() { return gState == State::Going; }

bool Execute(const std::string& text) {
    const Command command;
    // Every word of a sentence may become a name: one that holds a control character is
    // refused before anything is stored.
    if (NameText::HoldsControlCharacter(text)) {
        NameText::ReportControlCharacters();
        return false;
    }
    std::string sentence = Trim(text);
    ThingPropertiesDialog::DeleteExtraSpaces(sentence);
    if (Trim(sentence).empty()) return true;
    // Each part classified before anything is drawn: a part no key phrase names refuses
    // the whole sentence.
    struct Part {
        std::string sentence, kind, keyword;
        bool essence = false;
    };
    std::vector<Part> parts;
    for (const std::string& readable : GeneratedForms::ReadableParts(sentence)) {
        Part part{readable, "", "", EssenceSentences::IsEssenceSentence(readable)};
        if (!part.essence && !Classify(readable, part.kind, part.keyword)) {
            ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
            return false;
        }
        parts.push_back(std::move(part));
    }
    // The links the sentence glues are stored.
    const LinkStoringArmed armed;
    gObjOrigin = drawing::Shape();
    gObjEnd = drawing::Shape();
    if (DiagramWindow* w = oplparse::CurrentWindow()) w->DisSelectAll();

    const std::uint64_t firstNew = NextShapeID();
    StatementChannel::OneFailureReport writes;
    bool applied = false;
    {
        db::Transaction sentenceWrites(gConnection);
        if (!sentenceWrites.active()) StatementChannel::ReportFailedWrite(gConnection.lastError());
        {
            // However the drop ends: the outer state back, nothing batched any more.
            const ScopedValue<State> going(gState, State::Going);
            const ValueAtEnd<int> unbatched(gBatchDepth, 0);
            for (const Part& part : parts) {
                if (gState != State::Going || !sentenceWrites.active()) break;
                if (part.essence)
                    EssenceSentences::Apply(part.sentence);
                else
                    DropClassified(part.sentence, part.kind, part.keyword);
            }
            applied = gState == State::Going && sentenceWrites.active() && !writes.failed();
        }
        applied = applied && StatementChannel::CommitOrReport(sentenceWrites);
        // Not applied: the transaction's end takes back every row the sentence wrote.
    }
    if (applied) return true;
    RemoveShapesSince(firstNew);
    // The sentence may have changed shapes it did not add (moved one out of its container,
    // deleted a link it replaced): the pages are drawn again from the rows, which hold them
    // as they were.
    pageredraw::RedrawOpenPages();
    OplText::GenerateOPL();
    return false;
}

}  // namespace sentenceexecution
