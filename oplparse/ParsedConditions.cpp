#include "oplparse/ParsedConditions.h"

#include "oplparse/SentenceParser.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceClassifier.h"
#include "platform/Text.h"
#include "store/LinkVocabulary.h"

namespace ParsedConditions {

namespace {

// A condition that states something of its object: "Door is open", "Doors are open".
bool IsStatement(const std::string& condition) {
    return parsetext::FindWholeWords(condition, "is") != std::string::npos ||
           parsetext::FindWholeWords(condition, "are") != std::string::npos;
}

bool IsOccursIf(const std::string& keyword) {
    return LinkVocabulary::MeaningOf(keyword) == LinkVocabulary::VerbMeaning::Condition;
}

}  // namespace

bool IsConditionKeyword(const std::string& keyword) {
    using enum LinkVocabulary::VerbMeaning;
    const LinkVocabulary::VerbMeaning meaning = LinkVocabulary::MeaningOf(keyword);
    return meaning == Condition || meaning == DeterminesThat || meaning == DeterminesWhether;
}

bool ReadCondition(const SystemSession& session, std::string& name, std::string& state,
                   const std::string& keyword) {
    // A condition on a stored object's state means that state ("P occurs if Steel is hot",
    // as the text tells an instrument on a state); otherwise a Boolean object.
    const bool condition = IsOccursIf(keyword);
    name = SentenceClassifier::LowerConditionWords(name);
    if (condition && !IsStatement(name)) {
        // "P occurs if loaned Book." is how the text tells a condition on a state of a
        // physical object; what is left is a name, which ends in no verb.
        if (parsetext::WordCount(name) >= 2 && !SentenceClassifier::ExtractStateWords(name, state))
            return false;
        return !parsetext::HasTrailingLowerCaseWord(name) && !parsetext::Contains(name, "?");
    }
    if (!condition || (!SentenceClassifier::ResolveStoredObjectState(session, name, state) &&
                       !SentenceClassifier::ResolveObjectStateCondition(session, name, state)))
        SentenceClassifier::ResolveBooleanObject(session, name, state, keyword);
    return true;
}

std::vector<ParsedNameLists::ListMember> EndMembers(const SystemSession& session,
                                                    const std::string& list,
                                                    const std::string& keyword) {
    if (!IsConditionKeyword(keyword)) return ParsedNameLists::ClassifyMembers(session, list);
    std::vector<ParsedNameLists::ListMember> members;
    for (const std::string& item : parsetext::Split(list, ",")) {
        ParsedNameLists::ListMember member;
        member.name = parsetext::Trim(item);
        if (ReadCondition(session, member.name, member.state, keyword)) {
            member.name = ParsedNameLists::PartOfStoredWhole(session, member.name);
            for (OPMType code : {OPMType::BooleanObject, OPMType::Object}) {
                if (SentenceParser::AnalyzeResult(member.name, code)) {
                    member.type = code;
                    break;
                }
            }
        }
        members.push_back(std::move(member));
    }
    return members;
}

}  // namespace ParsedConditions
