#include "editor/view/StoredText.h"

#include <cstdint>

namespace vyx {

QString ShownText(const std::string& stored, TextEncoding encoding) {
    if (!ShownAsEightBit(stored, encoding))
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
