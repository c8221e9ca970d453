/*
 * Puts a container thing's name at its top, both on the drawn shape and in its tblShape row's
 * Vertical field. HoldingThings also sets the larger name size and the margins on the drawing,
 * while StoreHoldingThings writes Vertical and CharSize to a row with no shape yet.
 */
#include "diagram/ContainerLook.h"

#include "platform/db/Value.h"
#include "platform/drawing/CellNames.h"
#include "platform/drawing/Drawing.h"
#include "store/RowUpdates.h"

#include <cmath>

namespace ContainerLook {

namespace {

// The type size of the name of a thing that holds things.
constexpr double kHoldingNameSize = 0.31;

}  // namespace

bool NameAtTop(const drawing::Shape& thing, RowId id) {
    // Only an alignment that rounds to 1 is rewritten to 0; any other value returns true without
    // writing the row.
    if (std::lround(thing.Cells(cellname::kVerticalAlign).ResultIU()) != 1) return true;
    thing.Cells(cellname::kVerticalAlign).SetResultIU(0);
    return RowUpdates::UpdateField(id, "tblShape", "Vertical", db::Value(0), RowUpdates::kBareValue);
}

bool HoldingThings(const drawing::Shape& thing, RowId id) {
    const bool stored = NameAtTop(thing, id);
    thing.Cells(cellname::kCharSize).SetResultIU(kHoldingNameSize);
    for (const char* margin : {"TopMargin", "BottomMargin", "RightMargin", "LeftMargin"})
        thing.Cells(margin).SetResultIU(0.5);
    return stored;
}

bool StoreHoldingThings(RowId id) {
    return RowUpdates::UpdateField(id, "tblShape", "Vertical", db::Value(0), RowUpdates::kBareValue) &&
           RowUpdates::UpdateField(id, "tblShape", "CharSize", db::Value(kHoldingNameSize),
                                   RowUpdates::kBareValue);
}

}  // namespace ContainerLook
