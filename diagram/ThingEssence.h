#pragma once
// How a thing's page shape shows its essence: its kind, its label and the colour of its
// inner line (hidden for informatical things, coloured for physical ones).
#include "store/OpmTypes.h"

namespace drawing { class Shape; }

namespace thingessence {

// Gives the shape the kind, the kind's label (User.OPDType) and the kind's inner line.
// A shape that is gone or lacks a cell is left as it is.
void Show(const drawing::Shape& shape, OPMType type);

}  // namespace thingessence
