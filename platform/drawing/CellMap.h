#pragma once
// A shape's named cells: the presets of its master, shared by every shape dropped from it,
// and the cells written on this shape, sorted by name in one block. A page holds tens of
// thousands of shapes with about twenty cells each, most never written: sharing the presets
// keeps dropping, reading and closing a large page within a little memory.
#include "platform/drawing/MasterTable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drawing::detail {

// The presets sorted by name; of two with one name the first is kept.
std::shared_ptr<const SortedCells> SortDefaults(const std::vector<CellPreset>& presets);

class CellMap {
    template <typename Entries>
    static auto LowerBound(Entries& entries, std::string_view name) {
        return std::lower_bound(entries.begin(), entries.end(), name,
                                [](const auto& e, std::string_view n) { return e.first < n; });
    }
    static const CellValue* FindIn(const SortedCells& entries, std::string_view name) {
        const auto at = LowerBound(entries, name);
        return at != entries.end() && at->first == name ? &at->second : nullptr;
    }

public:
    CellMap() = default;
    // `defaults` stays alive as long as the shape: its master holds it.
    explicit CellMap(const SortedCells* defaults) : defaults_(defaults) {}

    // The cell's value, written here or preset; null when the shape has no such cell.
    const CellValue* Find(std::string_view name) const {
        if (const CellValue* own = FindIn(own_, name)) return own;
        return defaults_ ? FindIn(*defaults_, name) : nullptr;
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // The cell to write, holding its value so far (the preset, or no value for a cell the
    // shape gains now).
    CellValue& Writable(std::string_view name) {
        const auto at = LowerBound(own_, name);
        if (at != own_.end() && at->first == name) return at->second;
        const CellValue* preset = defaults_ ? FindIn(*defaults_, name) : nullptr;
        return own_.emplace(at, std::string(name), preset ? *preset : CellValue{})->second;
    }

private:
    const SortedCells* defaults_ = nullptr;
    SortedCells own_;
};

}  // namespace drawing::detail
