#pragma once
// The distinct words of a text, numbered in the order they were added, in one flat table
// found by a hash of each word's letters: a word met again costs one look, not a walk
// through a tree of words whose nodes lie far apart. The hash takes the letters from last
// to first, so that the hashes of a word's endings come one from another, a letter each.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WordTable {
public:
    static constexpr uint32_t kEmptyHash = 2166136261u;
    // The hash of `letter` followed by the letters hashed in `hash`.
    static uint32_t Prepend(uint32_t hash, char letter) {
        return (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    static uint32_t HashOf(std::string_view word) {
        uint32_t hash = kEmptyHash;
        for (auto letter = word.rbegin(); letter != word.rend(); ++letter)
            hash = Prepend(hash, *letter);
        return hash;
    }

    // Room for about `words` words at once; the table grows beyond as words come.
    void MakeRoom(size_t words) {
        size_t slots = kFewestSlots;
        while (slots < 2 * words) slots *= 2;
        if (slots > slots_.size()) Rehash(slots);
    }

    // The number of `word`, whose hash is `hash`; -1 when it is not in the table.
    int Find(std::string_view word, uint32_t hash) const {
        if (slots_.empty()) return -1;
        for (size_t at = SlotOf(hash);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.number < 0) return -1;
            if (slot.hash == hash && Word(static_cast<size_t>(slot.number)) == word)
                return slot.number;
        }
    }

    // The number of `word`, whose hash is `hash`, added with the next number when new.
    int Add(std::string_view word, uint32_t hash) {
        if (2 * (words_.size() + 1) > slots_.size())
            Rehash(std::max<size_t>(kFewestSlots, 2 * slots_.size()));
        size_t at = SlotOf(hash);
        for (;; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.number < 0) break;
            if (slot.hash == hash && Word(static_cast<size_t>(slot.number)) == word)
                return slot.number;
        }
        slots_[at] = {hash, static_cast<int32_t>(words_.size())};
        words_.push_back(
            {static_cast<uint32_t>(letters_.size()), static_cast<uint32_t>(word.size())});
        letters_ += word;
        return slots_[at].number;
    }

    size_t Size() const { return words_.size(); }
    std::string_view Word(size_t number) const {
        return std::string_view(letters_).substr(words_[number].at, words_[number].size);
    }

private:
    static constexpr size_t kFewestSlots = 256;
    struct Slot {
        uint32_t hash = 0;
        int32_t number = -1;  // -1 for an empty slot
    };

    size_t SlotOf(uint32_t hash) const { return (hash ^ (hash >> 15)) & (slots_.size() - 1); }

    // Moves the words to a table of `slots` places (a power of two), by their kept hashes.
    void Rehash(size_t slots) {
        std::vector<Slot> old(slots, Slot{});
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.number < 0) continue;
            size_t at = SlotOf(slot.hash);
            while (slots_[at].number >= 0) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;  // at most half of them taken
    // Each word's letters in letters_, one after another: a word met again is compared
    // with letters kept close together, not with its first place in a long text.
    struct Letters {
        uint32_t at, size;
    };
    std::vector<Letters> words_;
    std::string letters_;
};
