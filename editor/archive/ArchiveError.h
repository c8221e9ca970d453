#pragma once
// The one error a document reading raises for a malformed or foreign file. The loader
// catches it to try the older generation, and the open reports it; it is never a crash.
#include <stdexcept>
#include <string>

namespace vyx::archive {

class ArchiveError : public std::runtime_error {
public:
    enum class Cause {
        Generic,    // a record holds a value the reader cannot accept
        EndOfFile,  // a read went past the end of the data
        BadIndex,   // a reference names no class or object read so far
        BadClass,   // a class name no class has, or a class the place does not accept
        BadSchema,  // a class record with a schema number other than ours
        OutOfRange  // a coordinate or base size beyond what the geometry computes with
    };

    ArchiveError(Cause cause, const std::string& what) : std::runtime_error(what), cause_(cause) {}
    Cause cause() const { return cause_; }

    // The name of the symbol whose record was being read, for telling which one failed.
    void SetSymbolName(const std::string& name) {
        symbolName_ = name;
        inSymbol_ = true;
    }
    bool InSymbol() const { return inSymbol_; }
    const std::string& SymbolName() const { return symbolName_; }

private:
    Cause cause_;
    bool inSymbol_ = false;
    std::string symbolName_;
};

}  // namespace vyx::archive
