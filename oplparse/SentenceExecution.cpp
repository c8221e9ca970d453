#include "oplparse/SentenceExecution.h"

#include "diagram/DiagramWindow.h"
#include "diagram/PageRedraw.h"
#include "oplgen/OplText.h"
#include "oplparse/EssenceSentences.h"
#include "oplparse/GeneratedForms.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceDrawing.h"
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
#include "store/TypedText.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sentenceexecution {

namespace {

using parsetext::Trim;

enum class State { Idle, Going, Refused };
State gState = State::Idle;

void Drop(SystemSession& session, std::string sentence,
          const SentenceClassifier::SentenceKind& kind) {
    if (gState == State::Refused) return;
    SentenceDrawing::ParseAndDrop(session, sentence, kind.kind, kind.keyword);
}

// A conditional sentence with an alternative is two sentences; any other is one.
void DropClassified(SystemSession& session, const std::string& sentence,
                    const SentenceClassifier::SentenceKind& kind) {
    std::string first, second;
    if (!SentenceClassifier::SplitConditionAlternative(sentence, first, second))
        return Drop(session, sentence, kind);
    Drop(session, first, kind);
    Drop(session, second, kind);
}

// A readable part of a sentence: an essence sentence, or one of an OPM kind.
struct Part {
    std::string sentence;
    SentenceClassifier::SentenceKind kind;
    bool essence = false;
};

// True when the sentence stops where a list goes on ("Car drives Truck and"): the joining
// word would otherwise be read as a word of the last name.
bool EndsOpen(const std::string& sentence) {
    std::string body = Trim(sentence);
    while (!body.empty() && (body.back() == '.' || body.back() == ' ')) body.pop_back();
    if (body.empty()) return false;
    if (body.back() == ',') return true;
    const size_t gap = body.find_last_of(' ');
    if (gap == std::string::npos) return false;
    const std::string last = parsetext::Lower(body.substr(gap + 1));
    return last == "and" || last == "or" || last == "either" ||
           parsetext::Lower(body).ends_with(" as well as");
}

// Each part classified before anything is drawn: a part no key phrase names refuses the
// whole sentence, with the message (none then).
std::optional<std::vector<Part>> ClassifyParts(const std::string& sentence) {
    std::vector<Part> parts;
    for (const std::string& readable : GeneratedForms::ReadableParts(sentence)) {
        const bool essence = EssenceSentences::IsEssenceSentence(readable);
        SentenceClassifier::SentenceKind kind;
        if (!essence) {
            std::optional<SentenceClassifier::SentenceKind> classified =
                EndsOpen(readable) ? std::nullopt : SentenceClassifier::ClassifySentence(readable);
            if (!classified) {
                ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
                return std::nullopt;
            }
            kind = std::move(*classified);
        }
        parts.push_back(Part{readable, std::move(kind), essence});
    }
    return parts;
}

// The ID the next shape dropped on the current diagram's page gets (0 without a window).
std::uint64_t NextShapeID(const SystemSession& session) {
    DiagramWindow* w = session.CurrentWindow();
    return w ? w->myPage().NextShapeID() : 0;
}

// The shapes a refused sentence left on the page (those dropped since `firstNew` was the next
// ID) go without a word: their rows were rolled back already, so the page's own handlers
// must not look for them.
void RemoveShapesSince(const SystemSession& session, std::uint64_t firstNew) {
    DiagramWindow* w = session.CurrentWindow();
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

bool Execute(SystemSession& session, const std::string& text) {
    const Command command;
    // Every word of a sentence may become a name: one that holds a control character is
    // refused before anything is stored.
    if (NameText::HoldsControlCharacter(text)) {
        NameText::ReportControlCharacters();
        return false;
    }
    std::string sentence = Trim(text);
    TypedText::DeleteExtraSpaces(sentence);
    if (Trim(sentence).empty()) return true;
    const std::optional<std::vector<Part>> parts = ClassifyParts(sentence);
    if (!parts) return false;
    // The sentence's names are looked up on the page: a page another program changed
    // meanwhile is drawn again, with that message, rather than the sentence misread.
    if (!Command::MayWrite()) return false;
    // The links the sentence glues are stored.
    const LinkStoringArmed armed;
    if (DiagramWindow* w = session.CurrentWindow()) w->DisSelectAll();

    const std::uint64_t firstNew = NextShapeID(session);
    StatementChannel::OneFailureReport writes;
    bool applied = false;
    {
        db::Transaction sentenceWrites(gConnection);
        if (!sentenceWrites.active()) StatementChannel::ReportFailedWrite(gConnection.lastError());
        {
            // However the drop ends: the outer state back, nothing batched any more.
            const ScopedValue<State> going(gState, State::Going);
            const ValueAtEnd<int> unbatched(gBatchDepth, 0);
            for (const Part& part : *parts) {
                if (gState != State::Going || !sentenceWrites.active()) break;
                if (part.essence)
                    EssenceSentences::Apply(session, part.sentence);
                else
                    DropClassified(session, part.sentence, part.kind);
            }
            applied = gState == State::Going && sentenceWrites.active() && !writes.failed();
        }
        applied = applied && StatementChannel::CommitOrReport(sentenceWrites);
        // Not applied: the transaction's end takes back every row the sentence wrote.
    }
    if (applied) return true;
    RemoveShapesSince(session, firstNew);
    // The sentence may have changed shapes it did not add (moved one out of its container,
    // deleted a link it replaced): the pages are drawn again from the rows, which hold them
    // as they were.
    pageredraw::RedrawOpenPages(session);
    OplText::GenerateOPL(session);
    return false;
}

}  // namespace sentenceexecution
