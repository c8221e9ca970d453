#pragma once
// Opening and saving document files: the one place that touches the file system, asks
// for the second reading as generation 1.5, and reports what went wrong.
#include "editor/archive/ArchiveReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vyx {
class VyxDocument;
}

namespace vyx::archive {

// Loading as the open calls it, with the application's FormatFlag. When a 1.7 reading
// fails, the contents are deleted and the file is read again as 1.5 (the open file the
// first reading read from, or else the file at `path`); the flag is restored whatever
// happens. Answers false after "Failed to open document." (with the file and why) when the
// file cannot be read again; throws the ArchiveError when the last reading failed.
bool Serialize(VyxDocument& doc, ArchiveReader& first, const std::string& path);

// The whole open: loads the file, reading it only as far as the reading gets. Failures are reported through the prompt
// layer ("Failed to open document." with the file and why, "Unexpected file format.") and
// answer false.
bool OpenDocumentFile(VyxDocument& doc, const std::string& path);
// Writes generation 1.7 in place of the file at `path` all at once (AtomicFile.h), so a
// failed save never damages the old file; a read-only file is refused, and so is a
// document whose file a reading would refuse. Reports which file and why, and answers
// false, on failure; the document is marked unmodified on success.
bool SaveDocumentFile(VyxDocument& doc, const std::string& path);

// The whole file, or false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace vyx::archive
