#pragma once
// Binding the ends of a scheme's links to its symbols by figure id after a reading.
#include <cstdint>
#include <unordered_set>

namespace vyx {
class CLink;
class VIEW_DATA;
}  // namespace vyx

namespace vyx::archive {

// Links (and then XOR arcs) in list order: a link whose end ids exceed `nextId`, that
// named fewer than two ends, or whose ids find no symbol that can end it, is removed from
// the list and destroyed. Otherwise its start binds to the first symbol with the start id
// and its end to the first other symbol with the end id, both sides of each attachment
// recorded, so no attached list refers to a removed link. Things and triangles end
// links; effect links end XOR arcs. Answers how many links were removed.
int BindLinks(VIEW_DATA& scheme, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds);

}  // namespace vyx::archive
