#include "editor/archive/LinkBinding.h"

#include "editor/model/Link.h"
#include "editor/model/ViewData.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace vyx::archive {

namespace {

bool CanEnd(const CFigure& symbol, bool forXorArc) {
    if (forXorArc)
        return symbol.type == Code(FigureType::EffectAtSource) ||
               symbol.type == Code(FigureType::Effect);
    return symbol.IsThing() || symbol.IsTriangle();
}

// The first two symbols of each figure id that can end the links of one pass, in list
// order: two, so that a link naming one id twice finds a second symbol when there is one.
using Candidates = std::unordered_map<std::int32_t, std::array<CFigure*, 2>>;

void AddCandidate(Candidates& found, CFigure* symbol) {
    auto& pair = found[symbol->figureId];
    if (!pair[0])
        pair[0] = symbol;
    else if (!pair[1])
        pair[1] = symbol;
}

CFigure* FirstWithId(const Candidates& candidates, std::int32_t id, const CFigure* other) {
    auto it = candidates.find(id);
    if (it == candidates.end())
        return nullptr;
    return it->second[0] != other ? it->second[0] : it->second[1];
}

// What the binding needs from the scheme, gathered in one walk over its symbols: a large
// scheme is not walked again for each pass.
struct SchemeParts {
    Candidates linkEnds;                 // things and triangles
    std::vector<std::size_t> arcEnds;    // where the symbols that can end XOR arcs stand
    std::vector<std::size_t> links;      // where the links other than XOR arcs stand
    std::vector<std::size_t> xorArcs;
};

SchemeParts Survey(const VIEW_DATA& scheme) {
    SchemeParts parts;
    parts.linkEnds.reserve(scheme.symbols.size());
    for (std::size_t i = 0; i < scheme.symbols.size(); ++i) {
        CFigure* symbol = scheme.symbols[i].get();
        if (CanEnd(*symbol, false))
            AddCandidate(parts.linkEnds, symbol);
        if (CanEnd(*symbol, true))
            parts.arcEnds.push_back(i);
        if (auto* link = dynamic_cast<CLink*>(symbol))
            (link->type == Code(FigureType::XorArc) ? parts.xorArcs : parts.links).push_back(i);
    }
    return parts;
}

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
        CFigure* start = nullptr;
        CFigure* end = nullptr;
        if (!shortEndIds.count(link) && ids[0] <= nextId && ids[1] <= nextId) {
            start = FirstWithId(candidates, ids[0], nullptr);
            if (start)
                end = FirstWithId(candidates, ids[1], start);
        }
        if (!start || !end) {
            slot.reset();
            ++removed;
            continue;
        }
        link->SetAttachedAt(start, 0);
        start->AddAttached(link);
        link->SetAttachedAt(end, 1);
        end->AddAttached(link);
    }
    return removed;
}

}  // namespace

int BindLinks(VIEW_DATA& scheme, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds) {
    const SchemeParts parts = Survey(scheme);
    int removed = BindPass(scheme, parts.links, parts.linkEnds, nextId, shortEndIds);
    // XOR arcs come second, so that they bind only to links that stayed.
    if (!parts.xorArcs.empty()) {
        Candidates arcEnds;
        for (std::size_t i : parts.arcEnds)
            if (CFigure* symbol = scheme.symbols[i].get())
                AddCandidate(arcEnds, symbol);
        removed += BindPass(scheme, parts.xorArcs, arcEnds, nextId, shortEndIds);
    }
    if (removed > 0)
        std::erase_if(scheme.symbols, [](const auto& symbol) { return !symbol; });
    return removed;
}

}  // namespace vyx::archive
