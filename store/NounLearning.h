#pragma once
// Learned nouns (tblNoun) and the plural of names for OPL sentences.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class WordList;

namespace NounLearning {

// Makes sure tblNoun holds both forms of `word`; when the word is a stored plural form it
// is replaced by the singular.
void LearnNoun(std::string& word);
// The same for words[index].
void LearnNoun(std::vector<std::string>& words, int index);
// Both forms of a word by its (lower-case) ending.
void DeriveNounForms(const std::string& word, std::string& singular, std::string& plural);
// Both forms of a name: by the ending of its last word, which makes a plural only where
// `words` know the plural and its singular as common words and know no plural of the plural
// ("Gas", "James", "Taxi" and "Pi" stay as they are). With no list the ending alone decides.
void NounFormsOf(const std::string& word, const WordList& words, std::string& singular,
                 std::string& plural);
// The plural to write for a name: the learned plural, else a process name as the process
// rule leaves it, else the name and "s".
std::string GetPluralForm(const std::string& name);
// The same for a name whose first learned row (lowest ID) gives `learned` as its plural: ""
// for none, or an empty one.
std::string PluralFormLearnedAs(const std::string& name, const std::string& learned);
// The learned plural of each singular, its first row's, read in one statement of at most
// `most` rows; nullopt when the file learned more than that.
std::optional<std::unordered_map<std::string, std::string>> LearnedPlurals(size_t most);

}  // namespace NounLearning
