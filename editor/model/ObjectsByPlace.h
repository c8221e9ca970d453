#pragma once
// The objects of a scheme by the part of the page they cover, so that the first one in
// list order that holds a symbol is found among the few around it, not by walking every
// object before it.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vyx {

class CVyxObj;
class Figure;

// Both corners of `inner` inside `outer`, a corner on the right or bottom edge counting as
// outside.
bool Holds(const Figure& outer, const Figure& inner);

class ObjectsByPlace {
public:
    // Objects are added in list order, each with its place in the list.
    void Add(CVyxObj* object, std::size_t position);
    // The first object added that holds `symbol`, or none.
    CVyxObj* FirstHolding(const Figure& symbol) const;

private:
    using Entry = std::pair<std::size_t, CVyxObj*>;

    std::unordered_map<std::int64_t, std::vector<Entry>> cells_;  // in list order
    std::vector<Entry> wide_;  // objects over too many cells to be entered in each
};

}  // namespace vyx
