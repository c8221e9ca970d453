#pragma once
// The geometry of a page shape written into its tblShape row (the row its User.ID names).
#include <string>

namespace drawing { class Shape; }

namespace PageRowUpdates {

// With an empty cell name all five columns (PinX, PinY, Width, Height, CharSize); with
// "PinX", "PinY", "Width", "Height" or "Char.Size" only that one. Any other cell name, or a
// shape that has gone, writes nothing and answers false, as does a failed statement
// (reported by the store). A shape that lacks one of those cells is a fault: the drawing
// error goes on up.
bool UpdateShapeGeometry(const drawing::Shape& shape, const std::string& cellName);

}  // namespace PageRowUpdates
