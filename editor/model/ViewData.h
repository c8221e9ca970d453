#pragma once
// VIEW_DATA: one scheme of the document, owning its symbols in creation order, which is
// the drawing order and the order of the file.
#include "editor/model/Figure.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vyx {

class CVyxObj;
class SchemeView;

class VIEW_DATA {
public:
    std::int32_t ownerThingId = 0;  // the thing this scheme refines; 0 for a top scheme
    std::int32_t parentSchemeId = 0;
    std::int32_t schemeId = 0;
    SchemeView* view = nullptr;  // while a window shows it; not stored
    std::vector<std::unique_ptr<Figure>> symbols;

    // Takes ownership and appends; answers the symbol.
    Figure* Append(std::unique_ptr<Figure> symbol);
    // Takes ownership and inserts at an index (clamped to the end).
    Figure* InsertAt(std::size_t index, std::unique_ptr<Figure> symbol);
    // Position of a symbol in the list, or -1.
    std::ptrdiff_t IndexOf(const Figure* symbol) const;
    // The first symbol with that figure id, or none.
    Figure* FindById(std::int32_t figureId) const;
    // Removes a symbol from the list and hands it back, touching nothing else.
    std::unique_ptr<Figure> Release(const Figure* symbol);

    // After a 1.5 reading: joins every instance to the first earlier object that holds it,
    // or to a new object made around it ("<thing name> object"). Symbols appended during
    // the pass are not visited. Answers the objects it made.
    std::vector<CVyxObj*> Convert15Instances(VyxDocument& doc);
    // After reading: every object takes its instances as theirs and lays them out.
    void RelinkObjects();
};

}  // namespace vyx
