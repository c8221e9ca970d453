#pragma once
// Typed OPL sentences taken apart as text: the kind of fact a sentence states and the
// keyword that separates its parts, the list words, articles, state words, Boolean
// conditions and the two states of a change.
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>

namespace SentenceClassifier {

// ---- Classification ------------------------------------------------------------------------
// What a sentence states: the OPM type of its fact (None for the zoom and fold commands and
// for "zooms into") and the keyword that separates its parts.
struct SentenceKind {
    OPMType kind = OPMType::None;
    std::string keyword;
};
// The kind from the first key phrase the sentence holds, or from the pattern of a tagged
// relation; none for a text that is no sentence.
std::optional<SentenceKind> ClassifySentence(std::string sentence);
// The tag of "<Name> <lower-case words> <Name>" without its cardinality words; "" when the
// sentence is not of that form.
std::string ExtractRelationTag(const std::string& sentence);
// The tag of "<Name> and <Name> <lower-case words>", periods removed; "" otherwise.
std::string ExtractMutualTag(const std::string& sentence);

// ---- Phrases -------------------------------------------------------------------------------
// The list words ("and", "or", "as well as") become commas and "either" goes; apostrophes
// stay, as names hold them ("O'Brien's Car").
void NormaliseListSeparators(std::string& sentence);
// Every name of a comma list without its leading article (an article before "optional"
// stays, as it belongs to the cardinality).
std::string RemoveArticles(const std::string& list);
// Moves the lower-case words of a name phrase ("very hot Water") into `state`; false (nothing
// moved) when those words join phrases rather than name a state ("of Cash").
bool ExtractStateWords(std::string& phrase, std::string& state);
// Turns a condition ("Door is not open") into the name of its Boolean object ("Door is
// open?") with the state "yes" or "no" ("" where the object itself is meant); true when the
// object is drawn in the current diagram.
bool ResolveBooleanObject(const SystemSession& session, std::string& name, std::string& state,
                          const std::string& keyword);
// A condition "<Object> is <state>" on a state the current diagram stores for that object:
// name := the object, state := the state; false (nothing changed) for any other condition.
bool ResolveStoredObjectState(const SystemSession& session, std::string& name,
                              std::string& state);
// A condition "<Object> is <state>" whose state is written in lower case, as states are,
// and which no stored Boolean object of that wording answers: name := the object, state :=
// the state, drawn where missing; false (nothing changed) for any other condition.
bool ResolveObjectStateCondition(const SystemSession& session, std::string& name,
                                 std::string& state);
// The joining words of a condition ("Is", "Are", "Not") in lower case, as a Boolean object's
// name holds them.
std::string LowerConditionWords(const std::string& condition);
// A condition negated: "is"/"are" take a "not", or lose the one they have.
std::string NegateCondition(const std::string& condition);
// A condition with an alternative, "P occurs if C, else Q [occurs]." (", otherwise" alike,
// "occur if" alike), as its two conditions "P occurs if C" and "Q occurs if <C negated>";
// false when the sentence has no alternative.
bool SplitConditionAlternative(const std::string& sentence, std::string& first,
                               std::string& second);
// The states of "<process> changes <object> from <s1> to <s2>"; true when both are found.
bool SplitStateChange(const std::string& sentence, const std::string& processName,
                      const std::string& objectName, std::string& state1,
                      std::string& state2);

}  // namespace SentenceClassifier
