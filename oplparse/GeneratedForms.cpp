#include "oplparse/GeneratedForms.h"

#include "oplparse/ParseText.h"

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
    return state + " " + object + " handles " + process + ".";
}

}  // namespace

std::vector<std::string> ReadableParts(const std::string& text) {
    const std::string sentence = WithPeriod(text);
    const std::string agent = MustBeAsAgent(sentence);
    if (!agent.empty()) return {agent};
    // A single feature with its states; a list of features keeps its own reading.
    const size_t which = sentence.find(kWhichCanBe);
    const size_t exhibits = parsetext::FindWholeWords(sentence, "exhibits");
    if (which != std::string::npos && exhibits != std::string::npos && exhibits < which &&
        sentence.find(kWhichCanBe, which + 1) == std::string::npos) {
        const size_t featureStart = exhibits + std::string_view("exhibits").size();
        const std::string feature =
            parsetext::Trim(sentence.substr(featureStart, which - featureStart));
        const std::string states = sentence.substr(which + kWhichCanBe.size());
        if (!feature.empty() && !parsetext::Contains(feature, ",") &&
            !parsetext::Contains(feature, " and "))
            return {sentence.substr(0, which) + ".", feature + " can be " + states};
    }
    return {text};
}

}  // namespace GeneratedForms
