/*
 * Narrows the field's integer to 32 bits; null yields the given fallback.
 */
#include "store/RowId.h"

RowId ToRowId(const db::Value& value, RowId whenEmpty) {
    if (value.isNull()) return whenEmpty;
    return static_cast<RowId>(value.toInt());
}
