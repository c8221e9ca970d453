#include "mainwindow/MainWindow_PropertyDialogs.h"

#include "diagram/LinkPropertiesDialog.h"
#include "diagram/DiagramWindow_TextEdit.h"
#include "diagram/ThingPropertiesDialog.h"
#include "store/SystemSession.h"

void InstallPropertyDialogs() {
    SetTextEditDialogOpener([](TextEditDialog dialog) {
        if (dialog == TextEditDialog::TextPlacement) ThingPropertiesDialog::Load(TheSession());
        if (dialog == TextEditDialog::ConnectorText) LinkPropertiesDialog::Load(TheSession());
    });
}
