#pragma once
// A write made while no command runs is a path that forgot its command (store/Command.h): it
// would be stored apart from the rest of what the modeller did. The statement channel tells
// the handler set here before such a write runs; without one it writes on. The program sets
// StopOnWriteOutsideCommand, which stops a debug build; the tests that drive the program set
// one that fails the test.
#include <string>

namespace StatementChannel {

using WriteOutsideCommandHandler = void (*)(const std::string& sql);
// Null: no check.
void SetWriteOutsideCommandHandler(WriteOutsideCommandHandler handler);
// Stops a debug build; a release build writes on.
void StopOnWriteOutsideCommand(const std::string& sql);

}  // namespace StatementChannel
