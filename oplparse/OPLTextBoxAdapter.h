#pragma once
// The OPL text box as generation sees it: a Qt text box that counts a line break as one
// character and hands back "\n", behind the CR LF text and positions generation works in.
// The adapter keeps the text it was given and maps every position of that text (bytes of
// UTF-8, CR LF counted as two) to the box's own (UTF-16 units, a line break as one).
#include "oplgen/OPLTextBox.h"
#include "store/SystemSession.h"

#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class QTextCursor;
class QTextEdit;

class OPLTextBoxAdapter : public OPLTextBox {
public:
    // Every text set becomes the flat snapshot of `session`.
    OPLTextBoxAdapter(SystemSession& session, QTextEdit* box);
    ~OPLTextBoxAdapter() override;
    OPLTextBoxAdapter(const OPLTextBoxAdapter&) = delete;
    OPLTextBoxAdapter& operator=(const OPLTextBoxAdapter&) = delete;

    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetWholeBold(bool bold) override;
    void SetBold(size_t start, size_t length) override;
    void SetBoldRanges(const std::vector<std::pair<size_t, size_t>>& ranges) override;
    void SetColor(size_t start, size_t length, OPLColor color) override;
    void SetCaretColor(OPLColor color) override;
    void SetFormattedText(const std::string& text,
                          const std::vector<std::pair<size_t, size_t>>& bold,
                          std::pair<size_t, size_t> red) override;
    size_t Find(const std::string& what, size_t from) const override;

    // The box position of a position of the CR LF text.
    qsizetype BoxPosition(size_t position) const;

    // Gives every piece of a formatted text its format now. A long text is shown with only
    // its first screens formatted, the rest on the next turn of the event loop or as soon as
    // the modeller scrolls, types or clicks; whoever reads the box's formats (printing)
    // calls this first.
    void FinishFormats();

    // ---- Typing kept over a rebuild --------------------------------------------------------
    // Every text set becomes the flat snapshot, and typing that is still pending stays after
    // it: what the modeller typed since the last set is asked of `typingOf` (given the box's
    // text; none when null) before the box is rewritten.
    void SetTypingOf(std::function<std::string(const std::string&)> typingOf);
    // The typing to keep from now on, in place of what the box holds ("" keeps nothing).
    void KeepTyping(const std::string& typing);

private:
    // Takes `text`, with the typing kept after it, as the text shown, and gives the box's
    // own text for it.
    QString TakeText(const std::string& text);
    // What the box does after its whole text was replaced.
    void TextShown();
    // Brings the kept text and the map up to date after the modeller edited the box.
    void Resync() const;
    // Runs a change of formats only: it leaves the kept text and the map valid.
    template <typename Change>
    void Formatting(Change&& change);

    // A piece of a formatted text in box positions, and how it differs from plain.
    struct FormatPiece {
        qsizetype from;
        qsizetype to;
        bool bold;
        bool red;
    };
    // Gives the pieces [begin, end) their formats, in the cursor's edit block.
    static void ApplyPieces(QTextCursor& cursor, std::vector<FormatPiece>::const_iterator begin,
                            std::vector<FormatPiece>::const_iterator end);
    // The box position up to which a text is formatted at once: past every line the box
    // can show from the top of its text.
    qsizetype FormattedAtOnceEnd() const;
    // Moves the pieces still to be formatted as a change of the box's contents moved
    // their text: `removed` units at `position` became `added`.
    void MovePendingPieces(qsizetype position, qsizetype removed, qsizetype added);

    std::function<std::string(const std::string&)> typingOf_;
    std::string kept_;                        // typing shown after the text set
    QString keptFrom_;                        // the box's raw text when kept_ was taken

    SystemSession& session_;
    QTextEdit* box_;
    QMetaObject::Connection watch_;
    QMetaObject::Connection scrollWatch_;
    std::vector<FormatPiece> pending_;        // pieces not formatted yet, in text order
    QTimer finishTimer_;                      // formats them on the next turn of the loop
    std::unique_ptr<QObject> inputWatch_;     // formats them before the modeller's input
    std::unique_ptr<QObject> layoutHeldBack_; // no lazy layout in a long command's steps
    // Set by any change of the box's contents other than this adapter's own formatting:
    // only then can the box's text differ from the kept one, so formatting a range never
    // has to read the whole text back.
    mutable bool mayDiffer_ = false;
    // True from SetText until the next formatting: every character is then plain.
    bool plainSinceText_ = false;
    bool formatting_ = false;
    mutable std::string text_;                // the CR LF text, as last set or read back
    mutable QString shownRaw_;                // the box's raw text when text_ was taken
    mutable std::vector<qsizetype> boxAt_;    // box position of every byte of text_, and its end
};
