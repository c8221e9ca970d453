#pragma once
// What the parse of one classified sentence gives: its origin and end with their types, the
// state word it names, and the words of the link drawn for it.
#include "store/OpmTypes.h"

#include <string>

// The words a sentence gives a link: the cardinality in front of each end and the keyword
// between them (the key phrase, or the tag of a relation).
struct LinkWords {
    std::string originCardinality;
    std::string keyword;
    std::string endCardinality;
};

struct ParsedSentence {
    bool parsed = false;  // false: the sentence is no sentence of its kind
    std::string originName;
    OPMType originType = OPMType::None;  // None where no naming rule accepts the name
    std::string endName;
    OPMType endType = OPMType::None;
    std::string state;
    // The cardinalities are left empty when the cut stopped before the end was read.
    LinkWords link;
};
