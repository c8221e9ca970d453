/*
 * Sends a text edit on a diagram page to a property dialog: a text-placement edit opens the thing
 * dialog, a connector-text edit the link dialog, both on the captured session.
 */
#include "mainwindow/MainWindow_PropertyDialogs.h"

#include "diagram/LinkPropertiesDialog.h"
#include "diagram/DiagramWindow_TextEdit.h"
#include "diagram/ThingPropertiesDialog.h"
#include "store/SystemSession.h"

void InstallPropertyDialogs(SystemSession& session) {
    // The session outlives the main window that installs the dialogs.
    SetTextEditDialogOpener([s = &session](TextEditDialog dialog, const drawing::Shape& shape) {
        if (dialog == TextEditDialog::TextPlacement) ThingPropertiesDialog::Load(*s, shape);
        if (dialog == TextEditDialog::ConnectorText) LinkPropertiesDialog::Load(*s, shape);
    });
}
