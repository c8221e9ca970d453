#include "oplparse/GeneratedForms.h"

#include "oplparse/ParseText.h"
#include "oplparse/ParsedCardinality.h"
#include "store/LinkVocabulary.h"

#include <string_view>

namespace GeneratedForms {

namespace {

constexpr std::string_view kMustBe = " must be ";
constexpr std::string_view kFor = " for ";
constexpr std::string_view kToOccur = " to occur.";
constexpr std::string_view kWhichCanBe = ", which can be ";

std::string WithPeriod(std::string text) {
    text = parsetext::Trim(text);
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "O must be s for P to occur." as "s O handles P."; "" for another form.
std::string MustBeAsAgent(const std::string& sentence) {
    if (!EndsWith(sentence, kToOccur)) return "";
    const size_t must = sentence.find(kMustBe);
    if (must == std::string::npos) return "";
    const size_t stateStart = must + kMustBe.size();
    const size_t forAt = sentence.rfind(kFor);
    if (forAt == std::string::npos || forAt <= stateStart) return "";
    const std::string object = parsetext::Trim(sentence.substr(0, must));
    const std::string state = parsetext::Trim(sentence.substr(stateStart, forAt - stateStart));
    const size_t processStart = forAt + kFor.size();
    const std::string process = parsetext::Trim(
        sentence.substr(processStart, sentence.size() - kToOccur.size() - processStart));
    // The state is in lower case as states are; each part names one thing.
    if (object.empty() || state.empty() || process.empty() || !parsetext::IsLowerForm(state))
        return "";
    return state + " " + object + " " + LinkVocabulary::StoredVerb(OPMType::Agent) + " " +
           process + ".";
}

// Where the states after ", which can be " end: at the list word that joins the next
// member ("and", or a comma before a name or its cardinality words), else at the period.
size_t StatesEnd(const std::string& sentence, size_t from) {
    size_t end = sentence.size();
    if (end > from && sentence[end - 1] == '.') --end;
    for (std::string_view join : {", and ", " and "}) {
        const size_t at = sentence.find(join, from);
        if (at != std::string::npos && at < end) end = at;
    }
    for (size_t at = sentence.find(", ", from); at != std::string::npos && at < end;
         at = sentence.find(", ", at + 1)) {
        // Up to the next comma: the member's first words decide, and a copy of the rest of
        // the sentence per comma would make a long list cost the square of its length.
        const size_t nextComma = sentence.find(',', at + 2);
        const std::string next = sentence.substr(
            at + 2, nextComma == std::string::npos ? std::string::npos : nextComma + 1 - (at + 2));
        const std::string word = next.substr(0, next.find(' '));
        std::string code, phrase = next;
        ParsedCardinality::ExtractCardinality(code, phrase);
        if (parsetext::StartsWithCapital(word) || !code.empty()) return at;
    }
    return end;
}

// Where the list member that ends at `end` begins: after the keyword or the list word in
// front of it.
size_t MemberStart(const std::string& sentence, size_t listStart, size_t end) {
    size_t start = listStart;
    for (std::string_view join : {", ", " and "}) {
        const size_t at = sentence.rfind(join, end - 1);
        if (at != std::string::npos && at >= listStart && at + join.size() > start &&
            at + join.size() <= end)
            start = at + join.size();
    }
    return start;
}

// "W consists of A, which can be x or y, and B." as "W consists of A, and B." and "A can
// be x or y.": the states each member of a structure's list is told with, as sentences of
// their own; nothing for another form.
std::vector<std::string> StructureWithStates(const std::string& sentence) {
    size_t listStart = std::string::npos;
    for (std::string_view keyword : {"consists of", "consist of", "exhibits", "exhibit"}) {
        const size_t at = parsetext::FindWholeWords(sentence, keyword);
        if (at != std::string::npos && at < listStart) listStart = at + keyword.size() + 1;
    }
    if (listStart == std::string::npos || sentence.find(kWhichCanBe, listStart) == std::string::npos)
        return {};
    std::string structure = sentence.substr(0, listStart);
    std::vector<std::string> stateSentences;
    size_t copied = listStart;
    for (size_t which = sentence.find(kWhichCanBe, listStart); which != std::string::npos;
         which = sentence.find(kWhichCanBe, copied)) {
        const size_t statesStart = which + kWhichCanBe.size();
        const size_t statesEnd = StatesEnd(sentence, statesStart);
        std::string member =
            sentence.substr(MemberStart(sentence, listStart, which),
                            which - MemberStart(sentence, listStart, which));
        std::string cardinality;
        ParsedCardinality::ExtractCardinality(cardinality, member);
        member = parsetext::Trim(member);
        const std::string states = parsetext::Trim(sentence.substr(statesStart, statesEnd - statesStart));
        if (member.empty() || states.empty()) return {};
        structure += sentence.substr(copied, which - copied);
        stateSentences.push_back(member + " can be " + states + ".");
        copied = statesEnd;
    }
    structure += sentence.substr(copied);
    std::vector<std::string> parts{structure};
    parts.insert(parts.end(), stateSentences.begin(), stateSentences.end());
    return parts;
}

}  // namespace

std::vector<std::string> ReadableParts(const std::string& text) {
    const std::string sentence = WithPeriod(text);
    const std::string agent = MustBeAsAgent(sentence);
    if (!agent.empty()) return {agent};
    std::vector<std::string> parts = StructureWithStates(sentence);
    if (!parts.empty()) return parts;
    return {text};
}

}  // namespace GeneratedForms
