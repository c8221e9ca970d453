// A classified sentence drawn into the current diagram: state lists, refinements,
// procedural links (state changes and states of things included), structures, and the zoom
// and fold commands.
#include "oplparse/OplWindow.h"

#include "diagram/DiagramWindow.h"
#include "oplgen/OplText.h"
#include "oplparse/CurrentDiagram.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceExecution.h"
#include "oplparse/SentenceClassifier.h"
#include "oplparse/ParsedNameLists.h"
#include "oplparse/ParsedCardinality.h"
#include "oplparse/ParsedConditions.h"
#include "oplparse/ParsedLinks.h"
#include "platform/Text.h"
#include "platform/ui/Prompt.h"
#include "store/OpmTypes.h"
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

void Reject() {
    ui::MsgBox("Not a valid OPM sentence.", ui::Buttons::OK, ui::Icon::Critical);
    sentenceexecution::Refuse();
    OplText::GenerateOPL();
}

// The middle field of a link text: the keyword.
std::string KeywordOf(const std::string& linkText) {
    const std::vector<std::string> fields = parsetext::Split(linkText, ",");
    return fields.size() > 1 ? fields[1] : linkText;
}

// An initial or final state the object has already is marked, not added again.
void DropInitialOrUltimate(const std::string& origin, OPMType originType,
                           const std::string& state, const std::string& verb,
                           OPMType kind) {
    if (OpmTypes::OneOf(kind, {OPMType::InitialState, OPMType::UltimateState}) &&
        ParsedLinks::MarkStoredState(origin, state, kind))
        return;
    OplWindow::DropShapes(origin, originType, state, kind, "", verb, kind);
}

// The links from each origin to the state `state` of the object `end`, the state drawn
// first where it is missing; what is drawn already is neither drawn again nor asked about.
void DropLinksToState(const std::vector<std::string>& origins,
                      const std::vector<OPMType>& originTypes, std::string end,
                      OPMType endType, const std::string& state,
                      const std::string& verb, OPMType kind) {
    if (IsObjectType(endType)) LearnIfObject(end, endType);
    // An initial or final state is linked as a plain one is.
    const OPMType stateType = endType == OPMType::BooleanObject
                                  ? OPMType::BooleanState
                                  : ParsedNameLists::StoredStateKind(end, state);
    if (IsObjectType(endType) &&
        ParsedNameLists::IsStateNotUnderParent(end, endType, state, stateType))
        OplWindow::DropShapes(end, endType, state, stateType, "", "can be", OPMType::State);
    for (size_t o = 0; o < origins.size(); ++o) {
        if (!sentenceexecution::Going()) return;
        std::string origin = origins[o];
        LearnIfObject(origin, originTypes[o]);
        if (!ParsedNameLists::IsLinkToStateMissing(origin, state, end, kind, stateType)) continue;
        const LinkStoringArmed armed;
        OplWindow::DropShapes(origin, originTypes[o], state, stateType, end, verb, kind);
    }
}

}  // namespace

void OplWindow::SetZoomCommands(std::function<void()> zoomIn, std::function<void()> zoomOut) {
    gZoomIn = std::move(zoomIn);
    gZoomOut = std::move(zoomOut);
}

void OplWindow::ParseAndDrop(std::string& strSentence, OPMType kind, std::string& strVerb) {
    // The list words go next; whether they named alternatives decides the fan's glue point.
    const bool alternatives = ParsedLinks::IsAlternativeList(strSentence);
    const bool notComprehensive =
        OpmTypes::IsStructureSymbol(kind) &&
        ParsedLinks::TakeNotComprehensiveWording(strSentence);
    SentenceClassifier::NormaliseListSeparators(strSentence);
    ParsedSentence parse = ParseSentence(kind, strVerb, strSentence);
    if (!parse.parsed) {
        Reject();
        return;
    }
    std::string& origin = parse.originName;
    OPMType& originType = parse.originType;
    std::string& end = parse.endName;
    OPMType& endType = parse.endType;
    const std::string& state = parse.state;
    strVerb = parse.linkText;
    const bool zoomsInto = parsetext::Contains(strVerb, "zooms into");
    if (zoomsInto) strVerb = "zooms into";

    if (OpmTypes::OneOf(kind, {OPMType::State, OPMType::BooleanState})) {
        // The states belong to one object; a list in front of them ("A exhibits B, which
        // can be x") names none.
        if (parsetext::Contains(origin, ",")) {
            Reject();
            return;
        }
        strVerb = parsetext::Trim(parsetext::Replace(strVerb, ",", ""));
        // The text is told once, by the last state's drop, which ends the batch.
        std::optional<OplBatch> batched(std::in_place);
        std::vector<std::string> states;
        ParsedNameLists::SplitStateList(states, end, strVerb);
        NounLearning::LearnNoun(origin);
        for (size_t i = 0; i < states.size(); ++i) {
            if (i + 1 == states.size()) batched.reset();
            if (states[i].empty()) continue;  // a stray comma names no state
            if (ParsedNameLists::IsStateNotUnderParent(origin, originType, states[i], endType))
                DropShapes(origin, originType, states[i], endType, "", strVerb, kind);
        }
        return;
    }

    if (zoomsInto) {
        std::vector<std::string> parts;
        std::vector<OPMType> types;
        ParsedNameLists::ClassifyNameList(parts, types, end);
        for (size_t i = 0; i < parts.size(); ++i) {
            LearnIfObject(parts[i], types[i]);
            if (parts[i].empty() || types[i] == OPMType::None) return Reject();
            if (ParsedNameLists::IsStateNotUnderParent(origin, originType, parts[i], types[i]))
                DropShapes(origin, originType, parts[i], types[i], "", "zooms into",
                           OPMType::None);
        }
        return;
    }

    if (OpmTypes::IsProceduralLink(kind) || OpmTypes::IsTaggedRelation(kind)) {
        if (parsetext::Contains(strVerb, "changes")) {
            strVerb = "changes";
            std::string from, to;
            // One process changes one object: a list on either side is no such change.
            if (parsetext::Contains(origin, ",") || parsetext::Contains(end, ",") ||
                !SentenceClassifier::SplitStateChange(strSentence, origin, end, from, to)) {
                Reject();
                return;
            }
            LearnIfObject(end, endType);
            // The states as stored, whatever their letter case in the sentence.
            from = ParsedNameLists::StoredStateName(end, from);
            to = ParsedNameLists::StoredStateName(end, to);
            // What is drawn already is neither drawn again nor asked about; an initial or
            // final state is changed as a plain one is.
            for (const std::string& state : {from, to})
                if (ParsedNameLists::IsStateNotUnderParent(
                        end, endType, state, ParsedNameLists::StoredStateKind(end, state)))
                    DropShapes(end, endType, state, OPMType::State, "", "can be", OPMType::State);
            for (const auto& [state, link] :
                 {std::pair{from, OPMType::Consumer}, std::pair{to, OPMType::Yielder}}) {
                const OPMType stateKind = ParsedNameLists::StoredStateKind(end, state);
                if (!ParsedNameLists::IsLinkToStateMissing(origin, state, end, link, stateKind))
                    continue;
                const LinkStoringArmed armed;
                DropShapes(origin, originType, state, stateKind, end, ",,", link);
            }
            return;
        }
        if (!state.empty()) {
            if (endType == OPMType::Process || endType == OPMType::PhysicalProcess) {
                // The state word belongs to the origin object ("skilled Operator handles").
                LearnIfObject(origin, originType);
                DropShapes(origin, originType, state, OPMType::State, "", "can be", OPMType::State);
                const LinkStoringArmed armed;
                DropShapes(end, endType, state, OPMType::State, origin, strVerb, kind);
            } else if (IsObjectType(endType) || endType == OPMType::BooleanObject) {
                // Every origin of the list ("Mixing and Stirring occur if ...").
                std::vector<std::string> origins;
                std::vector<OPMType> originTypes;
                ParsedNameLists::ClassifyNameListSafe(origins, originTypes, origin);
                if (origins.size() == 1) originTypes[0] = originType;
                DropLinksToState(origins, originTypes, end, endType, state, strVerb, kind);
            } else {
                Reject();
            }
            return;
        }
        std::vector<std::string> origins, ends;
        std::vector<OPMType> originTypes, endTypes;
        ParsedNameLists::ClassifyNameListSafe(origins, originTypes, origin);
        // Each member of the end list with its own state and cardinality words.
        // A single end was read whole by the parse already.
        const std::string keyword = KeywordOf(strVerb);
        std::vector<ParsedNameLists::ListMember> members =
            parsetext::Contains(end, ",") ? ParsedConditions::EndMembers(end, keyword)
                                          : std::vector<ParsedNameLists::ListMember>{
                                                {parsetext::Trim(end), endType, "", ""}};
        // A condition may name a Boolean object's answer as well as an object's state.
        const bool conditions = ParsedConditions::IsConditionKeyword(keyword);
        for (const ParsedNameLists::ListMember& member : members) {
            ends.push_back(member.name);
            endTypes.push_back(member.type);
        }
        const std::vector<std::string> linkFields = parsetext::Split(strVerb, ",");
        for (size_t o = 0; o < origins.size(); ++o) {
            LearnIfObject(origins[o], originTypes[o]);
            originTypes[o] = ParsedLinks::StoredThingType(origins[o], originTypes[o]);
            for (size_t e = 0; e < ends.size(); ++e) {
                if (!sentenceexecution::Going()) return;
                const LinkStoringArmed armed;
                LearnIfObject(ends[e], endTypes[e]);
                members[e].name = ends[e];
                endTypes[e] = ParsedLinks::StoredThingType(ends[e], endTypes[e]);
                if (!members[e].state.empty()) {
                    if (!IsObjectType(endTypes[e]) &&
                        !(conditions && endTypes[e] == OPMType::BooleanObject))
                        return Reject();
                    DropLinksToState({origins[o]}, {originTypes[o]}, ends[e], endTypes[e],
                                     members[e].state, strVerb, kind);
                    continue;
                }
                std::string linkText = strVerb;
                if (!members[e].cardinality.empty() && linkFields.size() == 3)
                    linkText = linkFields[0] + "," + linkFields[1] + "," + members[e].cardinality;
                if (ParsedNameLists::IsConnectorMissing(origins[o], originTypes[o], ends[e],
                                                      endTypes[e], kind))
                    DropShapes(origins[o], originTypes[o], ends[e], endTypes[e], "", linkText,
                               kind);
            }
        }
        if (origins.size() == 1 && ends.size() > 1) {
            ParsedLinks::GlueFan(origins[0], originTypes[0], members, kind, true, alternatives);
        } else if (ends.size() == 1 && origins.size() > 1) {
            std::vector<ParsedNameLists::ListMember> others;
            for (const std::string& name : origins) others.push_back({name, OPMType::None, "", ""});
            ParsedLinks::GlueFan(ends[0], endTypes[0], others, kind, false, alternatives);
        }
        return;
    }

    if (OpmTypes::IsStructureSymbol(kind)) {
        // The first whole's parts tell the text once, by the last part's drop, which ends the
        // batch.
        std::optional<OplBatch> batched(std::in_place);
        std::vector<std::string> origins, ends;
        std::vector<OPMType> originTypes, endTypes;
        ParsedNameLists::ClassifyNameListSafe(origins, originTypes, origin);
        ParsedNameLists::ClassifyNameListSafe(ends, endTypes, end);
        for (size_t o = 0; o < origins.size(); ++o) {
            LearnIfObject(origins[o], originTypes[o]);
            for (size_t e = 0; e < ends.size(); ++e) {
                const LinkStoringArmed armed;
                if (e + 1 == ends.size()) batched.reset();
                std::string cardinality;
                ParsedCardinality::ExtractCardinality(cardinality, ends[e]);
                ends[e] = parsetext::Trim(ends[e]);
                LearnIfObject(ends[e], endTypes[e]);
                DropShapes(origins[o], originTypes[o], ends[e], endTypes[e], "", strVerb, kind);
                if (!cardinality.empty())
                    ParsedLinks::SetPartCardinality(origins[o], ends[e], kind, cardinality);
            }
            if (ends.size() >= 2) {
                if (DiagramWindow* w = oplparse::CurrentWindow())
                    w->RePositionShapes(origins[o], ends, kind);
            }
            if (notComprehensive && sentenceexecution::Going())
                ParsedLinks::MarkNotComprehensive(origins[o], kind);
        }
        return;
    }

    const std::string keyword = KeywordOf(strVerb);
    const bool zoomIn = OneOf(keyword, {"zoom into", "Zoom into", "zooming into", "Zooming into",
                                        "unfold", "Unfold", "unfolding", "Unfolding"});
    const bool zoomOut = OneOf(keyword, {"zoom out of", "Zoom out of", "zooming out of",
                                         "Zooming out of", "fold", "Fold", "folding", "Folding"});
    if (zoomIn || zoomOut) {
        DiagramWindow* w = oplparse::CurrentWindow();
        if (!w) return;
        w->DisSelectAll();
        w->FindShape(origin, "");
        const std::function<void()>& command = zoomIn ? gZoomIn : gZoomOut;
        if (command) command();
        return;
    }
    LearnIfObject(origin, originType);
    LearnIfObject(end, endType);
    // "O is initially s1 and ultimately s2" names two states of O.
    static constexpr std::string_view kUltimately = ", ultimately ";
    const size_t ultimately = end.find(kUltimately);
    if (kind == OPMType::InitialState && ultimately != std::string::npos) {
        std::string ultimate = parsetext::Trim(end.substr(ultimately + kUltimately.size()));
        end = parsetext::Trim(end.substr(0, ultimately));
        DropInitialOrUltimate(origin, originType, end, strVerb, kind);
        std::string verb = ",is ultimately,";
        DropInitialOrUltimate(origin, originType, ultimate, verb, OPMType::UltimateState);
        return;
    }
    DropInitialOrUltimate(origin, originType, end, strVerb, kind);
}
