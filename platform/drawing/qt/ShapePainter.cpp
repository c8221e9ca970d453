#include "platform/drawing/qt/ShapePainter.h"

#include "platform/drawing/CellNames.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/qt/DrawingColors.h"
#include "platform/drawing/qt/PageFont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QTextOption>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace drawing::qt::ShapePainter {
namespace {

double Num(const Shape& s, std::string_view name, double fallback) {
    return s.CellExists(name) ? s.Cells(name).ResultIU() : fallback;
}
int Index(const Shape& s, std::string_view name, int fallback) {
    return static_cast<int>(std::lround(Num(s, name, fallback)));
}

// The line and fill of a shape or sub-shape; sub-shapes answer their group's cells unless
// they have their own.
struct Style {
    QColor color;
    int linePattern = 1;
    double weight = 0.01;
    int fillPattern = 1;
    bool HasLine() const { return linePattern != 0; }
    bool HasFill() const { return fillPattern != 0; }
};

Style StyleOf(const Shape& s) {
    Style st;
    st.color = DrawingColors::FromIndex(Index(s, "LineColor", 0));
    st.linePattern = Index(s, "LinePattern", 1);
    st.weight = Num(s, "LineWeight", 0.01);
    st.fillPattern = Index(s, "FillPattern", 1);
    return st;
}

// Sub-shape i of a group, or the shape itself where the master has none.
Shape Part(const Shape& s, int i) { return s.SubShapeCount() >= i ? s.Shapes(i) : s; }

QPen PenOf(const Style& st, const PageFrame& f, bool solid = false) {
    if (!st.HasLine()) return Qt::NoPen;
    QPen pen(st.color, std::max(1.0, f.Length(st.weight)));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    if (!solid) {
        switch (st.linePattern) {
        case 2: pen.setStyle(Qt::DashLine); break;
        case 3: pen.setStyle(Qt::DotLine); break;
        case 4: pen.setStyle(Qt::DashDotLine); break;
        default: break;
        }
    }
    return pen;
}

const QColor kPaper(255, 255, 255);

QBrush PaperBrush(const Style& st) { return st.HasFill() ? QBrush(kPaper) : QBrush(Qt::NoBrush); }
QBrush InkBrush(const Style& st) { return st.HasFill() ? QBrush(st.color) : QBrush(Qt::NoBrush); }

// The triangle in `r` (device pixels, y down), its apex first, turned as the shape's figure is.
QPolygonF Triangle(const QRectF& r, int quarterTurns) {
    QPolygonF t;
    for (const PagePoint c : TriangleIn({0, 0, 1, 1}, quarterTurns))
        t << QPointF(r.left() + c.x * r.width(), r.bottom() - c.y * r.height());
    return t;
}

int TurnsOf(const Shape& s) { return Index(s, cellname::kFigureTurn, 0); }

double Radius(const QRectF& r) { return std::min(r.width(), r.height()) * 0.3; }

// The closed figure in `box`; figures without a closed outline give the box itself.
QPainterPath Figure2D(Figure fig, const QRectF& r, int quarterTurns) {
    QPainterPath path;
    switch (fig) {
    case Figure::Ellipse: path.addEllipse(r); break;
    case Figure::RoundedBox: path.addRoundedRect(r, Radius(r), Radius(r)); break;
    case Figure::Triangle: path.addPolygon(Triangle(r, quarterTurns)); path.closeSubpath(); break;
    case Figure::Rectangle:
    case Figure::StemAndDot:
    case Figure::Line: path.addRect(r); break;
    }
    return path;
}

// ---- text ---------------------------------------------------------------------------------

QString DisplayText(const Shape& s) {
    QString t = QString::fromStdString(s.Text());
    t.remove(QLatin1Char('\r'));
    return t;
}

QFont FontOf(const Shape& s, const PageFrame& f) { return PageFont(Num(s, "Char.Size", 0.2), f.scale); }

void Paint2DText(QPainter& p, const Shape& s, const QRectF& box, const PageFrame& f) {
    const QString text = DisplayText(s);
    if (text.isEmpty()) return;
    QRectF r = box.adjusted(f.Length(Num(s, "LeftMargin", 0)), f.Length(Num(s, "TopMargin", 0)),
                            -f.Length(Num(s, "RightMargin", 0)), -f.Length(Num(s, "BottomMargin", 0)));
    if (r.width() <= 0 || r.height() <= 0) r = box;
    Qt::Alignment align;
    switch (Index(s, "VerticalAlign", 1)) {
    case 0: align |= Qt::AlignTop; break;
    case 2: align |= Qt::AlignBottom; break;
    default: align |= Qt::AlignVCenter; break;
    }
    switch (Index(s, "Para.HorzAlign", 1)) {
    case 0: align |= Qt::AlignLeft; break;
    case 2: align |= Qt::AlignRight; break;
    default: align |= Qt::AlignHCenter; break;
    }
    // Lines break between words only: a word wider than its shape runs over the outline
    // rather than being cut into pieces.
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    p.setFont(FontOf(s, f));
    p.setPen(DrawingColors::FromIndex(Index(s, "Char.Color", 0)));
    p.drawText(r, text, option);
}

// A link's text is centred on the place its route gives its label, on a paper-coloured
// ground while it has a fill.
void PaintLinkText(QPainter& p, const Shape& s, const PageFrame& f) {
    const QString text = DisplayText(s);
    if (text.isEmpty()) return;
    const PagePoint centre = s.LabelBox().Centre();
    const QPointF c = f.ToDevice(centre.x, centre.y);
    const QFont font = FontOf(s, f);
    const QFontMetricsF fm(font);
    const QRectF need = fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignCenter, text);
    QRectF r(0, 0, need.width(), need.height());
    r.moveCenter(c);
    if (Index(s, "FillPattern", 1) != 0) p.fillRect(r.adjusted(-2, 0, 2, 0), kPaper);
    p.setFont(font);
    p.setPen(DrawingColors::FromIndex(Index(s, "Char.Color", 0)));
    p.drawText(r, Qt::AlignCenter, text);
}

// ---- 2D shapes ----------------------------------------------------------------------------

// The line just inside the outline, in the style of sub-shape 2.
void PaintInnerLine(QPainter& p, const Shape& s, Figure fig, const QRectF& box, const PageFrame& f) {
    if (s.SubShapeCount() < 2) return;
    const Style inner = StyleOf(s.Shapes(2));
    const double inset = std::min(f.Length(0.05), std::min(box.width(), box.height()) * 0.12);
    const QRectF r = box.adjusted(inset, inset, -inset, -inset);
    if (!inner.HasLine() || r.width() <= 0 || r.height() <= 0) return;
    p.setPen(PenOf(inner, f));
    p.setBrush(Qt::NoBrush);
    if (fig == Figure::RoundedBox)
        p.drawRoundedRect(r, std::max(0.0, Radius(box) - inset), std::max(0.0, Radius(box) - inset));
    else
        p.drawPath(Figure2D(fig, r, TurnsOf(s)));
}

// A filled small triangle or dot on the centroid of a triangle, in the style of sub-shape 2.
void PaintCentroidMark(QPainter& p, const Shape& s, Inside inside, const QRectF& box, const PageFrame& f) {
    const Style inner = StyleOf(Part(s, 2));
    // The centroid of the triangle, two thirds of the way from the apex to the base.
    const QPolygonF outline = Triangle(box, TurnsOf(s));
    const QPointF c = (outline[0] + outline[1] + outline[2]) / 3;
    p.setPen(PenOf(inner, f, true));
    p.setBrush(InkBrush(inner));
    if (inside == Inside::SmallTriangle) {
        QPolygonF t = outline;
        for (QPointF& pt : t) pt = c + (pt - c) * 0.45;
        p.drawPolygon(t);
    } else {
        const double d = std::min(box.width(), box.height()) * 0.3;
        p.drawEllipse(c, d / 2, d / 2);
    }
}

// A closed figure: its outline in the style of sub-shape 1 (or the shape's own), its fill,
// and what it holds inside.
void PaintClosedFigure(QPainter& p, const Shape& s, const MasterLook& look, const QRectF& box,
                       const PageFrame& f) {
    const Style outline = StyleOf(Part(s, 1));
    p.setPen(PenOf(outline, f, look.solidOutline));
    p.setBrush(look.fill == Fill::Ink ? InkBrush(outline) : PaperBrush(outline));
    if (look.figure == Figure::Triangle)
        p.drawPolygon(Triangle(box, TurnsOf(s)));
    else if (look.figure == Figure::Rectangle)
        p.drawRect(box);
    else
        p.drawPath(Figure2D(look.figure, box, TurnsOf(s)));
    switch (look.inside) {
    case Inside::InnerLine: PaintInnerLine(p, s, look.figure, box, f); break;
    case Inside::SmallTriangle:
    case Inside::Dot: PaintCentroidMark(p, s, look.inside, box, f); break;
    case Inside::None: break;
    }
}

// A stem from the top of the box to its bottom through a dot at its centre.
void PaintStemAndDot(QPainter& p, const Shape& s, const QRectF& box, const PageFrame& f) {
    const Style st = StyleOf(s);
    p.setPen(PenOf(st, f));
    p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    const double d = std::min(box.width(), box.height()) / 3;
    p.setPen(PenOf(st, f, true));
    p.setBrush(InkBrush(st));
    p.drawEllipse(box.center(), d / 2, d / 2);
}

// ---- links --------------------------------------------------------------------------------

QPointF Unit(const QPointF& v) {
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(1, 0);
}

double Distance(const QPointF& a, const QPointF& b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

// Draws the decoration of one end whose tip is `tip`, the line arriving along `dir` (unit,
// pointing at the tip); answers how far the line must stop short of the tip.
double PaintEnd(QPainter& p, LineEnd kind, const QPointF& tip, const QPointF& dir, double length,
                const Style& st, const PageFrame& f) {
    if (kind == LineEnd::None || length <= 0) return 0;
    const QPointF n(-dir.y(), dir.x());
    const double w = length * 0.4;
    p.setPen(PenOf(st, f, true));
    switch (kind) {
    case LineEnd::Arrow: {
        p.setBrush(InkBrush(st));
        p.drawPolygon(QPolygonF({tip, tip - dir * length + n * w, tip - dir * length - n * w}));
        return length;
    }
    case LineEnd::OpenArrow:
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({tip - dir * length + n * w, tip, tip - dir * length - n * w}));
        return 0;
    case LineEnd::Harpoon:  // one barb; the two ends of a link take opposite sides
        p.drawLine(tip, tip - dir * length + n * w);
        return 0;
    case LineEnd::FilledCircle:
    case LineEnd::HollowCircle: {
        const double r = length * 0.4;
        p.setBrush(kind == LineEnd::FilledCircle ? InkBrush(st) : PaperBrush(st));
        p.drawEllipse(tip - dir * r, r, r);
        return 2 * r;
    }
    case LineEnd::None: break;
    }
    return 0;
}

// The link along its route; its end marks on the first and the last leg.
void PaintLink(QPainter& p, const Shape& s, const PageFrame& f) {
    QPolygonF line;
    for (const PagePoint& pt : s.Route()) line << f.ToDevice(pt.x, pt.y);
    const Style st = StyleOf(s);
    const MasterLook& look = s.Look();
    double length = 0;
    for (qsizetype i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
    if (line.size() >= 2 && length > 0.5) {
        const qsizetype last = line.size() - 1;
        const QPointF b = line[0], e = line[last];
        const QPointF bd = Unit(b - line[1]), ed = Unit(e - line[last - 1]);
        const double firstLeg = Distance(b, line[1]), lastLeg = Distance(line[last - 1], e);
        const double cutBegin = PaintEnd(p, look.begin, b, bd, f.Length(EndMarkLength(Num(s, "BeginArrowSize", 0))), st, f);
        const double cutEnd = PaintEnd(p, look.end, e, ed, f.Length(EndMarkLength(Num(s, "EndArrowSize", 0))), st, f);
        line[0] = b - bd * std::min(cutBegin, firstLeg / 2);
        line[last] = e - ed * std::min(cutEnd, lastLeg / 2);
        p.setPen(PenOf(st, f));
        p.setBrush(Qt::NoBrush);
        if (look.zigzag && lastLeg - cutEnd > f.Length(0.6)) {
            // The zigzag sits on the last leg just before the head, clear of the text.
            const QPointF to = line[last];
            const QPointF m = to - ed * f.Length(0.2);
            const QPointF n(-ed.y(), ed.x());
            const double z = f.Length(0.06), h = f.Length(0.08);
            line.removeLast();
            line << m - ed * z << m + n * h << m - n * h << m + ed * z << to;
        }
        p.drawPolyline(line);
    }
    PaintLinkText(p, s, f);
}

}  // namespace

QPainterPath OutlinePath(const Shape& shape, const QRectF& box) {
    return Figure2D(shape.Look().figure, box, TurnsOf(shape));
}

void Paint(QPainter& painter, const Shape& s, const PageFrame& f) {
    const MasterLook& look = s.Look();
    painter.save();
    if (look.figure == Figure::Line) {
        PaintLink(painter, s, f);
    } else {
        const QRectF box = f.Box(Num(s, "PinX", 0), Num(s, "PinY", 0), Num(s, "Width", 0), Num(s, "Height", 0));
        if (look.figure == Figure::StemAndDot)
            PaintStemAndDot(painter, s, box, f);
        else
            PaintClosedFigure(painter, s, look, box, f);
        Paint2DText(painter, s, box, f);
    }
    painter.restore();
}

}  // namespace drawing::qt::ShapePainter
