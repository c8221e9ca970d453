#pragma once
// The masters of the shapes and links the modeller draws, one for each OPM type: sizes,
// preset cells, connection points and looks, as rows for the drawing layer. Every master
// drawing of the program is opened with one of these lists.
#include "platform/drawing/MasterTable.h"

namespace OpmMasters {

// One master for each type, in the order of the type codes ("Object" first, "Fork" last):
// the master drawing of a diagram window.
const drawing::MasterList& ForDiagram();

// The same without the fork: the master drawing of the connected-shapes window.
const drawing::MasterList& ForConnectedShapes();

}  // namespace OpmMasters
