#include "editor/archive/LinkBinding.h"

#include "editor/model/Link.h"
#include "editor/model/ViewData.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vyx::archive {

namespace {

bool CanEnd(const Figure& symbol, bool forXorArc) {
    if (forXorArc)
        return IsEffectLink(symbol.type);
    return symbol.IsThing() || symbol.IsTriangle();
}

void Attach(CLink& link, Figure& start, Figure& end) {
    // The end first: the link's list is made two long at once.
    link.SetAttachedAt(&end, 1);
    link.SetAttachedAt(&start, 0);
    start.AddAttached(&link);
    end.AddAttached(&link);
}

// One pass over the links standing at `at`, in list order, from the `from`th on. A link
// that cannot be bound is destroyed and leaves an empty slot: nothing refers to it yet
// (no candidate of this pass is a link of it), and the slots close after the last pass,
// so the list keeps its order.
int BindPass(VIEW_DATA& scheme, const std::vector<std::size_t>& at, std::size_t from,
             const EndCandidates& candidates, std::int32_t nextId,
             const std::unordered_set<const CLink*>& shortEndIds) {
    int removed = 0;
    for (std::size_t k = from; k < at.size(); ++k) {
        auto& slot = scheme.symbols[at[k]];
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
        Attach(*link, *start, *end);
    }
    return removed;
}

// The ends forget the links bound early; each link's own list is set again by the pass
// that binds it, or goes with it.
void UnbindEarly(VIEW_DATA& scheme, const BindingSurvey& survey) {
    for (std::size_t k = 0; k < survey.boundEarly; ++k) {
        auto* link = static_cast<CLink*>(scheme.symbols[survey.links[k]].get());
        link->StartSymbol()->RemoveAttached(link);
        link->EndSymbol()->RemoveAttached(link);
    }
}

}  // namespace

EndCandidates::EndCandidates(std::size_t symbols) : span_(4 * symbols + 64) {
    // Ids given one after another from the first: room for them all at once.
    table_.reserve(symbols);
}

void EndCandidates::Add(std::int32_t id, Figure* symbol) {
    if (table_.empty())
        first_ = id;
    const std::int64_t offset = id - first_;
    Pair* pair = nullptr;
    if (offset >= 0 && static_cast<std::size_t>(offset) < span_) {
        if (static_cast<std::size_t>(offset) >= table_.size())
            table_.resize(static_cast<std::size_t>(offset) + 1);
        pair = &table_[static_cast<std::size_t>(offset)];
    } else {
        pair = &map_[id];
    }
    if (!(*pair)[0])
        (*pair)[0] = symbol;
    else if (!(*pair)[1])
        (*pair)[1] = symbol;
}

const EndCandidates::Pair* EndCandidates::Find(std::int32_t id) const {
    const std::int64_t offset = id - first_;
    if (offset >= 0 && static_cast<std::size_t>(offset) < table_.size())
        return &table_[static_cast<std::size_t>(offset)];
    const auto it = map_.find(id);
    return it == map_.end() ? nullptr : &it->second;
}

Figure* EndCandidates::FirstWithId(std::int32_t id, const Figure* other) const {
    const Pair* pair = Find(id);
    if (!pair)
        return nullptr;
    return (*pair)[0] != other ? (*pair)[0] : (*pair)[1];
}

bool EndCandidates::Settled(std::int32_t id, const Figure* other) const {
    const Pair* pair = Find(id);
    return pair && (*pair)[0] && ((*pair)[0] != other || (*pair)[1]);
}

BindingSurvey::BindingSurvey(std::size_t symbols, const std::unordered_set<const CLink*>* shortEndIds)
    : linkEnds(symbols), shortEndIds_(shortEndIds) {}

BindingSurvey::BindingSurvey(const VIEW_DATA& scheme) : BindingSurvey(scheme.symbols.size()) {
    for (std::size_t i = 0; i < scheme.symbols.size(); ++i)
        Note(scheme.symbols[i].get(), i);
}

void BindingSurvey::Note(Figure* symbol, std::size_t position) {
    if (CanEnd(*symbol, false))
        linkEnds.Add(symbol->figureId, symbol);
    if (CanEnd(*symbol, true))
        arcEnds.push_back(position);
    if (auto* link = dynamic_cast<CLink*>(symbol)) {
        if (link->type == FigureType::XorArc) {
            xorArcs.push_back(position);
        } else {
            links.push_back(position);
            if (shortEndIds_)
                BindEarly(*link);
        }
    }
}

void BindingSurvey::BindEarly(CLink& link) {
    // Only while every link before it was bound, so that each symbol's list holds its
    // links in list order.
    if (boundEarly + 1 != links.size() || shortEndIds_->count(&link))
        return;
    const auto ids = link.endIds;
    if (!linkEnds.Settled(ids[0], nullptr))
        return;
    Figure* start = linkEnds.FirstWithId(ids[0], nullptr);
    if (!linkEnds.Settled(ids[1], start))
        return;
    Attach(link, *start, *linkEnds.FirstWithId(ids[1], start));
    ++boundEarly;
    highestIdBoundEarly = std::max({highestIdBoundEarly, ids[0], ids[1]});
}

int BindLinks(VIEW_DATA& scheme, const BindingSurvey& survey, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds) {
    std::size_t from = survey.boundEarly;
    if (from > 0 && survey.highestIdBoundEarly > nextId) {
        // An id beyond the counter, known only now: every link is bound here.
        UnbindEarly(scheme, survey);
        from = 0;
    }
    int removed = BindPass(scheme, survey.links, from, survey.linkEnds, nextId, shortEndIds);
    // XOR arcs come second, so that they bind only to links that stayed.
    if (!survey.xorArcs.empty()) {
        EndCandidates arcEnds(survey.arcEnds.size());
        for (std::size_t i : survey.arcEnds)
            if (Figure* symbol = scheme.symbols[i].get())
                arcEnds.Add(symbol->figureId, symbol);
        removed += BindPass(scheme, survey.xorArcs, 0, arcEnds, nextId, shortEndIds);
    }
    if (removed > 0)
        std::erase_if(scheme.symbols, [](const auto& symbol) { return !symbol; });
    return removed;
}

}  // namespace vyx::archive
