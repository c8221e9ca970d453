#pragma once
// The link rows a view (structure or use case) leaves out of the OPL text; no value when
// the whole diagram is told. A view, even one that leaves out no link, also drops the
// physical-things, zoom-in and state sentences.
#include "store/RowId.h"

#include <optional>
#include <vector>

using ViewHiddenLinks = std::optional<std::vector<RowId>>;
