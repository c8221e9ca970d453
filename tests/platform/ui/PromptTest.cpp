/*
 * Checks that MsgBox and InputBox take their answers from a script in the expected order, and that
 * each recorded question carries either the default title or the prompt's own title. A question
 * the script does not expect, or one of the wrong kind, throws logic_error. The last test checks
 * how a pipe-separated file filter becomes a Qt filter string.
 */
#include "platform/ui/Prompt.h"
#include "platform/ui/QtPrompts.h"
#include "platform/ui/ScriptedPrompts.h"
#include "tests/support/PromptScript.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(Prompt, ScriptAnswersInOrderAndRecordsTheQuestions) {
    ui::setDefaultTitle("Thornquistal 1.0");
    testsupport::PromptScript script;
    // Expectations chain and are used up in order: first the message answered Cancel, then the
    // input answered Car.
    script.expectMessage("delete", ui::Answer::Cancel).expectInput("name", "Car");
    EXPECT_EQ(ui::MsgBox("Are you sure you want to delete Car?", ui::Buttons::OKCancel,
                         ui::Icon::Exclamation),
              ui::Answer::Cancel);
    EXPECT_EQ(ui::InputBox("Enter the name"), "Car");
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].title, "Thornquistal 1.0");
    EXPECT_EQ(script.messages[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(script.inputs[0].title, "Thornquistal 1.0");
}

TEST(Prompt, OwnTitleWinsOverDefault) {
    ui::setDefaultTitle("Thornquistal 1.0");
    testsupport::PromptScript script;
    script.expectInput("", "");
    EXPECT_EQ(ui::InputBox("Name?", "Thornquistal"), "");
    EXPECT_EQ(script.inputs[0].title, "Thornquistal");
}

TEST(Prompt, UnexpectedQuestionIsReported) {
    ui::ScriptedPrompts script;  // default failure throws
    ui::ScriptedPromptScope scope(script);
    EXPECT_THROW(ui::MsgBox("surprise"), std::logic_error);
    script.expectInput("name", "x");
    // The script now expects an input, so a message box is the wrong kind and throws as well.
    EXPECT_THROW(ui::MsgBox("wrong kind"), std::logic_error);
}

TEST(Prompt, QtFilterConversion) {
    EXPECT_EQ(ui::qtFilterFrom("Text Files (*.txt)|*.txt"), "Text Files (*.txt)");
    // Descriptions and patterns alternate between pipes. A description that lacks its pattern gets
    // it added in parentheses, as Docs becomes "Docs (*.vyx)", one that already shows it is kept
    // as is, and pairs are joined with ";;".
    EXPECT_EQ(ui::qtFilterFrom("Docs|*.vyx|All (*.*)|*.*"), "Docs (*.vyx);;All (*.*)");
}
