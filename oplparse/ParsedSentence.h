#pragma once
// What the parse of one classified sentence gives: its origin and end with their types, the
// state word it names, and the link text the drawn link keeps.
#include "store/OpmTypes.h"

#include <string>

struct ParsedSentence {
    bool parsed = false;  // false: the sentence is no sentence of its kind
    std::string originName;
    OPMType originType = OPMType::None;  // None where no naming rule accepts the name
    std::string endName;
    OPMType endType = OPMType::None;
    std::string state;
    // "<origin cardinality>,<keyword>,<end cardinality>"; the keyword alone when the cut
    // stopped before the end was read.
    std::string linkText;
};
