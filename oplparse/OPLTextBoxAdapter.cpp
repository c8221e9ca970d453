#include "oplparse/OPLTextBoxAdapter.h"

#include "oplparse/ParseText.h"
#include "store/Globals.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The box's text for a CR LF text, and the box position of every byte of it: a CR LF pair
// (and a lone CR or LF) is one line break; a UTF-8 sequence is one or two UTF-16 units.
QString ToBoxText(const std::string& text, std::vector<qsizetype>& boxAt) {
    boxAt.assign(text.size() + 1, 0);
    std::string flat;
    flat.reserve(text.size());
    qsizetype position = 0;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t bytes = 1;
        qsizetype units = 1;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            bytes = 2;
            flat += '\n';
        } else if (c == '\r') {
            flat += '\n';
        } else {
            if (c >= 0xF0) {
                bytes = 4;
                units = 2;
            } else if (c >= 0xE0) {
                bytes = 3;
            } else if (c >= 0xC0) {
                bytes = 2;
            }
            bytes = std::min(bytes, text.size() - i);
            flat.append(text, i, bytes);
        }
        for (size_t k = 0; k < bytes; ++k) boxAt[i + k] = position;
        position += units;
        i += bytes;
    }
    boxAt[text.size()] = position;
    return QString::fromStdString(flat);
}

}  // namespace

OPLTextBoxAdapter::OPLTextBoxAdapter(QTextEdit* box) : box_(box) {
    watch_ = QObject::connect(box_->document(), &QTextDocument::contentsChange, box_,
                              [this](int, int, int) {
                                  if (!formatting_) mayDiffer_ = true;
                              });
    SetText("");
}

OPLTextBoxAdapter::~OPLTextBoxAdapter() { QObject::disconnect(watch_); }

template <typename Change>
void OPLTextBoxAdapter::Formatting(Change&& change) {
    const bool outer = !formatting_;
    formatting_ = true;
    plainSinceText_ = false;
    change();
    if (outer) formatting_ = false;
}

void OPLTextBoxAdapter::Resync() const {
    if (!mayDiffer_) return;
    mayDiffer_ = false;
    QString raw = box_->document()->toRawText();
    if (raw == shownRaw_) return;
    // The modeller changed the text: read it back with CR LF line ends.
    QString plain = box_->toPlainText();
    plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    text_ = plain.toStdString();
    ToBoxText(text_, boxAt_);
    shownRaw_ = raw;
}

std::string OPLTextBoxAdapter::Text() const {
    Resync();
    return text_;
}

void OPLTextBoxAdapter::SetTypingOf(std::function<std::string(const std::string&)> typingOf) {
    typingOf_ = std::move(typingOf);
}

void OPLTextBoxAdapter::KeepTyping(const std::string& typing) {
    keptFrom_ = box_->document()->toRawText();  // what the box holds now is accounted for
    kept_ = typing;
}

void OPLTextBoxAdapter::SetText(const std::string& text) {
    if (typingOf_) {
        if (box_->document()->toRawText() != keptFrom_) kept_ = typingOf_(Text());
    }
    gOPLSnapshotFlat = parsetext::Trim(parsetext::FlatText(text));
    text_ = text;
    if (!kept_.empty()) text_ += text_.empty() ? kept_ : "\r\n" + kept_;
    QString boxText = ToBoxText(text_, boxAt_);
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setForeground(QColor(0, 0, 0));
    box_->setCurrentCharFormat(plain);
    box_->setPlainText(boxText);
    shownRaw_ = box_->document()->toRawText();
    mayDiffer_ = false;
    keptFrom_ = shownRaw_;
    plainSinceText_ = true;
}

qsizetype OPLTextBoxAdapter::BoxPosition(size_t position) const {
    Resync();
    return boxAt_[std::min(position, text_.size())];
}

namespace {
void MergeFormat(QTextEdit* box, qsizetype from, qsizetype to, const QTextCharFormat& format) {
    QTextCursor cursor(box->document());
    cursor.setPosition(static_cast<int>(from));
    cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}
}  // namespace

void OPLTextBoxAdapter::SetWholeBold(bool bold) {
    // The box set every character plain with the text: laying the whole text out again
    // for nothing costs more than the rebuild itself in a large diagram.
    if (!bold && plainSinceText_ && !mayDiffer_) return;
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    Formatting([&] {
        QTextCursor cursor(box_->document());
        cursor.select(QTextCursor::Document);
        cursor.mergeCharFormat(format);
    });
}

void OPLTextBoxAdapter::SetBold(size_t start, size_t length) {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    const qsizetype from = BoxPosition(start);
    const qsizetype to = BoxPosition(start + length);
    Formatting([&] { MergeFormat(box_, from, to, format); });
}

void OPLTextBoxAdapter::SetBoldRanges(const std::vector<std::pair<size_t, size_t>>& ranges) {
    if (ranges.empty()) return;
    Resync();
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    Formatting([&] {
        // One edit block: the box lays its text out once for all the ranges.
        QTextCursor cursor(box_->document());
        cursor.beginEditBlock();
        for (const auto& [start, length] : ranges) {
            cursor.setPosition(static_cast<int>(BoxPosition(start)));
            cursor.setPosition(static_cast<int>(BoxPosition(start + length)),
                               QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
        cursor.endEditBlock();
    });
}

void OPLTextBoxAdapter::SetColor(size_t start, size_t length, OPLColor color) {
    QTextCharFormat format;
    format.setForeground(QColor(color.red, color.green, color.blue));
    const qsizetype from = BoxPosition(start);
    const qsizetype to = BoxPosition(start + length);
    Formatting([&] { MergeFormat(box_, from, to, format); });
}

void OPLTextBoxAdapter::SetCaretColor(OPLColor color) {
    Formatting([&] {
        QTextCursor cursor(box_->document());
        cursor.setPosition(0);
        box_->setTextCursor(cursor);
        box_->setTextColor(QColor(color.red, color.green, color.blue));
    });
}

size_t OPLTextBoxAdapter::Find(const std::string& what, size_t from) const {
    Resync();
    size_t at = text_.find(what, from);
    return at == std::string::npos ? npos : at;
}
