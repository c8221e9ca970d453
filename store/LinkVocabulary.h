#pragma once
// The vocabulary of links: for each link kind, where it may run, the verb its row stores, the
// form in which the OPL text tells that verb, and the key phrases by which a typed sentence
// is read as that link. The link rules, the OPL generator, the sentence classifier and the
// parser read these rows, so that a new verb or a new wording is one row here.
#include "store/OpmTypeSet.h"
#include "store/OpmTypes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace LinkVocabulary {

// ---- Where a link may run ------------------------------------------------------------------
// Links of these kinds may start at these origins and may not end at those ends. A link
// whose origin no row of its kind accepts is refused.
struct ConnectionRule {
    OpmTypeSet links;
    OpmTypeSet origins;
    OpmTypeSet refusedEnds;
};
// The rows in the order they are asked: the first whose links and origins take a link
// decides.
std::span<const ConnectionRule> ConnectionRules();

// ---- Verbs and their sentences ---------------------------------------------------------------
// Where the verb a link row stores comes from: the verb row's own text, the structure name
// of the symbol at the link's end or origin, or the text the modeller gave the pipe.
enum class VerbSource { Text, EndSymbol, OriginSymbol, PipeText };

// What a sentence of the verb tells: a plain link, a condition on its end, the
// determination of a Boolean object ("whether") or of one of its states ("that"), or a
// change of an object from one state to another.
enum class VerbMeaning { Plain, Condition, DeterminesWhether, DeterminesThat, StateChange };

// One key phrase: found anywhere in a sentence (blanks included), it tells the sentence's
// link, and `keyword` separates the sentence's parts.
struct KeyPhrase {
    std::string_view phrase;
    std::string_view keyword;
    // The names on either side may carry a state in front of them ("hot Water").
    bool statesInFront = false;
    // A tagged relation read by this phrase keeps the keyword as its tag.
    bool keywordIsTag = false;
};

// When a verb's key phrases are tried against a sentence: before those of every other
// sentence, or only after the state and command sentences' (which win in a sentence
// holding both).
enum class ReadingTurn { First, AfterStatesAndCommands };

// One verb of a link kind.
struct LinkVerb {
    OPMType link;
    // The link's origins and ends for which its row stores this verb; the first row that
    // takes a link gives its verb.
    OpmTypeSet origins;
    OpmTypeSet ends;
    VerbSource source;
    // The stored verb, told of one subject (its plural is StoreQueries::PluralVerb's).
    std::string_view verb;
    // The verb told in its place before an optional end ("an optional Car", "optional
    // Cars"); "" when the verb itself is.
    std::string_view beforeOptionalEnd;
    // The verb told with no end behind it ("..., otherwise Q occurs"); "" where it never is.
    std::string_view withoutEnd;
    VerbMeaning meaning;
    // In the order they are tried.
    std::vector<KeyPhrase> readings;
    ReadingTurn turn = ReadingTurn::First;
};
// The rows in the order their key phrases are tried.
std::span<const LinkVerb> Verbs();

// The row of the verb a link of kind `link` from `origin` to `end` stores; nullptr when
// that link stores none.
const LinkVerb* VerbOf(OPMType link, OPMType origin, OPMType end);
// The verb of the first row of kind `link` whose verb is its own text ("relates to");
// "" for a kind that has none.
std::string StoredVerb(OPMType link);
// The row one of whose key phrases has the keyword `keyword` (a verb in either number);
// nullptr for a keyword no row reads.
const LinkVerb* VerbReadAs(std::string_view keyword);
// The first row whose verb tells `meaning`, which every meaning but Plain has one of.
const LinkVerb& VerbTelling(VerbMeaning meaning);
// The key phrase of a row of kind `link` with the keyword `keyword`; nullptr for none.
const KeyPhrase* PhraseOf(OPMType link, std::string_view keyword);
// What a sentence of that verb or keyword tells; Plain for any other text (a tag).
VerbMeaning MeaningOf(std::string_view verbOrKeyword);
// True when some key phrase with that keyword reads the states in front of the names.
bool ReadsStatesInFront(std::string_view keyword);

// The verb told of one subject before an end of cardinality code `endCardinality`: the
// row's own form before an optional end ("?" or "*"), otherwise `verb` itself.
std::string VerbBeforeEnd(const std::string& verb, const std::string& endCardinality);

}  // namespace LinkVocabulary
