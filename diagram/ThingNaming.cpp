/*
 * Decides the name of a new or renamed thing or state: the rule of each type, prompts that ask
 * again until a name passes, and case-insensitive uniqueness checks against the stored shape rows.
 * FindStoredName supports the free-name tests and SettleThingName, while KindHasName supports the
 * rename and essence-change checks. ValidateNewShapeName handles a freshly dropped shape. It takes
 * the drop's name or settles one through the prompts, then writes the shape's text and data
 * fields, or deletes the shape when no name is settled. Wherever the stored names cannot be read,
 * the answer is "not free" or "no name", never "free".
 */
#include "diagram/ThingNaming.h"

#include "diagram/PageLookup.h"
#include "diagram/LinkRules.h"
#include "platform/drawing/Drawing.h"
#include "platform/db/Value.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/NameWords.h"
#include "store/IdLookups.h"
#include "store/NameCandidateRows.h"
#include "store/NameText.h"
#include "store/NounLearning.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"
#include "store/ThingNameCase.h"
#include "store/TypedText.h"
#include "store/UserCells.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace ThingNaming {

namespace {

// The stored spelling of the first row of the open system with this name (letter case
// ignored) and type, inside the container when one is named, in the current diagram when
// `inCurrentDiagram`. Names are compared here rather than in the statement so that letters
// beyond ASCII fold too. A failed query finds nothing and sets `failed` (it is reported).
std::optional<std::string> FindStoredName(const SystemSession& session, const std::string& name,
                                          OPMType typeCode,
                                          const std::string& containerName, bool inCurrentDiagram,
                                          bool& failed) {
    // Reset on entry, so a caller that passes the same flag to two calls in a row sees only the
    // last call's outcome.
    failed = false;
    // With no container name the search is not limited to a container. The middle field of the
    // place is taken from the name rather than the row id, so a named container is marked as one
    // whatever row the lookup returns.
    const RowId container =
        containerName.empty() ? kNoRow : IdLookups::GetShapeIDByName(session, containerName, "");
    const NameCandidateRows::Place place{container, !containerName.empty(), inCurrentDiagram};
    // The statement returns candidate rows. The final case-insensitive match is made in the loop
    // below, where non-ASCII letters fold as well.
    const auto names = NameCandidateRows::NamesOfKindAt(session, name, typeCode, place);
    if (!names) {
        failed = true;
        return std::nullopt;
    }
    // The first match wins and its stored spelling is returned. For example, typed "pump" against
    // a stored "Pump" answers "Pump".
    for (const std::string& text : *names)
        if (SameNameIgnoringCase(text, name)) return text;
    return std::nullopt;
}

}  // namespace

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    // QString's case-insensitive compare folds letters beyond ASCII, so "Ärger" and "ärger" are
    // treated as one name.
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

void ShowAlreadyExists(const std::string& label, const std::string& name) {
    ui::MsgBox(label + " " + name + " already exists!", ui::Buttons::OK, ui::Icon::Critical);
}

// ---- Rules ---------------------------------------------------------------------------

bool IsValidObjectName(std::string& name) {
    using NameWords::EndsInIng;
    const std::vector<std::string> words = NameWords::SplitWords(name);
    // An empty or all-blank name has no words and is rejected.
    if (words.empty()) return false;
    // A single word passes unless it ends in "ing": "Pump" passes and "Heating" fails.
    if (words.size() == 1) return !EndsInIng(words[0]);
    // The word before the last is a gerund, as in "Heating Object". The whole name must not end in
    // "ing", and the reserved word is then stripped, leaving "Heating".
    if (EndsInIng(words[words.size() - 2])) {
        if (EndsInIng(name)) return false;
        NameWords::RemoveAll(name, " Object");
        NameWords::RemoveAll(name, " object");
        return true;
    }
    // Other names of several words pass unless the whole name ends in "ing": "Water Tank" passes
    // and "Water Heating" fails.
    return !EndsInIng(name);
}

bool IsValidBooleanObjectName(const std::string& name) {
    // The name must end in '?'. For example, "Switch is Open?" passes through " is ", while
    // "Open?" has no operator and fails.
    if (name.empty() || name.back() != '?') return false;
    // Each operator is matched with a blank on both sides, so "a<b?" written without blanks fails.
    for (const char* op : {" is ", " are ", " <> ", " <= ", " >= ", " = ", " < ", " > "})
        if (name.find(op) != std::string::npos) return true;
    return false;
}

bool IsValidStateName(const std::string& name) { return !name.empty(); }

bool PassesRuleOf(std::string& name, OPMType typeCode) {
    using enum OPMType;
    // The sentences list things with commas: a thing name holding one would read back as two.
    if (OpmTypes::IsThing(typeCode) && name.find(',') != std::string::npos) return false;
    switch (typeCode) {
    case Object:
    case PhysicalObject:
        return IsValidObjectName(name);
    case BooleanObject:
        return IsValidBooleanObjectName(name);
    case Process:
    case PhysicalProcess:
        return ProcessNaming::IsValidProcessName(name);
    case State:
    case InitialState:
    case UltimateState:
    case BooleanState:
        return IsValidStateName(name);
    // Relations, links and any other type have no naming rule.
    default: return true;
    }
}

void PromptForValidName(std::string& name, OPMType typeCode) {
    // The rule runs on the current text each time round. Because the object and process rules may
    // shorten the name in place, the name left behind is the accepted form.
    while (!PassesRuleOf(name, typeCode)) {
        name = NameText::AskName("Please enter " + OpmTypes::TypeName(typeCode) + " name.");
        // An empty answer ends the loop with `name` empty, which callers take as the modeller
        // giving up.
        if (name.empty()) return;
    }
}

// ---- Uniqueness ----------------------------------------------------------------------

bool IsShapeNameFree(const SystemSession& session, const std::string& name, OPMType typeCode,
                     const std::string& containerName) {
    bool failed = false;
    // Free only when no row matched and the read succeeded; a failed read also returns nullopt, so
    // `failed` has to be checked.
    return !FindStoredName(session, name, typeCode, containerName, false, failed) && !failed;
}

bool IsShapeNameFreeInDiagram(const SystemSession& session, const std::string& name,
                              OPMType typeCode, const std::string& containerName) {
    bool failed = false;
    // Same test with the search limited to the current diagram.
    return !FindStoredName(session, name, typeCode, containerName, true, failed) && !failed;
}

namespace {

// True when a row of the kind, other than those named `own`, has the name (case ignored);
// nothing when the names could not be read (reported): a name not read is no free name.
std::optional<bool> KindHasName(const SystemSession& session, const std::string& name,
                                OPMType typeCode, RowId parent, const std::string* own) {
    const auto names = NameCandidateRows::NamesOfSameKind(session, name, typeCode, parent);
    if (!names) return std::nullopt;
    for (const std::string& text : *names) {
        // Rows whose text is exactly `own` are skipped before the case-insensitive match. So
        // renaming "Pump" to "PUMP" skips the stored "Pump" and finds the name free.
        if ((!own || text != *own) && SameNameIgnoringCase(text, name)) return true;
    }
    return false;
}

}  // namespace

std::optional<bool> IsRenameFree(const SystemSession& session, const std::string& name,
                                 const std::string& oldName, OPMType typeCode, RowId parent) {
    // A failed read passes through as nullopt; otherwise the name is free exactly when no other
    // row has it.
    const std::optional<bool> taken = KindHasName(session, name, typeCode, parent, &oldName);
    if (!taken) return std::nullopt;
    return !*taken;
}

std::optional<bool> IsEssenceChangeFree(const SystemSession& session, const std::string& name,
                                        OPMType newType) {
    // There is no parent and no own name, so every row of the new type counts, including one with
    // this exact spelling.
    const std::optional<bool> taken = KindHasName(session, name, newType, kNoRow, nullptr);
    if (!taken) return std::nullopt;
    return !*taken;
}

// ---- Naming a new shape --------------------------------------------------------------

std::string FirstPromptText(OPMType typeCode, const std::string& label) {
    std::string hint;
    using enum OPMType;
    // Each thing type gets its own hint; states and any other type get the hint about values.
    switch (typeCode) {
    case Object:
    case PhysicalObject:
        hint = "Type the reserved word 'Object' at the end of an object name that end with 'ing'";
        break;
    case Process:
    case PhysicalProcess:
        hint = "Type the reserved word 'Process' at the end of a Process name that does not end "
               "with 'ing'";
        break;
    case BooleanObject:
        hint = "Boolean Object must be written in the form of a question\r\n"
               "Examples: 'Switch is Open?'; 'Upper Bound is Equal to N?'";
        break;
    default:
        hint = "Numerical values and capitalized words are treated as values";
        break;
    }
    // The hint follows the question after a blank line.
    return "Please enter " + label + " name.\r\n\r\n" + hint;
}

std::string FirstPromptTitle(OPMType typeCode) {
    // Only things get a title of their own; states and others get an empty one.
    return OpmTypes::IsThing(typeCode) ? "Thornquistal" : "";
}

std::optional<std::string> SettleThingName(const SystemSession& session, OPMType typeCode,
                                           const std::string& label,
                                           const std::string& containerName) {
    std::string name =
        NameText::AskName(FirstPromptText(typeCode, label), FirstPromptTitle(typeCode));
    // Checked as it will be stored: a run of blanks is stored as one.
    TypedText::DeleteExtraSpaces(name);
    if (name.empty()) return std::nullopt;
    // Only objects are learned as nouns, and this happens before the uniqueness and rule checks.
    if (typeCode == OPMType::Object || typeCode == OPMType::PhysicalObject)
        NounLearning::LearnNoun(name);

    // Uniqueness is tested on the name as it stands now, before the rule may shorten it. A
    // name whose check could not be read is given up (the failure has been reported).
    bool failed = false;
    // The first lookup covers the whole open system, with no container and no diagram limit.
    const std::optional<std::string> stored =
        FindStoredName(session, name, typeCode, "", false, failed);
    if (failed) return std::nullopt;
    // "Elsewhere" means stored somewhere, but not inside the container in the current diagram.
    // When nothing is stored, the second lookup is skipped and `failed` keeps the first call's
    // false.
    const bool elsewhere =
        stored && !FindStoredName(session, name, typeCode, containerName, true, failed);
    if (failed) return std::nullopt;
    if (!stored) {
        // A name not stored anywhere only has to pass the rule of its type.
        PromptForValidName(name, typeCode);
    } else if (elsewhere) {
        const std::string question =
            containerName.empty()
                // "systemm" is the question's own spelling, kept.
                ? name + " already exists in another system diagram\r\n"
                         "Would you like to add a copy of this shape to the current systemm diagram?"
                : name + " already exists inside another shape\r\nWould you like to add " + name +
                      " to " + containerName + "?";
        // Declining the copy shows the refusal and gives up, so the caller deletes the new shape.
        if (ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::None) != ui::Answer::Yes) {
            ShowAlreadyExists(label, name);
            return std::nullopt;
        }
        const std::string typed = name;
        // The copy is still held to the rule, which may shorten the name or ask for a new one.
        PromptForValidName(name, typeCode);
        // A copy carries the thing's stored name, whatever letter case was typed.
        if (name == typed) name = *stored;
    } else {
        // The name is already used in this container of the current diagram, so it is refused
        // outright.
        ShowAlreadyExists(label, name);
        return std::nullopt;
    }
    // The rule prompt may have been abandoned, leaving an empty name.
    if (name.empty()) return std::nullopt;
    return name;
}

std::optional<std::string> SettleStateName(OPMType typeCode, const std::string& label) {
    std::string name =
        NameText::AskName(FirstPromptText(typeCode, label), FirstPromptTitle(typeCode));
    if (name.empty()) return std::nullopt;
    // A state gets no uniqueness check and no noun learning, only the state rule.
    PromptForValidName(name, typeCode);
    if (name.empty()) return std::nullopt;
    return name;
}

void ValidateNewShapeName(const SystemSession& session, drawing::Shape& shape,
                          const PendingDrop& drop) {
    // The type and label are read before the prompts, because asking for a name can give handlers
    // time to delete the shape.
    const OPMType code = pagelookup::TypeOf(shape);
    const std::string label = shape.CellTextOr(usercell::kOPDType);
    try {
        if (OpmTypes::IsThing(code)) {
            // A drop that carries a name takes it unchecked. Otherwise the text of the drop's
            // origin serves as the container for the uniqueness test.
            const std::optional<std::string> name =
                !drop.name.empty() ? std::optional(drop.name)
                                   : SettleThingName(session, code, label,
                                                     pagelookup::TextOf(drop.origin));
            if (!name) {
                // With no settled name the new shape is removed from its page.
                shape.Delete();
                return;
            }
            shape.SetText(ThingNameCase::CapitalizeNameWords(*name));
            // Data1 copies the text as set, that is after capitalisation. Data2 is cleared and
            // Data3 holds the shape's label.
            shape.SetData1(shape.Text());
            shape.SetData2("");
            shape.SetData3(label);
        } else if (OpmTypes::IsState(code)) {
            const std::optional<std::string> name =
                !drop.name.empty() ? std::optional(drop.name) : SettleStateName(code, label);
            if (!name) {
                shape.Delete();
                return;
            }
            // A state keeps its name in the letter case typed, with no capitalisation.
            shape.SetText(*name);
            shape.SetData1(shape.Text());
            shape.SetData2("");
            // For a state, Data3 holds the type name rather than the label.
            shape.SetData3(OpmTypes::TypeName(code));
        } else if (OpmTypes::IsRelationSymbol(code)) {
            // A relation symbol records its own shape name in Data1; any other type is left
            // untouched.
            shape.SetData1(shape.Name());
        }
    } catch (const drawing::ShapeGone&) {
        // The shape went while its name was asked for (a handler deleted it): nothing to name.
    }
}

std::string GetConnectorVerb(drawing::Shape& link) {
    const drawing::Connects ends = link.Connects();
    // Only a link with exactly two connections has a verb; connection 1 is its origin and
    // connection 2 its end.
    if (ends.Count() != 2) return "";
    return LinkRules::ConnectorVerb(pagelookup::TypeOf(link),
                                       pagelookup::TypeOf(ends.Item(1).ToSheet()),
                                       pagelookup::TypeOf(ends.Item(2).ToSheet()), link.Data3());
}

}  // namespace ThingNaming
