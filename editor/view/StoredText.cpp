/*
 * Converts between the byte strings a document stores and the QStrings shown on screen, following
 * the document's encoding. In a UTF-8 document, text is read and written as UTF-8 unless
 * ShownAsEightBit picks the 8-bit reading. In an 8-bit document, every character goes through the
 * code page one at a time in each direction. UnkeepableCharacters finds what the code page cannot
 * hold, and TextCanBeKept reports those characters in a message box. TextAfterEdit returns the
 * stored bytes untouched when a dialog field was not changed, so an unedited string keeps its
 * exact bytes.
 */
#include "editor/view/StoredText.h"

#include "platform/ui/Prompt.h"

#include <QStringList>

#include <cstdint>

namespace vyx {

// A UTF-8 document's string is read as UTF-8 unless ShownAsEightBit says otherwise; then each byte
// maps to one character.
QString ShownText(const std::string& stored, TextEncoding encoding) {
    if (!ShownAsEightBit(stored, encoding))
        return QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
    QString text(static_cast<qsizetype>(stored.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < stored.size(); ++i)
        text[static_cast<qsizetype>(i)] = QChar(EightBitToChar(static_cast<std::uint8_t>(stored[i])));
    return text;
}

std::string StoredText(const QString& text, TextEncoding encoding) {
    // UTF-8 keeps every character; in 8-bit text, each character becomes exactly one byte.
    if (encoding == TextEncoding::Utf8) return text.toStdString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) bytes.push_back(CharToEightBit(c.unicode()));
    return bytes;
}

QString UnkeepableCharacters(const QString& text, TextEncoding encoding) {
    QStringList refused;
    // Only 8-bit text can refuse a character, so every other encoding returns an empty string.
    if (encoding != TextEncoding::EightBit) return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit range comes as a pair of halves: named whole.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        // A surrogate pair is always refused, because the code page maps single 16-bit characters
        // only.
        if (length == 1 && EightBitHolds(character[0].unicode())) continue;
        // Each refused character is listed once: "ĀĀā" gives "Ā ā".
        if (!refused.contains(character)) refused.append(character);
    }
    return refused.join(QChar(' '));
}

bool TextCanBeKept(const QString& text, TextEncoding encoding) {
    const QString refused = UnkeepableCharacters(text, encoding);
    if (refused.isEmpty()) return true;
    ui::MsgBox("The texts of this document are in the Western code page (Windows-1252), which cannot hold "
               "these characters: " +
                   refused.toStdString(),
               ui::Buttons::OK, ui::Icon::Exclamation);
    return false;
}

std::string TextAfterEdit(const std::string& stored, const QString& filled, const QString& now,
                          TextEncoding encoding) {
    // An untouched field returns the stored bytes exactly, without re-encoding them.
    if (now == filled) return stored;
    QString text = now;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // "a\nb" typed over a stored string that has CR LF is stored as "a\r\nb".
    if (stored.find("\r\n") != std::string::npos) text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return StoredText(text, encoding);
}

}  // namespace vyx
