#pragma once
// The sentences that tell a thing's essence, as the text writes them: "X is a physical
// object.", "X is a physical process.", "X and Y are physical objects." (processes alike).
#include <string>

namespace EssenceSentences {

// True when the sentence has the form of an essence sentence ("X is a physical process.",
// "X and Y are physical objects.", and the informatical "X is a process." alike).
bool IsEssenceSentence(const std::string& sentence);

// Makes each named thing physical in the current diagram: a stored informatical thing of
// that name and kind changes its essence everywhere, a missing one is drawn physical. The
// sentence is refused with a message (and nothing changes) when a name is no thing name of
// that kind, names a thing of the other kind, or the essence told is informatical.
void Apply(const std::string& sentence);

}  // namespace EssenceSentences
