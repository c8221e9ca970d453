/*
 * Keeps the process-wide settings in a function-local static and derives from a given settings
 * value the line colour for each figure type and the defaults for new symbols.
 */
#include "editor/model/AppSettings.h"

#include "editor/model/Figure.h"

namespace vyx {

AppSettings& App() {
    static AppSettings settings;
    return settings;
}

// The fresh default value is assigned in place, so references returned earlier by App() stay
// valid.
void ResetApp() { App() = AppSettings{}; }

Color ColorForType(const AppSettings& app, FigureType type) {
    switch (type) {
    case FigureType::Object: return app.objectColor;
    case FigureType::Process: return app.processColor;
    case FigureType::Instance: return app.instanceColor;
    case FigureType::Label: return app.labelColor;
    // This depends on the order of FigureType: codes below Object take the link colour, and every
    // other code not listed above takes the relation colour.
    default: return type < FigureType::Object ? app.linkColor : app.relationColor;
    }
}

FigureParams DefaultParams(const AppSettings& app, FigureType type) {
    FigureParams p;
    p.sizeFactor = app.sizeFactor;
    p.penWidth = app.penWidth;
    // New labels take the object colour; the label colour serves the 1.5 reader only.
    p.color = type == FigureType::Label ? app.objectColor : ColorForType(app, type);
    p.font = app.defaultFont;
    p.textColor = app.textColor;
    p.type = type;
    return p;
}

}  // namespace vyx
