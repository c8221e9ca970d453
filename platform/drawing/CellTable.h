#pragma once
// The lists of a grid's cells by their keys, in one open-addressed table: a look-up, most
// often of a cell that holds nothing, reads one slot of one block rather than a bucket and a
// chain of nodes spread over the heap, which on a large page cost a cache miss each.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace drawing::detail {

template <class List>
class CellTable {
public:
    // The cell's list; null for a cell that holds none.
    List* Find(std::int64_t key) {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = Next(i)) {
            Slot& slot = slots_[i];
            if (!slot.used) return nullptr;
            if (slot.key == key) return &slot.list;
        }
    }
    const List* Find(std::int64_t key) const { return const_cast<CellTable*>(this)->Find(key); }

    // The cell's list, made empty when it had none.
    List& operator[](std::int64_t key) {
        if (List* found = Find(key)) return *found;
        if (2 * (size_ + 1) > slots_.size()) Grow();
        ++size_;
        return Place(key, List{});
    }

    // The cell and its list leave the table; the other cells of its run close up behind it.
    void Erase(std::int64_t key) {
        if (slots_.empty()) return;
        std::size_t hole = Home(key);
        while (slots_[hole].used && slots_[hole].key != key) hole = Next(hole);
        if (!slots_[hole].used) return;
        slots_[hole] = Slot{};
        --size_;
        for (std::size_t i = Next(hole); slots_[i].used; i = Next(i)) {
            // A cell stays where the hole does not lie between its home and it.
            const std::size_t home = Home(slots_[i].key);
            const bool stays = hole < i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (stays) continue;
            slots_[hole] = std::move(slots_[i]);
            slots_[i] = Slot{};
            hole = i;
        }
    }

private:
    struct Slot {
        std::int64_t key = 0;
        bool used = false;
        List list;
    };

    std::size_t Home(std::int64_t key) const {
        // Fibonacci hashing: neighbouring cells' keys spread over the table.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    List& Place(std::int64_t key, List list) {
        std::size_t i = Home(key);
        while (slots_[i].used) i = Next(i);
        slots_[i].key = key;
        slots_[i].used = true;
        slots_[i].list = std::move(list);
        return slots_[i].list;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        const std::size_t capacity = old.empty() ? 64 : 2 * old.size();
        slots_ = std::vector<Slot>(capacity);
        shift_ = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
        for (Slot& slot : old)
            if (slot.used) Place(slot.key, std::move(slot.list));
    }

    std::vector<Slot> slots_;  // a power of two of them, at most half used
    std::size_t size_ = 0;
    int shift_ = 64;
};

}  // namespace drawing::detail
