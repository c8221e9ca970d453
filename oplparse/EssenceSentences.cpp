/*
 * Reads sentences that tell things' essence and applies them to the current diagram. An ending
 * table both recognises the sentence and gives the told type, and the names before the ending are
 * split into a list. Apply checks every name first, so a refused sentence changes nothing; it then
 * changes the stored essence of things with the other essence, in the store and every loaded
 * window, draws missing things, and regenerates the OPL text.
 */
#include "oplparse/EssenceSentences.h"

#include "diagram/DiagramWindow.h"
#include "diagram/LoadedWindow.h"
#include "oplgen/OplText.h"
#include "oplparse/SentenceParser.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceClassifier.h"
#include "oplparse/SentenceExecution.h"
#include "platform/db/Value.h"
#include "platform/ui/Prompt.h"
#include "store/Command.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/RowUpdates.h"
#include "store/ShapeRows.h"

#include <array>
#include <string_view>
#include <vector>

namespace EssenceSentences {

namespace {

struct Ending {
    std::string_view words;
    OPMType type;
    bool physical;
};

// The ending must follow at least one character of names; physical forms mark the told type
// physical, and informatical or plain forms give the plain type.
constexpr std::array<Ending, 12> kEndings{{
    {" is a physical object.", OPMType::PhysicalObject, true},
    {" is a physical process.", OPMType::PhysicalProcess, true},
    {" are physical objects.", OPMType::PhysicalObject, true},
    {" are physical processes.", OPMType::PhysicalProcess, true},
    {" is an object.", OPMType::Object, false},
    {" is a process.", OPMType::Process, false},
    {" are objects.", OPMType::Object, false},
    {" are processes.", OPMType::Process, false},
    {" is an informatical object.", OPMType::Object, false},
    {" is an informatical process.", OPMType::Process, false},
    {" are informatical objects.", OPMType::Object, false},
    {" are informatical processes.", OPMType::Process, false},
}};

const Ending* EndingOf(const std::string& sentence) {
    std::string text = parsetext::Trim(sentence);
    // A sentence typed without its closing period still matches, since one is added before
    // comparing.
    if (text.empty() || text.back() != '.') text += '.';
    for (const Ending& ending : kEndings) {
        if (text.size() > ending.words.size() &&
            text.compare(text.size() - ending.words.size(), ending.words.size(), ending.words) ==
                0)
            return &ending;
    }
    return nullptr;
}

std::string NamesOf(const std::string& sentence, const Ending& ending) {
    std::string text = parsetext::Trim(sentence);
    if (text.empty() || text.back() != '.') text += '.';
    // Example: "A and B are objects." leaves "A and B" once the matched ending is cut.
    return text.substr(0, text.size() - ending.words.size());
}

void Refuse() {
    // The message is shown only when no refusal has been announced yet, so one sentence never
    // gives two messages.
    if (!Command::RefusalSaid())
        ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
    sentenceexecution::Refuse();
}

// The type of the thing of that name stored in the current diagram; None for none.
OPMType StoredType(const SystemSession& session, const std::string& name) {
    return ShapeRows::KindOfThingNamedInCurrentDiagram(session, name);
}

}  // namespace

bool IsEssenceSentence(const std::string& sentence) { return EndingOf(sentence) != nullptr; }

void Apply(SystemSession& session, const std::string& sentence) {
    const Ending* ending = EndingOf(sentence);
    DiagramWindow* w = session.CurrentWindow();
    if (!ending || !w) return Refuse();
    std::string list = NamesOf(sentence, *ending);
    SentenceClassifier::NormaliseListSeparators(list);
    const bool objects =
        ending->type == OPMType::PhysicalObject || ending->type == OPMType::Object;
    // The same kind of thing with the other essence.
    const OPMType other = ending->physical ? (objects ? OPMType::Object : OPMType::Process)
                                           : (objects ? OPMType::PhysicalObject
                                                      : OPMType::PhysicalProcess);
    std::vector<std::string> names;
    // All names are checked before any change, so a bad name late in the list leaves earlier names
    // untouched.
    for (const std::string& item : parsetext::Split(list, ",")) {
        std::string name = parsetext::Trim(item);
        if (!SentenceParser::AnalyzeResult(name, objects ? OPMType::Object : OPMType::Process))
            return Refuse();
        const OPMType stored = StoredType(session, name);
        // A stored thing of the other kind, such as an object told to be a process, refuses the
        // sentence.
        if (stored != OPMType::None && stored != other && stored != ending->type)
            return Refuse();
        names.push_back(name);
    }
    for (const std::string& name : names) {
        const OPMType stored = StoredType(session, name);
        if (stored == ending->type) continue;
        if (stored == other) {
            // A failed write is reported where it failed.
            if (!RowUpdates::ChangeThingEssence(session, name, ending->type, other))
                return sentenceexecution::Refuse();
            // Windows run from 0 to lastDiagram inclusive; diagrams without a loaded window are
            // skipped.
            for (int i = 0; i <= session.lastDiagram; ++i)
                if (DiagramWindow* window = LoadedWindowOf(session, i))
                    window->UpdateShapeType(name, ending->type, other);
            continue;
        }
        // A thing not stored yet is drawn in the current window with the told type.
        w->AddShape({ending->type, name, {}});
        w->DisSelectAll();
        // Drawing may stop sentence execution, and then the remaining names are left undrawn.
        if (!sentenceexecution::Going()) return;
    }
    // The OPL text is regenerated once, after all names are handled.
    OplText::GenerateOPL(session);
}

}  // namespace EssenceSentences
