#include "editor/archive/LinkBinding.h"

#include "editor/model/Link.h"
#include "editor/model/ViewData.h"

#include <array>
#include <unordered_map>

namespace vyx::archive {

namespace {

bool CanEnd(const CFigure& symbol, bool forXorArc) {
    if (forXorArc)
        return IsEffectLink(symbol.type);
    return symbol.IsThing() || symbol.IsTriangle();
}

// The first two symbols of each figure id that can end the links of one pass, in list
// order: two, so that a link naming one id twice finds a second symbol when there is one.
using Candidates = std::unordered_map<std::int32_t, std::array<CFigure*, 2>>;

Candidates CollectCandidates(const VIEW_DATA& scheme, bool forXorArc) {
    Candidates found;
    for (const auto& symbol : scheme.symbols) {
        if (!CanEnd(*symbol, forXorArc))
            continue;
        auto& pair = found[symbol->figureId];
        if (!pair[0])
            pair[0] = symbol.get();
        else if (!pair[1])
            pair[1] = symbol.get();
    }
    return found;
}

CFigure* FirstWithId(const Candidates& candidates, std::int32_t id, const CFigure* other) {
    auto it = candidates.find(id);
    if (it == candidates.end())
        return nullptr;
    return it->second[0] != other ? it->second[0] : it->second[1];
}

// One pass over the links of one kind; XOR arcs come second so that they bind only to
// links that stayed.
int BindPass(VIEW_DATA& scheme, std::int32_t nextId,
             const std::unordered_set<const CLink*>& shortEndIds, bool xorArcs) {
    const Candidates candidates = CollectCandidates(scheme, xorArcs);
    int removed = 0;
    for (auto& slot : scheme.symbols) {
        auto* link = dynamic_cast<CLink*>(slot.get());
        if (!link || (link->type == FigureType::XorArc) != xorArcs)
            continue;
        const auto ids = link->endIds;
        CFigure* start = nullptr;
        CFigure* end = nullptr;
        if (!shortEndIds.count(link) && ids[0] <= nextId && ids[1] <= nextId) {
            start = FirstWithId(candidates, ids[0], nullptr);
            if (start)
                end = FirstWithId(candidates, ids[1], start);
        }
        if (!start || !end) {
            // Nothing refers to it yet (no candidate is a link of this pass); the gap
            // closes after the pass, so the list keeps its order.
            slot.reset();
            ++removed;
            continue;
        }
        link->SetAttachedAt(start, 0);
        start->AddAttached(link);
        link->SetAttachedAt(end, 1);
        end->AddAttached(link);
    }
    std::erase_if(scheme.symbols, [](const auto& symbol) { return !symbol; });
    return removed;
}

}  // namespace

int BindLinks(VIEW_DATA& scheme, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds) {
    return BindPass(scheme, nextId, shortEndIds, false) +
           BindPass(scheme, nextId, shortEndIds, true);
}

}  // namespace vyx::archive
