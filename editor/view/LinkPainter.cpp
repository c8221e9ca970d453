// Links: the line in its style, the decoration of its kind and the name along the line.
#include "editor/model/Link.h"
#include "editor/view/LinkDecor.h"
#include "editor/view/SymbolPainter.h"
#include "editor/view/StoredText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace vyx::paint {

namespace {

QPoint Q(Point p) { return QPoint(p.x, p.y); }

QPen LinePen(Color c, int width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(ToQColor(c));
    pen.setWidth(std::max(1, width));
    pen.setStyle(style);
    return pen;
}

void DrawLine(QPainter& p, const CLink& l) {
    if (l.routing == Auto) {
        QPolygon poly;
        for (const Point& q : l.Route()) poly << Q(q);
        p.drawPolyline(poly);
        return;
    }
    if (IsInvocationLink(l.type)) {
        QPolygon poly;
        for (const Point& q : decor::ZigZag(l.StartPoint(), l.EndPoint())) poly << Q(q);
        p.drawPolyline(poly);
        return;
    }
    p.drawLine(Q(l.StartPoint()), Q(l.EndPoint()));
}

QRect DiscRect(const std::array<Point, 2>& box) {
    return QRect(QPoint(box[0].x, box[0].y), QPoint(box[1].x, box[1].y)).normalized();
}

void Disc(QPainter& p, const std::array<Point, 2>& box, bool black) {
    p.setBrush(black ? Qt::black : Qt::white);
    const QRect r = DiscRect(box);
    p.drawEllipse(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
}

// A letter's outline, its middle and its outline's furthest point from that middle, made
// once for each letter the links carry.
struct LetterShape {
    QPainterPath outline;
    QPointF middle;
    double reach = 0;
};

const LetterShape& ShapeOf(char letter) {
    static const auto make = [](char c) {
        LetterShape shape;
        shape.outline.addText(0, 0, ExactFont(QStringLiteral("Arial"), 64), QString(QChar(c)));
        shape.middle = shape.outline.boundingRect().center();
        for (const QPolygonF& ring : shape.outline.toFillPolygons())
            for (const QPointF& point : ring)
                shape.reach = std::max(shape.reach, std::hypot(point.x() - shape.middle.x(), point.y() - shape.middle.y()));
        return shape;
    };
    static const LetterShape condition = make('c'), event = make('e');
    return letter == 'c' ? condition : event;
}

// The letter of a condition or event link ('c' or 'e'), as large as fits inside the disc's
// ring and centred on it. It is drawn as its outline scaled to that room rather than as
// text of a fixed size, whose ascent and hinting vary with the font found and the zoom and
// would push the letter across the ring.
void Letter(QPainter& p, const std::array<Point, 2>& box, char letter, Color color, int ringWidth) {
    const QRectF disc = DiscRect(box);
    // The ring's pen runs along the outline, so half of it lies inside, with half a unit to
    // spare.
    const double room = (std::min(disc.width(), disc.height()) - 1 - std::max(1, ringWidth)) / 2.0 - 0.5;
    const LetterShape& shape = ShapeOf(letter);
    if (shape.reach <= 0 || room < 1) return;  // no room inside the ring
    const double scale = room / shape.reach;
    QTransform fit;
    fit.translate(disc.left() + (disc.width() - 1) / 2.0, disc.top() + (disc.height() - 1) / 2.0);
    fit.scale(scale, scale);
    fit.translate(-shape.middle.x(), -shape.middle.y());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(color));
    p.drawPath(fit.map(shape.outline));
    p.restore();
}

void FilledHead(QPainter& p, const std::array<Point, 3>& head) {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({Q(head[0]), Q(head[1]), Q(head[2])}));
}

void Barb(QPainter& p, const std::array<Point, 3>& head, int corner) {
    p.drawLine(Q(head[2]), Q(head[static_cast<std::size_t>(corner)]));
}

void DrawDecoration(QPainter& p, const CLink& l) {
    p.setPen(LinePen(l.color, l.penWidth));
    switch (l.type) {
    case FigureType::AgentAtSource: Disc(p, l.startDiscBox, true); break;
    case FigureType::Agent: Disc(p, l.endDiscBox, true); break;
    case FigureType::InstrumentAtSource: Disc(p, l.startDiscBox, false); break;
    case FigureType::Instrument: Disc(p, l.endDiscBox, false); break;
    case FigureType::Exception:
        if (const auto bar = decor::CrossBar(l)) p.drawLine(Q(bar->first), Q(bar->second));
        break;
    case FigureType::Condition:
    case FigureType::Event:
        Disc(p, l.endDiscBox, false);
        Letter(p, l.endDiscBox, l.type == FigureType::Condition ? 'c' : 'e', l.textColor, l.penWidth);
        break;
    case FigureType::EffectAtSource: case FigureType::InvocationAtSource: FilledHead(p, l.startArrow); break;
    case FigureType::Effect: case FigureType::Invocation: FilledHead(p, l.endArrow); break;
    case FigureType::UniStructuralAtSource: Barb(p, l.startArrow, 1); Barb(p, l.startArrow, 0); break;
    case FigureType::UniStructural: Barb(p, l.endArrow, 1); Barb(p, l.endArrow, 0); break;
    case FigureType::BiStructural: Barb(p, l.endArrow, 1); Barb(p, l.startArrow, 0); break;
    default: break;
    }
}

// The name in a font w wide and 2 w high, turned to follow the segment, its cell standing
// on the line.
void DrawName(QPainter& p, const CLink& l, TextEncoding encoding) {
    if (l.name.empty()) return;
    const auto segment = decor::NameSegment(l);
    if (!segment) return;
    const QString text = ShownText(l.name, encoding);
    const bool raised = IsInvocationLink(l.type);
    const auto place = decor::PlaceName(segment->first, segment->second,
                                        static_cast<std::int32_t>(text.size()), raised);
    if (!place) return;
    const int w = place->charWidth;
    QFont font = ExactFont(QStringLiteral("Arial"), 2 * w);
    {
        const QFontMetrics m(font);
        if (m.height() > 0) font.setPixelSize(std::max(1, 4 * w * w / m.height()));
        const QFontMetrics scaled(font);
        const int avg = scaled.averageCharWidth();
        if (avg > 0) font.setStretch(std::clamp(100 * w / avg, 50, 200));
    }
    p.save();
    p.setFont(font);
    p.setPen(ToQColor(l.textColor));
    p.translate(place->origin.x, place->origin.y);
    p.rotate(-place->escapement / 10.0);  // Qt turns clockwise on screen
    // Spread the characters over w units each, as a font w wide writes them.
    const QFontMetrics m(font);
    const int fromTop = (2 * w - m.height()) / 2 + m.ascent();
    for (qsizetype i = 0; i < text.size(); ++i) {
        p.drawText(QPoint(int(i) * w + (w - m.horizontalAdvance(text[i])) / 2, fromTop), QString(text[i]));
    }
    p.restore();
}

}  // namespace

void DrawLink(QPainter& p, const CLink& l, TextEncoding encoding) {
    p.setBrush(Qt::NoBrush);
    if (IsNamedLink(l.type)) {
        p.setPen(LinePen(l.color, l.penWidth));
        DrawLine(p, l);
        DrawDecoration(p, l);
        DrawName(p, l, encoding);
        return;
    }
    p.setPen(LinePen(l.color, 1, Qt::DashLine));
    DrawLine(p, l);
    p.setPen(LinePen(l.color, l.penWidth));
    if (l.type == FigureType::BiInterProcess || l.type == FigureType::UniInterProcessAtSource)
        FilledHead(p, l.startArrow);
    if (l.type == FigureType::BiInterProcess || l.type == FigureType::UniInterProcess)
        FilledHead(p, l.endArrow);
}

}  // namespace vyx::paint
