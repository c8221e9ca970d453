#pragma once
// The connection points the stored links use at a thing or state, as a choice of points for
// a link asks for them: every point another link starts or ends at, or only those of links
// of one kind, or of the other kinds.
#include "store/OpmTypes.h"
#include "store/RowId.h"

#include <optional>
#include <set>

namespace PageLayout {

// The points of the shape row `thing` at which links other than `link` (of `type`, when
// given; with `otherKinds`, of any kind but `type`) start or end, read from the link rows:
// one query, or the points kept while a PointsInUseKept lives. A new link kept off them is
// told as a link of its own, not as an alternative.
std::set<int> PointsUsedByOthers(RowId thing, RowId link, std::optional<OPMType> type = std::nullopt,
                                 bool otherKinds = false);

// The link row `link` now names `originPoint` for its origin and `endPoint` for its end: the
// points kept follow it.
void NoteGluePointsStored(RowId link, int originPoint, int endPoint);

// While one lives, the links at each thing are read once, when first asked for, and kept
// with their points as NoteGluePointsStored tells them: a pass that moves the ends of a
// thousand links at one thing asks for its points at each, and a query reads all its links.
// Only one pass keeps points at a time: one made inside another leaves the points to it.
class PointsInUseKept {
public:
    PointsInUseKept();
    ~PointsInUseKept();
    PointsInUseKept(const PointsInUseKept&) = delete;
    PointsInUseKept& operator=(const PointsInUseKept&) = delete;

private:
    bool keeps_ = false;
};

}  // namespace PageLayout
