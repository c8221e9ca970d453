#pragma once
// The encoding of a document's stored strings. The file holds bytes: this editor writes
// what the modeller types as UTF-8, while files of the older program hold 8-bit text in
// the Western code page, Windows-1252, one character a byte ("Caf" and the byte E9, the
// euro sign 80). Which of the two a document uses is read from the strings it holds.
#include <string_view>

namespace vyx {

class VyxDocument;

enum class TextEncoding { Utf8, EightBit };

bool IsUtf8(std::string_view bytes);

// 8-bit as soon as one of the document's strings (thing texts, symbol names) is not UTF-8;
// otherwise UTF-8, the editor's own.
TextEncoding StringEncoding(const VyxDocument& doc);

}  // namespace vyx
