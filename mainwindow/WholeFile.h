#pragma once
// Files the program writes for the modeller (an export, the import's sample file): each is
// written whole or not at all. The bytes go to a file of its own beside the target, which
// takes the target's place only once all of them are on the disk, so that a full disk leaves
// no empty or cut-off file, and an earlier file of that name as it was.
#include <string>

namespace WholeFile {

// Writes `bytes` as the file at `path`; false when it could not, the failure having been
// said in a message that names the file.
bool Write(const std::string& path, const std::string& bytes);

}  // namespace WholeFile
