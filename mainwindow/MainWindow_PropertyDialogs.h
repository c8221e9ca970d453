#pragma once
// Installs the two property dialogs as what a text edit on a diagram page opens.
void InstallPropertyDialogs();
