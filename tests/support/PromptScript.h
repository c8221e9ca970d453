#pragma once
// A scripted prompt provider installed for one test: an unexpected question fails the
// test, and questions left unasked are reported when the script goes out of scope.
#include "platform/ui/ScriptedPrompts.h"

namespace testsupport {

class PromptScript : public ui::ScriptedPrompts {
public:
    PromptScript();
    ~PromptScript() override;
    PromptScript(const PromptScript&) = delete;
    PromptScript& operator=(const PromptScript&) = delete;
};

}  // namespace testsupport
