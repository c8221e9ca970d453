// Cutting a classified sentence into origin and end names with their types, a state word
// and the words of its link.
#include "oplparse/SentenceParser.h"

#include "diagram/ThingNaming.h"
#include "oplparse/ParseText.h"
#include "oplparse/ParsedConditions.h"
#include "oplparse/SentenceClassifier.h"
#include "oplparse/ParsedCardinality.h"
#include "oplparse/ParsedNameLists.h"
#include "platform/Text.h"
#include "store/ThingNameCase.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

using parsetext::Contains;
using parsetext::Replace;
using parsetext::Split;
using parsetext::Trim;

namespace {

using text::OneOf;

// The procedural links and the tagged one-way relation: what a sentence with a list of ends
// draws one link of for each member.
bool IsLinkKind(OPMType kind) {
    return OpmTypes::IsProceduralLink(kind) || kind == OPMType::Relation;
}

bool IsZoomInOutForm(const std::string& k) {
    return OneOf(k, {"zoom into", "Zoom into", "zooming into", "Zooming into", "zoom out of",
                     "Zoom out of", "zooming out of", "Zooming out of"});
}

bool IsUnfoldForm(const std::string& k) {
    return OneOf(k, {"unfold", "Unfold", "unfolding", "Unfolding", "fold", "Fold", "folding",
                     "Folding"});
}

// The keywords of the state sentences that name the object first. The plural forms are cut
// like the singular ones, so that "Doors are initially closed." is understood too.
bool IsStateListKeyword(const std::string& k) {
    return OneOf(k, {"can be", "is initially", "is ultimately", "are initially",
                     "are ultimately"});
}

std::string Capitalised(const std::string& text) { return ThingNameCase::CapitalizeNameWords(text); }

// Where an end text stops: the sentence's end, else just after the first "?", else the end
// of the sentence.
size_t EndPoint(const std::string& s) {
    const size_t end = parsetext::FindSentenceEnd(s);
    if (end != std::string::npos) return end;
    const size_t question = s.find('?');
    if (question != std::string::npos) return question + 1;
    return s.size();
}

// Tries the naming rules in order; true with the type of the first that holds.
bool TypeByCodes(std::string& name, OPMType& type, std::initializer_list<OPMType> codes) {
    for (OPMType code : codes) {
        if (SentenceParser::AnalyzeResult(name, code)) {
            type = code;
            return true;
        }
    }
    return false;
}

}  // namespace

bool SentenceParser::AnalyzeResult(std::string& strText, OPMType iTestType) {
    using enum OPMType;
    bool holds = false;
    switch (iTestType) {
    case Object:
    case PhysicalObject:
        holds = ThingNaming::IsValidObjectName(strText);
        strText = Capitalised(strText);
        break;
    case BooleanObject:
        holds = ThingNaming::IsValidBooleanObjectName(strText);
        strText = Capitalised(strText);
        break;
    case Process:
    case PhysicalProcess:
        holds = ProcessNaming::IsValidProcessName(strText);
        strText = Capitalised(strText);
        break;
    case State:
    case InitialState:
    case UltimateState:
    case BooleanState:
        holds = ThingNaming::IsValidStateName(strText);
        break;
    default:
        return false;
    }
    return holds;
}

ParsedSentence SentenceParser::ParseSentence(OPMType kind, const std::string& keyword,
                                             const std::string& s) {
    using enum OPMType;
    using OpmTypes::IsStructureSymbol;
    ParsedSentence r;
    r.link.keyword = keyword;
    // Cut where the key phrase stands, as whole words: a keyword's letters inside a name
    // ("is" in "Fish") are part of the name.
    const size_t at = parsetext::FindWholeWords(s, keyword);
    const bool found = !keyword.empty() && at != std::string::npos;
    const std::string before = found ? s.substr(0, at) : std::string();
    const size_t after = found ? at + keyword.size() : 0;
    std::string c1, c2;
    bool endList = false;
    const bool stateFamily = OpmTypes::IsState(kind);

    // Step 1: the origin (and for a mutual relation the end as well).
    if (kind == MutualRelation) {
        if (found) {
            // The list words have become commas by now; " and " is still cut where it stands.
            std::vector<std::string> parts = Split(Trim(before), " and ");
            if (parts.size() < 2) parts = Split(Trim(before), ",");
            r.originName = SentenceClassifier::RemoveArticles(Trim(parts[0]));
            ParsedCardinality::ExtractCardinality(c1, r.originName);
            if (parts.size() > 1) r.endName = SentenceClassifier::RemoveArticles(Trim(parts[1]));
        }
    } else if (stateFamily && IsStateListKeyword(keyword)) {
        if (found) r.originName = SentenceClassifier::RemoveArticles(Trim(before));
    } else if (stateFamily && (keyword == "values of" || keyword == "value of")) {
        const bool plural = keyword == "values of";
        std::string rest = Replace(s, plural ? "values of" : "value of", "");
        rest = Replace(rest, plural ? "Values of" : "Value of", "");
        const std::vector<std::string> parts = Split(rest, plural ? " are " : " is ");
        r.originName = SentenceClassifier::RemoveArticles(Trim(parts[0]));
        if (parts.size() > 1) r.endName = SentenceClassifier::RemoveArticles(Trim(parts[1]));
    } else if (stateFamily) {
        // no cutting rule
    } else if (IsZoomInOutForm(keyword) || IsUnfoldForm(keyword)) {
        r.originName = SentenceClassifier::RemoveArticles(
            Trim(Replace(Trim(Replace(s, keyword, "")), ".", "")));
    } else if (found) {
        r.originName = SentenceClassifier::RemoveArticles(Trim(before));
        ParsedCardinality::ExtractCardinality(c1, r.originName);
    }

    // Step 2: lower-case words in front of the origin are its state.
    if (OneOf(keyword, {"can be", "handles", "requires"}) &&
        parsetext::WordCount(r.originName) >= 2 &&
        !SentenceClassifier::ExtractStateWords(r.originName, r.state))
        return r;

    r.originName = ParsedNameLists::PartOfStoredWhole(r.originName);

    // Step 3: the origin's type. A name never ends in a lower-case word after its capital
    // ones: "Miner initiates and handles" is no name but a second verb.
    if (IsLinkKind(kind) && parsetext::HasTrailingLowerCaseWord(r.originName)) return r;
    if (OpmTypes::OneOf(kind, {Relation, MutualRelation, Agent}) || stateFamily) {
        TypeByCodes(r.originName, r.originType, {OPMType::BooleanObject, OPMType::Object});
    } else if (OpmTypes::OneOf(kind, {Yielder, Instrument, Invocation, Consumer, Effect})) {
        TypeByCodes(r.originName, r.originType, {OPMType::Process});
    } else if (IsStructureSymbol(kind)) {
        TypeByCodes(r.originName, r.originType, {OPMType::Object, OPMType::Process});
    } else if (keyword == "zooms into" || IsZoomInOutForm(keyword)) {
        TypeByCodes(r.originName, r.originType, {OPMType::Process, OPMType::Object});
    } else if (IsUnfoldForm(keyword)) {
        TypeByCodes(r.originName, r.originType, {OPMType::Object, OPMType::Process});
    } else {
        return r;
    }

    // Step 4: the end.
    auto cut = [&](size_t endPoint, std::string& out) {
        if (!found) return true;  // nothing to cut at: the end stays as passed
        if (endPoint < after) return false;
        out = s.substr(after, endPoint - after);
        return true;
    };
    if (kind == MutualRelation) {
        r.endName = SentenceClassifier::RemoveArticles(Capitalised(r.endName));
    } else if (stateFamily && IsStateListKeyword(keyword)) {
        std::string end = r.endName;
        if (!cut(EndPoint(s), end)) return r;
        r.endName = SentenceClassifier::RemoveArticles(Trim(end));
    } else if (stateFamily && (keyword == "values of" || keyword == "value of")) {
        r.endName = SentenceClassifier::RemoveArticles(Replace(Capitalised(r.endName), ".", ""));
    } else if (stateFamily) {
        // no cutting rule
    } else if (kind == Effect && keyword == "changes") {
        std::string end = r.endName;
        const size_t from = s.find("from");
        if (!cut(from == std::string::npos ? 0 : from, end)) return r;
        r.endName = SentenceClassifier::RemoveArticles(Trim(end));
    } else if (kind == Effect && (keyword == "affects" || keyword == "affect")) {
        std::string end = r.endName;
        if (!cut(EndPoint(s), end)) return r;
        endList = Contains(end, ",");
        if (endList) {
            r.endName = SentenceClassifier::RemoveArticles(Trim(end));
        } else {
            r.endName = SentenceClassifier::RemoveArticles(Capitalised(Trim(end)));
            ParsedCardinality::ExtractCardinality(c2, r.endName);
        }
    } else if (kind == Effect) {
        // no cutting rule
    } else {
        std::string end = r.endName;
        if (!cut(EndPoint(s), end)) return r;
        r.endName = SentenceClassifier::RemoveArticles(Trim(end));
        // The members of a list, like the parts of a structure, each keep the words in front
        // of them: they are read member by member when drawn.
        endList = IsLinkKind(kind) && Contains(r.endName, ",");
        if (!IsStructureSymbol(kind) && !endList)
            ParsedCardinality::ExtractCardinality(c2, r.endName);
        if (endList) {
            // read member by member
        } else if (OneOf(keyword, {"can be", "values of", "value of", "handles", "requires"})) {
            if (parsetext::WordCount(r.endName) >= 2 &&
                !SentenceClassifier::ExtractStateWords(r.endName, r.state))
                return r;
        } else if (keyword == "zooms into" || IsStructureSymbol(kind)) {
            // a list of parts, with their cardinality words
        } else if (ParsedConditions::IsConditionKeyword(keyword)) {
            if (!ParsedConditions::ReadCondition(r.endName, r.state, keyword)) return r;
        } else if (!SentenceClassifier::ResolveBooleanObject(r.endName, r.state, keyword)) {
            r.endName = Replace(r.endName, " is ", " ");
            r.endName = Replace(r.endName, " either ", " ");
            r.endName = Replace(r.endName, "either ", "");
            r.endName = Replace(r.endName, "?", "");
            if (parsetext::WordCount(r.endName) >= 2 &&
                !SentenceClassifier::ExtractStateWords(r.endName, r.state))
                return r;
        }
    }

    // Step 5: the end's type, which decides the result; step 6: the link's words.
    if (!endList) r.endName = ParsedNameLists::PartOfStoredWhole(r.endName);
    bool parsed = false;
    if (endList) {
        // Every member must name a thing; the list keeps its words for the drawing.
        const std::vector<ParsedNameLists::ListMember> members =
            ParsedConditions::EndMembers(r.endName, keyword);
        parsed = std::all_of(members.begin(), members.end(),
                             [](const auto& m) { return !m.name.empty() && m.type != OPMType::None; });
        r.endType = members.front().type;
    } else if (OpmTypes::OneOf(kind,
                               {Relation, MutualRelation, Effect, Yielder, Consumer, Instrument})) {
        parsed = TypeByCodes(r.endName, r.endType, {OPMType::BooleanObject, OPMType::Object});
    } else if (OpmTypes::OneOf(kind, {Agent, Invocation})) {
        parsed = TypeByCodes(r.endName, r.endType, {OPMType::Process});
    } else if (stateFamily) {
        // The end is a state of the sentence's own kind.
        parsed = TypeByCodes(r.endName, r.endType, {kind});
    } else if (OpmTypes::OneOf(kind, {Aggregation, Exhibition})) {
        parsed = TypeByCodes(r.endName, r.endType,
                             {OPMType::BooleanObject, OPMType::Object, OPMType::Process});
    } else if (OpmTypes::OneOf(kind, {Specialization, Instantiation})) {
        parsed = TypeByCodes(r.endName, r.endType,
                             {OPMType::BooleanObject, OPMType::Object, OPMType::Process});
        // The general thing or class is named last and is the origin of the structure.
        std::swap(r.originName, r.endName);
        std::swap(r.originType, r.endType);
    } else if (keyword == "zooms into" || keyword == "zoom into") {
        parsed = TypeByCodes(r.endName, r.endType,
                             {OPMType::BooleanObject, OPMType::Object, OPMType::Process});
    } else if (IsZoomInOutForm(keyword) || IsUnfoldForm(keyword)) {
        r.endName.clear();
        parsed = true;
    }
    r.parsed = parsed;
    r.link = {c1, keyword, c2};
    return r;
}
