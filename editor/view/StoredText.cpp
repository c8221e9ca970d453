#include "editor/view/StoredText.h"

namespace vyx {

QString ShownText(const std::string& stored) {
    const auto size = static_cast<qsizetype>(stored.size());
    return IsUtf8(stored) ? QString::fromUtf8(stored.data(), size) : QString::fromLatin1(stored.data(), size);
}

std::string StoredText(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return text.toStdString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) bytes.push_back(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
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
