#pragma once
// Stored strings on screen and back (TextEncoding.h): a string is shown in the encoding of
// its document, 8-bit text as the Western code page Windows-1252; what the modeller typed
// is stored in the document's encoding.
#include "editor/model/TextEncoding.h"

#include <QString>

#include <string>

namespace vyx {

// A string of a UTF-8 document that is not UTF-8 after all is shown as 8-bit text.
QString ShownText(const std::string& stored, TextEncoding encoding);
// In 8-bit text a character the code page does not hold becomes '?', as a reading narrows
// the 16-bit strings of a file.
std::string StoredText(const QString& text, TextEncoding encoding);

// The characters of the text that the document's encoding cannot hold, each once, in the
// order they first stand; empty when every one can be kept (always in a UTF-8 document).
QString UnkeepableCharacters(const QString& text, TextEncoding encoding);
// Whether the text can be stored as it stands; when it cannot, the modeller is told which
// characters the document cannot keep, before anything is changed.
bool TextCanBeKept(const QString& text, TextEncoding encoding);

// What a dialog field gives back at OK: the stored bytes themselves when the field still
// holds the text it was filled with (`filled`, as the field read it back); else the new
// text in the document's encoding, its line breaks CR LF when the stored string had them.
std::string TextAfterEdit(const std::string& stored, const QString& filled, const QString& now,
                          TextEncoding encoding);

}  // namespace vyx
