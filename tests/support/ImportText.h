#pragma once
// A text of sentences to import, of any length, as the import benchmarks and the tests that
// count what an import costs both read it: mixed kinds over a growing set of things, each
// sentence naming a new thing.
#include <string>

namespace testsupport {

// A name of letters only for a number: 0 -> "Ba", 1 -> "Be", ...
inline std::string SyllableWord(int n) {
    static const char* const kSyllables[] = {"ba", "be", "bi", "bo", "da", "de", "di", "do",
                                             "ka", "ke", "ki", "ko", "ma", "me", "mi", "mo"};
    std::string word;
    do {
        word += kSyllables[n % 16];
        n /= 16;
    } while (n > 0);
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

enum class SentenceMix { Procedural, WithStructures };

// `count` sentences; with structures, every third sentence is an aggregation of two new parts.
// The "relates to" sentences link a thing to one named half the text before it, so that
// their lines grow as long as the diagram.
inline std::string MixedSentences(int count, SentenceMix mix = SentenceMix::Procedural) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string thing = "Part " + SyllableWord(i);
        const std::string process = SyllableWord(i) + " Making";
        const std::string earlier = "Part " + SyllableWord(i / 2);
        if (mix == SentenceMix::WithStructures && i % 3 == 2) {
            text += thing + " consists of Wheel " + SyllableWord(i) + " and Door " +
                    SyllableWord(i) + ".\r\n";
            continue;
        }
        switch (i % 4) {
            case 0: text += thing + " handles " + process + ".\r\n"; break;
            case 1: text += process + " yields " + thing + ".\r\n"; break;
            case 2: text += thing + " can be new or old.\r\n"; break;
            case 3: text += earlier + " relates to " + thing + ".\r\n"; break;
        }
    }
    return text;
}

}  // namespace testsupport
