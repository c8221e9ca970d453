#pragma once
// A table of short words recently met and the number each was given, each word's letters
// in its own place: a word found here costs one look, where finding it again in a large tree
// of words visits many places far apart. A word whose place another took is simply not
// found, and numbered again by the caller the long way.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

class RecentWords {
public:
    // Room for about `words` words (made a power of two, between 64 and 32,768 places).
    void MakeRoom(size_t words) {
        size_t slots = kFewest;
        while (slots < words && slots < kMost) slots *= 2;
        slots_.assign(slots, Slot{});
    }

    std::optional<int> Find(std::string_view word) const {
        if (slots_.empty() || word.size() > kLongest) return std::nullopt;
        const Slot& slot = slots_[SlotOf(word)];
        if (slot.size != word.size() || slot.number < 0 ||
            std::memcmp(slot.text.data(), word.data(), word.size()) != 0)
            return std::nullopt;
        return slot.number;
    }

    // Keeps `word` with its `number` (not negative), in place of what its place held.
    void Keep(std::string_view word, int number) {
        if (slots_.empty() || word.size() > kLongest) return;
        Slot& slot = slots_[SlotOf(word)];
        std::memcpy(slot.text.data(), word.data(), word.size());
        slot.size = static_cast<uint8_t>(word.size());
        slot.number = number;
    }

private:
    static constexpr size_t kFewest = 64;
    static constexpr size_t kMost = 32768;
    static constexpr size_t kLongest = 23;
    struct Slot {
        std::array<char, kLongest> text{};
        uint8_t size = 0;
        int32_t number = -1;
    };

    size_t SlotOf(std::string_view word) const {
        uint32_t hash = 2166136261u;
        for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return (hash ^ (hash >> 15)) & (slots_.size() - 1);
    }

    std::vector<Slot> slots_;  // a power of two of them
};
