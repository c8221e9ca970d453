#include "diagram/ThingEssence.h"

#include "platform/drawing/Drawing.h"
#include "store/OpmTypes.h"
#include "platform/drawing/CellNames.h"
#include "store/UserCells.h"

namespace thingessence {

void Show(const drawing::Shape& shape, OPMType type) {
    try {
        shape.Cells(usercell::kType).SetResultIU(OpmTypes::StoredType(type));
        // The label names the kind in messages and in the row written for the shape.
        shape.Cells(usercell::kOPDType).SetResultStr(OpmTypes::TypeName(type));
        const int colour = OpmTypes::EssenceLineColour(type);
        if (colour >= 0 && shape.SubShapeCount() >= 2)
            shape.Shapes(2).Cells(cellname::kLineColor).SetResultIU(colour);
    } catch (const drawing::ShapeGone&) {
        // Deleted by a handler of the type's write: nothing left to show.
    }
}

}  // namespace thingessence
