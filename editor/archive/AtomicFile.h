#pragma once
// Replacing a file all at once: the new contents go into a temporary file beside the
// real target (a symbolic link is followed), take the old file's permissions, reach the
// disk, and only then take the old file's place. A failure leaves the old file as it was
// and no temporary file behind.
#include <cstdint>
#include <string>
#include <vector>

namespace vyx::archive {

enum class WriteResult { Written, ReadOnly, Failed };

// A file that exists without write permission is refused as ReadOnly and not touched; a
// path that names no plain file (a folder, a pipe, a device) Fails and is not touched.
// On failure `error`, when given, receives why (the system's error number, FileProblem.h).
WriteResult ReplaceFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                int* error = nullptr);

}  // namespace vyx::archive
