#include "oplparse/OPLTextBoxAdapter.h"

#include "oplparse/ParseText.h"
#include "platform/ui/LongCommand.h"
#include "store/Globals.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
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

// A piece's format: plain, bold, red, or bold and red.
QTextCharFormat PieceFormat(bool bold, bool red) {
    QTextCharFormat format = PlainFormat();
    if (bold) format.setFontWeight(QFont::Bold);
    if (red) format.setForeground(QColor(kOPLRed.red, kOPLRed.green, kOPLRed.blue));
    return format;
}

// Lines formatted at once even when the box shows fewer (it may not be shown yet).
constexpr int kLinesFormattedAtOnce = 200;

// Runs `before` ahead of any input the modeller gives the box.
class InputWatch : public QObject {
public:
    explicit InputWatch(std::function<void()> before) : before_(std::move(before)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::DragEnter:
            case QEvent::Resize: before_(); break;
            default: break;
        }
        return false;
    }

private:
    std::function<void()> before_;
};

// Holds back the document's lazy layout (run by its timers) in the steps of a long command:
// they would lay out the whole of a long text, most of it never shown before the command
// replaces it, at a cost growing faster than the command's rows. What the box shows is laid
// out as it is painted; the rest follows once the command has ended. Elsewhere (a question
// the command asks) the timers run: held back there, a timer due at once would keep firing.
class LayoutHeldBack : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::Timer && ui::LongCommand::Handling();
    }
};

}  // namespace

OPLTextBoxAdapter::OPLTextBoxAdapter(SystemSession& session, QTextEdit* box)
    : session_(session), box_(box) {
    watch_ = QObject::connect(box_->document(), &QTextDocument::contentsChange, box_,
                              [this](int position, int removed, int added) {
                                  if (formatting_) return;
                                  mayDiffer_ = true;
                                  MovePendingPieces(position, removed, added);
                              });
    // A scroll shows lines that may not be formatted yet: they are before they are drawn.
    scrollWatch_ = QObject::connect(box_->verticalScrollBar(), &QScrollBar::valueChanged, box_,
                                    [this](int) { FinishFormats(); });
    finishTimer_.setSingleShot(true);
    finishTimer_.setInterval(0);
    QObject::connect(&finishTimer_, &QTimer::timeout, [this] { FinishFormats(); });
    inputWatch_ = std::make_unique<InputWatch>([this] { FinishFormats(); });
    box_->installEventFilter(inputWatch_.get());
    box_->viewport()->installEventFilter(inputWatch_.get());
    layoutHeldBack_ = std::make_unique<LayoutHeldBack>();
    box_->document()->documentLayout()->installEventFilter(layoutHeldBack_.get());
    SetText("");
}

OPLTextBoxAdapter::~OPLTextBoxAdapter() {
    QObject::disconnect(watch_);
    QObject::disconnect(scrollWatch_);
    box_->removeEventFilter(inputWatch_.get());
    box_->viewport()->removeEventFilter(inputWatch_.get());
    box_->document()->documentLayout()->removeEventFilter(layoutHeldBack_.get());
}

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
    session_.oplSnapshotFlat = parsetext::Trim(parsetext::FlatText(text));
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
    pending_.clear();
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
    pending_.clear();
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
    // The pieces that are not plain.
    std::vector<FormatPiece> pieces;
    auto nextBold = bold.begin();
    for (size_t c = 0; c + 1 < cuts.size(); ++c) {
        const qsizetype from = cuts[c];
        const qsizetype to = cuts[c + 1];
        while (nextBold != bold.end() && at(nextBold->first + nextBold->second) <= from)
            ++nextBold;
        const bool isBold = nextBold != bold.end() && at(nextBold->first) <= from;
        const bool isRed = from >= redFrom && to <= redTo;
        if (isBold || isRed) pieces.push_back({from, to, isBold, isRed});
    }

    QTextDocument* document = box_->document();
    const bool undo = document->isUndoRedoEnabled();
    std::vector<FormatPiece> heldBack;
    Formatting([&] {
        box_->setCurrentCharFormat(PlainFormat());
        document->setUndoRedoEnabled(false);
        // No caret while the text is written, as the box has none while it sets a text:
        // one carried along to the end would have the whole text laid out at once when
        // the caret goes back to the start.
        box_->setTextCursor(QTextCursor());
        // Emptied and written in one edit block, the text is wholly new to the box, which
        // then lays it out as it does a text set whole: the visible part first.
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        document->clear();
        cursor.insertText(boxText, PlainFormat());
        // Formatting every piece of a long text costs more than building it: the lines the
        // box can show are formatted now, the rest before the modeller can see them.
        const qsizetype atOnceEnd = FormattedAtOnceEnd();
        const auto later = std::find_if(pieces.begin(), pieces.end(),
                                        [&](const FormatPiece& p) { return p.from >= atOnceEnd; });
        ApplyPieces(cursor, pieces.cbegin(), later);
        heldBack.assign(later, pieces.end());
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
    // Held back only now: putting the caret at the start may scroll, which would finish them.
    pending_ = std::move(heldBack);
    if (!pending_.empty()) finishTimer_.start();
}

void OPLTextBoxAdapter::ApplyPieces(QTextCursor& cursor,
                                    std::vector<FormatPiece>::const_iterator begin,
                                    std::vector<FormatPiece>::const_iterator end) {
    QTextCharFormat formats[2][2];
    for (int isBold = 0; isBold < 2; ++isBold)
        for (int isRed = 0; isRed < 2; ++isRed) formats[isBold][isRed] = PieceFormat(isBold, isRed);
    for (auto piece = begin; piece != end; ++piece) {
        cursor.setPosition(static_cast<int>(piece->from));
        cursor.setPosition(static_cast<int>(piece->to), QTextCursor::KeepAnchor);
        cursor.setCharFormat(formats[piece->bold][piece->red]);
    }
}

qsizetype OPLTextBoxAdapter::FormattedAtOnceEnd() const {
    // A block takes at least one line, so the first blocks as many as the lines the box
    // shows hold everything it shows from the top.
    const int lineHeight = std::max(1, QFontMetrics(box_->document()->defaultFont()).lineSpacing());
    const int shownLines = box_->viewport()->height() / lineHeight + 1;
    const QTextBlock firstNotShown =
        box_->document()->findBlockByNumber(std::max(shownLines, kLinesFormattedAtOnce));
    return firstNotShown.isValid() ? firstNotShown.position() : box_->document()->characterCount();
}

void OPLTextBoxAdapter::MovePendingPieces(qsizetype position, qsizetype removed, qsizetype added) {
    if (pending_.empty()) return;
    std::vector<FormatPiece> moved;
    moved.reserve(pending_.size());
    const qsizetype removedEnd = position + removed;
    for (const FormatPiece& piece : pending_) {
        // What lies before the change stays, what lies after it moves, what it removed goes.
        if (piece.from < position)
            moved.push_back({piece.from, std::min(piece.to, position), piece.bold, piece.red});
        if (piece.to > removedEnd)
            moved.push_back({std::max(piece.from, removedEnd) - removed + added,
                             piece.to - removed + added, piece.bold, piece.red});
    }
    pending_ = std::move(moved);
}

void OPLTextBoxAdapter::FinishFormats() {
    if (pending_.empty()) return;
    finishTimer_.stop();
    QTextDocument* document = box_->document();
    const bool undo = document->isUndoRedoEnabled();
    const bool modified = document->isModified();
    const std::vector<FormatPiece> pieces = std::move(pending_);
    pending_.clear();
    Formatting([&] {
        document->setUndoRedoEnabled(false);
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        ApplyPieces(cursor, pieces.cbegin(), pieces.cend());
        cursor.endEditBlock();
    });
    document->setUndoRedoEnabled(undo);
    document->setModified(modified);
    // Formatting alone leaves the box's text as it was.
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
    FinishFormats();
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
    FinishFormats();
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    const qsizetype from = BoxPosition(start);
    const qsizetype to = BoxPosition(start + length);
    Formatting([&] { MergeFormat(box_, from, to, format); });
}

void OPLTextBoxAdapter::SetBoldRanges(const std::vector<std::pair<size_t, size_t>>& ranges) {
    if (ranges.empty()) return;
    FinishFormats();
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
    FinishFormats();
    QTextCharFormat format;
    format.setForeground(QColor(color.red, color.green, color.blue));
    const qsizetype from = BoxPosition(start);
    const qsizetype to = BoxPosition(start + length);
    Formatting([&] { MergeFormat(box_, from, to, format); });
}

void OPLTextBoxAdapter::SetCaretColor(OPLColor color) {
    FinishFormats();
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
