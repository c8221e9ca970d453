#pragma once
// The last few answers of a costly search that depends on its question alone, kept by the
// whole question: asked again the same, the search answers as it did without being run.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace drawing::detail {

// A question told as numbers, every one the answer depends on; equal questions have equal
// numbers, in the same order.
using Question = std::vector<double>;

template <class Answer>
class RecentAnswers {
public:
    explicit RecentAnswers(std::size_t capacity) : capacity_(capacity) {}

    // The answer kept for `question`; none when it was not asked lately.
    const Answer* Find(const Question& question) const {
        const std::uint64_t hash = HashOf(question);
        for (const Entry& e : entries_)
            if (e.hash == hash && e.question == question) return &e.answer;
        return nullptr;
    }

    // Keeps the answer in place of the oldest one kept.
    void Keep(Question question, Answer answer) {
        Entry entry{HashOf(question), std::move(question), std::move(answer)};
        if (entries_.size() < capacity_) {
            entries_.push_back(std::move(entry));
            return;
        }
        entries_[next_] = std::move(entry);
        next_ = (next_ + 1) % capacity_;
    }

private:
    struct Entry {
        std::uint64_t hash;
        Question question;
        Answer answer;
    };

    static std::uint64_t HashOf(const Question& question) {
        std::uint64_t hash = 1469598103934665603ull;
        for (const double v : question) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ull;
        }
        return hash;
    }

    std::size_t capacity_;
    std::size_t next_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace drawing::detail
