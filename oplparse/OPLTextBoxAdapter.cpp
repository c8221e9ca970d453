#include "oplparse/OPLTextBoxAdapter.h"

#include "oplparse/ParseText.h"
#include "store/Globals.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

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

// Every character of a text set: black, not bold.
QTextCharFormat PlainFormat() {
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setForeground(QColor(kOPLBlack.red, kOPLBlack.green, kOPLBlack.blue));
    return plain;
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

QString OPLTextBoxAdapter::TakeText(const std::string& text) {
    if (typingOf_) {
        if (box_->document()->toRawText() != keptFrom_) kept_ = typingOf_(Text());
    }
    gOPLSnapshotFlat = parsetext::Trim(parsetext::FlatText(text));
    text_ = text;
    if (!kept_.empty()) text_ += text_.empty() ? kept_ : "\r\n" + kept_;
    return ToBoxText(text_, boxAt_);
}

void OPLTextBoxAdapter::TextShown() {
    shownRaw_ = box_->document()->toRawText();
    mayDiffer_ = false;
    keptFrom_ = shownRaw_;
}

void OPLTextBoxAdapter::SetText(const std::string& text) {
    const QString boxText = TakeText(text);
    box_->setCurrentCharFormat(PlainFormat());
    box_->setPlainText(boxText);
    TextShown();
    plainSinceText_ = true;
}

void OPLTextBoxAdapter::SetFormattedText(const std::string& text,
                                         const std::vector<std::pair<size_t, size_t>>& bold,
                                         std::pair<size_t, size_t> red) {
    // Written and formatted in one edit block, with the formats set (not merged) and no
    // undo steps recorded: the box lays the text out once, as a text set whole.
    const QString boxText = TakeText(text);
    // The box position of a position of the text just taken.
    const auto at = [&](size_t position) { return boxAt_[std::min(position, text_.size())]; };
    // Positions where the format changes, in the box's own text.
    std::vector<qsizetype> cuts{0, boxText.size()};
    for (const auto& [start, length] : bold) {
        cuts.push_back(at(start));
        cuts.push_back(at(start + length));
    }
    const qsizetype redFrom = at(red.first);
    const qsizetype redTo = red.second != 0 ? at(red.first + red.second) : redFrom;
    cuts.push_back(redFrom);
    cuts.push_back(redTo);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    QTextDocument* document = box_->document();
    const bool undo = document->isUndoRedoEnabled();
    Formatting([&] {
        box_->setCurrentCharFormat(PlainFormat());
        document->setUndoRedoEnabled(false);
        // No caret while the text is written, as the box has none while it sets a text:
        // one carried along to the end would have the whole text laid out at once when
        // the caret goes back to the start.
        box_->setTextCursor(QTextCursor());
        // The formats a piece can have, by bold and red.
        QTextCharFormat formats[2][2];
        for (int isBold = 0; isBold < 2; ++isBold) {
            for (int isRed = 0; isRed < 2; ++isRed) {
                QTextCharFormat& format = formats[isBold][isRed];
                format = PlainFormat();
                if (isBold) format.setFontWeight(QFont::Bold);
                if (isRed) format.setForeground(QColor(kOPLRed.red, kOPLRed.green, kOPLRed.blue));
            }
        }
        // Emptied and written in one edit block, the text is wholly new to the box, which
        // then lays it out as it does a text set whole: the visible part first.
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        document->clear();
        cursor.insertText(boxText, formats[false][false]);
        auto nextBold = bold.begin();
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            const qsizetype from = cuts[c];
            const qsizetype to = cuts[c + 1];
            while (nextBold != bold.end() && at(nextBold->first + nextBold->second) <= from)
                ++nextBold;
            const bool isBold = nextBold != bold.end() && at(nextBold->first) <= from;
            const bool isRed = from >= redFrom && to <= redTo;
            if (!isBold && !isRed) continue;
            cursor.setPosition(static_cast<int>(from));
            cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
            cursor.setCharFormat(formats[isBold][isRed]);
        }
        cursor.endEditBlock();
    });
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
    TextShown();
    plainSinceText_ = bold.empty() && red.second == 0;
    box_->setTextCursor(QTextCursor(document));
    if (red.second != 0)
        SetCaretColor(kOPLBlack);
    else
        box_->setCurrentCharFormat(PlainFormat());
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
