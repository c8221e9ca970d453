#pragma once
// One typed or imported sentence executed on the current diagram, all or nothing: it is
// classified, a conditional sentence with an alternative is split in two, and each part is
// parsed and drawn. When any step refuses the sentence (with its own message, shown once),
// every row and shape the sentence added goes again and the text is rebuilt.
#include "store/SystemSession.h"

#include <string>

namespace sentenceexecution {

// Executes one sentence; true when it was applied (or named nothing new), false when it was
// refused with a message and left the model as it was.
bool Execute(SystemSession& session, const std::string& sentence);

// Marks the sentence being executed as refused: the refusing step has shown its message.
// Outside an execution it does nothing.
void Refuse();
// True while a sentence is being executed and has not been refused.
bool Going();

}  // namespace sentenceexecution
