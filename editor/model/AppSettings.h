#pragma once
// The application's shared editing state: default colours, pen width, size factor and
// font of new symbols, the current tool and link style, the file generation flag, and the
// current view and document. One instance for the process (App()); tests reset it with
// ResetApp().
#include "editor/model/Commands.h"
#include "editor/model/FigureType.h"
#include "editor/model/Geometry.h"
#include "editor/model/LogFont.h"

#include <cstdint>

namespace vyx {

class Figure;
class VyxDocument;
class SchemeView;
struct FigureParams;

struct AppSettings {
    Color objectColor = 0x00FF00;
    Color processColor = 0xFF0000;
    Color relationColor = 0;
    Color linkColor = 0;
    Color instanceColor = 0x008080;
    Color labelColor = 0;  // read only by the 1.5 reader
    Color textColor = 0;
    std::int32_t penWidth = 1;
    std::int32_t sizeFactor = 3;
    std::int32_t currentTool = ID_TOOL_ARROW;
    LogFont defaultFont;
    std::int32_t linkStyle = 0;  // LinkRouting chosen in the Link Style menu
    std::int32_t formatFlag = 1;  // 1: generation 1.7, 0: 1.5
    // Cleared by the view and the document when they go, so never dangling.
    SchemeView* currentView = nullptr;
    VyxDocument* currentDoc = nullptr;
    Figure* editedSymbol = nullptr;
    VyxDocument* editedDoc = nullptr;
};

AppSettings& App();
void ResetApp();

// The line colour a symbol of that type takes: the object, process, instance or label
// colour, the link colour for the links (and any code below the things), the relation
// colour for the triangles (and any code above the label).
Color ColorForType(const AppSettings& app, FigureType type);
// The defaults a new symbol of that type takes from the settings.
FigureParams DefaultParams(const AppSettings& app, FigureType type);

}  // namespace vyx
