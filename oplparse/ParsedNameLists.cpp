/*
 * Reads the comma lists of parsed sentences into names, types, states and cardinalities, and asks
 * the current diagram's stored rows whether the things, states, links and structure legs a
 * sentence names are there. Items are split on commas and trimmed, then typed by trying
 * SentenceParser::AnalyzeResult with Boolean object, object and process in that order; the first
 * code it accepts wins, and None stays when it accepts none. The missing-tests look names up
 * through ShapeRows, StateRows, LinkRows and StructureRows and return true unless some matching
 * pair of rows is joined. ClassifyMembers relies on PartOfStoredWhole, which in turn relies on
 * IsStructureLegMissing.
 */
#include "oplparse/ParsedNameLists.h"

#include "oplparse/ParseText.h"
#include "oplparse/SentenceParser.h"
#include "oplparse/ParsedCardinality.h"
#include "oplparse/SentenceClassifier.h"

#include "platform/db/Value.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/LinkRows.h"
#include "store/ShapeRows.h"
#include "store/StateRows.h"
#include "store/StructureRows.h"

namespace ParsedNameLists {

void SplitStateList(std::vector<std::string>& states, const std::string& list,
                    const std::string& keyword) {
    // A doubled comma is collapsed before the split, so "hot,,cold" gives two items instead of an
    // empty one between them.
    const std::vector<std::string> items =
        parsetext::Split(parsetext::Replace(list, ",,", ","), ",");
    // One entry per item, so indexes match the list; the entries stay empty for every keyword
    // other than the three below.
    states.assign(items.size(), "");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string item = parsetext::Trim(items[i]);
        if (keyword == "can be") {
            states[i] = parsetext::LowerLetters(item);
        } else if ((keyword == "value of" || keyword == "values of") && !item.empty()) {
            states[i] = parsetext::CapitalInitial(item);
        }
    }
}

void ClassifyNameList(std::vector<std::string>& names, std::vector<OPMType>& types,
                      const std::string& list) {
    const std::vector<std::string> items = parsetext::Split(list, ",");
    names.assign(items.size(), "");
    types.assign(items.size(), OPMType::None);
    for (size_t i = 0; i < items.size(); ++i) {
        names[i] = parsetext::Trim(items[i]);
        // The test runs on a copy, so names[i] keeps the trimmed text whatever AnalyzeResult does
        // to its argument.
        std::string copy = names[i];
        for (OPMType code : {OPMType::BooleanObject, OPMType::Object, OPMType::Process}) {
            if (SentenceParser::AnalyzeResult(copy, code)) {
                types[i] = code;
                break;
            }
        }
    }
}

std::vector<ListMember> ClassifyMembers(const SystemSession& session, const std::string& list) {
    std::vector<ListMember> members;
    for (const std::string& item : parsetext::Split(list, ",")) {
        ListMember member;
        member.name = parsetext::Trim(item);
        // Cardinality words come off first ("at least one Book" leaves "Book"), and the name is
        // trimmed again for the space they leave.
        ParsedCardinality::ExtractCardinality(member.cardinality, member.name);
        member.name = parsetext::Trim(member.name);
        // A member whose words in front are no state names no thing (type None).
        if (!SentenceClassifier::ExtractStateWords(member.name, member.state)) {
            members.push_back(std::move(member));
            continue;
        }
        // Unlike ClassifyNameList, AnalyzeResult gets member.name itself here, so the stored name
        // is whatever the test leaves in it.
        member.name = PartOfStoredWhole(session, member.name);
        for (OPMType code : {OPMType::BooleanObject, OPMType::Object, OPMType::Process}) {
            if (SentenceParser::AnalyzeResult(member.name, code)) {
                member.type = code;
                break;
            }
        }
        members.push_back(std::move(member));
    }
    return members;
}

// Only forwards to ClassifyNameList; results are identical.
void ClassifyNameListSafe(std::vector<std::string>& names, std::vector<OPMType>& types,
                          const std::string& list) {
    ClassifyNameList(names, types, list);
}

namespace {

bool HasLink(const SystemSession& session, RowId origin, RowId end, OPMType linkType) {
    return LinkRows::LinkOfKindJoinsInCurrentDiagram(session, origin, end, linkType);
}

std::vector<RowId> StatesUnder(const SystemSession& session, const std::string& parentName,
                               const std::string& childName, OPMType childType) {
    return StateRows::NamedUnderParentNamed(session, parentName, childName, childType);
}

}  // namespace

bool IsConnectorMissing(const SystemSession& session, const std::string& originName,
                        OPMType originType, const std::string& endName, OPMType endType,
                        OPMType linkType) {
    // A missing origin or end makes the link count as missing as well.
    const RowId origin = ShapeRows::ShapeNamedOfKindInCurrentDiagram(session, originName, originType);
    if (origin == kNoRow) return true;
    const RowId end = ShapeRows::ShapeNamedOfKindInCurrentDiagram(session, endName, endType);
    if (end == kNoRow) return true;
    if (HasLink(session, origin, end, linkType)) return false;
    // A mutual relation is the same whichever of its two things it names first.
    return linkType != OPMType::MutualRelation || !HasLink(session, end, origin, linkType);
}

bool IsStateNotUnderParent(const SystemSession& session, const std::string& parentName,
                           OPMType /*parentType*/, const std::string& childName,
                           OPMType childType) {
    // Every row of that name and type counts, not only the first: two objects may each hold
    // a state of the same name, and the second must not be taken for missing.
    return StatesUnder(session, parentName, childName, childType).empty();
}

bool IsLinkToStateMissing(const SystemSession& session, const std::string& originName,
                          const std::string& stateName, const std::string& parentName,
                          OPMType linkType, OPMType stateType) {
    // Every origin shape of that name is paired with every state of that name under the parent;
    // one joining link is enough to return false.
    for (RowId origin : ShapeRows::ShapesNamedInCurrentDiagram(session, originName))
        for (RowId state : StatesUnder(session, parentName, stateName, stateType))
            if (HasLink(session, origin, state, linkType)) return false;
    return true;
}

std::string StoredStateName(const SystemSession& session, const std::string& objectName,
                            const std::string& stateName) {
    const std::vector<std::string> names = StateRows::StateNamesInside(session, objectName);
    const std::string wanted = parsetext::LowerLetters(stateName);
    // An exact match wins first, so a stored "Stowed" is kept even when a "stowed" is also stored.
    for (const std::string& name : names)
        if (name == stateName) return stateName;
    // Otherwise the first stored name equal when lowered: "STOWED" against a stored "stowed"
    // returns "stowed".
    for (const std::string& name : names)
        if (parsetext::LowerLetters(name) == wanted) return name;
    return stateName;
}

OPMType StoredStateKind(const SystemSession& session, const std::string& objectName,
                        const std::string& stateName) {
    // Kinds are tried in the order plain, initial, final; the first with a stored state of that
    // name is returned, and State is also the answer for no match.
    for (OPMType kind : {OPMType::State, OPMType::InitialState, OPMType::UltimateState})
        if (!StatesUnder(session, objectName, stateName, kind).empty()) return kind;
    return OPMType::State;
}

bool IsDrawnLinkMissing(const SystemSession& session, const std::string& originName,
                        OPMType originType, const std::string& endName, OPMType endType,
                        const std::string& parentName, OPMType linkType) {
    const bool originState = OpmTypes::IsState(originType);
    const bool endState = OpmTypes::IsState(endType);
    // Neither end is a state, so only the plain thing-to-thing test applies.
    if (!originState && !endState)
        return IsConnectorMissing(session, originName, originType, endName, endType, linkType);
    // A state's link may run either way between the thing and the state.
    const std::string& thing = endState ? originName : endName;
    // When both ends are states, the end is taken as the state and the origin as the thing.
    const std::string& state = endState ? endName : originName;
    const OPMType stateType = endState ? endType : originType;
    for (RowId t : ShapeRows::ShapesNamedInCurrentDiagram(session, thing))
        for (RowId s : StatesUnder(session, parentName, state, stateType))
            if (HasLink(session, t, s, linkType) || HasLink(session, s, t, linkType)) return false;
    return true;
}

bool IsStructureLegMissing(const SystemSession& session, const std::string& wholeName,
                           const std::string& partName, OPMType structureKind) {
    return !StructureRows::StructureLegJoins(session, wholeName, partName, structureKind);
}

std::string PartOfStoredWhole(const SystemSession& session, const std::string& name) {
    // The last " of " splits the name, so in "Bill of Materials of Plant" the part is "Bill of
    // Materials"; " Of " is only tried when no lower-case one exists.
    size_t of = name.rfind(" of ");
    if (of == std::string::npos) of = name.rfind(" Of ");
    if (of == std::string::npos) return name;
    const std::string part = parsetext::Trim(name.substr(0, of));
    // Four is the length of " of ", so the whole starts just after the separator.
    const std::string whole = parsetext::Trim(name.substr(of + 4));
    if (part.empty() || whole.empty()) return name;
    // Aggregation is checked before exhibition; a stored leg of either kind makes the part the
    // name meant.
    for (OPMType kind : {OPMType::Aggregation, OPMType::Exhibition})
        if (!IsStructureLegMissing(session, whole, part, kind)) return part;
    return name;
}

RowId FindObjectState(const SystemSession& session, const std::string& objectName,
                      const std::string& stateName, OPMType& stateType) {
    const auto state = StateRows::StateOfObject(session, objectName, stateName);
    // stateType is written only when a state is found, so the caller's value survives a miss.
    if (!state) return kNoRow;
    stateType = state->second;
    return state->first;
}

}  // namespace ParsedNameLists
