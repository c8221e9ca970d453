// The small text operations that take a classified sentence's phrases apart.
#include "oplparse/ParseText.h"
#include "oplparse/SentenceClassifier.h"
#include "oplparse/ParsedNameLists.h"

#include "diagram/ThingNaming.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/LinkVocabulary.h"
#include "store/ShapeRows.h"
#include "store/StoreQueries.h"
#include "store/ThingNameCase.h"

#include <array>
#include <string_view>

namespace SentenceClassifier {

using parsetext::Contains;
using parsetext::Replace;
using parsetext::Split;
using parsetext::Trim;

// Rewrites every list word into a comma, in place, so later splitting needs only ","; "Either A or
// B" becomes "A or B" and then "A, B", and "A, B and C" becomes "A, B, C".
void NormaliseListSeparators(std::string& sentence) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kReplacements{{
        {" either ", " "},
        {"Either ", ""},
        {", and ", ", "},
        {",and ", ", "},
        {" and ", ", "},
        {", or ", ", "},
        {",or ", ", "},
        {" or ", ", "},
        {", as well as ", ", "},
        {",as well as ", ", "},
        {" as well as ", ", "},
        {",,", ","},
    }};
    // Each pair is applied to the whole sentence in table order, so the comma-led forms are
    // replaced before the bare " and ", " or " and " as well as ", and the ",," entry runs last to
    // fold any doubled comma left behind.
    for (const auto& [find, by] : kReplacements) sentence = Replace(sentence, find, by);
}

namespace {

// One name without its leading article.
std::string StripArticle(const std::string& entry) {
    const std::string trimmed = Trim(entry);
    const std::vector<std::string> words = Split(trimmed, " ");
    // A one-word entry is kept whole, so a thing named "A" is never taken for an article.
    if (words.size() < 2) return trimmed;
    const std::string article = Trim(words[0]);
    const bool isArticle = article == "An" || article == "an" || article == "A" || article == "a";
    // "an optional Wheel" keeps its article, so "optional" is never read as the start of the name.
    if (!isArticle || parsetext::Lower(Trim(words[1])) == "optional") return trimmed;
    // The trimmed entry begins with the article, so the cut falls just after it: "a Car Door"
    // gives "Car Door".
    return Trim(trimmed.substr(trimmed.find(article) + article.size()));
}

// An item that may still hold " and ": its first two pieces stripped, joined by " and ".
std::string StripPair(const std::string& item, bool onlyItem) {
    const std::vector<std::string> pieces = Split(item, " and ");
    if (pieces.size() == 1) return StripArticle(pieces[0]);
    // An entry that is the whole list and holds three or more " and " pieces yields an empty
    // string.
    if (onlyItem && pieces.size() > 2) return "";
    return StripArticle(pieces[0]) + " and " + StripArticle(pieces[1]);
}

}  // namespace

// Articles are stripped from each comma item, and the last item may hold the " and " that joins
// the final two names: "a Car, an Engine and a Wheel" gives "Car, Engine and Wheel".
std::string RemoveArticles(const std::string& list) {
    if (Trim(list).empty()) return "";
    const std::vector<std::string> items = Split(list, ",");
    if (items.size() == 1) return StripPair(items[0], true);
    std::string result = StripArticle(items[0]);
    for (size_t i = 1; i + 1 < items.size(); ++i) result += ", " + StripArticle(items[i]);
    const std::vector<std::string> last = Split(items.back(), " and ");
    // Checked after the split of the last item, so an empty last item returns the names gathered
    // so far.
    if (Trim(items.back()).empty()) return result;  // a trailing comma adds nothing
    result += ", " + StripArticle(last[0]);
    if (last.size() > 1) result += " and " + StripArticle(last[1]);
    return result;
}

// Moves the lower-case words in front of a name into `state`, appending them to any state already
// there; returns false only when a joining word is among them.
bool ExtractStateWords(std::string& phrase, std::string& state) {
    if (Trim(phrase).empty()) return true;
    static constexpr std::array<std::string_view, 7> kStopWords{"and", "is",   "are", "or",
                                                                 "either", "as", "well"};
    // Words that join phrases are never a state ("at least one of Cash").
    static constexpr std::array<std::string_view, 5> kJoiningWords{"of", "from", "to", "by",
                                                                   "if"};
    // Only the lower-case words in front of the name are its state; the name keeps all
    // of its letters from its first other word on.
    const std::vector<std::string> words = Split(Trim(phrase), " ");
    size_t first = 0;
    std::string found;
    for (; first < words.size(); ++first) {
        const std::string& word = words[first];
        // Double spaces leave empty words, which are skipped rather than ending the scan.
        if (word.empty()) continue;
        if (!parsetext::IsLowerForm(word)) break;
        bool stop = false;
        for (std::string_view s : kStopWords) stop = stop || word == s;
        for (std::string_view s : kJoiningWords)
            if (word == s) return false;
        // Stop words are dropped without ending the scan: "either hot or cold Water" gives the
        // state "hot cold" and the phrase "Water".
        if (!stop) found = found.empty() ? word : found + " " + word;
    }
    // A phrase that is all lower case, or has no state words, leaves both `phrase` and `state`
    // untouched.
    if (found.empty() || first == words.size()) return true;
    std::string name;
    for (size_t i = first; i < words.size(); ++i) name += (name.empty() ? "" : " ") + words[i];
    state = state.empty() ? found : state + " " + found;
    phrase = name;
    return true;
}

// Reads the name as a Boolean object's question: "Door not Open" gives the name "Door Open?" and
// the state "no". Returns true only when a shape of that question name is drawn in the current
// diagram.
bool ResolveBooleanObject(const SystemSession& session, std::string& name, std::string& state,
                          const std::string& keyword) {
    if (parsetext::Contains(name, " not ")) {
        name = Replace(name, " not ", " ");
        state = "no";
    } else {
        state = "yes";
    }
    const std::string question = name + "?";
    const bool whether =
        LinkVocabulary::MeaningOf(keyword) == LinkVocabulary::VerbMeaning::DeterminesWhether;
    // The name is matched in its stored form; a failed look-up reads as no row.
    const bool drawn = ShapeRows::AnyShapeNamedInCurrentDiagram(session, question);
    if (drawn) {
        name = question;
        if (whether) state.clear();
        return true;
    }
    // A question that is not a valid Boolean object name carries no yes or no state.
    if (!ThingNaming::IsValidBooleanObjectName(question)) state.clear();
    if (whether) state.clear();
    name = question;
    return false;
}

// Splits "Object is state" at the last " is " and changes `name` and `state` only when the store
// holds that state of that object; otherwise both stay as given and the result is false.
bool ResolveStoredObjectState(const SystemSession& session, std::string& name,
                              std::string& state) {
    const size_t is = name.rfind(" is ");
    if (is == std::string::npos) return false;
    const std::string object = ThingNameCase::CapitalizeNameWords(
        ParsedNameLists::PartOfStoredWhole(session, Trim(name.substr(0, is))));
    const std::string stateName = Trim(Replace(name.substr(is + 4), "?", ""));
    // The kind reported by the look-up is not read here.
    OPMType type = OPMType::None;
    const bool stored =
        ParsedNameLists::FindObjectState(session, object, stateName, type) != kNoRow;
    if (!stored) return false;
    name = object;
    state = stateName;
    return true;
}

// Unlike the stored look-up, it needs no stored state. It accepts only a lower-case state without
// the word "not" on a single object, and it yields to a drawn Boolean object whose question is the
// whole name.
bool ResolveObjectStateCondition(const SystemSession& session, std::string& name,
                                 std::string& state) {
    const size_t is = name.rfind(" is ");
    if (is == std::string::npos) return false;
    const std::string stateName = Trim(Replace(name.substr(is + 4), "?", ""));
    if (stateName.empty() || !parsetext::IsLowerForm(stateName) ||
        parsetext::FindWholeWords(stateName, "not") != std::string::npos)
        return false;
    const std::string object = ThingNameCase::CapitalizeNameWords(
        ParsedNameLists::PartOfStoredWhole(session, Trim(name.substr(0, is))));
    if (object.empty() || parsetext::Contains(object, ",")) return false;
    const std::string question = ThingNameCase::CapitalizeNameWords(Trim(name)) + "?";
    const bool booleanStored = ShapeRows::AnyShapeNamedInCurrentDiagram(session, question);
    if (booleanStored) return false;
    name = object;
    state = stateName;
    return true;
}

// Undoes the capitals that name capitalisation puts on the condition's joining words; only the
// forms set between spaces are lowered.
std::string LowerConditionWords(const std::string& condition) {
    return Replace(Replace(Replace(condition, " Is ", " is "), " Are ", " are "), " Not ", " not ");
}

// Toggles the condition: " Tank is empty" becomes " Tank is not empty" and back. When any negated
// form is present, only the negated forms are changed.
std::string NegateCondition(const std::string& condition) {
    if (parsetext::Contains(condition, " is not ") || parsetext::Contains(condition, " are not "))
        return Replace(Replace(condition, " is not ", " is "), " are not ", " are ");
    return Replace(Replace(condition, " is ", " is not "), " are ", " are not ");
}

bool SplitConditionAlternative(const std::string& sentence, std::string& first,
                               std::string& second) {
    const LinkVocabulary::LinkVerb& occursIf =
        LinkVocabulary::VerbTelling(LinkVocabulary::VerbMeaning::Condition);
    std::string keyword;
    size_t condition = std::string::npos;
    for (const LinkVocabulary::KeyPhrase& reading : occursIf.readings) {
        keyword = reading.phrase;
        // The first reading found in the sentence wins; `keyword` keeps that reading for building
        // both output sentences.
        condition = sentence.find(keyword);
        if (condition != std::string::npos) break;
    }
    if (condition == std::string::npos) return false;
    size_t separator = std::string::npos;
    size_t separatorSize = 0;
    for (std::string_view word : {", else", ", otherwise"}) {
        // The search starts at the condition, so a comma in front of it is never taken for the
        // separator; ", else" is tried before ", otherwise".
        separator = sentence.find(word, condition);
        separatorSize = word.size();
        if (separator != std::string::npos) break;
    }
    if (separator == std::string::npos) return false;
    const size_t conditionStart = condition + keyword.size();
    // A separator directly after the keyword leaves an empty condition.
    const std::string cond =
        separator > conditionStart ? Trim(sentence.substr(conditionStart, separator - conditionStart))
                                   : "";
    // The alternative is the process named before its own "occurs", or the rest of the
    // sentence when it has none.
    std::string alternative = sentence.substr(separator + separatorSize);
    const std::string alone(occursIf.withoutEnd);
    for (const std::string& occurs :
         {" " + alone, " " + StoreQueries::PluralVerb(alone).value_or(alone)}) {
        const size_t at = alternative.find(occurs);
        if (at != std::string::npos) {
            alternative = alternative.substr(0, at);
            break;
        }
    }
    alternative = Trim(Replace(alternative, ".", ""));
    if (alternative.empty()) return false;
    // A condition with an alternative is on a Boolean object, whose name words are
    // capitalised: neither part is read as a state of an object.
    const std::string booleanCondition =
        LowerConditionWords(ThingNameCase::CapitalizeNameWords(cond));
    // The first sentence keeps the condition; the second gives the alternative process the negated
    // one.
    first = Trim(sentence.substr(0, condition)) + keyword + booleanCondition;
    second = alternative + keyword + NegateCondition(booleanCondition);
    return true;
}

bool SplitStateChange(const std::string& sentence, const std::string& /*processName*/,
                      const std::string& /*objectName*/, std::string& state1,
                      std::string& state2) {
    // The states stand after the "from" that follows the verb, whatever words the names
    // hold ("Boiler of Espresso Machine").
    const std::string verb(
        LinkVocabulary::VerbTelling(LinkVocabulary::VerbMeaning::StateChange).verb);
    // The verb is matched as a whole word. When it is missing, " from " is searched from the start
    // of the sentence.
    const size_t changes = sentence.find(" " + verb + " ");
    const size_t from =
        sentence.find(" from ", changes == std::string::npos ? 0 : changes + 1);
    // Cleared first, so a sentence without " from " leaves both states empty; a later refusal
    // returns false with the split text still in them.
    state1.clear();
    state2.clear();
    if (from == std::string::npos) return false;
    const std::vector<std::string> pieces =
        Split(Replace(sentence.substr(from + 6), ".", ""), " to ");
    state1 = Trim(pieces[0]);
    state2 = pieces.size() > 1 ? Trim(pieces[1]) : "";
    // A state's name holds no list: "... to y, B from u to v" changes more than one object.
    for (const std::string& state : {state1, state2})
        if (state.empty() || Contains(state, ",") || Contains(state, " from ")) return false;
    return true;
}

}  // namespace SentenceClassifier
