#pragma once
// How a thing or state is named inside a link sentence.
#include "store/RowId.h"

#include <string>

namespace LinkSentenceNames {

// A thing by its name; a state as "<state> <object>"; a value as "<attribute> with value
// <value>[ <unit>]"; a state of a Boolean object as a statement. "" when there is no row.
std::string GetSentenceName(RowId shapeID);
// The same, but a missing row (or a missing object of a state) throws
// OPLRead::SkipSentence, so that the sentence naming it is left out.
std::string SentenceNameOrSkip(RowId shapeID);

}  // namespace LinkSentenceNames
