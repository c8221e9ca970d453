#pragma once
// Reading rows for the OPL sentence builders: queries through the statement channel, shape
// columns by identifier, the current diagram, and the pieces of statements every builder
// shares (the view's exclusion list, the links of forks).
#include "oplgen/ViewHiddenLinks.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"
#include "store/SystemSession.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OPLRead {

// Thrown when a sentence cannot be completed: a shape row it names is missing. The builder
// that catches it leaves that sentence (or list item) out, so that no stand-in word ever
// reaches the text; each catch says what it leaves out.
struct SkipSentence {};

using Rows = StatementChannel::Rows;

// All rows of a query, [column][row]; empty when there is none or it failed.
Rows Query(const std::string& sql);
// The same with `values` bound to the "?" placeholders of `sql`: the statement is parsed
// once and reused, so generation's many look-ups of one kind cost one parse.
Rows Query(const std::string& sql, std::vector<db::Value> values);
size_t RowCount(const Rows& rows);
// A field as text ("" for an empty field) and as an identifier (-1 for an empty field).
std::string Text(const Rows& rows, size_t column, size_t row);
RowId Id(const Rows& rows, size_t column, size_t row);
int Int(const Rows& rows, size_t column, size_t row);
OPMType Type(const Rows& rows, size_t column, size_t row);
bool IsNull(const Rows& rows, size_t column, size_t row);

// Shape columns by identifier. The names throw SkipSentence for a missing row; the type
// and parent of a missing row read as 0 (no parent, type None).
std::string ShapeName(RowId id);   // relational operators in words, as OPL prints them
std::string StoredName(RowId id);  // as stored
// Name, ParentID and Type of a shape row as stored; false when the row is missing.
bool StoredShape(RowId id, std::string& name, RowId& parent, OPMType& type);
OPMType ShapeType(RowId id);
RowId ShapeParent(RowId id);
int ShapeInt(RowId id, const std::string& column);
bool ShapeFlag(RowId id, const std::string& column);  // False when missing or empty

// True when upper-casing the first character of the trimmed text leaves it unchanged (a
// capital, a digit, a sign, "_"), and for an empty text: the name of a value, not a state.
bool IsValueName(std::string_view name);
// True for the ends whose fans of links read as one XOR sentence when the links meet at
// one point: things and states, Boolean objects excepted.
bool IsXorFanKind(OPMType type);
// A group of links of one kind at a thing of that kind is an XOR fan when its first two links
// share their glue point at the thing (an unknown point counts as the same one); a group of
// one link is none.
bool IsXorFan(OPMType thingType, const Rows& rows, size_t pointColumn);
// A group of links at one thing split where it tells more than one choice: the links that
// share a point with another of the group (an unknown point counts as the first link's)
// make one group per point, and the links alone at their points one more group, in the
// order of each group's first link. A group that splits no further comes back whole.
std::vector<Rows> SplitAtSharedPoints(Rows rows, size_t pointColumn);

// "SD = '<current id>' AND Project = '<open system>'" with both texts quoted.
std::string InCurrentDiagram(const SystemSession& session);
// The id of the diagram with that index ("" for none).
std::string DiagramId(const SystemSession& session, int index);
// A diagram id in the short form the OPL text and the captions show: the leading "0."
// dropped, the top diagram's lone "0" too ("0" -> "", "0.1.10" -> "1.10", "0.10" -> "10").
// No other zero is removed.
std::string DiagramLabel(const std::string& id);

// The text quoted for a statement.
std::string Quoted(const std::string& text);

// The links of one sentence group: those whose `sideColumn` (OriginID or EndID) is `id`,
// with that verb and tag, no pipes and no forks, by ID. A link whose origin or end row is
// missing (a damaged file) is not in the group, so that the group's count and positions are
// those of the ends that remain. `columns` is the select list and
// must put Name third and ConnectorText fourth.
Rows LinkGroup(const std::string& columns, const std::string& sideColumn, RowId id,
               const std::string& name, const std::string& connectorText);
// How many links LinkGroup gives for that side, thing, verb and tag.
size_t LinkGroupSize(const std::string& sideColumn, RowId id, const std::string& name,
                     const std::string& connectorText);
// The verb a link group is told with: its tag, or its name when it has none.
std::string GroupVerb(const Rows& group);

// Appends a sentence, its period and two CR LF pairs to the text being written.
void AppendSentence(std::string& written, const std::string& sentence);
// Appends what `build` makes, unless it is empty or the builder skipped the sentence.
template <typename Build>
void AppendBuiltSentence(std::string& written, Build&& build) {
    std::string sentence;
    try {
        sentence = build();
    } catch (const SkipSentence&) {
        return;  // the sentence is left out
    }
    if (!sentence.empty()) AppendSentence(written, sentence);
}
inline constexpr const char* kSentenceEnd = ".\r\n\r\n";

// A query's rows read once for one generation (while a DiagramShapeRows lives), however
// often its sentences ask the same; outside a generation the query runs each time.
Rows QueryOncePerGeneration(const std::string& sql, std::vector<db::Value> values);

// The plural of a noun as the store learned or forms it, worked out once per noun for one
// generation (while a DiagramShapeRows lives), the learned plurals read together; outside a
// generation asked each time.
std::string PluralForm(const std::string& noun);

// ID, Name and Type as stored of the current diagram's shapes under `parent` whose type is
// of `kind`, by ID but states left to right as drawn; nullopt outside a generation.
std::optional<Rows> DiagramChildren(RowId parent, bool (*kind)(OPMType));
// How many of the current diagram's shapes are under `parent`; nullopt outside a generation.
std::optional<size_t> DiagramChildCount(RowId parent);
// Names of the current diagram's shapes of kind `type`, top to bottom, left to right (PinY
// descending, PinX, ID); nullopt outside a generation.
std::optional<Rows> DiagramNamesOfKind(OPMType type);

// Whether a shape row, by its stored Name and Type, gets sentences of its own. A
// measurement unit does not, nor do Boolean objects and states (told through their owners),
// relation symbols and forks (told through their pipes), nor a row of no type.
bool TellsOwnSentences(const db::Value& name, const db::Value& type);

// The shape rows of the current diagram read once for one generation: while it lives, the
// shape columns above are answered from them (other rows and columns are still queried).
// Generation writes nothing, so the rows stay as read.
class DiagramShapeRows {
public:
    explicit DiagramShapeRows(const SystemSession& session);
    // ID and Type of the shapes that get sentences of their own, top to bottom and left to
    // right on the page (PinY descending, PinX, ID).
    Rows Told() const;
    ~DiagramShapeRows();
    DiagramShapeRows(const DiagramShapeRows&) = delete;
    DiagramShapeRows& operator=(const DiagramShapeRows&) = delete;
};

// Per-generation marks: the otherwise-sentence of a Boolean object is written once.
void ResetGenerationMarks();
// True the first time it is asked for that object within a generation.
bool FirstOtherwiseFor(RowId booleanObject);

}  // namespace OPLRead
