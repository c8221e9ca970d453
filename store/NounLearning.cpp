#include "store/NounLearning.h"

#include "store/EnglishWords.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"
#include "store/ProcessNaming.h"

#include <cctype>

namespace NounLearning {

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string dropLast(const std::string& word, size_t n) {
    return word.substr(0, word.size() - n);
}

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Plural endings of nouns in "-sis" (Analysis, Crisis, Thesis, Diagnosis), matched in any
// letter case since they are whole words or the ends of them.
constexpr const char* kSisPluralEndings[] = {"yses", "crises", "theses", "geneses", "gnoses",
                                             "choses", "uroses", "emphases", "oases"};

bool endsWithIgnoringCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        const char c = text[text.size() - tail.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != tail[i]) return false;
    }
    return true;
}

// The singular of a word ending in "ses": Glasses and Buses drop "es", Analyses becomes
// Analysis, and the nouns ending in "se" (Houses, Cases, Responses) drop the "s".
std::string SingularOfSes(const std::string& word) {
    for (const char* ending : kSisPluralEndings) {
        if (endsWithIgnoringCase(word, ending)) {
            const bool capitals = std::isupper(static_cast<unsigned char>(word.back())) != 0;
            return dropLast(word, 2) + (capitals ? "IS" : "is");
        }
    }
    const char before = word.size() >= 5 ? word[word.size() - 5] : '\0';
    if (endsWith(word, "sses")) return dropLast(word, 2);
    // Bus, Status, Virus: a "u" after a consonant; House and Cause have a vowel before it.
    if (endsWith(word, "uses") && before != '\0' && !isVowel(before)) return dropLast(word, 2);
    return dropLast(word, 1);
}

// The plural of a word taken as a singular, by its ending.
std::string PluralByEnding(const std::string& word) {
    const auto c = [&word](size_t fromEnd) {
        return word.size() >= fromEnd ? word[word.size() - fromEnd] : '\0';
    };
    if (endsWith(word, "sis")) return dropLast(word, 2) + "es";
    if (c(1) == 's' || c(1) == 'z' || c(1) == 'x') return word + "es";
    if (c(1) == 'y') return isVowel(c(2)) ? word + "s" : dropLast(word, 1) + "ies";
    if (c(1) == 'f') return dropLast(word, 1) + "ves";
    if (c(1) == 'h' && (c(2) == 'c' || c(2) == 's')) return word + "es";
    return word + "s";
}

// True when the word ends in a common word of three letters or more after a part of its own
// ("Microservice" in "service", "Dataset" in "set").
bool EndsInCommonWord(const std::string& word, const WordList& words) {
    constexpr size_t kShortest = 3;
    for (size_t start = 1; start + kShortest <= word.size(); ++start)
        if (words.HoldsCommonWord(word.substr(start))) return true;
    return false;
}

}  // namespace

void DeriveNounForms(const std::string& word, std::string& singular, std::string& plural) {
    // c1 is the last character, c2 the one before it, and so on; '\0' when shorter.
    const auto c = [&word](size_t fromEnd) {
        return word.size() >= fromEnd ? word[word.size() - fromEnd] : '\0';
    };
    const auto asPlural = [&](std::string single) {
        singular = std::move(single);
        plural = word;
    };
    const auto asSingular = [&] {
        singular = word;
        plural = PluralByEnding(word);
    };

    if (c(1) == 's' && c(2) == 'e') {
        const char c3 = c(3), c4 = c(4);
        if (c3 == 'i') return asPlural(dropLast(word, 3) + "y");
        if (c3 == 'v') return asPlural(dropLast(word, 3) + "f");
        if (c3 == 'o') return asPlural(dropLast(word, 1));
        if (c3 == 's') return asPlural(SingularOfSes(word));
        if (c3 == 'z' || c3 == 'x') return asPlural(dropLast(word, 2));
        if (c3 == 'h' && (c4 == 'c' || c4 == 't' || c4 == 's')) return asPlural(dropLast(word, 2));
        return asPlural(dropLast(word, 1));
    }
    // Singulars that end in "s": Glass, Bus, Status; Analysis has the plural Analyses.
    if (endsWith(word, "sis") || endsWith(word, "ss") || endsWith(word, "us")) return asSingular();
    if (c(1) == 's') return asPlural(dropLast(word, 1));
    if (c(1) == 'i') return asPlural(dropLast(word, 1) + "us");
    asSingular();
}

void NounFormsOf(const std::string& word, const WordList& words, std::string& singular,
                 std::string& plural) {
    DeriveNounForms(word, singular, plural);
    if (singular == word || words.empty()) return;
    // Only the last word of a name is a noun the lists may know.
    const auto lastWord = [](const std::string& name) {
        const size_t gap = name.find_last_of(" -");
        return gap == std::string::npos ? name : name.substr(gap + 1);
    };
    // Gas, James, Taxi and Pi end like plurals of Ga, Jame, Taxus and Pus: a name is a plural
    // only when both forms are words and the name has no plural of its own (Gases, Pis).
    const std::string typed = lastWord(word);
    if (words.HoldsCommonWord(lastWord(singular)) && words.HoldsCommonWord(typed) &&
        !words.HoldsCommonWord(PluralByEnding(typed)))
        return;
    // A word the lists do not know whose singular is a compound of one they do
    // ("Microservices", "Webhooks", "Datasets") is a plural by its ending: taken for a
    // singular, its plural would be a plural twice.
    if (!words.HoldsCommonWord(typed) && EndsInCommonWord(lastWord(singular), words)) return;
    singular = word;
    plural = PluralByEnding(word);
}

namespace {

// A stored row that takes `word` for a plural only because its ending said so, where the
// word lists know better: a row learned before they were read ("Ga" and "Gas").
bool IsLearnedByEndingsAlone(const std::string& word, const std::string& singular,
                             const std::string& plural, const WordList& words) {
    if (plural != word || singular == word) return false;
    std::string bySingular, byPlural;
    DeriveNounForms(word, bySingular, byPlural);
    if (bySingular != singular || byPlural != plural) return false;
    NounFormsOf(word, words, bySingular, byPlural);
    return bySingular == word;
}

}  // namespace

void LearnNoun(std::string& word) {
    // The words are bound: every object of every sentence is looked up.
    const auto rows = StatementChannel::QueryRows(
        "SELECT ID, SingleForm, PluralForm FROM tblNoun WHERE SingleForm = ? OR PluralForm = ? "
        "ORDER BY ID",
        {word, word});
    RowId id = kNoRow;
    std::string singular, plural;
    if (rows.size() == 3 && !rows[0].empty()) {
        id = ToRowId(rows[0][0]);
        singular = rows[1][0].toString();
        plural = rows[2][0].toString();
    }
    const WordList& words = EnglishWords::Common();
    if (singular.empty() || plural.empty() ||
        IsLearnedByEndingsAlone(word, singular, plural, words)) {
        NounFormsOf(word, words, singular, plural);
        if (id == kNoRow) {
            StatementChannel::ExecuteInsert(
                "INSERT INTO tblNoun (SingleForm, PluralForm) VALUES (?, ?)", {singular, plural});
        } else {
            StatementChannel::Execute("UPDATE tblNoun SET SingleForm = " + db::SqlText(singular) +
                                  ", PluralForm = " + db::SqlText(plural) +
                                  " WHERE ID = " + std::to_string(id));
        }
    }
    if (plural == word) word = singular;
}

void LearnNoun(std::vector<std::string>& words, int index) {
    if (index < 0 || static_cast<size_t>(index) >= words.size()) return;
    LearnNoun(words[static_cast<size_t>(index)]);
}

std::string GetPluralForm(const std::string& name) {
    const auto plural = StatementChannel::QueryValue(
        "SELECT PluralForm FROM tblNoun WHERE SingleForm = ? ORDER BY ID", {name}, "PluralForm");
    return PluralFormLearnedAs(name, plural ? plural->toString() : std::string());
}

std::optional<std::unordered_map<std::string, std::string>> LearnedPlurals(size_t most) {
    // Only a text singular is found by a noun's text.
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT SingleForm, PluralForm, typeof(SingleForm) = 'text' FROM tblNoun ORDER BY ID"
        " LIMIT ?",
        {db::Value(static_cast<int64_t>(most + 1))});
    const size_t count = rows.empty() ? 0 : rows[0].size();
    if (count > most) return std::nullopt;
    std::unordered_map<std::string, std::string> learned;
    for (size_t r = 0; r < count; ++r)
        if (rows[2][r].toBool()) learned.emplace(rows[0][r].toString(), rows[1][r].toString());
    return learned;
}

std::string PluralFormLearnedAs(const std::string& name, const std::string& learned) {
    // A learned noun comes first: an object may be named like a process ("Serving"). A row
    // whose plural is empty would print the noun as nothing at all.
    if (!learned.empty()) return learned;
    std::string processName = name;
    if (ProcessNaming::IsValidProcessName(processName)) return processName;
    return name + "s";
}

}  // namespace NounLearning
