#pragma once
// The conditions of "occurs if" and "determines" sentences read as what they name: a state of
// an object ("Steel is hot", "loaned Book") or a Boolean object and its answer ("Door is
// Open"), one by one where the sentence lists them.
#include "oplparse/ParsedNameLists.h"
#include "store/SystemSession.h"

#include <string>
#include <vector>

namespace ParsedConditions {

// The keywords whose end is a condition: "occurs if", "determines that", "determines whether"
// and their plural forms.
bool IsConditionKeyword(const std::string& keyword);

// One condition read in place: name := the object or Boolean object it names, state := the
// state meant ("" for the Boolean object itself). False when it names nothing a model
// holds: a name ending in a verb ("Coffee Powder exists") or holding a question mark.
bool ReadCondition(const SystemSession& session, std::string& name, std::string& state,
                   const std::string& keyword);

// The members of a sentence's end list: each condition read as ReadCondition reads it where
// the keyword states conditions, otherwise as ParsedNameLists::ClassifyMembers reads them. A
// member that names nothing has the type None.
std::vector<ParsedNameLists::ListMember> EndMembers(const SystemSession& session,
                                                    const std::string& list,
                                                    const std::string& keyword);

}  // namespace ParsedConditions
