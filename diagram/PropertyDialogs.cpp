/*
 * Closes the thing and link property dialogs through one template: each entry point passes a test,
 * and a dialog's single instance is unloaded only when one is open and the test accepts it.
 */
#include "diagram/PropertyDialogs.h"

#include "diagram/LinkPropertiesDialog.h"
#include "diagram/ThingPropertiesDialog.h"

namespace propertydialogs {

namespace {

template <typename Dialog, typename Test>
void CloseIf(Dialog* dialog, Test test) {
    if (dialog && test(*dialog)) dialog->Form_Unload();
}

}  // namespace

void CloseForShape(const drawing::Shape& shape) {
    auto same = [&shape](const auto& dialog) { return dialog.EditedShape() == shape; };
    CloseIf(ThingPropertiesDialog::Instance(), same);
    CloseIf(LinkPropertiesDialog::Instance(), same);
}

void CloseForPage(const drawing::Page& page) {
    // Compared by address, so a dialog closes only when it edits this very page object.
    auto onPage = [&page](const auto& dialog) { return dialog.EditedPage() == &page; };
    CloseIf(ThingPropertiesDialog::Instance(), onPage);
    CloseIf(LinkPropertiesDialog::Instance(), onPage);
}

void CloseAll() {
    auto any = [](const auto&) { return true; };
    CloseIf(ThingPropertiesDialog::Instance(), any);
    CloseIf(LinkPropertiesDialog::Instance(), any);
}

}  // namespace propertydialogs
