#include "store/CommandChanges.h"

#include "store/Command.h"
#include "store/Globals.h"

#include <utility>
#include <vector>

namespace CommandChanges {

namespace {

std::vector<Follower>& Followers() {
    static std::vector<Follower> followers;
    return followers;
}

Changes gNoted;
bool gTelling = false;

const StateReset kReset{[] {
    gNoted = Changes();
    gTelling = false;
}};

void TellUnlessInCommand() {
    if (!Command::Running()) Tell();
}

}  // namespace

void Follow(Follower follower) {
    for (Follower f : Followers())
        if (f == follower) return;
    Followers().push_back(follower);
}

void NoteText() {
    gNoted.text = true;
    TellUnlessInCommand();
}

void Tell() {
    // A follower that notes more (a page drawn again asks for the text) is told again after.
    if (gTelling) return;
    gTelling = true;
    while (!gNoted.Empty()) {
        const Changes told = std::exchange(gNoted, Changes());
        for (Follower f : Followers()) f(told);
    }
    gTelling = false;
}

}  // namespace CommandChanges
