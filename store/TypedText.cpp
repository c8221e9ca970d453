/*
 * Makes blanks regular in two passes: first around commas, then between words.
 */
#include "store/TypedText.h"

#include "platform/Text.h"

namespace TypedText {

void DeleteExtraSpaces(std::string& strText) {
    if (text::Trim(strText).empty()) return;
    std::string commas;
    size_t start = 0;
    for (bool first = true;; first = false) {
        const size_t comma = strText.find(',', start);
        const std::string piece =
            text::Trim(strText.substr(start, comma == std::string::npos ? std::string::npos
                                                                     : comma - start));
        // Example: "a ,b  c" becomes "a, b  c" here, then "a, b c" below.
        commas += first ? piece : ", " + piece;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    std::string result;
    start = 0;
    // With `<=` the piece after the last blank is taken too; empty pieces from runs of blanks are
    // skipped.
    while (start <= commas.size()) {
        size_t blank = commas.find(' ', start);
        if (blank == std::string::npos) blank = commas.size();
        if (blank > start) {
            if (!result.empty()) result += ' ';
            result += commas.substr(start, blank - start);
        }
        start = blank + 1;
    }
    strText = result;
}

}  // namespace TypedText
