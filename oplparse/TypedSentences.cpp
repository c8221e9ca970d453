/*
 * Flattens the box text and keeps the sentences that the flat snapshot lacks. TypingOf joins all
 * of them through Joined.
 */
#include "oplparse/TypedSentences.h"

#include "oplparse/ParseText.h"
#include "store/Globals.h"

namespace TypedSentences {

std::vector<std::string> Of(const SystemSession& session, const std::string& boxText) {
    return parsetext::NewSentences(parsetext::FlatText(boxText), session.oplSnapshotFlat);
}

std::string Joined(const std::vector<std::string>& sentences, size_t from) {
    std::string text;
    for (size_t i = from; i < sentences.size(); ++i)
        text += (text.empty() ? "" : " ") + sentences[i];
    return text;
}

std::string TypingOf(const SystemSession& session, const std::string& boxText) {
    return Joined(Of(session, boxText), 0);
}

}  // namespace TypedSentences
