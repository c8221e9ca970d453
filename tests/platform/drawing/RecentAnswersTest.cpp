// Answers kept by their whole question: found only for the same numbers in the same order,
// and the oldest given up first.
#include "platform/drawing/RecentAnswers.h"

#include <gtest/gtest.h>

#include <string>

using drawing::detail::Question;
using drawing::detail::RecentAnswers;

TEST(RecentAnswers, AnAnswerIsFoundForTheWholeQuestionOnly) {
    RecentAnswers<std::string> recent(4);
    recent.Keep({1, 2, 3}, "kept");
    ASSERT_NE(recent.Find({1, 2, 3}), nullptr);
    EXPECT_EQ(*recent.Find({1, 2, 3}), "kept");
    for (const Question& other : {Question{1, 2}, Question{1, 2, 3, 0}, Question{3, 2, 1}, Question{1, 2, 3.0000001}})
        EXPECT_EQ(recent.Find(other), nullptr) << other.size();
}

TEST(RecentAnswers, TheOldestAnswerGoesFirst) {
    RecentAnswers<int> recent(2);
    recent.Keep({1}, 1);
    recent.Keep({2}, 2);
    recent.Keep({3}, 3);
    EXPECT_EQ(recent.Find({1}), nullptr);
    ASSERT_NE(recent.Find({2}), nullptr);
    EXPECT_EQ(*recent.Find({3}), 3);
    recent.Keep({4}, 4);
    EXPECT_EQ(recent.Find({2}), nullptr);
    EXPECT_EQ(*recent.Find({3}), 3);
}
