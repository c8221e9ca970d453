#pragma once
// A headless diagram window with the OPL window beside it, as the modeller types into it:
// every question is scripted, and one that was not expected fails the test.
#include "oplgen/mdlOPL.h"
#include "oplparse/frmOPL.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/QtTestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

class Typing : public Editing {
protected:
    std::unique_ptr<frmOPL> form;

    void SetUp() override {
        EnsureQtApplication();
        Editing::SetUp();
        form = std::make_unique<frmOPL>();
        mdlOPL::GenerateOPL("");
        prompts.onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    void TearDown() override {
        form.reset();
        Editing::TearDown();
    }

    std::string text() { return form->TextBox().Text(); }

    // The modeller clicks into the box, types at its end and presses Enter.
    void type(const std::string& sentence) {
        form->txtOPL_GotFocus();
        form->TextBox().SetText(text() + "\r\n" + sentence);
        int enter = 13;
        form->txtOPL_KeyPress(enter);
    }
};

}  // namespace testsupport
