#pragma once
// CBaseFigure: the thing record every symbol of one thing shares through its thing id.
// Owned by the document's thing list (VyxDocument::AddThing); the file code creates one
// empty with make_unique<CBaseFigure>() and fills the fields in the stored order.
#include <cstdint>
#include <string>

namespace vyx {

class CBaseFigure {
public:
    std::int32_t thingId = 0;
    std::string name;
    std::int32_t owningSchemeId = 0;
    // The sub-schemes that refine the thing, one of each kind; 0 for none.
    std::int32_t blowUpSchemeId = 0, explosionSchemeId = 0, unfoldSchemeId = 0;
    std::int32_t creatingFigureId = 0;
    std::int32_t reserved1 = 0, reserved2 = 0;  // stored, always 0
    // The texts of the Sprout dialog, and the comments of the More Information dialog.
    std::string attributes, parts, services, specializations, comments;

    bool HasSubScheme() const {
        return blowUpSchemeId != 0 || explosionSchemeId != 0 || unfoldSchemeId != 0;
    }
};

}  // namespace vyx
