/*
 * Paints the scheme's symbols with QPainter, along with their handles, drag outlines, connection
 * points and the page border. DrawSymbol dispatches on the figure's type to one painter per kind,
 * and saves and restores the painter around each one, so a painter's pen, brush or clip never
 * leaks to the next symbol. Names come from the document's record of the thing when there is one,
 * and are converted from stored bytes through ShownText. Colours are packed with red in the low
 * byte, and fonts are built from LogFont records without antialiasing.
 */
#include "editor/view/SymbolPainter.h"

#include "editor/model/Link.h"
#include "editor/model/LogFont.h"
#include "editor/model/Relation.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"
#include "editor/view/StoredText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace vyx::paint {

namespace {

constexpr Color kWhite = 0xFFFFFF;

QPoint Q(Point p) { return QPoint(p.x, p.y); }

// A pen drawn inside the rectangle it outlines, as an inside-frame pen is.
QRectF InsideFrame(const Rect& r, int width) {
    // The rectangle (0,0,100,50) with width 4 gives QRectF(2,2,96,46), so the stroke stays within
    // the bounds.
    const Rect n = r.Normalized();
    const double w = std::max(1, width);
    return QRectF(n.left + w / 2, n.top + w / 2, std::max(0.0, n.right - n.left - w),
                  std::max(0.0, n.bottom - n.top - w));
}

QPen SolidPen(Color c, int width) {
    QPen pen(ToQColor(c));
    pen.setWidth(std::max(1, width));
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

std::string ThingName(const Figure& f, const VyxDocument& doc) {
    // A figure with no record in the document shows its own name.
    const CBaseFigure* record = doc.FindThing(f.thingId);
    return record ? record->name : f.name;
}

// The name of a thing in its rectangle by its text position: rows top, middle and bottom,
// each aligned left, centre or right, inside a box 10 units narrower on each side.
void DrawThingText(QPainter& p, const Figure& f, const VyxDocument& doc) {
    // Positions 0 to 8 are a 3×3 grid; any other value shows no name.
    if (f.textPosition < 0 || f.textPosition > 8) return;
    const QString s = ShownText(ThingName(f, doc), doc.textEncoding);
    p.setFont(ToQFont(f.font));
    p.setPen(ToQColor(f.textColor));
    const Rect r = f.Bounds().Normalized();
    const int h = QFontMetrics(p.font()).boundingRect(QRect(), 0, s).height();
    // The space left under the text: a symbol 60 high with text 20 high leaves 40, and a negative
    // result counts as 0.
    int free = std::abs(f.top - f.bottom) - h;
    if (free < 1) free = 0;
    // The box is built from corner points, which QRect includes, hence the -1 on the right and
    // bottom edges.
    QRect box(QPoint(r.left + 10, r.top), QPoint(r.right - 10 - 1, r.bottom - 1));
    const int row = f.textPosition / 3, column = f.textPosition % 3;
    // Row 1 shrinks the box by half the free space at the top and at the bottom; row 2 moves it
    // down by all the free space.
    if (row == 1) box.adjust(0, free / 2, 0, -(free / 2));
    if (row == 2) box.translate(0, free);
    const int align = column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    p.save();
    // The clip keeps a long name inside its box, and the restore ends the clip.
    p.setClipRect(box, Qt::IntersectClip);
    p.drawText(box, align | Qt::AlignTop, s);
    p.restore();
}

void DrawInstanceBody(QPainter& p, const Figure& f, const VyxDocument& doc) {
    p.setPen(SolidPen(f.color, f.penWidth));
    p.setBrush(Qt::NoBrush);
    // Instances are hollow rectangles with corners rounded by 10 units.
    p.drawRoundedRect(InsideFrame(f.Bounds(), f.penWidth), 10, 10);
    DrawThingText(p, f, doc);
}

void DrawObject(QPainter& p, const CVyxObj& o, const VyxDocument& doc) {
    p.setPen(SolidPen(o.color, o.penWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRect(InsideFrame(o.Bounds(), o.penWidth));
    // Its instances are symbols of the scheme and paint themselves; the frame is hollow,
    // so the drawing order cannot hide them.
    DrawThingText(p, o, doc);
}

void DrawProcess(QPainter& p, const Figure& f, const VyxDocument& doc) {
    p.setPen(SolidPen(f.color, f.penWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(InsideFrame(f.Bounds(), f.penWidth));
    DrawThingText(p, f, doc);
}

void DrawLabel(QPainter& p, const Figure& f, TextEncoding encoding) {
    const Rect r = f.Bounds().Normalized();
    // The label text is centred at the top of its bounds and clipped to them.
    const QRect box(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    p.save();
    p.setFont(ToQFont(f.font));
    p.setPen(ToQColor(f.textColor));
    p.setClipRect(box, Qt::IntersectClip);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, ShownText(f.name, encoding));
    p.restore();
}

QPolygon Poly(const std::array<Point, 3>& pts) {
    QPolygon poly;
    for (const Point& q : pts) poly << Q(q);
    return poly;
}

void DrawTriangle(QPainter& p, const CRelation& t) {
    const QPolygon outline = Poly(t.Corners());
    const Rect r = t.Bounds();
    if (t.type == FigureType::Aggregation) {
        // Aggregation is filled in its colour with a thin black outline; every other triangle is
        // white with a black outline.
        p.setPen(SolidPen(0, 1));
        p.setBrush(ToQColor(t.color));
        p.drawPolygon(outline);
        return;
    }
    p.setPen(SolidPen(0, t.penWidth));
    p.setBrush(ToQColor(kWhite));
    p.drawPolygon(outline);
    std::array<Point, 3> inner;
    switch (t.type) {
    case FigureType::Fractalization: inner = FractalizationHalf(r); break;
    case FigureType::SelectiveInheritance: inner = SelectiveInheritanceInner(r); break;
    case FigureType::Characterization: inner = CharacterizationInner(r); break;
    // Any other triangle type stays a hollow white triangle.
    default: return;
    }
    // The inner shape is filled and outlined in the symbol's colour.
    p.setPen(SolidPen(t.color, 1));
    p.setBrush(ToQColor(t.color));
    p.drawPolygon(Poly(inner));
}

}  // namespace

// 0x0000FF is pure red and 0xFF0000 is pure blue.
QColor ToQColor(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QFont ExactFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleStrategy(QFont::NoAntialias);  // text only in the colour it is given
    return font;
}

QFont ToQFont(const LogFont& lf) {
    // A positive height is the cell height, a negative one the character height; 0 asks
    // for the default size.
    const int h = std::abs(lf.height);
    // A height of 16 gives 14 pixels, -12 gives 12, and 0 gives 14.
    const int pixels = h == 0 ? 14 : lf.height > 0 ? std::max(1, h * 7 / 8) : h;
    // An empty face name falls back to Arial.
    QFont font = ExactFont(lf.faceName.empty() ? QStringLiteral("Arial") : QString::fromStdString(lf.faceName), pixels);
    // Weights from 600 upward are bold; every lighter weight is normal.
    font.setWeight(lf.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    return font;
}

void DrawSymbol(QPainter& p, const Figure& f, const VyxDocument& doc) {
    p.save();
    // A type not listed here paints nothing.
    if (f.IsLink()) DrawLink(p, static_cast<const CLink&>(f), doc.textEncoding);
    else if (f.type == FigureType::Object) DrawObject(p, static_cast<const CVyxObj&>(f), doc);
    else if (f.type == FigureType::Process) DrawProcess(p, f, doc);
    else if (f.type == FigureType::Instance) DrawInstanceBody(p, f, doc);
    else if (f.IsTriangle()) DrawTriangle(p, static_cast<const CRelation&>(f));
    else if (f.type == FigureType::Label) DrawLabel(p, f, doc.textEncoding);
    p.restore();
}

void DrawHandleMark(QPainter& p, Point at) {
    // A 6×6 black square centred on the handle point.
    p.fillRect(QRect(at.x - 3, at.y - 3, 6, 6), Qt::black);
}

void DrawHandles(QPainter& p, const Figure& f) {
    for (const Point& h : f.HandlePoints()) DrawHandleMark(p, h);
}

void DrawDragOutline(QPainter& p, const Figure& f, std::int32_t dx, std::int32_t dy, int handle) {
    // Links have no outline while dragging.
    if (f.IsLink()) return;
    Rect r = f.Bounds();
    if (f.type == FigureType::Process) {
        // A process's handles 1 to 4 move its top, right, bottom and left sides, one each; handle
        // 0 moves the whole ellipse.
        switch (handle) {
        case 0: r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; break;
        case 1: r.top += dy; break;
        case 2: r.right += dx; break;
        case 3: r.bottom += dy; break;
        case 4: r.left += dx; break;
        default: return;
        }
        p.drawEllipse(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)).normalized());
        return;
    }
    if (f.IsTriangle()) {
        // A triangle only moves; resizing one shows no outline.
        if (handle != 0) return;
        QPolygon poly = Poly(static_cast<const CRelation&>(f).Corners());
        poly.translate(dx, dy);
        p.drawPolygon(poly);
        return;
    }
    // Handles 1 to 4 are the corners: top-left, top-right, bottom-right and bottom-left.
    switch (handle) {
    case 0: r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; break;
    case 1: r.left += dx; r.top += dy; break;
    case 2: r.right += dx; r.top += dy; break;
    case 3: r.right += dx; r.bottom += dy; break;
    case 4: r.left += dx; r.bottom += dy; break;
    default: return;
    }
    // Normalizing lets an outline dragged past its opposite edge still be drawn.
    const QRect q = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)).normalized();
    if (f.type == FigureType::Object) p.drawRect(q);
    else p.drawRoundedRect(q, 10, 10);  // instances and labels
}

void DrawConnectionPoints(QPainter& p, const Figure& f, int highlighted) {
    p.save();
    // At most 12 points are drawn, however large pointCount is.
    const int n = std::clamp(f.pointCount, 0, 12);
    for (int i = 0; i < n; ++i) {
        const Point c = f.points[static_cast<std::size_t>(i)];
        // A highlighted value of 12 lights every point; otherwise only the point with that index
        // is lit.
        const bool lit = highlighted == 12 || highlighted == i;
        if (lit) {
            QPen pen(Qt::black);
            pen.setStyle(Qt::DashLine);
            p.setPen(pen);
            p.setBrush(Qt::blue);
        } else {
            p.setPen(Qt::white);
            p.setBrush(Qt::white);
        }
        p.drawEllipse(QPoint(c.x, c.y), 2, 2);
    }
    p.restore();
}

void DrawPageBorder(QPainter& p, std::int32_t width, std::int32_t height) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    // Only the right and bottom edges are drawn, at the page's width and height.
    p.drawLine(width, 0, width, height);
    p.drawLine(width, height, 0, height);
    p.restore();
}

}  // namespace vyx::paint
