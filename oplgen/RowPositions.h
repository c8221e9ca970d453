#pragma once
// Positions of rows by their identifier, for the rows read once per generation. A diagram's
// rows mostly have identifiers close together: they are then found in a table by
// identifier, which is looked up many times per sentence; scattered ones in a hash map.
#include "store/RowId.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class RowPositions {
public:
    // Each row's identifier and position; identifiers are unique.
    void Assign(const std::vector<std::pair<RowId, size_t>>& rows) {
        Clear();
        if (rows.empty()) return;
        const auto [least, most] = std::minmax_element(
            rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto span = static_cast<size_t>(static_cast<int64_t>(most->first) - least->first) + 1;
        if (span <= 4 * rows.size() + 64) {
            first_ = least->first;
            table_.assign(span, kNone);
            for (const auto& [id, position] : rows)
                table_[Offset(id)] = static_cast<uint32_t>(position);
        } else {
            map_.reserve(rows.size());
            for (const auto& [id, position] : rows) map_.emplace(id, position);
        }
    }

    std::optional<size_t> Find(RowId id) const {
        if (!table_.empty()) {
            if (id < first_ || Offset(id) >= table_.size() || table_[Offset(id)] == kNone)
                return std::nullopt;
            return table_[Offset(id)];
        }
        const auto found = map_.find(id);
        if (found == map_.end()) return std::nullopt;
        return found->second;
    }

    void Clear() {
        table_.clear();
        map_.clear();
        first_ = 0;
    }

private:
    static constexpr uint32_t kNone = static_cast<uint32_t>(-1);
    size_t Offset(RowId id) const {
        return static_cast<size_t>(static_cast<int64_t>(id) - first_);
    }

    RowId first_ = 0;
    // Positions of a generation's rows, in four bytes each: the table is looked up at
    // random, and the smaller it is the more of it stays near the processor.
    std::vector<uint32_t> table_;
    std::unordered_map<RowId, size_t> map_;
};
