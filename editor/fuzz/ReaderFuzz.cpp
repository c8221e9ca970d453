// Feeds arbitrary bytes to the document reader in both generations. Any input must end in
// an archive error or a document; a document must save, and read back with the same
// schemes, symbols and things.
#include "editor/archive/DocArchive.h"
#include "editor/model/AppSettings.h"
#include "editor/model/VyxDoc.h"

#include <cstdlib>

using namespace vyx;

namespace {

void CheckSavedCopy(CVyxDoc& doc) {
    const std::vector<std::uint8_t> bytes = archive::SaveToBytes(doc);
    CVyxDoc copy;
    archive::ArchiveReader ar(bytes);
    try {
        archive::SerializeContents(copy, ar, 1);
    } catch (const archive::ArchiveError&) {
        std::abort();  // what the writer wrote, the reader must read
    }
    if (copy.schemes.size() != doc.schemes.size() || copy.things.size() != doc.things.size())
        std::abort();
    for (std::size_t k = 0; k < doc.schemes.size(); ++k)
        if (copy.schemes[k]->symbols.size() != doc.schemes[k]->symbols.size())
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetApp();
    for (int flag : {1, 0}) {
        CVyxDoc doc;
        archive::ArchiveReader ar(data, size);
        try {
            archive::SerializeContents(doc, ar, flag);
        } catch (const archive::ArchiveError&) {
            continue;
        }
        CheckSavedCopy(doc);
    }
    return 0;
}
