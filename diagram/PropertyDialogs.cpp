#include "diagram/PropertyDialogs.h"

#include "diagram/frmConnectorText.h"
#include "diagram/frmTextPlacement.h"

namespace propertydialogs {

namespace {

template <typename Dialog, typename Test>
void CloseIf(Dialog* dialog, Test test) {
    if (dialog && test(*dialog)) dialog->Form_Unload(0);
}

}  // namespace

void CloseForShape(const drawing::Shape& shape) {
    auto same = [&shape](const auto& dialog) { return dialog.EditedShape() == shape; };
    CloseIf(frmTextPlacement::Instance(), same);
    CloseIf(frmConnectorText::Instance(), same);
}

void CloseForPage(const drawing::Page& page) {
    auto onPage = [&page](const auto& dialog) { return dialog.EditedPage() == &page; };
    CloseIf(frmTextPlacement::Instance(), onPage);
    CloseIf(frmConnectorText::Instance(), onPage);
}

void CloseAll() {
    auto any = [](const auto&) { return true; };
    CloseIf(frmTextPlacement::Instance(), any);
    CloseIf(frmConnectorText::Instance(), any);
}

}  // namespace propertydialogs
