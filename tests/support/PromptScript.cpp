/*
 * Installs the script as the prompt provider while it lives, and turns its failure reports into
 * non-fatal test failures.
 */
#include "tests/support/PromptScript.h"

#include <gtest/gtest.h>

namespace testsupport {

PromptScript::PromptScript() {
    onFailure = [](const std::string& problem) { ADD_FAILURE() << problem; };
    ui::setPrompts(this);
}

PromptScript::~PromptScript() {
    ui::setPrompts(nullptr);
    EXPECT_TRUE(finished()) << pending() << " scripted answer(s) were never asked for";
}

}  // namespace testsupport
