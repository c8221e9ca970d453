#include "editor/archive/LinkBinding.h"

#include "editor/model/Link.h"
#include "editor/model/ViewData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace vyx::archive {

namespace {

bool CanEnd(const Figure& symbol, bool forXorArc) {
    if (forXorArc)
        return IsEffectLink(symbol.type);
    return symbol.IsThing() || symbol.IsTriangle();
}

// The first two symbols of each figure id that can end links, in list order: two, so that
// a link naming one id twice finds a second symbol when there is one. A document's ids
// mostly lie close together: they are then found in a table by id, a look-up per link end
// without a search; scattered ones in a hash map.
class Candidates {
public:
    // `symbols` with their ids, in list order.
    explicit Candidates(const std::vector<std::pair<std::int32_t, Figure*>>& symbols) {
        if (symbols.empty())
            return;
        const auto [least, most] = std::minmax_element(
            symbols.begin(), symbols.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(most->first) - least->first) + 1;
        dense_ = span <= 4 * static_cast<std::uint64_t>(symbols.size()) + 64;
        if (dense_) {
            first_ = least->first;
            table_.resize(static_cast<std::size_t>(span));
        } else {
            map_.reserve(symbols.size());
        }
        for (const auto& [id, symbol] : symbols) {
            auto& pair = dense_ ? table_[Offset(id)] : map_[id];
            if (!pair[0])
                pair[0] = symbol;
            else if (!pair[1])
                pair[1] = symbol;
        }
    }

    // The first symbol with `id` that is not `other`.
    Figure* FirstWithId(std::int32_t id, const Figure* other) const {
        const std::array<Figure*, 2>* pair = nullptr;
        if (dense_) {
            if (id < first_ || Offset(id) >= table_.size())
                return nullptr;
            pair = &table_[Offset(id)];
        } else {
            const auto it = map_.find(id);
            if (it == map_.end())
                return nullptr;
            pair = &it->second;
        }
        return (*pair)[0] != other ? (*pair)[0] : (*pair)[1];
    }

private:
    std::size_t Offset(std::int32_t id) const {
        return static_cast<std::size_t>(static_cast<std::int64_t>(id) - first_);
    }

    bool dense_ = false;
    std::int32_t first_ = 0;
    std::vector<std::array<Figure*, 2>> table_;  // by id from first_; nulls for none
    std::unordered_map<std::int32_t, std::array<Figure*, 2>> map_;
};

// One pass over the links standing at `at`, in list order. A link that cannot be bound is
// destroyed and leaves an empty slot: nothing refers to it yet (no candidate of this pass
// is a link of it), and the slots close after the last pass, so the list keeps its order.
int BindPass(VIEW_DATA& scheme, const std::vector<std::size_t>& at, const Candidates& candidates,
             std::int32_t nextId, const std::unordered_set<const CLink*>& shortEndIds) {
    int removed = 0;
    for (std::size_t i : at) {
        auto& slot = scheme.symbols[i];
        auto* link = static_cast<CLink*>(slot.get());
        const auto ids = link->endIds;
        Figure* start = nullptr;
        Figure* end = nullptr;
        if (!shortEndIds.count(link) && ids[0] <= nextId && ids[1] <= nextId) {
            start = candidates.FirstWithId(ids[0], nullptr);
            if (start)
                end = candidates.FirstWithId(ids[1], start);
        }
        if (!start || !end) {
            slot.reset();
            ++removed;
            continue;
        }
        // The end first: the link's list is made two long at once.
        link->SetAttachedAt(end, 1);
        link->SetAttachedAt(start, 0);
        start->AddAttached(link);
        end->AddAttached(link);
    }
    return removed;
}

}  // namespace

BindingSurvey::BindingSurvey(std::size_t symbols) { linkEnds.reserve(symbols); }

BindingSurvey::BindingSurvey(const VIEW_DATA& scheme) : BindingSurvey(scheme.symbols.size()) {
    for (std::size_t i = 0; i < scheme.symbols.size(); ++i)
        Note(scheme.symbols[i].get(), i);
}

void BindingSurvey::Note(Figure* symbol, std::size_t position) {
    if (CanEnd(*symbol, false))
        linkEnds.emplace_back(symbol->figureId, symbol);
    if (CanEnd(*symbol, true))
        arcEnds.push_back(position);
    if (auto* link = dynamic_cast<CLink*>(symbol))
        (link->type == FigureType::XorArc ? xorArcs : links).push_back(position);
}

int BindLinks(VIEW_DATA& scheme, const BindingSurvey& survey, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds) {
    int removed = BindPass(scheme, survey.links, Candidates(survey.linkEnds), nextId, shortEndIds);
    // XOR arcs come second, so that they bind only to links that stayed.
    if (!survey.xorArcs.empty()) {
        std::vector<std::pair<std::int32_t, Figure*>> arcEnds;
        for (std::size_t i : survey.arcEnds)
            if (Figure* symbol = scheme.symbols[i].get())
                arcEnds.emplace_back(symbol->figureId, symbol);
        removed += BindPass(scheme, survey.xorArcs, Candidates(arcEnds), nextId, shortEndIds);
    }
    if (removed > 0)
        std::erase_if(scheme.symbols, [](const auto& symbol) { return !symbol; });
    return removed;
}

}  // namespace vyx::archive
