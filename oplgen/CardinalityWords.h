#pragma once
// A link end's cardinality code in words, with the plural forms of nouns and verbs.
#include <string>

namespace CardinalityWords {

// The clause "<noun with its cardinality> <rest>", the verb of `rest` made plural where the
// code is plural ("Optional Cars handle", "2 to 5 Cars handle"). Throws
// OPLRead::SkipSentence when a plural is needed and `rest` is empty.
std::string CardinalitySubject(const std::string& name, const std::string& code,
                               const std::string& rest);
// The noun with its cardinality after a verb ("an optional Car", "many Cars").
std::string CardinalityObject(const std::string& name, const std::string& code);

}  // namespace CardinalityWords
