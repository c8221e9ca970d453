// The page's value index: shapes of the page order by the number a cell reads and by their
// text. A cell's index (and the text index) is built by its first look-up and from then on
// follows every drop, named-cell write, text write and removal, which all pass through here.
#include "platform/drawing/PageImpl.h"

#include <algorithm>
#include <cmath>

namespace drawing::detail {

namespace {

// The number a cell reads as (what Cell::ResultIU answers); false for a text that is no
// number, and for "not a number", which equals no value looked for.
bool KeyOf(const CellValue& value, double& key) {
    if (value.isText) {
        if (!ParseNumber(value.text, key)) return false;
    } else {
        key = value.num;
    }
    return !std::isnan(key);
}

bool InOrder(const PageImpl& page, const ShapeImpl& s) {
    return !s.isSub && !s.isSheet && s.slot < page.order.size() && page.order[s.slot].get() == &s;
}

void Forget(std::unordered_map<double, ValueIndex::Shapes>& values, double key, ShapeImpl* s) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    found->second.erase(s);
    if (found->second.empty()) values.erase(found);
}

void Forget(std::unordered_map<std::string, ValueIndex::Shapes>& texts, const std::string& text,
            ShapeImpl* s) {
    const auto found = texts.find(text);
    if (found == texts.end()) return;
    found->second.erase(s);
    if (found->second.empty()) texts.erase(found);
}

void AddCell(std::unordered_map<double, ValueIndex::Shapes>& values, const std::string& name,
             ShapeImpl& s) {
    const CellValue* cell = s.cells.Find(name);
    double key = 0;
    if (cell && KeyOf(*cell, key)) values[key].insert(&s);
}

void RemoveCell(std::unordered_map<double, ValueIndex::Shapes>& values, const std::string& name,
                ShapeImpl& s) {
    const CellValue* cell = s.cells.Find(name);
    double key = 0;
    if (cell && KeyOf(*cell, key)) Forget(values, key, &s);
}

// Page order is slot order.
std::vector<std::shared_ptr<ShapeImpl>> InPageOrder(const ValueIndex::Shapes& shapes) {
    std::vector<ShapeImpl*> sorted(shapes.begin(), shapes.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const ShapeImpl* a, const ShapeImpl* b) { return a->slot < b->slot; });
    std::vector<std::shared_ptr<ShapeImpl>> out;
    out.reserve(sorted.size());
    for (ShapeImpl* s : sorted) out.push_back(s->shared_from_this());
    return out;
}

}  // namespace

void PageImpl::Indexed(ShapeImpl& s) {
    for (auto& [name, values] : index.byCell) AddCell(values, name, s);
    if (index.textBuilt) index.byText[s.text].insert(&s);
}

void PageImpl::Unindexed(ShapeImpl& s) {
    for (auto& [name, values] : index.byCell) RemoveCell(values, name, s);
    if (index.textBuilt) Forget(index.byText, s.text, &s);
}

void PageImpl::CellWriting(ShapeImpl& s, const std::string& name, const CellValue& before,
                           const CellValue& after) {
    const auto found = index.byCell.find(name);
    if (found == index.byCell.end() || !InOrder(*this, s)) return;
    double key = 0;
    if (KeyOf(before, key)) Forget(found->second, key, &s);
    if (KeyOf(after, key)) found->second[key].insert(&s);
}

void PageImpl::TextWriting(ShapeImpl& s, const std::string& before, const std::string& after) {
    if (!index.textBuilt || !InOrder(*this, s)) return;
    Forget(index.byText, before, &s);
    index.byText[after].insert(&s);
}

std::vector<std::shared_ptr<ShapeImpl>> PageImpl::WithCellValue(const std::string& name,
                                                                double value) {
    auto found = index.byCell.find(name);
    if (found == index.byCell.end()) {
        found = index.byCell.emplace(name, std::unordered_map<double, ValueIndex::Shapes>{}).first;
        for (const auto& s : order)
            if (s) AddCell(found->second, name, *s);
    }
    const auto shapes = found->second.find(value);
    if (shapes == found->second.end()) return {};
    return InPageOrder(shapes->second);
}

std::vector<std::shared_ptr<ShapeImpl>> PageImpl::WithText(const std::string& text) {
    if (!index.textBuilt) {
        for (const auto& s : order)
            if (s) index.byText[s->text].insert(s.get());
        index.textBuilt = true;
    }
    const auto shapes = index.byText.find(text);
    if (shapes == index.byText.end()) return {};
    return InPageOrder(shapes->second);
}

}  // namespace drawing::detail
