#pragma once
// A text box with no window: keeps the text exactly and records what generation did to it,
// so that model tests and benchmarks run without Qt.
#include "oplgen/OPLTextBox.h"

#include <string>
#include <utility>
#include <vector>

class RecordingTextBox : public OPLTextBox {
public:
    struct Range {
        size_t start;
        size_t length;
        bool operator==(const Range&) const = default;
    };

    std::string text;
    std::vector<Range> bold;
    std::vector<Range> red;
    int setTextCalls = 0;

    std::string Text() const override { return text; }
    void SetText(const std::string& t) override {
        ++setTextCalls;
        text = t;
        bold.clear();
        red.clear();
    }
    void SetWholeBold(bool on) override {
        if (!on) bold.clear();
    }
    void SetBold(size_t start, size_t length) override { bold.push_back({start, length}); }
    // Room made once: a long text has many ranges, and growing the list copies it again and
    // again.
    void SetBoldRanges(const std::vector<std::pair<size_t, size_t>>& ranges) override {
        bold.reserve(bold.size() + ranges.size());
        for (const auto& [start, length] : ranges) SetBold(start, length);
    }
    void SetColor(size_t start, size_t length, OPLColor color) override {
        if (color == kOPLRed) red.push_back({start, length});
    }
    void SetCaretColor(OPLColor) override {}
    size_t Find(const std::string& what, size_t from) const override {
        size_t at = text.find(what, from);
        return at == std::string::npos ? npos : at;
    }

    // The text of each range, for readable expectations.
    std::vector<std::string> Pieces(const std::vector<Range>& ranges) const {
        std::vector<std::string> out;
        for (const Range& r : ranges) out.push_back(text.substr(r.start, r.length));
        return out;
    }
};
