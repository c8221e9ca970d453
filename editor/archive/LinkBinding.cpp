#include "editor/archive/LinkBinding.h"

#include "editor/model/Link.h"
#include "editor/model/ViewData.h"

namespace vyx::archive {

namespace {

bool CanEnd(const Figure& symbol, bool forXorArc) {
    if (forXorArc)
        return IsEffectLink(symbol.type);
    return symbol.IsThing() || symbol.IsTriangle();
}

using Candidates = BindingSurvey::Candidates;

void AddCandidate(Candidates& found, Figure* symbol) {
    auto& pair = found[symbol->figureId];
    if (!pair[0])
        pair[0] = symbol;
    else if (!pair[1])
        pair[1] = symbol;
}

Figure* FirstWithId(const Candidates& candidates, std::int32_t id, const Figure* other) {
    auto it = candidates.find(id);
    if (it == candidates.end())
        return nullptr;
    return it->second[0] != other ? it->second[0] : it->second[1];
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
        Figure* start = nullptr;
        Figure* end = nullptr;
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
        AddCandidate(linkEnds, symbol);
    if (CanEnd(*symbol, true))
        arcEnds.push_back(position);
    if (auto* link = dynamic_cast<CLink*>(symbol))
        (link->type == FigureType::XorArc ? xorArcs : links).push_back(position);
}

int BindLinks(VIEW_DATA& scheme, const BindingSurvey& survey, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds) {
    int removed = BindPass(scheme, survey.links, survey.linkEnds, nextId, shortEndIds);
    // XOR arcs come second, so that they bind only to links that stayed.
    if (!survey.xorArcs.empty()) {
        Candidates arcEnds;
        for (std::size_t i : survey.arcEnds)
            if (Figure* symbol = scheme.symbols[i].get())
                AddCandidate(arcEnds, symbol);
        removed += BindPass(scheme, survey.xorArcs, arcEnds, nextId, shortEndIds);
    }
    if (removed > 0)
        std::erase_if(scheme.symbols, [](const auto& symbol) { return !symbol; });
    return removed;
}

}  // namespace vyx::archive
