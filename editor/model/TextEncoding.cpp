/*
 * Implements the two ways a document's stored bytes can be read: as UTF-8, or as 8-bit text with
 * one code-page character per byte. IsUtf8 validates strictly, and StringEncoding applies it to
 * every thing text and symbol name to decide a file's encoding. EightBitToChar and CharToEightBit
 * convert between bytes and characters through one 32-entry table for the bytes 0x80 to 0x9F. All
 * other bytes keep their own value. ShownUtf8 combines these to render a stored string for
 * messages.
 */
#include "editor/model/TextEncoding.h"

#include "editor/model/BaseFigure.h"
#include "editor/model/Figure.h"
#include "editor/model/VyxDocument.h"

#include <array>
#include <optional>

namespace vyx {

namespace {

// The characters of the bytes 0x80 to 0x9F in Windows-1252; the five bytes it leaves
// unassigned stand for the control characters of their own value, so they come back.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// Half-open range [0x80, 0xA0): the 32 bytes the table covers, indexed by byte minus kFirstHigh.
constexpr std::uint8_t kFirstHigh = 0x80;
constexpr std::uint8_t kPastHigh = 0xA0;

// One character of the Basic Multilingual Plane, which holds the whole code page.
void AppendUtf8(std::string& out, char16_t c) {
    // Three bytes at most, since a char16_t here never lies outside the Basic Multilingual Plane;
    // example: 0x100 becomes 0xC4 0x80.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // An empty string counts as UTF-8.
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t follow = 0;
        std::uint32_t code = 0, least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            follow = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            follow = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            follow = 3, code = lead & 0x07, least = 0x10000;
        } else {
            // Stray continuation bytes (0x80 to 0xBF) and leads 0xF8 and above fail here.
            return false;
        }
        // i < size holds, so the subtraction cannot wrap; a lead too close to the end fails.
        if (bytes.size() - i - 1 < follow) return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            const auto b = static_cast<std::uint8_t>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            code = (code << 6) | (b & 0x3F);
        }
        // Over-long forms, surrogates and values beyond Unicode are not UTF-8 text.
        if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        // Example: C0 80 decodes to 0, which is below least (0x80), so this over-long form fails.
        i += follow + 1;
    }
    return true;
}

bool ShownAsEightBit(std::string_view stored, TextEncoding encoding) {
    return encoding == TextEncoding::EightBit || !IsUtf8(stored);
}

char16_t EightBitToChar(std::uint8_t byte) {
    // Bytes outside the range keep their value: 0x41 gives 0x41 and 0xE9 gives 0xE9.
    return byte >= kFirstHigh && byte < kPastHigh ? kHighControls[byte - kFirstHigh] : char16_t{byte};
}

namespace {
// The byte of a character of the code page, or none.
std::optional<char> EightBitByte(char16_t c) {
    // Characters that are their own byte come back at once; the rest are searched linearly in the
    // table.
    if (c < kFirstHigh || (c >= kPastHigh && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<char>(kFirstHigh + i);
    return std::nullopt;
}
}  // namespace

// Characters with no byte become '?'.
char CharToEightBit(char16_t c) { return EightBitByte(c).value_or('?'); }

bool EightBitHolds(char16_t c) { return EightBitByte(c).has_value(); }

std::string ShownUtf8(std::string_view stored, TextEncoding encoding) {
    // A valid string in a UTF-8 document is already what the views show and is returned unchanged.
    if (!ShownAsEightBit(stored, encoding)) return std::string(stored);
    std::string text;
    // A hint only: one byte can grow to three.
    text.reserve(stored.size() * 2);
    for (const char byte : stored) AppendUtf8(text, EightBitToChar(static_cast<std::uint8_t>(byte)));
    return text;
}

bool ThingTextsAreUtf8(const CBaseFigure& thing) {
    // All six texts must pass; the first failing one decides.
    for (const std::string* s : {&thing.name, &thing.attributes, &thing.parts, &thing.services,
                                 &thing.specializations, &thing.comments})
        if (!IsUtf8(*s)) return false;
    return true;
}

TextEncoding StringEncoding(const VyxDocument& doc) {
    for (const auto& thing : doc.things)
        if (!ThingTextsAreUtf8(*thing)) return TextEncoding::EightBit;
    for (const auto& scheme : doc.schemes) {
        for (const auto& symbol : scheme->symbols)
            if (symbol && !IsUtf8(symbol->name)) return TextEncoding::EightBit;
    }
    return TextEncoding::Utf8;
}

}  // namespace vyx
