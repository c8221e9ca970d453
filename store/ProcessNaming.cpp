/*
 * Decides whether a name is a process name from its split words, and edits `name` in place when a
 * trailing Process word is what makes it valid.
 */
#include "store/ProcessNaming.h"

#include "store/NameWords.h"

#include <cctype>
#include <vector>

namespace ProcessNaming {

using NameWords::EndsInIng;

bool IsValidProcessName(std::string& name) {
    const std::vector<std::string> words = NameWords::SplitWords(name);
    if (words.empty()) return false;
    if (words.size() == 1) return EndsInIng(words[0]);

    std::string last = words.back();
    if (!last.empty()) {
        // Capitalised so that a final "process" matches as well as "Process".
        last[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(last[0])));
    }
    if (!EndsInIng(words[words.size() - 2]) && last == "Process") {
        NameWords::RemoveAll(name, " Process");
        NameWords::RemoveAll(name, " process");
        return true;
    }
    return EndsInIng(words.back());
}

}  // namespace ProcessNaming
