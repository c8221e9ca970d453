#pragma once
// What OPL generation needs of the OPL window's text box. Generation talks to the box only
// through this interface, so that the sentence builders run without any window (tests,
// benchmarks) and the Qt box keeps its line-end and position mapping in one adapter.
//
// Texts are UTF-8 with CR LF line ends, and every position or length is a byte offset in
// exactly the text that was last set: the box hands that text back unchanged until the
// modeller edits it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct OPLColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const OPLColor&) const = default;
};

inline constexpr OPLColor kOPLRed{255, 0, 0};
inline constexpr OPLColor kOPLBlack{0, 0, 0};

class OPLTextBox {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    virtual ~OPLTextBox() = default;
    // The whole text, CR LF line ends included, exactly as last set when not edited since.
    virtual std::string Text() const = 0;
    // Replaces the whole text (plain, black, not bold).
    virtual void SetText(const std::string& text) = 0;
    // Bold on or off for the whole text.
    virtual void SetWholeBold(bool bold) = 0;
    // Bold for one range of the text.
    virtual void SetBold(size_t start, size_t length) = 0;
    // Bold for many ranges (start, length) at once, as SetBold for each in turn.
    virtual void SetBoldRanges(const std::vector<std::pair<size_t, size_t>>& ranges) {
        for (const auto& [start, length] : ranges) SetBold(start, length);
    }
    // Text colour for one range of the text.
    virtual void SetColor(size_t start, size_t length, OPLColor color) = 0;
    // Puts the caret at the start with nothing selected and makes `color` the colour of
    // what is typed next.
    virtual void SetCaretColor(OPLColor color) = 0;
    // Replaces the whole text, bold in the ranges `bold` (start, length; ascending, apart)
    // and red in `red` (none when its length is 0), with the caret at the start typing
    // black: as SetText, SetWholeBold(false), SetBoldRanges, SetColor and SetCaretColor in
    // turn. A box may show it in one change.
    virtual void SetFormattedText(const std::string& text,
                                  const std::vector<std::pair<size_t, size_t>>& bold,
                                  std::pair<size_t, size_t> red) {
        SetText(text);
        SetWholeBold(false);
        SetBoldRanges(bold);
        if (red.second == 0) return;
        SetColor(red.first, red.second, kOPLRed);
        SetCaretColor(kOPLBlack);
    }
    // First occurrence of `what` at or after `from` (exact, case-sensitive); npos if none.
    virtual size_t Find(const std::string& what, size_t from) const = 0;
};
