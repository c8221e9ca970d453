#pragma once
// The document record: its schemes, its thing records and its two counters, in both
// directions. Writing always produces generation 1.7; reading takes the generation
// from the flag (1 for 1.7, 0 for 1.5) and raises ArchiveError for anything malformed.
#include "editor/archive/ArchiveReader.h"
#include "editor/archive/ArchiveWriter.h"

#include <cstdint>
#include <vector>

namespace vyx {
class VyxDocument;
}

namespace vyx::archive {

// Brings the geometry to what drawing would leave, then writes the record.
void SerializeContents(VyxDocument& doc, ArchiveWriter& ar);
std::vector<std::uint8_t> SaveToBytes(VyxDocument& doc);

// One reading. On success the document's schemes, things and counters are those of the
// file, repaired as reading requires (1.5 instances joined to objects, instances laid
// out, links bound or removed). On an ArchiveError the document is left empty.
void SerializeContents(VyxDocument& doc, ArchiveReader& ar, int formatFlag);

}  // namespace vyx::archive
