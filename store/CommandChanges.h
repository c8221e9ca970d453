#pragma once
// What a command changed, told once when the outermost command ends to the windows that show
// the rows (the OPL window, the pages), which then follow the rows once per command rather
// than once per step of it. A change noted while no command runs is told at once.
namespace CommandChanges {

struct Changes {
    bool text = false;  // the OPL text is to be built again
    bool Empty() const { return !text; }
};

// Registered at start-up by a layer above the store; told in the order registered.
using Follower = void (*)(const Changes&);
void Follow(Follower follower);

void NoteText();

// Tells the followers what was noted and forgets it; the command calls it at its end.
// Changes noted while they are told are told after them.
void Tell();

}  // namespace CommandChanges
