// A classified sentence drawn into the current diagram: state lists, refinements,
// procedural links (state changes and states of things included), structures, and the zoom
// and fold commands.
#include "oplparse/SentenceDrawing.h"

#include "diagram/DiagramWindow.h"
#include "diagram/ThingNaming.h"
#include "oplgen/OplText.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceExecution.h"
#include "oplparse/SentenceParser.h"
#include "oplparse/SentenceClassifier.h"
#include "oplparse/ParsedNameLists.h"
#include "oplparse/ParsedCardinality.h"
#include "oplparse/ParsedConditions.h"
#include "oplparse/ParsedLinks.h"
#include "platform/Text.h"
#include "platform/ui/Prompt.h"
#include "store/OpmTypes.h"
#include "store/Command.h"
#include "store/Globals.h"
#include "store/NounLearning.h"
#include "store/StateGuards.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::function<void()> gZoomIn;
std::function<void()> gZoomOut;

using text::OneOf;

bool IsObjectType(OPMType type) {
    return type == OPMType::Object || type == OPMType::PhysicalObject;
}

void LearnIfObject(std::string& name, OPMType type) {
    if (IsObjectType(type)) NounLearning::LearnNoun(name);
}

void Reject(SystemSession& session) {
    // A rule, a question answered No or a failure said why already.
    if (!Command::RefusalSaid())
        ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
    sentenceexecution::Refuse();
    OplText::GenerateOPL(session);
}

// An initial or final state the object has already is marked, not added again.
void DropInitialOrUltimate(SystemSession& session, const std::string& origin,
                           OPMType originType, const std::string& state,
                           const LinkWords& words, OPMType kind) {
    if (OpmTypes::OneOf(kind, {OPMType::InitialState, OPMType::UltimateState}) &&
        ParsedLinks::MarkStoredState(session, origin, state, kind))
        return;
    SentenceDrawing::DropShapes(session, origin, originType, state, kind, "", words, kind);
}

// The links from each origin to the state `state` of the object `end`, the state drawn
// first where it is missing; what is drawn already is neither drawn again nor asked about.
void DropLinksToState(SystemSession& session, const std::vector<std::string>& origins,
                      const std::vector<OPMType>& originTypes, std::string end,
                      OPMType endType, const std::string& state, const LinkWords& words,
                      OPMType kind) {
    if (IsObjectType(endType)) LearnIfObject(end, endType);
    // An initial or final state is linked as a plain one is.
    const OPMType stateType = endType == OPMType::BooleanObject
                                  ? OPMType::BooleanState
                                  : ParsedNameLists::StoredStateKind(session, end, state);
    if (IsObjectType(endType) &&
        ParsedNameLists::IsStateNotUnderParent(session, end, endType, state, stateType))
        SentenceDrawing::DropShapes(session, end, endType, state, stateType, "",
                                    {"", "can be", ""}, OPMType::State);
    for (size_t o = 0; o < origins.size(); ++o) {
        if (!sentenceexecution::Going()) return;
        std::string origin = origins[o];
        LearnIfObject(origin, originTypes[o]);
        if (!ParsedNameLists::IsLinkToStateMissing(session, origin, state, end, kind, stateType))
            continue;
        const LinkStoringArmed armed;
        SentenceDrawing::DropShapes(session, origin, originTypes[o], state, stateType, end, words,
                                    kind);
    }
}


using SentenceDrawing::DropShapes;

// Each kind's drawing of a parsed sentence.

// "O can be s1, s2.": the states the object lacks.
void DropStateList(SystemSession& session, ParsedSentence& parse,
                   const LinkWords& sentenceWords, OPMType kind) {
    std::string& origin = parse.originName;
    const OPMType originType = parse.originType;
    const OPMType endType = parse.endType;
    // The states belong to one object; a list in front of them ("A exhibits B, which
    // can be x") names none.
    if (parsetext::Contains(origin, ",")) return Reject(session);
    // A state sentence gives no cardinalities: its words are the keyword alone.
    const LinkWords words{"", parsetext::Trim(sentenceWords.keyword), ""};
    // The text is told once, by the last state's drop, which ends the batch.
    std::optional<OplBatch> batched(std::in_place);
    std::vector<std::string> states;
    ParsedNameLists::SplitStateList(states, parse.endName, words.keyword);
    NounLearning::LearnNoun(origin);
    for (size_t i = 0; i < states.size(); ++i) {
        if (i + 1 == states.size()) batched.reset();
        if (states[i].empty()) continue;  // a stray comma names no state
        if (ParsedNameLists::IsStateNotUnderParent(session, origin, originType, states[i], endType))
            DropShapes(session, origin, originType, states[i], endType, "", words, kind);
    }
}

// "P zooms into A, B.": the parts P lacks, inside it.
void DropZoomParts(SystemSession& session, ParsedSentence& parse, const LinkWords& words) {
    const std::string& origin = parse.originName;
    const OPMType originType = parse.originType;
    std::vector<std::string> parts;
    std::vector<OPMType> types;
    ParsedNameLists::ClassifyNameList(parts, types, parse.endName);
    for (size_t i = 0; i < parts.size(); ++i) {
        LearnIfObject(parts[i], types[i]);
        if (parts[i].empty() || types[i] == OPMType::None) return Reject(session);
        if (ParsedNameLists::IsStateNotUnderParent(session, origin, originType, parts[i], types[i]))
            DropShapes(session, origin, originType, parts[i], types[i], "", words, OPMType::None);
    }
}

// "P changes O from s1 to s2.": the two states, then P consumes s1 and yields s2.
void DropStateChange(SystemSession& session, const std::string& strSentence,
                     ParsedSentence& parse) {
    std::string& origin = parse.originName;
    const OPMType originType = parse.originType;
    std::string& end = parse.endName;
    const OPMType endType = parse.endType;
    std::string from, to;
    // One process changes one object: a list on either side is no such change.
    if (parsetext::Contains(origin, ",") || parsetext::Contains(end, ",") ||
        !SentenceClassifier::SplitStateChange(strSentence, origin, end, from, to))
        return Reject(session);
    LearnIfObject(end, endType);
    // The states as stored, whatever their letter case in the sentence.
    from = ParsedNameLists::StoredStateName(session, end, from);
    to = ParsedNameLists::StoredStateName(session, end, to);
    // What is drawn already is neither drawn again nor asked about; an initial or
    // final state is changed as a plain one is. A new object goes next to the process, with
    // room for the links between them.
    for (const std::string& state : {from, to})
        if (ParsedNameLists::IsStateNotUnderParent(
                session, end, endType, state,
                ParsedNameLists::StoredStateKind(session, end, state)))
            DropShapes(session, end, endType, state, OPMType::State, "", {"", "can be", ""},
                       OPMType::State, origin);
    for (const auto& [state, link] :
         {std::pair{from, OPMType::Consumer}, std::pair{to, OPMType::Yielder}}) {
        const OPMType stateKind = ParsedNameLists::StoredStateKind(session, end, state);
        if (!ParsedNameLists::IsLinkToStateMissing(session, origin, state, end, link, stateKind))
            continue;
        const LinkStoringArmed armed;
        DropShapes(session, origin, originType, state, stateKind, end, {}, link);
    }
}

// A link whose sentence names a state: of the origin object when the end is a process
// ("skilled Operator handles Welding."), else of the end object.
void DropLinkWithState(SystemSession& session, ParsedSentence& parse, const LinkWords& words,
                       OPMType kind) {
    std::string& origin = parse.originName;
    const OPMType originType = parse.originType;
    const std::string& end = parse.endName;
    const OPMType endType = parse.endType;
    const std::string& state = parse.state;
    if (endType == OPMType::Process || endType == OPMType::PhysicalProcess) {
        LearnIfObject(origin, originType);
        DropShapes(session, origin, originType, state, OPMType::State, "", {"", "can be", ""},
                   OPMType::State);
        const LinkStoringArmed armed;
        DropShapes(session, end, endType, state, OPMType::State, origin, words, kind);
    } else if (IsObjectType(endType) || endType == OPMType::BooleanObject) {
        // Every origin of the list ("Mixing and Stirring occur if ...").
        std::vector<std::string> origins;
        std::vector<OPMType> originTypes;
        ParsedNameLists::ClassifyNameListSafe(origins, originTypes, origin);
        if (origins.size() == 1) originTypes[0] = originType;
        DropLinksToState(session, origins, originTypes, end, endType, state, words, kind);
    } else {
        Reject(session);
    }
}

// The glue points of a fan: one origin to several ends, or several origins to one end.
void GlueFans(SystemSession& session, const std::vector<std::string>& origins,
              const std::vector<OPMType>& originTypes,
              const std::vector<std::string>& ends, const std::vector<OPMType>& endTypes,
              const std::vector<ParsedNameLists::ListMember>& members, OPMType kind,
              bool alternatives) {
    if (origins.size() == 1 && ends.size() > 1) {
        ParsedLinks::GlueFan(session, origins[0], originTypes[0], members, kind, true,
                             alternatives);
    } else if (ends.size() == 1 && origins.size() > 1) {
        std::vector<ParsedNameLists::ListMember> others;
        for (const std::string& name : origins) others.push_back({name, OPMType::None, "", ""});
        ParsedLinks::GlueFan(session, ends[0], endTypes[0], others, kind, false, alternatives);
    }
}

// The link from an origin to one member of the end list: to the member's state where it
// names one (which only an object, or a condition's Boolean object, has), else to the
// member with its own cardinality. False when the member can have no such state.
bool DropLinkToMember(SystemSession& session, const std::string& origin, OPMType originType,
                      const ParsedNameLists::ListMember& member, OPMType memberType,
                      const LinkWords& words, OPMType kind, bool conditions) {
    if (!member.state.empty()) {
        if (!IsObjectType(memberType) && !(conditions && memberType == OPMType::BooleanObject))
            return false;
        DropLinksToState(session, {origin}, {originType}, member.name, memberType, member.state,
                         words, kind);
        return true;
    }
    LinkWords memberWords = words;
    if (!member.cardinality.empty()) memberWords.endCardinality = member.cardinality;
    if (ParsedNameLists::IsConnectorMissing(session, origin, originType, member.name, memberType,
                                            kind))
        DropShapes(session, origin, originType, member.name, memberType, "", memberWords, kind);
    return true;
}

// A link from each origin of the list to each end of the list (to the end's state where a
// member names one), then the fans' glue points.
void DropLinks(SystemSession& session, ParsedSentence& parse, const LinkWords& words,
               OPMType kind, bool alternatives) {
    const std::string& end = parse.endName;
    std::vector<std::string> origins, ends;
    std::vector<OPMType> originTypes, endTypes;
    ParsedNameLists::ClassifyNameListSafe(origins, originTypes, parse.originName);
    // Each member of the end list with its own state and cardinality words.
    // A single end was read whole by the parse already.
    std::vector<ParsedNameLists::ListMember> members =
        parsetext::Contains(end, ",") ? ParsedConditions::EndMembers(session, end, words.keyword)
                                      : std::vector<ParsedNameLists::ListMember>{
                                            {parsetext::Trim(end), parse.endType, "", ""}};
    // A condition may name a Boolean object's answer as well as an object's state.
    const bool conditions = ParsedConditions::IsConditionKeyword(words.keyword);
    for (const ParsedNameLists::ListMember& member : members) {
        ends.push_back(member.name);
        endTypes.push_back(member.type);
    }
    for (size_t o = 0; o < origins.size(); ++o) {
        LearnIfObject(origins[o], originTypes[o]);
        originTypes[o] = ParsedLinks::StoredThingType(session, origins[o], originTypes[o]);
        for (size_t e = 0; e < ends.size(); ++e) {
            if (!sentenceexecution::Going()) return;
            const LinkStoringArmed armed;
            LearnIfObject(ends[e], endTypes[e]);
            members[e].name = ends[e];
            endTypes[e] = ParsedLinks::StoredThingType(session, ends[e], endTypes[e]);
            if (!DropLinkToMember(session, origins[o], originTypes[o], members[e], endTypes[e],
                                  words, kind, conditions))
                return Reject(session);
        }
    }
    GlueFans(session, origins, originTypes, ends, endTypes, members, kind, alternatives);
}

// True when no thing of that name and kind is stored yet: the sentence adds it.
bool IsNew(SystemSession& session, const std::string& name, OPMType type) {
    return ThingNaming::IsShapeNameFree(session, name,
                                        ParsedLinks::StoredThingType(session, name, type), "");
}

// A structure: each whole with each of its parts (their cardinalities on the legs), the
// parts arranged, and the not-comprehensive mark where the sentence says so.
void DropStructure(SystemSession& session, ParsedSentence& parse, const LinkWords& words,
                   OPMType kind, bool notComprehensive) {
    // The first whole's parts tell the text once, by the last part's drop, which ends the
    // batch.
    std::optional<OplBatch> batched(std::in_place);
    std::vector<std::string> origins, ends;
    std::vector<OPMType> originTypes, endTypes;
    ParsedNameLists::ClassifyNameListSafe(origins, originTypes, parse.originName);
    ParsedNameLists::ClassifyNameListSafe(ends, endTypes, parse.endName);
    for (size_t o = 0; o < origins.size(); ++o) {
        LearnIfObject(origins[o], originTypes[o]);
        // A new whole over parts that all stood already: asked only while it may still be so.
        bool partsStood = IsNew(session, origins[o], originTypes[o]);
        for (size_t e = 0; e < ends.size(); ++e) {
            const LinkStoringArmed armed;
            if (e + 1 == ends.size()) batched.reset();
            std::string cardinality;
            ParsedCardinality::ExtractCardinality(cardinality, ends[e]);
            ends[e] = parsetext::Trim(ends[e]);
            LearnIfObject(ends[e], endTypes[e]);
            partsStood = partsStood && !IsNew(session, ends[e], endTypes[e]);
            DropShapes(session, origins[o], originTypes[o], ends[e], endTypes[e], "", words, kind);
            if (!cardinality.empty())
                ParsedLinks::SetPartCardinality(session, origins[o], ends[e], kind, cardinality);
        }
        if (ends.size() >= 2) {
            if (DiagramWindow* w = session.CurrentWindow())
                w->RePositionShapes(origins[o], ends, kind, partsStood);
        }
        if (notComprehensive && sentenceexecution::Going())
            ParsedLinks::MarkNotComprehensive(session, origins[o], kind);
    }
}

bool IsZoomInCommand(const std::string& keyword) {
    return OneOf(keyword, {"zoom into", "Zoom into", "zooming into", "Zooming into", "unfold",
                           "Unfold", "unfolding", "Unfolding"});
}

bool IsZoomOutCommand(const std::string& keyword) {
    return OneOf(keyword, {"zoom out of", "Zoom out of", "zooming out of", "Zooming out of",
                           "fold", "Fold", "folding", "Folding"});
}

// "Zoom into P.", "Fold P.": the thing selected and the main window's command run on it.
void RunZoomCommand(const SystemSession& session, const std::string& origin, bool zoomIn) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w) return;
    w->DisSelectAll();
    w->FindShape(origin, "");
    const std::function<void()>& command = zoomIn ? gZoomIn : gZoomOut;
    if (command) command();
}

// "O is initially s1." (", ultimately s2" as well), "O is ultimately s2.": the state
// added or marked.
void DropInitialAndUltimate(SystemSession& session, ParsedSentence& parse,
                            const LinkWords& words, OPMType kind) {
    std::string& origin = parse.originName;
    OPMType& originType = parse.originType;
    std::string& end = parse.endName;
    OPMType& endType = parse.endType;
    LearnIfObject(origin, originType);
    LearnIfObject(end, endType);
    // "O is initially s1 and ultimately s2" names two states of O.
    static constexpr std::string_view kUltimately = ", ultimately ";
    const size_t ultimately = end.find(kUltimately);
    if (kind == OPMType::InitialState && ultimately != std::string::npos) {
        std::string ultimate = parsetext::Trim(end.substr(ultimately + kUltimately.size()));
        end = parsetext::Trim(end.substr(0, ultimately));
        DropInitialOrUltimate(session, origin, originType, end, words, kind);
        DropInitialOrUltimate(session, origin, originType, ultimate, {"", "is ultimately", ""},
                              OPMType::UltimateState);
        return;
    }
    DropInitialOrUltimate(session, origin, originType, end, words, kind);
}

}  // namespace

void SentenceDrawing::SetZoomCommands(std::function<void()> zoomIn, std::function<void()> zoomOut) {
    gZoomIn = std::move(zoomIn);
    gZoomOut = std::move(zoomOut);
}

void SentenceDrawing::ParseAndDrop(SystemSession& session, std::string& strSentence,
                                   OPMType kind, const std::string& keyword) {
    // The list words go next; whether they named alternatives decides the fan's glue point.
    const bool alternatives = ParsedLinks::IsAlternativeList(strSentence);
    const bool notComprehensive =
        OpmTypes::IsStructureSymbol(kind) &&
        ParsedLinks::TakeNotComprehensiveWording(strSentence);
    SentenceClassifier::NormaliseListSeparators(strSentence);
    ParsedSentence parse = SentenceParser::ParseSentence(session, kind, keyword, strSentence);
    if (!parse.parsed) return Reject(session);
    LinkWords words = parse.link;
    const bool zoomsInto = parsetext::Contains(words.keyword, "zooms into");
    if (zoomsInto) words = {"", "zooms into", ""};

    if (OpmTypes::OneOf(kind, {OPMType::State, OPMType::BooleanState}))
        return DropStateList(session, parse, words, kind);
    if (zoomsInto) return DropZoomParts(session, parse, words);
    if (OpmTypes::IsProceduralLink(kind) || OpmTypes::IsTaggedRelation(kind)) {
        if (parsetext::Contains(words.keyword, "changes"))
            return DropStateChange(session, strSentence, parse);
        if (!parse.state.empty()) return DropLinkWithState(session, parse, words, kind);
        return DropLinks(session, parse, words, kind, alternatives);
    }
    if (OpmTypes::IsStructureSymbol(kind))
        return DropStructure(session, parse, words, kind, notComprehensive);
    if (IsZoomInCommand(words.keyword) || IsZoomOutCommand(words.keyword))
        return RunZoomCommand(session, parse.originName, IsZoomInCommand(words.keyword));
    DropInitialAndUltimate(session, parse, words, kind);
}
