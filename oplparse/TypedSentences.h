#pragma once
// The sentences typed into the OPL box: those of its text that the flat snapshot lacks.
#include "store/SystemSession.h"

#include <string>
#include <vector>

namespace TypedSentences {

// The sentences of a box text that the flat snapshot lacks, in their order.
std::vector<std::string> Of(const SystemSession& session, const std::string& boxText);
// Sentences from `from` on, joined as the box shows typing kept over a rebuild.
std::string Joined(const std::vector<std::string>& sentences, size_t from);
// The sentences of a box text that the flat snapshot lacks, joined: the typing pending.
std::string TypingOf(const SystemSession& session, const std::string& boxText);

}  // namespace TypedSentences
