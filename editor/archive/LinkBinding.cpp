#include "editor/archive/LinkBinding.h"

#include "editor/model/Link.h"
#include "editor/model/ViewData.h"

namespace vyx::archive {

namespace {

bool CanEnd(const CFigure& symbol, bool forXorArc) {
    if (forXorArc)
        return symbol.type == Code(FigureType::EffectAtSource) ||
               symbol.type == Code(FigureType::Effect);
    return symbol.IsThing() || symbol.IsTriangle();
}

CFigure* FirstWithId(const VIEW_DATA& scheme, std::int32_t id, bool forXorArc,
                     const CFigure* self, const CFigure* other) {
    for (const auto& symbol : scheme.symbols)
        if (symbol.get() != self && symbol.get() != other && symbol->figureId == id &&
            CanEnd(*symbol, forXorArc))
            return symbol.get();
    return nullptr;
}

// One pass over the links of one kind; XOR arcs come second so that they bind only to
// links that stayed.
int BindPass(VIEW_DATA& scheme, std::int32_t nextId,
             const std::unordered_set<const CLink*>& shortEndIds, bool xorArcs) {
    int removed = 0;
    for (std::size_t i = 0; i < scheme.symbols.size();) {
        auto* link = dynamic_cast<CLink*>(scheme.symbols[i].get());
        if (!link || (link->type == Code(FigureType::XorArc)) != xorArcs) {
            ++i;
            continue;
        }
        const auto ids = link->endIds;
        CFigure* start = nullptr;
        CFigure* end = nullptr;
        if (!shortEndIds.count(link) && ids[0] <= nextId && ids[1] <= nextId) {
            start = FirstWithId(scheme, ids[0], xorArcs, link, nullptr);
            if (start)
                end = FirstWithId(scheme, ids[1], xorArcs, link, start);
        }
        if (!start || !end) {
            scheme.Release(link);  // destroyed here; nothing refers to it yet
            ++removed;
            continue;
        }
        link->SetAttachedAt(start, 0);
        start->AddAttached(link);
        link->SetAttachedAt(end, 1);
        end->AddAttached(link);
        ++i;
    }
    return removed;
}

}  // namespace

int BindLinks(VIEW_DATA& scheme, std::int32_t nextId,
              const std::unordered_set<const CLink*>& shortEndIds) {
    return BindPass(scheme, nextId, shortEndIds, false) +
           BindPass(scheme, nextId, shortEndIds, true);
}

}  // namespace vyx::archive
