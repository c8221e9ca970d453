/*
 * Answers single questions about the model store by building SQL over tblShape and tblConnector,
 * running it through StatementChannel and shaping the result: Name values get their relational
 * operators in words, new system names are picked from those in use, and verb phrases are made
 * plural. No function keeps state between calls. The system-name functions write only the
 * session's name, and only after their read succeeded. A look-up that finds no row answers a
 * neutral value (the Boolean False, "", 0, kNoRow or false) rather than failing.
 */
#include "store/StoreQueries.h"

#include "platform/Text.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"
#include "store/ThingNameCase.h"

#include <cctype>
#include <cstdint>
#include <set>

namespace StoreQueries {

using StatementChannel::CurrentDiagramCondition;
using StatementChannel::OpenSystemCondition;
using StatementChannel::QueryHasRow;
using StatementChannel::QueryRows;
using StatementChannel::QueryValue;

namespace {

// One replacement: every occurrence of `pattern` becomes `words`, and `prefix` is put before the
// whole name.
struct Wording {
    const char* pattern;
    const char* words;
    const char* prefix;
};

// Longer patterns come before the ones they contain: the first pattern found decides.
constexpr Wording kStateWording[] = {
    {"<= <=", "and less than or equal", "equal to or greater than "},
    {"<=<=", "and less than or equal", "equal to or greater than "},
    {"<= <", "and less than", "equal to or greater than "},
    {"<=<", "and less than", "equal to or greater than "},
    {"< <=", "and less than or equal", "greater than "},
    {"<<=", "and less than or equal", "greater than "},
    {"< <", "and less than", "greater than "},
    {"<<", "and less than", "greater than "},
    {">= >=", "and greater than or equal", "equal to or less than "},
    {">=>=", "and greater than or equal", "equal to or less than "},
    {">= >", "and greater than", "equal to or less than "},
    {">=>", "and greater than", "equal to or less than "},
    {"> >=", "and equal to or greater than", "less than "},
    {">>=", "and equal to or greater than", "less than "},
    {"> >", "and greater than", "less than "},
    {">>", "and greater than", "less than "},
    {"<>", "not equal to", ""},
    {">=", "greater than or equal to", ""},
    {"<=", "less than or equal to", ""},
    {">", "greater than", ""},
    {"<", "less than", ""},
    {"=", "equal to", ""},
};

// "<>", ">=" and "<=" come before the one-character operators they contain, so "a >= b" becomes "a
// is greater than or equal to b" and is not matched on ">" alone.
constexpr Wording kComparisonWording[] = {
    {"<>", "is not equal to", ""},
    {">=", "is greater than or equal to", ""},
    {"<=", "is less than or equal to", ""},
    {">", "is greater than", ""},
    {"<", "is less than", ""},
    {"=", "is equal to", ""},
};

template <size_t N>
std::string applyWording(const std::string& name, const Wording (&table)[N]) {
    // Only the first pattern the name contains is applied; a name with none of them comes back
    // unchanged.
    for (const Wording& w : table) {
        if (name.find(w.pattern) != std::string::npos) {
            return w.prefix + ThingNameCase::ReplaceAll(name, w.pattern, w.words);
        }
    }
    return name;
}

}  // namespace

// ---- Field look-ups ------------------------------------------------------------------

std::string WordOperators(const std::string& name, OPMType type) {
    // Only the three state types take the range wording with its prefix; every other type takes
    // the comparison wording.
    const bool stateWording = type == OPMType::State || type == OPMType::InitialState ||
                              type == OPMType::UltimateState;
    return stateWording ? applyWording(name, kStateWording)
                        : applyWording(name, kComparisonWording);
}

// Selects the column and the row's Type in one statement, so wording a Name needs no second
// look-up; the column name is pasted into the text and must be a column of `table`.
db::Value GetFieldByID(const std::string& table, RowId id, const std::string& column) {
    // The row is bound: one statement per column, prepared once, serves every row.
    const auto rows =
        QueryRows("SELECT " + column + ", Type FROM " + table + " WHERE ID = ?", {id});
    if (rows.size() < 2 || rows[0].empty()) return db::Value::boolean(false);
    const db::Value value = rows[0][0];
    // Only a column spelled exactly "Name" is worded; a NULL name is returned as NULL, not as
    // text.
    if (column != "Name" || value.isNull()) return value;
    return db::Value(WordOperators(value.toString(), OpmTypes::TypeFromStored(rows[1][0].toInt())));
}

std::string GetStoredName(const std::string& table, RowId id) {
    const auto value =
        QueryValue("SELECT Name FROM " + table + " WHERE ID = ?", {id}, "Name");
    return value ? value->toString() : "";
}

// Both IDs go into both IN lists, so links in either direction match (first 4, second 9 gives "IN
// (4,9)" twice), and ORDER BY ID picks the oldest.
db::Value GetConnectorFieldBetween(RowId first, RowId second, const std::string& column) {
    const std::string pair = std::to_string(first) + "," + std::to_string(second);
    const auto rows = QueryRows("SELECT " + column + " FROM tblConnector WHERE OriginID IN (" +
                                pair + ") AND EndID IN (" + pair + ") ORDER BY ID");
    if (rows.empty() || rows[0].empty()) return db::Value::boolean(false);
    return rows[0][0];
}

db::Value GetConnectorField(RowId id, const std::string& column) {
    const auto rows = QueryRows("SELECT " + column + " FROM tblConnector WHERE ID = " +
                                std::to_string(id));
    if (rows.empty() || rows[0].empty()) return db::Value::boolean(false);
    return rows[0][0];
}

// GetFieldByID with "Type" returns the stored number unworded; a missing row hands the Boolean
// False to TypeFromStored.
OPMType GetShapeType(RowId id) {
    return OpmTypes::TypeFromStored(GetFieldByID("tblShape", id, "Type").toInt());
}

OPMType GetConnectorType(RowId id) {
    return OpmTypes::TypeFromStored(GetConnectorField(id, "Type").toInt());
}

// A missing row or a failed query leaves `type` empty and answers false without calling IsState.
bool IsStateShape(RowId id) {
    const auto type =
        QueryValue("SELECT Type FROM tblShape WHERE ID = " + std::to_string(id), "Type");
    return type && OpmTypes::IsState(OpmTypes::TypeFromStored(type->toInt()));
}

// ---- System names --------------------------------------------------------------------

std::string SystemsOf(const std::string& table, const std::string& prefix) {
    // The names that begin with the prefix lie from it up to, not including, the prefix with
    // its last character raised by one.
    std::string first = "Project IS NOT NULL", within = first;
    // Example: prefix "System" compares with SqlText("System") and SqlText("Systen"), so "System1"
    // and "System10" lie inside. The outer WHERE drops the last recursive step, which is either
    // NULL or the first name past the range; without a prefix, "IS NOT NULL" stops at the NULL
    // that Min gives when no greater name exists.
    if (!prefix.empty()) {
        std::string beyond = prefix;
        ++beyond.back();
        first = "Project >= " + db::SqlText(prefix);
        within = "Project < " + db::SqlText(beyond);
    }
    // Each step asks the index for the next name after the last one found.
    return "WITH RECURSIVE Systems(Project) AS (SELECT Min(Project) FROM " + table + " WHERE " +
           first + " UNION ALL SELECT (SELECT Min(Project) FROM " + table +
           " WHERE Project > Systems.Project) FROM Systems WHERE Systems." + within +
           ") SELECT Project FROM Systems WHERE " + within;
}

bool MakeNewSystemName(SystemSession& session, int first) {
    // One statement for all names in use rather than one per number tried, and only the
    // names that can be one of them: the other systems are not looked up one by one each time
    // the program closes a system. Systems marked deleted keep their number until they are
    // purged.
    const std::string prefix = "System";
    StatementChannel::Rows rows;
    if (!StatementChannel::TryQueryRows(SystemsOf("tblShape", prefix), rows))
        return false;
    std::set<std::string> used;
    if (!rows.empty()) {
        // The set holds exact texts, so "System7" is used only when some row has exactly that
        // Project.
        for (const db::Value& system : rows[0]) used.insert(system.toString());
    }
    // n is 64-bit so ++n past INT32_MAX ends the loop instead of overflowing. Example: with
    // System1, System2 and System10 in use and first 1, n stops at 3.
    for (int64_t n = first; n <= INT32_MAX; ++n) {
        const std::string name = prefix + std::to_string(n);
        if (!used.count(name)) {
            session.name = name;
            return true;
        }
    }
    return true;
}

bool LoadCurrentSystemName(SystemSession& session) {
    // A system marked deleted is not reopened at start-up.
    StatementChannel::Rows lastSystem;
    // IFNULL counts a NULL DeleteStatus as not deleted; ORDER BY ID DESC LIMIT 1 takes the highest
    // ID.
    if (!StatementChannel::TryQueryRows(
            "SELECT Project FROM tblShape WHERE NOT IFNULL(DeleteStatus, FALSE) "
            "ORDER BY ID DESC LIMIT 1",
            lastSystem))
        return false;
    // A successful read with no row means no system exists yet, so a name is made from System1 up.
    if (lastSystem.empty() || lastSystem[0].empty()) return MakeNewSystemName(session, 1);
    session.name = lastSystem[0][0].toString();
    return true;
}

bool SystemHasShapes(const SystemSession& session) {
    return QueryHasRow("SELECT ID FROM tblShape WHERE " + OpenSystemCondition(session) +
                       " LIMIT 1");
}

// ---- Link queries --------------------------------------------------------------------

bool HasLinkInOtherDiagram(const SystemSession& session, const std::string& shapeName,
                           const std::string& linkName) {
    // The other-diagram condition filters both the origin shape and the link; the link name is
    // lower-cased, the shape name compared as given.
    const std::string otherDiagrams = "SD <> " + db::SqlText(session.CurrentDiagramId());
    return QueryHasRow(
        "SELECT EndID FROM tblConnector WHERE " + OpenSystemCondition(session) +
        " AND OriginID IN (SELECT ID FROM tblShape WHERE " + OpenSystemCondition(session) +
        " AND " + otherDiagrams + " AND Name = " + db::SqlText(shapeName) + ")" +
        " AND Name = " + db::SqlText(text::Lower(linkName)) + " AND " + otherDiagrams);
}

bool IsConnectorUnique(const SystemSession& session, const std::string& linkName, RowId origin,
                       RowId end) {
    // Counting, not testing for a row, lets two identical links answer false just as none does.
    const auto count = QueryValue(
        "SELECT Count(*) AS UNIQUENESS FROM tblConnector WHERE Name = " +
            db::SqlText(linkName) + " AND OriginID = " + std::to_string(origin) +
            " AND EndID = " + std::to_string(end) + " AND " + CurrentDiagramCondition(session),
        "UNIQUENESS");
    return count && count->toInt() == 1;
}

bool HasRelationPath(RowId origin, RowId end, const std::string& linkName) {
    // Only the oldest link of that name is followed; later ones with other ends are not tried. The
    // second leg may be any link.
    const auto middle = QueryValue(
        "SELECT EndID FROM tblConnector WHERE OriginID = ? AND Name = ? ORDER BY ID",
        {origin, text::Lower(linkName)}, "EndID");
    if (!middle) return false;
    return QueryHasRow("SELECT EndID FROM tblConnector WHERE OriginID = ? AND EndID = ?",
                       {ToRowId(*middle), end});
}

RowId FindConnectorID(RowId first, RowId second, int& direction) {
    const auto linkFrom = [](RowId a, RowId b) {
        const auto id = QueryValue(
            "SELECT ID FROM tblConnector WHERE OriginID = ? AND EndID = ? ORDER BY ID", {a, b},
            "ID");
        return id ? ToRowId(*id) : kNoRow;
    };
    // Forward is tried first, so when links exist both ways the forward one wins with direction 1.
    if (const RowId id = linkFrom(first, second); id != kNoRow) {
        direction = 1;
        return id;
    }
    if (const RowId id = linkFrom(second, first); id != kNoRow) {
        direction = 2;
        return id;
    }
    return kNoRow;
}

double GetAveragePinX(const std::vector<RowId>& ids) {
    // ids[0] is skipped and fewer than two ids run no statement. Example: {7, 3, 4} averages the
    // PinX of rows 3 and 4.
    if (ids.size() < 2) return 0;
    std::string list;
    for (size_t i = 1; i < ids.size(); ++i) {
        if (i > 1) list += ",";
        list += std::to_string(ids[i]);
    }
    const auto average = QueryValue(
        "SELECT Avg(PinX) AS Average FROM tblShape WHERE ID IN (" + list + ")", "Average");
    // Avg is NULL when no listed ID names a row, which answers 0 like a failed query.
    return average && !average->isNull() ? average->toDouble() : 0;
}

// ---- Verbs ---------------------------------------------------------------------------

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// `word` written in the case pattern of `model`: all capitals, a capital initial, or lower.
std::string inCaseOf(const std::string& model, std::string word) {
    // A model of two or more characters with no lowercase letter upper-cases the whole word; a
    // one-letter model such as "I" only capitalises the initial.
    bool allCapitals = model.size() > 1;
    for (char c : model) allCapitals = allCapitals && !std::islower(static_cast<unsigned char>(c));
    if (allCapitals) {
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (!model.empty() && std::isupper(static_cast<unsigned char>(model[0])) &&
               !word.empty()) {
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    }
    return word;
}

// The plural of one word of a verb phrase, whatever its letter case, keeping that case.
std::string pluralWord(const std::string& word) {
    const std::string lower = text::Lower(word);
    // Irregular forms are rebuilt through inCaseOf; the rules below cut the original word, so its
    // letters keep their case.
    static const std::pair<const char*, const char*> kIrregular[] = {
        {"is", "are"}, {"was", "were"}, {"has", "have"}, {"does", "do"}};
    for (const auto& [singular, plural] : kIrregular) {
        if (lower == singular) return inCaseOf(word, plural);
    }
    // Drops "es": "passes" gives "pass", "watches" gives "watch", "fixes" gives "fix".
    for (const char* tail : {"sses", "shes", "ches", "xes", "zzes"}) {
        if (endsWith(lower, tail)) return word.substr(0, word.size() - 2);
    }
    for (const char* tail : {"ss", "us", "is"}) {
        if (endsWith(lower, tail)) return word;
    }
    // "relates" gives "relate", "uses" gives "use"; "to" is unchanged.
    if (endsWith(lower, "s")) return word.substr(0, word.size() - 1);
    return word;
}

// The bounds [begin, end) of the first word at or after `from`; begin is npos for none.
std::pair<size_t, size_t> wordAt(const std::string& text, size_t from) {
    size_t begin = from;
    while (begin < text.size() && isBlank(text[begin])) ++begin;
    if (begin >= text.size()) return {std::string::npos, std::string::npos};
    size_t end = begin;
    while (end < text.size() && !isBlank(text[end])) ++end;
    return {begin, end};
}

std::string replaceWord(const std::string& text, size_t begin, size_t end) {
    return text.substr(0, begin) + pluralWord(text.substr(begin, end - begin)) + text.substr(end);
}

}  // namespace

std::optional<std::string> PluralVerb(const std::string& verb) {
    const auto [firstBegin, firstEnd] = wordAt(verb, 0);
    if (firstBegin == std::string::npos) return std::nullopt;
    const std::string first = verb.substr(firstBegin, firstEnd - firstBegin);
    // When the first word changes only it is replaced: "is driven by" gives "are driven by"; white
    // space around it is kept as written.
    if (pluralWord(first) != first) return replaceWord(verb, firstBegin, firstEnd);
    // "often uses": the first word that changes is further on; the last word is tried.
    std::pair<size_t, size_t> last{firstBegin, firstEnd};
    // Keeps the last word found; for a single unchanged word `last` stays the first word, and the
    // verb comes back as it was.
    for (auto next = wordAt(verb, firstEnd); next.first != std::string::npos;
         next = wordAt(verb, next.second))
        last = next;
    return replaceWord(verb, last.first, last.second);
}

}  // namespace StoreQueries
