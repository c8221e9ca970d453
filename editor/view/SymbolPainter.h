#pragma once
// Painting of symbols with QPainter, in page units (the caller maps the painter). Each
// symbol is painted from its model fields; what painting changes in the model
// (PrepareForDraw) the caller runs before.
#include "editor/model/Geometry.h"
#include "editor/model/TextEncoding.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace vyx {

class Figure;
class CLink;
class VyxDocument;
struct LogFont;

namespace paint {

QColor ToQColor(Color c);
// The font a LOGFONT describes, its height in page units.
QFont ToQFont(const LogFont& font);
// A font of that family and pixel size that writes only in the pen's colour.
QFont ExactFont(const QString& family, int pixelSize);

// The symbol itself (links with their decorations and name).
void DrawSymbol(QPainter& p, const Figure& f, const VyxDocument& doc);
// A link's name is shown in the encoding of its document's strings.
void DrawLink(QPainter& p, const CLink& link, TextEncoding encoding);
// The black handle marks of a selected symbol.
void DrawHandles(QPainter& p, const Figure& f);
void DrawHandleMark(QPainter& p, Point at);
// The outline a move or resize by (dx, dy) with that handle would give; nothing for a
// link or a handle the symbol does not have.
void DrawDragOutline(QPainter& p, const Figure& f, std::int32_t dx, std::int32_t dy, int handle);
// The connection points as small circles: the highlighted one (or all with 12) blue with a
// dashed black outline, the rest white.
void DrawConnectionPoints(QPainter& p, const Figure& f, int highlighted);
// The page border: the right and bottom edges of the page.
void DrawPageBorder(QPainter& p, std::int32_t width, std::int32_t height);

}  // namespace paint
}  // namespace vyx
