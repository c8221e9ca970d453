#pragma once
// Row identifiers of the model tables. They are 32-bit so that a table keeps working past
// 32767 rows; -1 means "no row" (no parent, nothing found).
#include "platform/db/Value.h"

#include <cstdint>

using RowId = int32_t;
inline constexpr RowId kNoRow = -1;

// A field value as an identifier; `whenEmpty` for an empty (null) value.
RowId ToRowId(const db::Value& value, RowId whenEmpty = kNoRow);
