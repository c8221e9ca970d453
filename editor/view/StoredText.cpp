#include "editor/view/StoredText.h"

#include <array>
#include <cstdint>

namespace vyx {

namespace {

// The characters of the bytes 0x80 to 0x9F in Windows-1252; the five bytes it leaves
// unassigned stand for the control characters of their own value, so they come back.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr std::uint8_t kFirstHigh = 0x80;
constexpr std::uint8_t kPastHigh = 0xA0;

char16_t EightBitToChar(std::uint8_t byte) {
    return byte >= kFirstHigh && byte < kPastHigh ? kHighControls[byte - kFirstHigh] : char16_t{byte};
}

char CharToEightBit(char16_t c) {
    if (c < kFirstHigh || (c >= kPastHigh && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<char>(kFirstHigh + i);
    return '?';
}

}  // namespace

QString ShownText(const std::string& stored, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8 && IsUtf8(stored))
        return QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
    QString text(static_cast<qsizetype>(stored.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < stored.size(); ++i)
        text[static_cast<qsizetype>(i)] = QChar(EightBitToChar(static_cast<std::uint8_t>(stored[i])));
    return text;
}

std::string StoredText(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return text.toStdString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) bytes.push_back(CharToEightBit(c.unicode()));
    return bytes;
}

std::string TextAfterEdit(const std::string& stored, const QString& filled, const QString& now,
                          TextEncoding encoding) {
    if (now == filled) return stored;
    QString text = now;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (stored.find("\r\n") != std::string::npos) text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return StoredText(text, encoding);
}

}  // namespace vyx
