#include "diagram/PageLayout_PointsInUse.h"

#include "platform/db/Value.h"
#include "store/GluePointRows.h"
#include "store/StatementChannel.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace PageLayout {

namespace {

// A stored number as a whole number, as the rows' points and kinds are read; nothing for an
// empty value or a text that is no number.
std::optional<int> WholeNumber(const db::Value& v) {
    double number = 0;
    if (v.isNull() || !db::parseNumber(v.toString(), number)) return std::nullopt;
    return static_cast<int>(std::lround(number));
}

// Whether a link of the stored kind `kind` counts for a question about `type`.
bool KindCounts(std::optional<int> kind, std::optional<OPMType> type, bool otherKinds) {
    if (!type) return true;
    // A row without a kind is neither of the kind nor of another, as the query tells it.
    if (!kind) return false;
    return (*kind == OpmTypes::StoredType(*type)) != otherKinds;
}

// One end of a stored link at a thing: its link, whether it is the link's origin, the
// link's kind and the point the row names.
struct StoredEnd {
    RowId link;
    bool origin;
    std::optional<int> kind;
    std::optional<int> point;
};

// The ends at one thing, and how many of each kind sit at each point.
struct ThingEnds {
    std::vector<StoredEnd> ends;
    std::unordered_map<RowId, std::vector<std::size_t>> byLink;
    std::map<int, std::map<std::optional<int>, int>> atPoint;

    void Count(const StoredEnd& end, int change) {
        if (!end.point) return;
        auto& kinds = atPoint[*end.point];
        if ((kinds[end.kind] += change) == 0) kinds.erase(end.kind);
        if (kinds.empty()) atPoint.erase(*end.point);
    }
};

class KeptPoints {
public:
    const ThingEnds& Of(RowId thing) {
        auto it = things_.find(thing);
        if (it == things_.end()) it = things_.emplace(thing, Read(thing)).first;
        return it->second;
    }
    void Stored(RowId link, int originPoint, int endPoint) {
        const auto at = thingsOfLink_.find(link);
        if (at == thingsOfLink_.end()) return;
        // The row's two points are written whichever things it joins, as here.
        for (const RowId thing : at->second) {
            ThingEnds& kept = things_[thing];
            for (const std::size_t k : kept.byLink[link]) {
                StoredEnd& end = kept.ends[k];
                kept.Count(end, -1);
                end.point = end.origin ? originPoint : endPoint;
                kept.Count(end, 1);
            }
        }
    }

private:
    ThingEnds Read(RowId thing) {
        ThingEnds read;
        const StatementChannel::Rows rows = GluePointRows::LinkEndsAt(thing);
        if (rows.size() < 4) return read;
        for (std::size_t r = 0; r < rows[0].size(); ++r) {
            const StoredEnd end{ToRowId(rows[0][r]), rows[3][r].toInt() != 0, WholeNumber(rows[1][r]),
                                WholeNumber(rows[2][r])};
            read.byLink[end.link].push_back(read.ends.size());
            read.ends.push_back(end);
            read.Count(end, 1);
            std::vector<RowId>& things = thingsOfLink_[end.link];
            if (things.empty() || things.back() != thing) things.push_back(thing);
        }
        return read;
    }

    std::unordered_map<RowId, ThingEnds> things_;
    std::unordered_map<RowId, std::vector<RowId>> thingsOfLink_;
};

KeptPoints*& Kept() {
    static KeptPoints* kept = nullptr;
    return kept;
}

std::set<int> PointsFromRows(const StatementChannel::Rows& rows) {
    std::set<int> used;
    if (rows.empty()) return used;
    for (const db::Value& v : rows[0])
        if (const std::optional<int> point = WholeNumber(v)) used.insert(*point);
    return used;
}

}  // namespace

std::set<int> PointsUsedByOthers(RowId thing, RowId link, std::optional<OPMType> type, bool otherKinds) {
    if (thing < 1) return {};
    KeptPoints* kept = Kept();
    if (!kept) return PointsFromRows(GluePointRows::PointsUsedByOtherLinks(thing, link, type, otherKinds));
    const ThingEnds& ends = kept->Of(thing);
    // The link's own ends at each point, taken off the counts there.
    std::map<int, int> own;
    if (const auto mine = ends.byLink.find(link); mine != ends.byLink.end())
        for (const std::size_t k : mine->second) {
            const StoredEnd& end = ends.ends[k];
            if (end.point && KindCounts(end.kind, type, otherKinds)) ++own[*end.point];
        }
    std::set<int> used;
    for (const auto& [point, kinds] : ends.atPoint) {
        int count = 0;
        for (const auto& [kind, n] : kinds)
            if (KindCounts(kind, type, otherKinds)) count += n;
        const auto mine = own.find(point);
        if (count > (mine == own.end() ? 0 : mine->second)) used.insert(point);
    }
    return used;
}

void NoteGluePointsStored(RowId link, int originPoint, int endPoint) {
    if (KeptPoints* kept = Kept()) kept->Stored(link, originPoint, endPoint);
}

PointsInUseKept::PointsInUseKept() : keeps_(Kept() == nullptr) {
    if (keeps_) Kept() = new KeptPoints;
}

PointsInUseKept::~PointsInUseKept() {
    if (!keeps_) return;
    delete Kept();
    Kept() = nullptr;
}

}  // namespace PageLayout
