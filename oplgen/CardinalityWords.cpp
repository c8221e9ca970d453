/*
 * Puts a link end's cardinality code into words around a noun. CardinalitySubject builds a clause
 * that opens a sentence and makes the verb of `rest` plural. CardinalityObject builds the
 * lowercase phrase after a verb. Both take the same cases: empty, ? and + keep the noun singular,
 * while *, m and any other code, read as a number or range, use OPLRead's plural.
 */
#include "oplgen/CardinalityWords.h"

#include "oplgen/OPLRead.h"
#include "oplgen/OplPhrases.h"

namespace CardinalityWords {

namespace {

// A range or number in words: "2..5" is "2 to 5".
std::string RangeWords(const std::string& code) {
    return OplPhrases::ReplaceAll(code, "..", " to ");
}

}  // namespace

std::string CardinalitySubject(const std::string& name, const std::string& code,
                               const std::string& rest) {
    if (code.empty()) return name + " " + rest;
    if (code == "?") return "An optional " + name + " " + rest;
    if (code == "+") return "At least one " + name + " " + rest;
    std::string plural = OPLRead::PluralForm(name);
    if (code == "*") return "Optional " + plural + " " + OplPhrases::PluralVerbOrAsIs(rest);
    if (code == "m") return "Many " + plural + " " + OplPhrases::PluralVerbOrAsIs(rest);
    std::string range = RangeWords(code);
    // A code that starts with a letter is capitalised here to open the sentence; "2..5" gives "2
    // to 5 Cars" unchanged.
    if (range[0] >= 'a' && range[0] <= 'z') range[0] = static_cast<char>(range[0] - 'a' + 'A');
    return range + " " + plural + " " + OplPhrases::PluralVerbOrAsIs(rest);
}

std::string CardinalityObject(const std::string& name, const std::string& code) {
    if (code.empty()) return name;
    if (code == "?") return "an optional " + name;
    if (code == "+") return "at least one " + name;
    if (code == "*") return "optional " + OPLRead::PluralForm(name);
    if (code == "m") return "many " + OPLRead::PluralForm(name);
    return RangeWords(code) + " " + OPLRead::PluralForm(name);
}

}  // namespace CardinalityWords
