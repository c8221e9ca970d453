#pragma once
// The tool cursors, drawn anew: 102 object, 103 process, 106 instance, 105 relations,
// 2004 link pencil, 124 label, 262 bitmap band, 253 four-way arrow; 0 the system arrow.
#include <cstdint>

#include <QCursor>

namespace vyx {

// The cursor resource a tool shows while no button is held.
int CursorIdOfTool(std::int32_t tool);
QCursor CursorOfId(int id);

}  // namespace vyx
