#pragma once
// A shape's named cells, kept sorted by name in one block. A page holds tens of thousands of
// shapes with about twenty cells each: one block per shape instead of a tree node per cell
// keeps dropping, reading and closing a large page from chasing pointers across the heap.
#include "platform/drawing/MasterTable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drawing::detail {

class CellMap {
public:
    using Entry = std::pair<std::string, CellValue>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    CellMap() = default;
    // The presets in any order; of two with one name the first is kept.
    explicit CellMap(const std::vector<CellPreset>& presets) {
        entries_.reserve(presets.size());
        for (const CellPreset& preset : presets) entries_.emplace_back(preset.name, preset.value);
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
        entries_.erase(std::unique(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                       entries_.end());
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    iterator find(std::string_view name) {
        const auto at = lowerBound(name);
        return at != entries_.end() && at->first == name ? at : entries_.end();
    }
    const_iterator find(std::string_view name) const {
        return const_cast<CellMap*>(this)->find(name);
    }

    // The cell of that name, added with no value when the shape has none.
    CellValue& operator[](std::string_view name) {
        const auto at = lowerBound(name);
        if (at != entries_.end() && at->first == name) return at->second;
        return entries_.insert(at, Entry(std::string(name), CellValue{}))->second;
    }

private:
    iterator lowerBound(std::string_view name) {
        return std::lower_bound(entries_.begin(), entries_.end(), name,
                                [](const Entry& e, std::string_view n) { return e.first < n; });
    }

    std::vector<Entry> entries_;
};

}  // namespace drawing::detail
