/*
 * Implements a scheme's symbol list together with the passes run after reading. The list owns its
 * symbols, and its order is kept by every insert and removal. Convert15Instances walks the list
 * once: it indexes objects as it meets them so that each instance is joined to the first earlier
 * object that holds it, or to a new object put in its place. RelinkObjects then lets each object
 * re-adopt and arrange its instances.
 */
#include "editor/model/ViewData.h"

#include "editor/model/AppSettings.h"
#include "editor/model/Instance.h"
#include "editor/model/ObjectsByPlace.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"

#include <algorithm>

namespace vyx {

Figure* VIEW_DATA::Append(std::unique_ptr<Figure> symbol) {
    symbols.push_back(std::move(symbol));
    return symbols.back().get();
}

Figure* VIEW_DATA::InsertAt(std::size_t index, std::unique_ptr<Figure> symbol) {
    // Example: index 10 in a list of 3 appends.
    index = std::min(index, symbols.size());
    return symbols.insert(symbols.begin() + static_cast<std::ptrdiff_t>(index), std::move(symbol))->get();
}

// Matches by pointer identity, by linear search.
std::ptrdiff_t VIEW_DATA::IndexOf(const Figure* symbol) const {
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i].get() == symbol) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

Figure* VIEW_DATA::FindById(std::int32_t figureId) const {
    for (const auto& s : symbols) {
        if (s && s->figureId == figureId) return s.get();
    }
    return nullptr;
}

std::unique_ptr<Figure> VIEW_DATA::Release(const Figure* symbol) {
    const std::ptrdiff_t i = IndexOf(symbol);
    // Unknown symbols give null and leave the list unchanged.
    if (i < 0) return nullptr;
    std::unique_ptr<Figure> out = std::move(symbols[static_cast<std::size_t>(i)]);
    // erase keeps the order of the remaining symbols.
    symbols.erase(symbols.begin() + i);
    return out;
}

std::vector<CVyxObj*> VIEW_DATA::Convert15Instances(VyxDocument& doc) {
    std::vector<CVyxObj*> madeObjects;
    // n is fixed before the loop, so instances pushed to the end below are not visited again.
    const std::size_t n = symbols.size();
    // The objects before the instance in the list, its own place's first.
    ObjectsByPlace earlier;
    for (std::size_t k = 0; k < n; ++k) {
        if (auto* o = dynamic_cast<CVyxObj*>(symbols[k].get())) {
            // Objects are indexed as they are met, so an instance only finds objects placed before
            // it.
            earlier.Add(o, k);
            continue;
        }
        auto* inst = dynamic_cast<CInstance*>(symbols[k].get());
        if (!inst) continue;
        CVyxObj* object = earlier.FirstHolding(*inst);
        if (!object) {
            const AppSettings& app = doc.app();
            const std::int32_t s = app.sizeFactor;
            const CBaseFigure* thing = doc.FindThing(inst->thingId);
            // A missing thing gives the name " object".
            const std::string name = (thing ? thing->name : std::string()) + " object";
            auto made = std::make_unique<CVyxObj>(inst->left - 2 * s, inst->top - 2 * s, name,
                                                  DefaultParams(app, FigureType::Object), doc);
            // The new box is the instance's box grown by 2 s on each side; for s = 2 and an
            // instance at (10, 10, 60, 30) it spans (6, 6, 64, 34).
            made->SetBounds(made->left, made->top, inst->right + 2 * s, inst->bottom + 2 * s);
            // The new thing belongs to the scheme it was made in.
            if (CBaseFigure* record = doc.FindThing(made->thingId)) record->owningSchemeId = schemeId;
            object = made.get();
            madeObjects.push_back(object);
            // It takes the instance's place, before every instance still to come.
            earlier.Add(object, k);
            // Swap: for [instance, B] the list becomes [new object, B, instance], so the instance
            // is drawn after the new object.
            std::unique_ptr<Figure> moved = std::move(symbols[k]);
            symbols[k] = std::move(made);
            symbols.push_back(std::move(moved));
        }
        object->AddInstance(inst);
        // Every object that receives an instance gets its text at the top centre.
        object->textPosition = TopCentre;
    }
    return madeObjects;
}

void VIEW_DATA::RelinkObjects() {
    for (const auto& s : symbols) {
        if (auto* o = dynamic_cast<CVyxObj*>(s.get())) {
            // Relinking comes first so DistributeInstances lays out the instances just adopted.
            o->RelinkInstances();
            o->DistributeInstances();
        }
    }
}

}  // namespace vyx
