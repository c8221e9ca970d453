/*
 * Turns a cardinality code and a thing's name into words, either at the head of a sentence
 * (capitalised, with the verb made plural for many) or as an object. Codes "?", "+", "*" and "m"
 * have fixed words; any other code is read as a number or range.
 */
#include "oplgen/mdlCardinality.h"

#include "oplgen/OPLRead.h"
#include "oplgen/mdlOPLHelpers.h"
#include "store/mdlLearning.h"

namespace mdlCardinality {

namespace {

// A range or number in words: "2..5" is "2 to 5".
std::string RangeWords(const std::string& code) {
    return mdlOPLHelpers::ReplaceAll(code, "..", " to ");
}

}  // namespace

std::string CardinalitySubject(const std::string& name, const std::string& code,
                               const std::string& rest) {
    // An empty code means exactly one, so the name stands bare.
    if (code.empty()) return name + " " + rest;
    if (code == "?") return "An optional " + name + " " + rest;
    if (code == "+") return "At least one " + name + " " + rest;
    std::string plural = mdlLearning::GetPluralForm(name);
    if (code == "*") return "Optional " + plural + " " + mdlOPLHelpers::PluralVerbOrAsIs(rest);
    if (code == "m") return "Many " + plural + " " + mdlOPLHelpers::PluralVerbOrAsIs(rest);
    // Example: code "2..5", name Wheel and rest "rolls" give "2 to 5", then the plural of Wheel
    // and the verb made plural.
    std::string range = RangeWords(code);
    // The code is not empty here, so a first character exists; a leading lower-case letter is
    // capitalised to open the sentence.
    if (range[0] >= 'a' && range[0] <= 'z') range[0] = static_cast<char>(range[0] - 'a' + 'A');
    return range + " " + plural + " " + mdlOPLHelpers::PluralVerbOrAsIs(rest);
}

std::string CardinalityObject(const std::string& name, const std::string& code) {
    if (code.empty()) return name;
    if (code == "?") return "an optional " + name;
    if (code == "+") return "at least one " + name;
    if (code == "*") return "optional " + mdlLearning::GetPluralForm(name);
    if (code == "m") return "many " + mdlLearning::GetPluralForm(name);
    return RangeWords(code) + " " + mdlLearning::GetPluralForm(name);
}

}  // namespace mdlCardinality
