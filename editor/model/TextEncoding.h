#pragma once
// The encoding of a document's stored strings. The file holds bytes: this editor writes
// what the modeller types as UTF-8, while files of the older program hold 8-bit text in
// the Western code page, Windows-1252, one character a byte ("Caf" and the byte E9, the
// euro sign 80). A file of generation 1.5 holds 8-bit text; which of the two a 1.7 file
// uses is read from the strings it holds.
#include <cstdint>
#include <string>
#include <string_view>

namespace vyx {

class CBaseFigure;
class VyxDocument;

enum class TextEncoding { Utf8, EightBit };

bool IsUtf8(std::string_view bytes);

// Whether a stored string is shown as 8-bit text: always in an 8-bit document, and in a
// UTF-8 one where the string is not UTF-8 after all.
bool ShownAsEightBit(std::string_view stored, TextEncoding encoding);

// One byte of 8-bit text as the character it stands for in Windows-1252, and back; a
// character the code page does not hold becomes '?', as a reading narrows the 16-bit
// strings of a file.
char16_t EightBitToChar(std::uint8_t byte);
char CharToEightBit(char16_t c);
// Whether the code page has a byte for the character ('?' itself included).
bool EightBitHolds(char16_t c);

// A stored string as UTF-8, decoded as the views show it, for the messages that name it.
std::string ShownUtf8(std::string_view stored, TextEncoding encoding);

// For a 1.7 file: 8-bit as soon as one of the document's strings (thing texts, symbol
// names) is not UTF-8; otherwise UTF-8, the editor's own.
TextEncoding StringEncoding(const VyxDocument& doc);
// The thing's part of that question: whether all its texts are UTF-8.
bool ThingTextsAreUtf8(const CBaseFigure& thing);

}  // namespace vyx
