#pragma once
// The sentences that tell a thing's essence, as the text writes them: "X is a physical
// object.", "X is a physical process.", "X and Y are physical objects." (processes alike).
#include "store/SystemSession.h"

#include <string>

namespace EssenceSentences {

// True when the sentence has the form of an essence sentence ("X is a physical process.",
// "X and Y are physical objects.", and the informatical "X is a process." alike).
bool IsEssenceSentence(const std::string& sentence);

// Gives each named thing the essence told, in the current diagram: a stored thing of that
// kind with the other essence changes it everywhere, a missing one is drawn. The sentence is
// refused with a message (and nothing changes) when a name is no thing name of that kind or
// names a thing of the other kind.
void Apply(SystemSession& session, const std::string& sentence);

}  // namespace EssenceSentences
