#include "editor/archive/DocFile.h"

#include "editor/archive/AtomicFile.h"
#include "editor/archive/DocArchive.h"
#include "editor/archive/FileBytes.h"
#include "editor/archive/FileProblem.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Geometry.h"
#include "editor/model/TextEncoding.h"
#include "editor/model/VyxDocument.h"
#include "platform/ui/Prompt.h"

namespace vyx::archive {

namespace {

const char* const kFailedToOpen = "Failed to open document.";
const char* const kBadFormat = "Unexpected file format.";
const char* const kFailedToSave = "Failed to save document.";

// Restores the flag on every way out of the second reading.
class FlagRestore {
public:
    FlagRestore(std::int32_t& flag, std::int32_t value) : flag_(flag), value_(value) {}
    ~FlagRestore() { flag_ = value_; }
    FlagRestore(const FlagRestore&) = delete;
    FlagRestore& operator=(const FlagRestore&) = delete;

private:
    std::int32_t& flag_;
    std::int32_t value_;
};

void ReportOpenFailure(const std::string& path, int error) {
    ui::MsgBox(std::string(kFailedToOpen) + "\n" + ReadProblem(path, error), ui::Buttons::OK, ui::Icon::Exclamation);
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
    FileBytes file;
    if (!file.Open(path) || !file.Load(0, file.size()))
        return false;
    bytes = file.take();
    return true;
}

bool Serialize(VyxDocument& doc, ArchiveReader& first, const std::string& path) {
    std::int32_t& flag = doc.app().formatFlag;
    try {
        SerializeContents(doc, first, flag);
        return true;
    } catch (const ArchiveError&) {
        // A file of the older generation fails the newer reader; the error is dropped only
        // while an older one is left to try, which reads the file again from its start.
        if (flag <= 0)
            throw;
    }
    FlagRestore restore(flag, flag);
    flag -= 1;
    doc.DeleteContents();
    // A file the first reading read from is read again through the file it opened: from
    // the bytes it still holds, where the first reading failed early, and not again from
    // the disk with both copies in memory.
    FileBytes reopened;
    FileBytes* file = first.file();
    if (!file) {
        if (!reopened.Open(path)) {
            ReportOpenFailure(path, reopened.OpenError());
            return false;
        }
        file = &reopened;
    }
    ArchiveReader second(*file);
    SerializeContents(doc, second, flag);
    return true;
}

bool OpenDocumentFile(VyxDocument& doc, const std::string& path) {
    FileBytes file;
    doc.DeleteContents();
    if (!file.Open(path)) {
        ReportOpenFailure(path, file.OpenError());
        return false;
    }
    try {
        ArchiveReader ar(file);
        return Serialize(doc, ar, path);
    } catch (const ArchiveError&) {
        doc.DeleteContents();
        ui::MsgBox(kBadFormat, ui::Buttons::OK, ui::Icon::Exclamation);
        return false;
    }
}

namespace {

// What the modeller is told of a reading that refuses the saved bytes: which symbol, named
// as the views show it, and why.
std::string ReadBackProblem(const ArchiveError& error, TextEncoding encoding) {
    std::string subject = "The document";
    if (error.InSymbol())
        subject = error.SymbolName().empty()
                      ? "A symbol without a name"
                      : "The symbol \"" + ShownUtf8(error.SymbolName(), encoding) + "\"";
    const std::string limit = std::to_string(kCoordinateLimit);
    const std::string why = error.cause() == ArchiveError::Cause::OutOfRange
                                ? " lies outside the coordinates a document can hold (from -" + limit + " to " +
                                      limit + ")"
                                : " would not read back (" + std::string(error.what()) + ")";
    return subject + why + ", and the file would not open again.";
}

// A file is written only when a reading takes it back: whatever the document came to hold,
// the old file is not replaced by one that cannot be opened again. Answers what is wrong,
// or nothing.
std::string ReadsBack(VyxDocument& doc, const std::vector<std::uint8_t>& bytes) {
    VyxDocument copy(&doc.app());
    try {
        ArchiveReader ar(bytes);
        SerializeContents(copy, ar, 1);
        return {};
    } catch (const ArchiveError& error) {
        return ReadBackProblem(error, doc.textEncoding);
    }
}

}  // namespace

bool SaveDocumentFile(VyxDocument& doc, const std::string& path) {
    const std::vector<std::uint8_t> bytes = SaveToBytes(doc);
    if (const std::string problem = ReadsBack(doc, bytes); !problem.empty()) {
        ui::MsgBox(std::string(kFailedToSave) + "\n" + problem, ui::Buttons::OK, ui::Icon::Exclamation);
        return false;
    }
    int error = 0;
    switch (ReplaceFileContents(path, bytes, &error)) {
    case WriteResult::Written:
        doc.SetModifiedFlag(false);
        return true;
    case WriteResult::ReadOnly:
        ui::MsgBox("Access to " + path + " was denied.", ui::Buttons::OK, ui::Icon::Exclamation);
        return false;
    case WriteResult::Failed:
        break;
    }
    ui::MsgBox(std::string(kFailedToSave) + "\n" + WriteProblem(path, error), ui::Buttons::OK, ui::Icon::Exclamation);
    return false;
}

}  // namespace vyx::archive
