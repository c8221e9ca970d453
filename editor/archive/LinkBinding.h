#pragma once
// Binding the ends of a scheme's links to its symbols by figure id after a reading.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vyx {
class Figure;
class CLink;
class VIEW_DATA;
}  // namespace vyx

namespace vyx::archive {

// The first two symbols of each figure id that can end links, in list order: two, so that
// a link naming one id twice finds a second symbol when there is one. Symbols are added as
// a list is walked; the ids of a scheme mostly lie close together from the first one on,
// and are found in a table by id, the few others in a hash map.
class EndCandidates {
public:
    // Room in the table for the ids of about `symbols` symbols.
    explicit EndCandidates(std::size_t symbols);
    void Add(std::int32_t id, Figure* symbol);
    // The first symbol with `id` that is not `other`, among those added so far.
    Figure* FirstWithId(std::int32_t id, const Figure* other) const;
    // Whether symbols added later can no longer change that answer.
    bool Settled(std::int32_t id, const Figure* other) const;

private:
    using Pair = std::array<Figure*, 2>;
    const Pair* Find(std::int32_t id) const;

    std::int64_t first_ = 0;  // the id at the table's start: the first one added
    std::size_t span_;        // of ids the table may hold from first_
    std::vector<Pair> table_;  // nulls for none
    std::unordered_map<std::int32_t, Pair> map_;
};

// What the binding needs from a scheme's symbols: noted one symbol at a time as the
// reading appends it, while it is at hand, so that a large scheme need not be walked
// again after the reading; or taken from a whole scheme at once.
class BindingSurvey {
public:
    // Room for about `symbols` symbols. With `shortEndIds`, the links are bound as they
    // are noted while their ends are settled by the symbols before them (the rest of the
    // reading, which could not change them, is not waited for), up to the first link that
    // is not: a link and its ends are bound while the reading has them at hand.
    explicit BindingSurvey(std::size_t symbols = 0,
                           const std::unordered_set<const CLink*>* shortEndIds = nullptr);
    explicit BindingSurvey(const VIEW_DATA& scheme);
    // The symbol standing at `position` of the list; symbols are noted in list order.
    void Note(Figure* symbol, std::size_t position);

    EndCandidates linkEnds;             // things and triangles
    std::vector<std::size_t> arcEnds;   // where the symbols that can end XOR arcs stand
    std::vector<std::size_t> links;     // where the links other than XOR arcs stand
    std::vector<std::size_t> xorArcs;
    // How many of `links`, from the first, were bound as they were noted, and the highest
    // id they named: the counter they must not exceed is read after the symbols.
    std::size_t boundEarly = 0;
    std::int32_t highestIdBoundEarly = std::numeric_limits<std::int32_t>::min();

private:
    void BindEarly(CLink& link);

    const std::unordered_set<const CLink*>* shortEndIds_;
};

// Links (and then XOR arcs) in list order: a link whose end ids exceed `nextId`, that
// named fewer than two ends, or whose ids find no symbol that can end it, is removed from
// the list and destroyed. Otherwise its start binds to the first symbol with the start id
// and its end to the first other symbol with the end id, both sides of each attachment
// recorded, so no attached list refers to a removed link. Things and triangles end
// links; effect links end XOR arcs. `survey` is that of the scheme as it stands, its
// links bound early as BindLinks would have bound them. Answers how many links were
// removed.
int BindLinks(VIEW_DATA& scheme, const BindingSurvey& survey, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds);

}  // namespace vyx::archive
