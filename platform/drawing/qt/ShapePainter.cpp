#include "platform/drawing/qt/ShapePainter.h"

#include "platform/drawing/qt/DrawingColors.h"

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

// What a master draws as, decided by its name; masters of other names draw by their outline.
enum class Figure {
    Rectangle,       // objects
    Ellipse,         // processes
    RoundedBox,      // states
    Specialization,  // hollow triangle
    Aggregation,     // triangle filled with the line colour
    Exhibition,      // triangle with a smaller filled triangle inside
    Instantiation,   // triangle with a filled circle inside
    Fork,
    Mark,
    Link,
};

Figure FigureOf(const Shape& s) {
    const std::string m = s.MasterName();
    if (m == "Object" || m == "Boolean Object" || m == "Physical Object") return Figure::Rectangle;
    if (m == "Process" || m == "Physical Process") return Figure::Ellipse;
    if (m == "State" || m == "Initial State" || m == "Ultimate State" || m == "Boolean State")
        return Figure::RoundedBox;
    if (m == "Specialization") return Figure::Specialization;
    if (m == "Aggregation") return Figure::Aggregation;
    if (m == "Exhibition") return Figure::Exhibition;
    if (m == "Instantiation") return Figure::Instantiation;
    if (m == "Fork") return Figure::Fork;
    if (m == "Non-Comprehensive") return Figure::Mark;
    if (s.Is1D()) return Figure::Link;
    switch (s.OutlineKind()) {
    case Outline::Ellipse: return Figure::Ellipse;
    case Outline::RoundedBox: return Figure::RoundedBox;
    case Outline::Triangle: return Figure::Specialization;
    case Outline::Line: return Figure::Link;
    case Outline::Box: break;
    }
    return Figure::Rectangle;
}

// How a link end is decorated.
enum class End { None, Arrow, OpenArrow, Harpoon, FilledCircle, HollowCircle };

struct LinkLook {
    End begin = End::None;
    End end = End::None;
    bool lightning = false;  // invocation
};

// A link runs from its origin (begin) to its end. The process is the origin of result,
// consumption, effect and instrument links and the end of agent links, so a consumption
// head and an instrument circle sit at the begin, and a result head and an agent circle at
// the end.
LinkLook LinkLookOf(const std::string& master) {
    if (master == "Yielder") return {End::None, End::Arrow, false};
    if (master == "Consumer") return {End::Arrow, End::None, false};
    if (master == "Effect") return {End::Arrow, End::Arrow, false};
    if (master == "Instrument") return {End::HollowCircle, End::None, false};
    if (master == "Agent") return {End::None, End::FilledCircle, false};
    if (master == "Mutual Relation") return {End::Harpoon, End::Harpoon, false};
    if (master == "Invocation") return {End::None, End::Arrow, true};
    if (master == "Relation") return {End::None, End::OpenArrow, false};
    return {};
}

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

QPolygonF Triangle(const QRectF& r) {
    return QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()});
}

double Radius(const QRectF& r) { return std::min(r.width(), r.height()) * 0.3; }

QPainterPath Figure2D(Figure fig, const QRectF& r) {
    QPainterPath path;
    switch (fig) {
    case Figure::Ellipse: path.addEllipse(r); break;
    case Figure::RoundedBox: path.addRoundedRect(r, Radius(r), Radius(r)); break;
    case Figure::Specialization:
    case Figure::Aggregation:
    case Figure::Exhibition:
    case Figure::Instantiation: path.addPolygon(Triangle(r)); path.closeSubpath(); break;
    default: path.addRect(r); break;
    }
    return path;
}

// ---- text ---------------------------------------------------------------------------------

QString DisplayText(const Shape& s) {
    QString t = QString::fromStdString(s.Text());
    t.remove(QLatin1Char('\r'));
    return t;
}

QFont FontOf(const Shape& s, const PageFrame& f) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.Length(Num(s, "Char.Size", 0.2))))));
    return font;
}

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

// A link's text is centred on its text pin, on a paper-coloured ground while it has a fill.
void PaintLinkText(QPainter& p, const Shape& s, const PageFrame& f) {
    const QString text = DisplayText(s);
    if (text.isEmpty()) return;
    const double left = std::min(Num(s, "BeginX", 0), Num(s, "EndX", 0));
    const double bottom = std::min(Num(s, "BeginY", 0), Num(s, "EndY", 0));
    const QPointF c = f.ToDevice(left + Num(s, "TxtPinX", 0), bottom + Num(s, "TxtPinY", 0));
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

void PaintThing(QPainter& p, const Shape& s, Figure fig, const QRectF& box, const PageFrame& f) {
    const Style outline = StyleOf(Part(s, 1));
    p.setPen(PenOf(outline, f));
    p.setBrush(PaperBrush(outline));
    p.drawPath(Figure2D(fig, box));
    if (s.SubShapeCount() >= 2) {  // the inner line, just inside the outline
        const Style inner = StyleOf(s.Shapes(2));
        const double inset = std::min(f.Length(0.05), std::min(box.width(), box.height()) * 0.12);
        const QRectF r = box.adjusted(inset, inset, -inset, -inset);
        if (inner.HasLine() && r.width() > 0 && r.height() > 0) {
            p.setPen(PenOf(inner, f));
            p.setBrush(Qt::NoBrush);
            if (fig == Figure::RoundedBox)
                p.drawRoundedRect(r, std::max(0.0, Radius(box) - inset), std::max(0.0, Radius(box) - inset));
            else
                p.drawPath(Figure2D(fig, r));
        }
    }
}

void PaintSymbol(QPainter& p, const Shape& s, Figure fig, const QRectF& box, const PageFrame& f) {
    const Style outline = StyleOf(Part(s, 1));
    p.setPen(PenOf(outline, f));
    p.setBrush(fig == Figure::Aggregation ? InkBrush(outline) : PaperBrush(outline));
    p.drawPolygon(Triangle(box));
    if (fig != Figure::Exhibition && fig != Figure::Instantiation) return;
    const Style inner = StyleOf(Part(s, 2));
    // The centroid of the triangle, two thirds of the way down from the apex.
    const QPointF c(box.center().x(), box.top() + box.height() * 2.0 / 3.0);
    p.setPen(PenOf(inner, f, true));
    p.setBrush(InkBrush(inner));
    if (fig == Figure::Exhibition) {
        QPolygonF t = Triangle(box);
        for (QPointF& pt : t) pt = c + (pt - c) * 0.45;
        p.drawPolygon(t);
    } else {
        const double d = std::min(box.width(), box.height()) * 0.3;
        p.drawEllipse(c, d / 2, d / 2);
    }
}

// The fork: a stem from point 1 (top) to point 2 (bottom) through a dot.
void PaintFork(QPainter& p, const Shape& s, const QRectF& box, const PageFrame& f) {
    const Style st = StyleOf(s);
    p.setPen(PenOf(st, f));
    p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    const double d = std::min(box.width(), box.height()) / 3;
    p.setPen(PenOf(st, f, true));
    p.setBrush(InkBrush(st));
    p.drawEllipse(box.center(), d / 2, d / 2);
}

void PaintMark(QPainter& p, const Shape& s, const QRectF& box, const PageFrame& f) {
    const Style st = StyleOf(s);
    p.setPen(PenOf(st, f, true));
    p.setBrush(InkBrush(st));
    p.drawRect(box);
}

// ---- links --------------------------------------------------------------------------------

QPointF Unit(const QPointF& v) {
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(1, 0);
}

// Length of an arrow head of the given size cell, in inches; 0 draws none.
double HeadLength(double size) { return size > 0 ? 0.04 + 0.03 * size : 0; }

// Draws the decoration of one end whose tip is `tip`, the line arriving along `dir` (unit,
// pointing at the tip); answers how far the line must stop short of the tip.
double PaintEnd(QPainter& p, End kind, const QPointF& tip, const QPointF& dir, double length,
                const Style& st, const PageFrame& f) {
    if (kind == End::None || length <= 0) return 0;
    const QPointF n(-dir.y(), dir.x());
    const double w = length * 0.4;
    p.setPen(PenOf(st, f, true));
    switch (kind) {
    case End::Arrow: {
        p.setBrush(InkBrush(st));
        p.drawPolygon(QPolygonF({tip, tip - dir * length + n * w, tip - dir * length - n * w}));
        return length;
    }
    case End::OpenArrow:
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({tip - dir * length + n * w, tip, tip - dir * length - n * w}));
        return 0;
    case End::Harpoon:  // one barb; the two ends of a link take opposite sides
        p.drawLine(tip, tip - dir * length + n * w);
        return 0;
    case End::FilledCircle:
    case End::HollowCircle: {
        const double r = length * 0.4;
        p.setBrush(kind == End::FilledCircle ? InkBrush(st) : PaperBrush(st));
        p.drawEllipse(tip - dir * r, r, r);
        return 2 * r;
    }
    case End::None: break;
    }
    return 0;
}

void PaintLink(QPainter& p, const Shape& s, const PageFrame& f) {
    const QPointF b = f.ToDevice(Num(s, "BeginX", 0), Num(s, "BeginY", 0));
    const QPointF e = f.ToDevice(Num(s, "EndX", 0), Num(s, "EndY", 0));
    const Style st = StyleOf(s);
    const LinkLook look = LinkLookOf(s.MasterName());
    const QPointF d = Unit(e - b);
    const double length = std::hypot(e.x() - b.x(), e.y() - b.y());
    if (length > 0.5) {
        const double cutBegin = PaintEnd(p, look.begin, b, -d, f.Length(HeadLength(Num(s, "BeginArrowSize", 0))), st, f);
        const double cutEnd = PaintEnd(p, look.end, e, d, f.Length(HeadLength(Num(s, "EndArrowSize", 0))), st, f);
        const QPointF from = b + d * std::min(cutBegin, length / 2);
        const QPointF to = e - d * std::min(cutEnd, length / 2);
        p.setPen(PenOf(st, f));
        p.setBrush(Qt::NoBrush);
        if (look.lightning && length - cutEnd > f.Length(0.6)) {
            // A zigzag just before the head marks an invocation (the middle holds the text).
            const QPointF m = to - d * f.Length(0.2);
            const QPointF n(-d.y(), d.x());
            const double z = f.Length(0.06), h = f.Length(0.08);
            p.drawPolyline(QPolygonF({from, m - d * z, m + n * h, m - n * h, m + d * z, to}));
        } else {
            p.drawLine(from, to);
        }
    }
    PaintLinkText(p, s, f);
}

}  // namespace

QPainterPath OutlinePath(const Shape& shape, const QRectF& box) {
    return Figure2D(FigureOf(shape), box);
}

void Paint(QPainter& painter, const Shape& s, const PageFrame& f) {
    const Figure fig = FigureOf(s);
    painter.save();
    if (fig == Figure::Link) {
        PaintLink(painter, s, f);
    } else {
        const QRectF box = f.Box(Num(s, "PinX", 0), Num(s, "PinY", 0), Num(s, "Width", 0), Num(s, "Height", 0));
        switch (fig) {
        case Figure::Specialization:
        case Figure::Aggregation:
        case Figure::Exhibition:
        case Figure::Instantiation: PaintSymbol(painter, s, fig, box, f); break;
        case Figure::Fork: PaintFork(painter, s, box, f); break;
        case Figure::Mark: PaintMark(painter, s, box, f); break;
        default: PaintThing(painter, s, fig, box, f); break;
        }
        Paint2DText(painter, s, box, f);
    }
    painter.restore();
}

}  // namespace drawing::qt::ShapePainter
