#pragma once
// Helpers of the OPL sentence builders: text helpers, the new sentence of a text, Boolean
// states and measurement units in words, one end of a listed link, the single-link test,
// the state-change and condition sentences, and the diagrams of a zoomed copy.
#include "platform/Text.h"
#include "store/RowId.h"
#include "store/ThingNameCase.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <string>
#include <string_view>

namespace OplPhrases {

// ---- Text ------------------------------------------------------------------------------
using ThingNameCase::ReplaceAll;
using text::Contains;
// The verb for a plural subject; an empty verb, which has none, stays as it is, so that
// its sentence is still written.
std::string PluralVerbOrAsIs(const std::string& verb);

// The first line of `next` (lines end with CR LF) that does not occur anywhere in
// `previous`, trimmed; "" when every line occurs. Nothing occurs in an empty `previous`.
std::string FindNewSentence(const std::string& previous, const std::string& next);

// ---- Names and units -------------------------------------------------------------------
// "no <question>?" and "yes <question>?" as the negated and the plain statement.
std::string PhraseBooleanState(const std::string& name);
// " <unit>" (unitOnly) or "<thing> is measured in <unit>", from the first state of the
// "Measurement Unit" thing that the thing exhibits first; "" when it has none.
std::string GetMeasurementUnitPhrase(RowId thingID, bool unitOnly);

// ---- Link sentences --------------------------------------------------------------------
// True for the verb of a condition ("occurs if", "occur if") and of a determination
// ("determines whether", "determines that", either in the plural). A link's verb is its tag
// when it has one, so its wording, not its type, says whether it tells a condition or a
// determination: an instrument link into a state tagged otherwise is told as tagged, and a
// determination may be stored on an effect link.
bool IsConditionVerb(const std::string& verb);
bool IsDeterminationVerb(const std::string& verb);
// Adds the end `endID` at position `index` of the list of ends of a fan-out sentence.
void AppendLinkTarget(RowId originID, RowId endID, const std::string& originCardinality,
                      const std::string& endCardinality, const std::string& verb,
                      size_t index, std::string& sentence, size_t lastIndex, bool xorFan);
// True when the origin has at most one link of that verb and tag whose both ends exist.
bool IsSingleLinkOfKind(RowId originID, const std::string& name,
                        const std::string& connectorText);

// ---- State changes and conditions ------------------------------------------------------
// A consumption, or a result that is no Boolean determination (whose verb is "yields"):
// the links a state change is made of.
bool IsStateChangeSide(OPMType linkType, OPMType endType);
// "<process> changes <object> from <s1> to <s2>" when the process has the complementary
// link of `linkType` (a consumer or a yielder) into another state of the object; else
// `sentence` unchanged.
std::string MakeChangesSentence(RowId processID, const std::string& sentence, RowId stateID,
                                RowId objectID, OPMType linkType);
// True when exactly two complementary links of the process end in states of the object.
bool HasStateChangePair(RowId processID, OPMType linkType, RowId objectID);
// The processes the otherwise sentence of a Boolean object names: for its "yes" and its
// "no" state, the origin of the first condition link into it that no other condition link
// of that origin joins in a list; kNoRow for none.
struct OtherwiseOrigins {
    RowId yes = kNoRow;
    RowId no = kNoRow;
};
OtherwiseOrigins OtherwiseOriginsOf(RowId booleanObjectID);
// "<P> occurs if <yes>, otherwise <Q> occurs" with the processes OtherwiseOriginsOf names;
// "" when it names none.
std::string MakeOtherwiseSentence(RowId booleanObjectID);

// ---- Zoomed copies ---------------------------------------------------------------------
// The diagram a zoomed copy was zoomed from and the one it is shown in (indexes of
// the session's diagram table); both -1 when the row is no zoomed copy.
void GetZoomDiagrams(const SystemSession& session, RowId id, int& zoomedDiagram, int& diagramIndex);

}  // namespace OplPhrases
