/*
 * Registers an opener that loads the form for the chosen text-edit dialog kind; any other kind
 * opens nothing.
 */
#include "mainwindow/MDIForm1_PropertyDialogs.h"

#include "diagram/frmConnectorText.h"
#include "diagram/frmOPD_TextEdit.h"
#include "diagram/frmTextPlacement.h"

void InstallPropertyDialogs() {
    SetTextEditDialogOpener([](TextEditDialog dialog) {
        if (dialog == TextEditDialog::TextPlacement) frmTextPlacement::Load();
        if (dialog == TextEditDialog::ConnectorText) frmConnectorText::Load();
    });
}
