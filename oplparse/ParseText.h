#pragma once
// Text pieces shared by the sentence classification, extraction and parsing: splitting at
// a separator, blank trimming and the lower-case test the name rules rely on.
#include "platform/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace parsetext {

// The pieces between the occurrences of `separator` (empty pieces kept); a text without
// it is one piece, the empty text one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
using text::Contains;
using text::Lower;
using text::Trim;
using text::TrimRight;
using text::Upper;
// The text holds no capital letter of any alphabet.
bool IsLowerForm(std::string_view text);
// The trimmed word begins with a capital letter of any alphabet: a name word.
bool StartsWithCapital(std::string_view word);
// The number of blank-separated words of the trimmed text (the empty text counts one).
size_t WordCount(std::string_view text);
// Some member of a comma list has a capitalised word followed, at its end, by a lower-case
// one: no name but a name and a verb ("Coffee Powder exists").
bool HasTrailingLowerCaseWord(const std::string& list);
// The text in lower case, and with a capital initial, by Unicode rules: the forms state
// words are stored in.
std::string LowerLetters(std::string_view text);
std::string CapitalInitial(std::string_view text);
// Every occurrence replaced, left to right.
std::string Replace(std::string text, std::string_view from, std::string_view to);

// The first occurrence of `word` as whole words: with a blank or the start before it and a
// blank, a punctuation mark or the end after it; npos when there is none.
size_t FindWholeWords(std::string_view text, std::string_view word);

// ---- Sentences -----------------------------------------------------------------------------
// The text with each line break (CR LF, CR or LF) as one blank: the form in which the box,
// its snapshots and imported files are cut into sentences.
std::string FlatText(std::string_view text);
// A sentence ends at a period followed by white space or the end of the text, so ranges
// ("2..5"), decimals ("7.545") and dotted names ("Tank 2.0.1") stay inside it.
bool IsSentenceEnd(std::string_view text, size_t position);
// Position of the first sentence end at or after `from`; npos when there is none.
size_t FindSentenceEnd(std::string_view text, size_t from = 0);
// The sentences of a text, each trimmed and with its period; text after the last end is a
// last sentence without one; blank pieces are left out.
std::vector<std::string> SplitSentences(std::string_view text);
// The sentences of `text` that `old` lacks, in their order; each old sentence answers for
// one equal new sentence, wherever it stands.
std::vector<std::string> NewSentences(std::string_view text, std::string_view old);
// What two sentences share when they are the same: they differ only in blanks at their ends
// and letter case.
std::string SentenceKey(std::string_view sentence);

}  // namespace parsetext
