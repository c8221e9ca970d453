#pragma once
// Binding the ends of a scheme's links to its symbols by figure id after a reading.
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vyx {
class Figure;
class CLink;
class VIEW_DATA;
}  // namespace vyx

namespace vyx::archive {

// What the binding needs from a scheme's symbols: noted one symbol at a time as the
// reading appends it, while it is at hand, so that a large scheme need not be walked
// again after the reading; or taken from a whole scheme at once.
class BindingSurvey {
public:
    // Room for about `symbols` symbols, so that noting them does not grow the tables
    // again and again.
    explicit BindingSurvey(std::size_t symbols = 0);
    explicit BindingSurvey(const VIEW_DATA& scheme);
    // The symbol standing at `position` of the list; symbols are noted in list order.
    void Note(Figure* symbol, std::size_t position);

    // The symbols that can end links (things and triangles) with their figure ids, in list
    // order: noted one after another, and looked up only once the list is whole.
    std::vector<std::pair<std::int32_t, Figure*>> linkEnds;
    std::vector<std::size_t> arcEnds;   // where the symbols that can end XOR arcs stand
    std::vector<std::size_t> links;     // where the links other than XOR arcs stand
    std::vector<std::size_t> xorArcs;
};

// Links (and then XOR arcs) in list order: a link whose end ids exceed `nextId`, that
// named fewer than two ends, or whose ids find no symbol that can end it, is removed from
// the list and destroyed. Otherwise its start binds to the first symbol with the start id
// and its end to the first other symbol with the end id, both sides of each attachment
// recorded, so no attached list refers to a removed link. Things and triangles end
// links; effect links end XOR arcs. `survey` is that of the scheme as it stands. Answers
// how many links were removed.
int BindLinks(VIEW_DATA& scheme, const BindingSurvey& survey, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds);

}  // namespace vyx::archive
