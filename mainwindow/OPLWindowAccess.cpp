/*
 * Places the docked OPL window using the main window's current size, or the design size and no
 * toolbar when no main window exists yet.
 */
#include "mainwindow/OPLWindowAccess.h"

#include "mainwindow/MainWindow.h"

namespace oplwindow {

void Resize() {
    const MainWindow* main = MainWindow::Instance();
    const int mainWidth = main ? main->Width() : MainWindow::kDesignWidth;
    const int mainHeight = main ? main->Height() : MainWindow::kDesignHeight;
    const int toolbar = main ? main->ToolbarHeight() : 0;
    // A main window 8000 wide gives 8000 / 4 - 45 = 1955; one 45 wide or less gives a width of 1.
    const int width = mainWidth > 45 ? mainWidth / 4 - 45 : 1;
    // The client area, less the strip of tiled diagram windows below.
    int height = mainHeight - 3 * toolbar + 90;
    if (main && main->Tiling().tiled) height -= 1000;
    if (height <= 0) height = 1;
    SetPlace(0, 0, width, height, width > 100 ? width - 100 : 1, height > 400 ? height - 400 : 1);
}

}  // namespace oplwindow
