#pragma once
// Which ranges of a generated OPL text are bold and which sentence is red. The ranges are
// worked out on the text itself in one pass, not by searching the box word by word, so
// that formatting grows linearly with the text; they are exactly the ranges the word-by-
// word rule gives.
#include "oplgen/OPLTextBox.h"

#include <string>
#include <string_view>
#include <vector>

namespace OplFormatting {

struct TextRange {
    size_t start = 0;
    size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

// The words of the OPL language itself, never made bold (exact, case-sensitive).
bool IsReservedOPLWord(std::string_view word);
const std::vector<std::string_view>& ReservedOPLWords();

// Name rule: every word of the text that is not a reserved word is bold wherever it occurs
// (left to right, occurrences not overlapping) followed by a blank or a period.
std::vector<TextRange> BoldNameRanges(const std::string& text);
// Every period of the text.
std::vector<TextRange> PeriodRanges(const std::string& text);
// Overlapping and touching ranges joined, in ascending order.
std::vector<TextRange> MergeRanges(std::vector<TextRange> ranges);

// Shows `text` in the box with its names and periods bold and its first new sentence
// (against `previous`) red.
void ShowFormatted(OPLTextBox& box, const std::string& text, const std::string& previous);

}  // namespace OplFormatting
