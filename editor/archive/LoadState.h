#pragma once
// What one reading of a document keeps while it goes: the archive, the generation read,
// the symbols read but not yet owned by a scheme, and the facts the repairs after the
// reading need (instance lists, links that named fewer than two ends).
#include "editor/archive/ArchiveReader.h"
#include "editor/archive/LinkBinding.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Figure.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vyx {
class CInstance;
class CLink;
class CVyxObj;
}  // namespace vyx

namespace vyx::archive {

struct LoadState {
    LoadState(ArchiveReader& reader, int flag, const AppSettings& settings)
        : ar(reader), formatFlag(flag), app(settings) {}

    bool is17() const { return formatFlag > 0; }

    ArchiveReader& ar;
    int formatFlag;
    const AppSettings& app;
    // Read inside an object's instance list, waiting for their scheme's symbol list.
    std::unordered_map<const Figure*, std::unique_ptr<Figure>> unowned;
    // The instance lists as read (none empty), applied once the whole file has been read.
    std::vector<std::pair<CVyxObj*, std::vector<CInstance*>>> instanceLists;
    std::size_t checkedLists = 0;  // lists already known to lie in their object's scheme
    std::unordered_set<const CInstance*> listedInstances;
    std::unordered_set<const CLink*> shortEndIds;
    // One per scheme read, in the order read.
    std::vector<BindingSurvey> surveys;
    // Texts that are not UTF-8, noted while their bytes are at hand rather than looked for
    // in a walk over the whole document after the reading.
    bool thingTextNotUtf8 = false;
    bool symbolNameNotUtf8 = false;
};

[[noreturn]] void Fail(ArchiveError::Cause cause, const std::string& what);

}  // namespace vyx::archive
