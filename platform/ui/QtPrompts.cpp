/*
 * Answers each request with a modal Qt dialog, parented to whatever window the parent function
 * returns at the moment of asking. Message boxes turn the requested button set into standard
 * buttons and turn the clicked one back into an Answer. The file dialogs first convert the '|'
 * filter into Qt's form with qtFilterFrom.
 */
#include "platform/ui/QtPrompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace ui {

std::string qtFilterFrom(const std::string& filter) {
    // Pairs of (caption, pattern); Qt wants "Caption (pattern)" joined by ";;".
    std::vector<std::string> parts;
    size_t start = 0;
    // Using <= keeps a trailing empty part: "a|b|" splits into "a", "b" and "", and an empty
    // filter gives one empty part.
    while (start <= filter.size()) {
        size_t bar = filter.find('|', start);
        if (bar == std::string::npos) bar = filter.size();
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::string out;
    // Parts are taken two at a time and an odd last part is dropped, so "Text Files
    // (*.txt)|*.txt|All|*.*" gives "Text Files (*.txt);;All (*.*)".
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!out.empty()) out += ";;";
        std::string caption = parts[i];
        std::string pattern = parts[i + 1];
        for (char& c : pattern)
            if (c == ';') c = ' ';
        // A caption that already shows parentheses is kept as it is. Otherwise the pattern is
        // appended, with ';' separators turned into spaces because Qt lists patterns separated by
        // spaces.
        if (caption.find('(') == std::string::npos) caption += " (" + pattern + ")";
        out += caption;
    }
    // When there is no complete pair, as in a filter with no '|', the text passes through
    // unchanged.
    if (out.empty()) out = filter;
    return out;
}

Answer QtPrompts::message(const MessageRequest& r) {
    QMessageBox box(parentWidget());
    box.setWindowTitle(QString::fromStdString(r.title));
    box.setText(QString::fromStdString(r.text));
    switch (r.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttons;
    switch (r.buttons) {
        case Buttons::OK: buttons = {{QMessageBox::Ok, Answer::OK}}; break;
        case Buttons::OKCancel: buttons = {{QMessageBox::Ok, Answer::OK}, {QMessageBox::Cancel, Answer::Cancel}}; break;
        case Buttons::YesNo: buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}}; break;
        case Buttons::YesNoCancel:
            buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
            break;
        case Buttons::RetryCancel: buttons = {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}}; break;
        case Buttons::AbortRetryIgnore:
            buttons = {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
            break;
    }
    QMessageBox::StandardButtons set;
    for (auto& b : buttons) set |= b.first;
    box.setStandardButtons(set);
    // defaultButton counts from 1 in the order of the list above; 0 or a number past its end
    // leaves Qt's own default.
    int def = r.defaultButton - 1;
    if (def >= 0 && def < static_cast<int>(buttons.size())) box.setDefaultButton(buttons[def].first);
    // exec returns the clicked standard button, and the loop maps it back through the same list.
    const int result = box.exec();
    for (auto& b : buttons)
        if (result == b.first) return b.second;
    // Closing the box answers like its cancelling button.
    return buttons.size() == 1 ? buttons.front().second : (r.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

std::string QtPrompts::input(const InputRequest& r) {
    bool ok = false;
    const QString text = QInputDialog::getText(parentWidget(), QString::fromStdString(r.title),
                                               QString::fromStdString(r.prompt), QLineEdit::Normal,
                                               QString::fromStdString(r.defaultText), &ok);
    // The ok flag tells Cancel apart from an accepted empty text, but both come back as "" here.
    return ok ? text.toStdString() : std::string();
}

std::string QtPrompts::openFile(const FileRequest& r) {
    return QFileDialog::getOpenFileName(parentWidget(), QString::fromStdString(r.title),
                                        QString::fromStdString(r.startFolder),
                                        QString::fromStdString(qtFilterFrom(r.filter)))
        .toStdString();
}

std::string QtPrompts::saveFile(const FileRequest& r) {
    QString start = QString::fromStdString(r.startFolder);
    // The default name is joined to the start folder with '/', so the dialog opens in that folder
    // with the name filled in; with no folder, the name alone is passed.
    if (!r.defaultName.empty())
        start = start.isEmpty() ? QString::fromStdString(r.defaultName)
                                : start + "/" + QString::fromStdString(r.defaultName);
    return QFileDialog::getSaveFileName(parentWidget(), QString::fromStdString(r.title), start,
                                        QString::fromStdString(qtFilterFrom(r.filter)))
        .toStdString();
}

}  // namespace ui
