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
#include "store/LinkVocabulary.h"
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


// One sentence being cut: where its keyword stands, and the cardinalities read so far.
struct Cut {
    Cut(const SystemSession& session, OPMType kind, const std::string& keyword,
        const std::string& s)
        : session(session), kind(kind), keyword(keyword), s(s),
          at(parsetext::FindWholeWords(s, keyword)) {}
    // The open system whose stored names some readings look up.
    const SystemSession& session;
    const OPMType kind;
    const std::string& keyword;
    const std::string& s;
    // Cut where the key phrase stands, as whole words: a keyword's letters inside a name
    // ("is" in "Fish") are part of the name.
    const size_t at;
    const bool found = !keyword.empty() && at != std::string::npos;
    const std::string before = found ? s.substr(0, at) : std::string();
    const size_t after = found ? at + keyword.size() : 0;
    std::string c1, c2;

    // The text from the keyword's end to `endPoint` into `out`; false when that point lies
    // before it. With nothing to cut at, the end stays as passed.
    bool EndText(size_t endPoint, std::string& out) const {
        if (!found) return true;
        if (endPoint < after) return false;
        out = s.substr(after, endPoint - after);
        return true;
    }
};

// Links, structures and commands: a command's thing follows its words; any other origin
// stands in front of the keyword, with its cardinality words.
void ReadOriginInFront(Cut& c, ParsedSentence& r) {
    if (IsZoomInOutForm(c.keyword) || IsUnfoldForm(c.keyword)) {
        r.originName = SentenceClassifier::RemoveArticles(
            Trim(Replace(Trim(Replace(c.s, c.keyword, "")), ".", "")));
    } else if (c.found) {
        r.originName = SentenceClassifier::RemoveArticles(Trim(c.before));
        ParsedCardinality::ExtractCardinality(c.c1, r.originName);
    }
}

// Lower-case words in front of the origin are its state; the origin is then the part its
// name means. False when those words name no state.
bool SettleOrigin(const Cut& c, ParsedSentence& r) {
    if ((c.keyword == "can be" || LinkVocabulary::ReadsStatesInFront(c.keyword)) &&
        parsetext::WordCount(r.originName) >= 2 &&
        !SentenceClassifier::ExtractStateWords(r.originName, r.state))
        return false;
    r.originName = ParsedNameLists::PartOfStoredWhole(c.session, r.originName);
    return true;
}

// Links, structures and commands: the end runs from the keyword to the sentence's end, with
// its cardinality, state or condition words read off; `endList` tells a link's list of
// ends, whose members keep their words. False when the end cannot be read.
bool ReadEndBehind(Cut& c, ParsedSentence& r, bool& endList) {
    using OpmTypes::IsStructureSymbol;
    std::string end = r.endName;
    if (!c.EndText(EndPoint(c.s), end)) return false;
    r.endName = SentenceClassifier::RemoveArticles(Trim(end));
    // The members of a list, like the parts of a structure, each keep the words in front
    // of them: they are read member by member when drawn.
    endList = IsLinkKind(c.kind) && Contains(r.endName, ",");
    if (!IsStructureSymbol(c.kind) && !endList)
        ParsedCardinality::ExtractCardinality(c.c2, r.endName);
    if (endList) {
        // read member by member
    } else if (OneOf(c.keyword, {"can be", "values of", "value of"}) ||
               LinkVocabulary::ReadsStatesInFront(c.keyword)) {
        if (parsetext::WordCount(r.endName) >= 2 &&
            !SentenceClassifier::ExtractStateWords(r.endName, r.state))
            return false;
    } else if (c.keyword == "zooms into" || IsStructureSymbol(c.kind)) {
        // a list of parts, with their cardinality words
    } else if (ParsedConditions::IsConditionKeyword(c.keyword)) {
        if (!ParsedConditions::ReadCondition(c.session, r.endName, r.state, c.keyword))
            return false;
    } else if (!SentenceClassifier::ResolveBooleanObject(c.session, r.endName, r.state,
                                                         c.keyword)) {
        r.endName = Replace(r.endName, " is ", " ");
        r.endName = Replace(r.endName, " either ", " ");
        r.endName = Replace(r.endName, "either ", "");
        r.endName = Replace(r.endName, "?", "");
        if (parsetext::WordCount(r.endName) >= 2 &&
            !SentenceClassifier::ExtractStateWords(r.endName, r.state))
            return false;
    }
    return true;
}

// An effect's end: the object a change changes, or what it affects (a list or one object
// with its cardinality); other effect wordings have no cutting rule.
bool ReadEffectEnd(Cut& c, ParsedSentence& r, bool& endList) {
    std::string end = r.endName;
    const LinkVocabulary::LinkVerb* verb = LinkVocabulary::VerbReadAs(c.keyword);
    if (verb && verb->meaning == LinkVocabulary::VerbMeaning::StateChange) {
        const size_t from = c.s.find("from");
        if (!c.EndText(from == std::string::npos ? 0 : from, end)) return false;
        r.endName = SentenceClassifier::RemoveArticles(Trim(end));
    } else if (verb && verb->link == OPMType::Effect) {
        if (!c.EndText(EndPoint(c.s), end)) return false;
        endList = Contains(end, ",");
        if (endList) {
            r.endName = SentenceClassifier::RemoveArticles(Trim(end));
        } else {
            r.endName = SentenceClassifier::RemoveArticles(Capitalised(Trim(end)));
            ParsedCardinality::ExtractCardinality(c.c2, r.endName);
        }
    }
    return true;
}

// Every member of an end list must name a thing; the list keeps its words for the drawing.
bool TypeEndList(const Cut& c, ParsedSentence& r) {
    const std::vector<ParsedNameLists::ListMember> members =
        ParsedConditions::EndMembers(c.session, r.endName, c.keyword);
    r.endType = members.front().type;
    return std::all_of(members.begin(), members.end(), [](const auto& m) {
        return !m.name.empty() && m.type != OPMType::None;
    });
}

// Each kind's reading. Each answers false when the cut stopped before the end was read,
// else sets whether the sentence parsed.

// "A and B are friends": both names in front of the tag.
bool ParseMutualRelation(Cut& c, ParsedSentence& r) {
    if (c.found) {
        // The list words have become commas by now; " and " is still cut where it stands.
        std::vector<std::string> parts = Split(Trim(c.before), " and ");
        if (parts.size() < 2) parts = Split(Trim(c.before), ",");
        // A relation joins two things: a list of more is no sentence drawn as it says.
        if (parts.size() > 2) {
            r.parsed = false;
            return true;
        }
        r.originName = SentenceClassifier::RemoveArticles(Trim(parts[0]));
        ParsedCardinality::ExtractCardinality(c.c1, r.originName);
        if (parts.size() > 1) r.endName = SentenceClassifier::RemoveArticles(Trim(parts[1]));
    }
    if (!SettleOrigin(c, r)) return false;
    TypeByCodes(r.originName, r.originType, {OPMType::BooleanObject, OPMType::Object});
    r.endName = SentenceClassifier::RemoveArticles(Capitalised(r.endName));
    r.endName = ParsedNameLists::PartOfStoredWhole(c.session, r.endName);
    r.parsed = TypeByCodes(r.endName, r.endType, {OPMType::BooleanObject, OPMType::Object});
    return true;
}

// "Water can be hot, cold.", "Values of Speed are slow, fast.": an object and its states,
// each of the sentence's own kind.
bool ParseStateSentence(Cut& c, ParsedSentence& r) {
    const bool list = IsStateListKeyword(c.keyword);
    const bool values = c.keyword == "values of" || c.keyword == "value of";
    if (list) {
        if (c.found) r.originName = SentenceClassifier::RemoveArticles(Trim(c.before));
    } else if (values) {
        const bool plural = c.keyword == "values of";
        std::string rest = Replace(c.s, plural ? "values of" : "value of", "");
        rest = Replace(rest, plural ? "Values of" : "Value of", "");
        const std::vector<std::string> parts = Split(rest, plural ? " are " : " is ");
        r.originName = SentenceClassifier::RemoveArticles(Trim(parts[0]));
        if (parts.size() > 1) r.endName = SentenceClassifier::RemoveArticles(Trim(parts[1]));
    }
    if (!SettleOrigin(c, r)) return false;
    TypeByCodes(r.originName, r.originType, {OPMType::BooleanObject, OPMType::Object});
    if (list) {
        std::string end = r.endName;
        if (!c.EndText(EndPoint(c.s), end)) return false;
        r.endName = SentenceClassifier::RemoveArticles(Trim(end));
    } else if (values) {
        r.endName = SentenceClassifier::RemoveArticles(Replace(Capitalised(r.endName), ".", ""));
    }
    r.endName = ParsedNameLists::PartOfStoredWhole(c.session, r.endName);
    r.parsed = TypeByCodes(r.endName, r.endType, {c.kind});
    return true;
}

// A procedural link or a tagged one-way relation: origin, keyword, end or list of ends.
bool ParseLink(Cut& c, ParsedSentence& r) {
    using enum OPMType;
    ReadOriginInFront(c, r);
    if (!SettleOrigin(c, r)) return false;
    // A name never ends in a lower-case word after its capital ones: "Miner initiates and
    // handles" is no name but a second verb.
    if (parsetext::HasTrailingLowerCaseWord(r.originName)) return false;
    if (OpmTypes::OneOf(c.kind, {Relation, Agent}))
        TypeByCodes(r.originName, r.originType, {BooleanObject, Object});
    else
        TypeByCodes(r.originName, r.originType, {Process});
    bool endList = false;
    if (!(c.kind == Effect ? ReadEffectEnd(c, r, endList) : ReadEndBehind(c, r, endList)))
        return false;
    if (endList) {
        r.parsed = TypeEndList(c, r);
        return true;
    }
    r.endName = ParsedNameLists::PartOfStoredWhole(c.session, r.endName);
    if (OpmTypes::OneOf(c.kind, {Agent, Invocation}))
        r.parsed = TypeByCodes(r.endName, r.endType, {Process});
    else
        r.parsed = TypeByCodes(r.endName, r.endType, {BooleanObject, Object});
    return true;
}

// A structure: the whole (or the special things) in front of the keyword, the parts behind.
bool ParseStructure(Cut& c, ParsedSentence& r) {
    using enum OPMType;
    ReadOriginInFront(c, r);
    if (!SettleOrigin(c, r)) return false;
    TypeByCodes(r.originName, r.originType, {Object, Process});
    bool endList = false;
    if (!ReadEndBehind(c, r, endList)) return false;
    r.endName = ParsedNameLists::PartOfStoredWhole(c.session, r.endName);
    r.parsed = TypeByCodes(r.endName, r.endType, {BooleanObject, Object, Process});
    if (OpmTypes::OneOf(c.kind, {Specialization, Instantiation})) {
        // The general thing or class is named last and is the origin of the structure.
        std::swap(r.originName, r.endName);
        std::swap(r.originType, r.endType);
    }
    return true;
}

// The sentences of no OPM type: "P zooms into A, B." and the zoom and fold commands; any
// other keyword reads nothing.
bool ParseZoomOrCommand(Cut& c, ParsedSentence& r) {
    using enum OPMType;
    ReadOriginInFront(c, r);
    if (!SettleOrigin(c, r)) return false;
    if (c.keyword == "zooms into" || IsZoomInOutForm(c.keyword))
        TypeByCodes(r.originName, r.originType, {Process, Object});
    else if (IsUnfoldForm(c.keyword))
        TypeByCodes(r.originName, r.originType, {Object, Process});
    else
        return false;
    bool endList = false;
    if (!ReadEndBehind(c, r, endList)) return false;
    r.endName = ParsedNameLists::PartOfStoredWhole(c.session, r.endName);
    if (c.keyword == "zooms into" || c.keyword == "zoom into") {
        r.parsed = TypeByCodes(r.endName, r.endType, {BooleanObject, Object, Process});
    } else if (IsZoomInOutForm(c.keyword) || IsUnfoldForm(c.keyword)) {
        r.endName.clear();
        r.parsed = true;
    }
    return true;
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

ParsedSentence SentenceParser::ParseSentence(const SystemSession& session, OPMType kind,
                                             const std::string& keyword, const std::string& s) {
    Cut cut(session, kind, keyword, s);
    ParsedSentence r;
    r.link.keyword = keyword;
    bool read = false;
    if (kind == OPMType::MutualRelation)
        read = ParseMutualRelation(cut, r);
    else if (OpmTypes::IsState(kind))
        read = ParseStateSentence(cut, r);
    else if (IsLinkKind(kind))
        read = ParseLink(cut, r);
    else if (OpmTypes::IsStructureSymbol(kind))
        read = ParseStructure(cut, r);
    else
        read = ParseZoomOrCommand(cut, r);
    if (read) r.link = {cut.c1, keyword, cut.c2};
    return r;
}
