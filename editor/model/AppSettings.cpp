#include "editor/model/AppSettings.h"

#include "editor/model/Figure.h"

namespace vyx {

AppSettings& App() {
    static AppSettings settings;
    return settings;
}

void ResetApp() { App() = AppSettings{}; }

Color ColorForType(const AppSettings& app, std::int32_t type) {
    if (type == 19) return app.objectColor;
    if (type == 20) return app.processColor;
    if (type == 21) return app.instanceColor;
    if (type == 27) return app.labelColor;
    if (type < 19) return app.linkColor;
    return app.relationColor;
}

FigureParams DefaultParams(const AppSettings& app, std::int32_t type) {
    FigureParams p;
    p.sizeFactor = app.sizeFactor;
    p.penWidth = app.penWidth;
    // New labels take the object colour; the label colour serves the 1.5 reader only.
    p.color = type == 27 ? app.objectColor : ColorForType(app, type);
    p.font = app.defaultFont;
    p.textColor = app.textColor;
    p.type = type;
    return p;
}

}  // namespace vyx
