#pragma once
// Stored strings on screen and back (TextEncoding.h): a string is shown as UTF-8 when it
// is that, else as 8-bit text; what the modeller typed is stored in the document's
// encoding.
#include "editor/model/TextEncoding.h"

#include <QString>

#include <string>

namespace vyx {

QString ShownText(const std::string& stored);
// In 8-bit text a character beyond the byte range becomes '?', as a reading narrows the
// 16-bit strings of a file.
std::string StoredText(const QString& text, TextEncoding encoding);

// What a dialog field gives back at OK: the stored bytes themselves when the field still
// holds the text it was filled with (`filled`, as the field read it back); else the new
// text in the document's encoding, its line breaks CR LF when the stored string had them.
std::string TextAfterEdit(const std::string& stored, const QString& filled, const QString& now,
                          TextEncoding encoding);

}  // namespace vyx
