// Names, phrases and text helpers of the sentences, on their own.
#include "oplgen/OPLRead.h"
#include "oplgen/CardinalityWords.h"
#include "oplgen/OplFormatting.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/LinkSentenceNames.h"
#include "tests/oplgen/OplFixture.h"
#include "tests/oplgen/RecordingTextBox.h"

using enum OPMType;
using OplFormatting::TextRange;

TEST(OplPhrases, BooleanStates) {
    const std::pair<std::string, std::string> cases[] = {
        {"no Door Is Open?", "Door Is not Open"},
        {"yes Door Is Open?", "Door Is Open"},
        {"NO Lights Are On?", "Lights Are not On"},
        {"no Door Is Open And Light Is On?", "Door Is not Open And Light Is not On"},
        {"maybe Door Is Open?", "maybe Door Is Open"},
        {"no Door Is Open", "no Door Is Open"},
        {"   ", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(OplPhrases::PhraseBooleanState(name), expected) << name;
}

TEST(OplPhrases, DiagramLabels) {
    const std::pair<std::string, std::string> cases[] = {
        {"0", ""}, {"0.1", "1"}, {"0.1.2", "1.2"}, {"0.1.10", "1.10"},
        {"0.10.1", "10.1"}, {"0.10", "10"}, {"0.20.30", "20.30"},
    };
    for (const auto& [id, label] : cases) EXPECT_EQ(OPLRead::DiagramLabel(id), label) << id;
}

TEST(OplPhrases, FindNewSentence) {
    using OplPhrases::FindNewSentence;
    EXPECT_EQ(FindNewSentence("", "A b.\r\n\r\nC d.\r\n\r\n"), "A b.");
    EXPECT_EQ(FindNewSentence("A b.\r\n\r\n", "A b.\r\n\r\nC d.\r\n\r\n"), "C d.");
    EXPECT_EQ(FindNewSentence("A b.\r\n\r\nC d.\r\n\r\n", "C d.\r\n\r\n"), "");
    // A line that occurs inside a longer line of the previous text is not new.
    EXPECT_EQ(FindNewSentence("X and A b.\r\n\r\n", "A b\r\n\r\nQ.\r\n"), "Q.");
    EXPECT_EQ(FindNewSentence("A.\r\n", "  B c.  \r\n"), "B c.");
}

TEST(OplPhrases, BoldNamesFollowTheWordByWordRule) {
    const std::string text = "Water is hot.\r\n\r\nWaterfall without out.\r\n\r\nA, B, and C.\r\n\r\n";
    std::vector<std::string> bold;
    for (const TextRange& r : OplFormatting::BoldNameRanges(text))
        bold.push_back(text.substr(r.start, r.length));
    // Reserved words stay plain; "Water" not inside "Waterfall"; "out" also inside
    // "without"; list names keep their comma.
    EXPECT_EQ(bold, (std::vector<std::string>{"Water", "hot", "Waterfall", "without", "out",
                                              "out", "A,", "B,", "C"}));
}

TEST(OplPhrases, OverlappingOccurrencesOfOneWordAreSearchedLeftToRight) {
    // "aa" found at 0 resumes at 2, so the occurrence at 1 (followed by a blank) is skipped,
    // exactly as a search from the end of the previous find does.
    const std::string text = "aaa aa.";
    auto ranges = OplFormatting::BoldNameRanges(text);
    // "aaa" at 0 (before a blank) and "aa" at 4 (before a period); "aa" at 1 is skipped.
    EXPECT_EQ(ranges, (std::vector<TextRange>{{0, 3}, {4, 2}}));
}

namespace {

// `count` texts of forty pieces each, drawn from a fixed seed so a failure can be replayed.
std::vector<std::string> RandomTexts(const std::vector<std::string>& pieces, uint32_t seed, int count) {
    std::vector<std::string> texts;
    for (int round = 0; round < count; ++round) {
        std::string text;
        for (int i = 0; i < 40; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % pieces.size()];
        }
        texts.push_back(text);
    }
    return texts;
}

}  // namespace

// The one-pass search finds what a search of each word in turn finds: from the start, each
// next search behind the previous occurrence, an occurrence counted where a blank or a
// period follows. Texts of few letters make words inside words and overlapping ones.
TEST(OplPhrases, BoldNamesAreWhatAWordByWordSearchFinds) {
    const auto wordByWord = [](const std::string& text) {
        std::string flat = OplPhrases::ReplaceAll(text, "\r\n", " ");
        std::vector<std::string> words;
        for (size_t pos = 0; pos <= flat.size();) {
            size_t end = std::min(flat.find(' ', pos), flat.size());
            std::string word = flat.substr(pos, end - pos);
            pos = end + 1;
            if (!word.empty() && word.back() == '.') word.pop_back();
            if (word.empty() || OplFormatting::IsReservedOPLWord(word) ||
                std::find(words.begin(), words.end(), word) != words.end())
                continue;
            words.push_back(word);
        }
        std::vector<std::pair<size_t, size_t>> found;
        for (const std::string& word : words) {
            for (size_t at = text.find(word); at != std::string::npos;
                 at = text.find(word, at + word.size())) {
                const size_t end = at + word.size();
                if (end < text.size() && (text[end] == ' ' || text[end] == '.'))
                    found.emplace_back(at, word.size());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    // Lone CR and LF make words that run across a line break.
    const std::vector<std::string> pieces = {"a", "b",  "ab", "aa", "ba", " ",
                                             ".", "\r\n", "is", "\r", "\n"};
    // A word that starts with a line feed also ends where a word after a line break ends,
    // as do the words that word ends with; a period inside a word ends the words before it.
    std::vector<std::string> texts = {"x\r\n\nab ab\r\nab.", "b\r\nab \nab a.b ab.a b.",
                                      "ab\r\nb. \nb\r\n\nb"};
    for (const std::string& text : RandomTexts(pieces, 12345, 300)) texts.push_back(text);
    for (const std::string& text : texts) {
        std::vector<std::pair<size_t, size_t>> bold;
        for (const TextRange& r : OplFormatting::BoldNameRanges(text))
            bold.emplace_back(r.start, r.length);
        std::sort(bold.begin(), bold.end());
        EXPECT_EQ(bold, wordByWord(text)) << text;
    }
}

// The box shows the names and the periods joined as MergeRanges joins them, whether the
// names are found in the order of their starts or not (a name holding a period ends after
// a name ending at that period: "q" at 3 is found before "xq.b" at 1).
TEST(OplPhrases, TheBoxShowsNamesAndPeriodsJoined) {
    std::vector<std::string> texts = {"q xq.b c", "Water is hot.\r\n\r\nA, B, and C.", ".", ""};
    const std::vector<std::string> pieces = {"a", "b", "ab", "aa", "ba", " ", ".", "\r\n", "is", "q."};
    for (const std::string& text : RandomTexts(pieces, 777, 300)) texts.push_back(text);
    for (const std::string& text : texts) {
        std::vector<TextRange> all = OplFormatting::BoldNameRanges(text);
        const std::vector<TextRange> periods = OplFormatting::PeriodRanges(text);
        all.insert(all.end(), periods.begin(), periods.end());
        std::vector<RecordingTextBox::Range> expected;
        for (const TextRange& r : OplFormatting::MergeRanges(all))
            expected.push_back({r.start, r.length});
        RecordingTextBox box;
        OplFormatting::ShowFormatted(box, text, "");
        EXPECT_EQ(box.bold, expected) << text;
    }
}

TEST(OplPhrases, PeriodsAndMerging) {
    EXPECT_EQ(OplFormatting::PeriodRanges("A. 2.5."),
              (std::vector<TextRange>{{1, 1}, {4, 1}, {6, 1}}));
    EXPECT_TRUE(OplFormatting::PeriodRanges(".").empty());
    EXPECT_EQ(OplFormatting::MergeRanges({{4, 2}, {0, 3}, {2, 2}, {6, 1}, {9, 1}}),
              (std::vector<TextRange>{{0, 7}, {9, 1}}));
    // Ranges in the order of their starts are joined as they come, to what any order gives:
    // touching, overlapping, held inside another, empty.
    const std::vector<std::vector<TextRange>> ordered = {
        {{0, 3}, {2, 2}, {4, 2}, {6, 1}, {9, 1}},
        {{0, 5}, {1, 2}, {5, 0}, {7, 1}},
        {{3, 0}, {3, 2}, {3, 4}, {8, 1}, {8, 1}},
    };
    const std::vector<std::vector<TextRange>> joined = {
        {{0, 7}, {9, 1}},
        {{0, 5}, {7, 1}},
        {{3, 4}, {8, 1}},
    };
    for (size_t i = 0; i < ordered.size(); ++i) {
        EXPECT_EQ(OplFormatting::MergeRanges(ordered[i]), joined[i]) << i;
        const std::vector<TextRange> reversed(ordered[i].rbegin(), ordered[i].rend());
        EXPECT_EQ(OplFormatting::MergeRanges(reversed), joined[i]) << i;
    }
}

TEST(OplPhrases, ReservedWordsAreTheLanguagesOwn) {
    EXPECT_EQ(OplFormatting::ReservedOPLWords().size(), 111u);
    EXPECT_TRUE(OplFormatting::IsReservedOPLWord("handles"));
    EXPECT_TRUE(OplFormatting::IsReservedOPLWord("(0..m)"));
    EXPECT_FALSE(OplFormatting::IsReservedOPLWord("Handles"));
}

TEST_F(OplTest, SentenceNames) {
    RowId car = Thing("Car");
    RowId engine = Thing("Engine");
    Relate(car, Aggregation, {engine});
    RowId hot = State("hot", engine);
    RowId twenty = State("20", engine);
    RowId stray = State("stray", kNoRow);
    RowId question = Thing("Door Is Open?", BooleanObject);
    RowId no = State("no", question, BooleanState);
    EXPECT_EQ(LinkSentenceNames::GetSentenceName(car), "Car");
    EXPECT_EQ(LinkSentenceNames::GetSentenceName(hot), "hot Engine of Car");
    EXPECT_EQ(LinkSentenceNames::GetSentenceName(twenty), "Engine of Car with value 20");
    EXPECT_EQ(LinkSentenceNames::GetSentenceName(stray), "stray");
    EXPECT_EQ(LinkSentenceNames::GetSentenceName(no), "Door Is not Open");
    EXPECT_EQ(LinkSentenceNames::GetSentenceName(9999), "");
}

TEST_F(OplTest, CardinalityWords) {
    using CardinalityWords::CardinalityObject;
    using CardinalityWords::CardinalitySubject;
    EXPECT_EQ(CardinalitySubject("Car", "2..5", "relates to"), "2 to 5 Cars relate to");
    EXPECT_EQ(CardinalitySubject("Car", "m", "occurs if"), "Many Cars occur if");
    EXPECT_EQ(CardinalitySubject("Car", "*", "is part of"), "Optional Cars are part of");
    EXPECT_EQ(CardinalityObject("Car", "2..5"), "2 to 5 Cars");
    EXPECT_EQ(CardinalityObject("Car", "M"), "M Cars");
    EXPECT_EQ(CardinalitySubject("Car", "m", ""), "Many Cars ");  // only the plural verb is skipped
    EXPECT_EQ(CardinalitySubject("Car", "?", ""), "An optional Car ");
}

// Only links that share a point at the thing are alternatives; one link alone at its point
// (a group of one, as the split of a group gives) is none, whatever lies beyond its row.
TEST(OPLRead, XorFansAreTwoLinksAtOnePoint) {
    const OPLRead::Rows one{{db::Value(13)}};
    const OPLRead::Rows shared{{db::Value(13), db::Value(13)}};
    const OPLRead::Rows apart{{db::Value(13), db::Value(3)}};
    const OPLRead::Rows unknown{{db::Value(13), db::Value()}};
    EXPECT_FALSE(OPLRead::IsXorFan(Object, one, 0));
    EXPECT_TRUE(OPLRead::IsXorFan(Object, shared, 0));
    EXPECT_FALSE(OPLRead::IsXorFan(Object, apart, 0));
    EXPECT_TRUE(OPLRead::IsXorFan(Process, unknown, 0));
    EXPECT_FALSE(OPLRead::IsXorFan(BooleanObject, shared, 0));
}
