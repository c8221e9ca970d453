#pragma once
// A classified sentence cut into its origin and end names with their types, a state word and
// the words of its link, as text alone: no window and no drawing.
#include "oplparse/ParsedSentence.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <string>

namespace SentenceParser {

// Whether a name passes the naming rule of test code iTestType. Thing names are
// capitalised either way.
bool AnalyzeResult(std::string& strText, OPMType iTestType);
// Cuts a sentence classified as `kind` at its keyword.
ParsedSentence ParseSentence(const SystemSession& session, OPMType kind,
                             const std::string& keyword, const std::string& sentence);

}  // namespace SentenceParser
