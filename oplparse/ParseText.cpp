#include "oplparse/ParseText.h"

#include "store/mdlTextEdit.h"

namespace parsetext {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t pos = 0;
    for (size_t at; (at = text.find(separator, pos)) != std::string_view::npos;
         pos = at + separator.size())
        pieces.emplace_back(text.substr(pos, at - pos));
    pieces.emplace_back(text.substr(pos));
    return pieces;
}

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string TrimRight(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return "";
    return std::string(text.substr(0, last + 1));
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool IsLowerForm(std::string_view text) {
    for (char c : text)
        if (c >= 'A' && c <= 'Z') return false;
    return true;
}

bool Contains(std::string_view text, std::string_view what) {
    return text.find(what) != std::string_view::npos;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    return mdlTextEdit::ReplaceAll(std::move(text), from, to);
}

std::string WithoutLineBreaks(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace parsetext
