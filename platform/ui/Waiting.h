#pragma once
// What runs before the program waits for the modeller: every question and message of the
// prompt layer, and any other wait (a list to choose from). A program sharing a file with
// other programs lets go of it meanwhile, while the modeller reads or thinks.
namespace ui {

// Installs the one hook (nullptr: none).
void setBeforeWaiting(void (*hook)());
// Runs it.
void BeforeWaiting();

}  // namespace ui
