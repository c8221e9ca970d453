/*
 * Paints every toolbar icon, the splash picture and the program's small picture with QPainter on
 * freshly made pixmaps. CommandIcon prepares a transparent square with antialiasing and a thin
 * black pen, then Draw chooses shapes by command id. Ids the switch does not list give an empty
 * transparent icon. The helpers share the painter's state: Arrow, Triangle and Page reset the
 * brush to none when they finish, Box leaves its fill set, and a pen or font set by a case stays
 * for the rest of that icon. The splash and program pictures reuse one emblem of a green rectangle
 * and a blue ellipse.
 */
#include "editor/app/Icons.h"

#include "editor/model/CommandIds.h"

#include <QPainter>
#include <QPainterPath>

namespace vyx {

namespace {

// This is both the icon pixmap's side and the rectangle that Text centres in.
constexpr int kSize = 24;
const QColor kObjectGreen(0, 160, 0), kProcessBlue(0, 0, 255);

void Arrow(QPainter& p, QPointF from, QPointF to, bool filled) {
    p.drawLine(from, to);
    // d is the unit vector along the line. From (3,21) to (21,3) the length is about 25.46, so d
    // is about (0.707, -0.707).
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    // n is d turned a quarter turn, so it is perpendicular to the line and gives the head its
    // width.
    const QPointF n(-d.y(), d.x());
    // The tip sits at `to`, and the base lies 6 px back along d, reaching 3 px to each side along
    // n.
    QPolygonF head{to, to - d * 6 + n * 3, to - d * 6 - n * 3};
    // The head is drawn after the line, so an open head filled white covers the line's end. A
    // filled head takes the current pen colour.
    p.setBrush(filled ? p.pen().color() : QColor(Qt::white));
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void Triangle(QPainter& p, bool filled, bool inner) {
    // The outline has its apex at the top and its base at y 17. The stem drawn afterwards runs
    // from the base's midpoint down to y 22.
    QPolygonF t{{12, 3}, {4, 17}, {20, 17}};
    p.setBrush(filled ? QColor(Qt::black) : QColor(Qt::white));
    p.drawPolygon(t);
    // Draws a smaller black triangle nested inside the outline.
    if (inner) {
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF{{12, 9}, {8, 15}, {16, 15}});
    }
    p.setBrush(Qt::NoBrush);
    p.drawLine(12, 17, 12, 22);
}

// Changes the painter's font and leaves it set, so any later drawText in the same icon also uses
// the bold size.
void Text(QPainter& p, const QString& text, int pointSize = 7) {
    QFont f = p.font();
    f.setPointSize(pointSize);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Leaves the brush set, so each call in a case passes its own fill.
void Box(QPainter& p, const QBrush& fill, const QRect& r) {
    p.setBrush(fill);
    p.drawRect(r);
}

// The program's emblem: an object's green frame beside a process's blue ellipse.
void Emblem(QPainter& p, const QRect& object, const QRect& process, int penWidth) {
    p.setPen(QPen(kObjectGreen, penWidth));
    p.drawRect(object);
    p.setPen(QPen(kProcessBlue, penWidth));
    p.drawEllipse(process);
}

// Draws a sheet with its top-right corner cut off. The two lines then draw the folded corner from
// (15,2) to (19,6).
void Page(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{5, 2}, {15, 2}, {19, 6}, {19, 22}, {5, 22}});
    p.drawLine(15, 2, 15, 6);
    p.drawLine(15, 6, 19, 6);
    p.setBrush(Qt::NoBrush);
}

// Starts from CommandIcon's 1.2-wide black pen. The default case draws nothing.
void Draw(QPainter& p, std::int32_t id) {
    switch (id) {
        case ID_FILE_NEW: Page(p); break;
        case ID_FILE_OPEN:
            p.setBrush(QColor(240, 200, 80));
            p.drawPolygon(QPolygonF{{2, 7}, {9, 7}, {11, 9}, {21, 9}, {21, 20}, {2, 20}});
            break;
        case ID_FILE_SAVE:
            Box(p, QColor(60, 60, 160), {3, 3, 18, 18});
            Box(p, Qt::white, {7, 3, 10, 7});
            Box(p, Qt::white, {6, 14, 12, 7});
            break;
        case ID_EDIT_CUT:
            p.drawEllipse(4, 15, 6, 6);
            p.drawEllipse(14, 15, 6, 6);
            p.drawLine(9, 15, 16, 3);
            p.drawLine(15, 15, 8, 3);
            break;
        case ID_EDIT_COPY:
            Box(p, Qt::white, {3, 3, 11, 13});
            Box(p, Qt::white, {10, 8, 11, 13});
            break;
        case ID_EDIT_PASTE:
            Box(p, QColor(200, 160, 100), {4, 4, 14, 17});
            Box(p, Qt::white, {10, 10, 11, 12});
            break;
        case ID_FILE_PRINT:
            Box(p, Qt::white, {6, 3, 12, 8});
            Box(p, QColor(180, 180, 180), {2, 10, 20, 8});
            Box(p, Qt::white, {6, 15, 12, 6});
            break;
        case ID_APP_ABOUT: Text(p, "?", 12); break;
        case ID_CONTEXT_HELP:
            Arrow(p, {14, 14}, {4, 4}, true);
            p.drawText(QRect(12, 8, 12, 16), Qt::AlignCenter, "?");
            break;
        case ID_SIZE_SMALL: Text(p, "S"); break;
        case ID_SIZE_MEDIUM: Text(p, "M"); break;
        case ID_SIZE_LARGE: Text(p, "L"); break;
        case ID_SIZE_XLARGE: Text(p, "XL"); break;
        case ID_SIZE_GIANT: Text(p, "G"); break;
        case ID_SCALING_EXPLOSION: Text(p, "Ex"); break;
        case ID_SCALING_BLOWUP: Text(p, "Bu"); break;
        case ID_SCALING_UNFOLDING: Text(p, "Un"); break;
        case ID_SCALING_DOWN: Text(p, "Dn"); break;
        case ID_TOOL_OBJECT:
            // Replaces the thin black pen with a 2-wide coloured one for the outline.
            p.setPen(QPen(kObjectGreen, 2));
            p.drawRect(3, 6, 18, 12);
            break;
        case ID_TOOL_INSTANCE:
            p.setPen(QPen(QColor(128, 128, 0), 2));
            p.drawRoundedRect(3, 6, 18, 12, 4, 4);
            break;
        case ID_TOOL_PROCESS:
            p.setPen(QPen(kProcessBlue, 2));
            p.drawEllipse(2, 6, 20, 12);
            break;
        case ID_TOOL_LABEL: Text(p, "Abc"); break;
        case ID_TOOL_AGGREGATION: Triangle(p, true, false); break;
        case ID_TOOL_GENERALIZATION: Triangle(p, false, false); break;
        case ID_TOOL_CHARACTERIZATION: Triangle(p, false, true); break;
        case ID_TOOL_FRACTALIZATION:
            Triangle(p, true, false);
            p.drawLine(4, 21, 20, 21);
            break;
        case ID_TOOL_SELECTIVE_INHERITANCE:
            Triangle(p, false, false);
            p.drawLine(8, 12, 16, 12);
            break;
        case ID_TOOL_LINK: p.drawLine(3, 21, 21, 3); break;
        case ID_TOOL_EFFECT:
            Arrow(p, {8, 16}, {21, 3}, false);
            Arrow(p, {16, 8}, {3, 21}, false);
            break;
        case ID_TOOL_UNI_INTER_PROCESS: Arrow(p, {3, 21}, {21, 3}, false); break;
        case ID_TOOL_INVOCATION:
            // Draws a zigzag line, then an arrowhead on its last stretch pointing to the top
            // right.
            p.drawPolyline(QPolygonF{{3, 21}, {11, 11}, {9, 15}, {17, 7}});
            Arrow(p, {15, 9}, {21, 3}, true);
            break;
        case ID_TOOL_AGENT:
            p.drawLine(3, 21, 17, 7);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(18, 6), 3.5, 3.5);
            break;
        case ID_TOOL_INSTRUMENT:
            p.drawLine(3, 21, 17, 7);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(18, 6), 3.5, 3.5);
            break;
        case ID_TOOL_UNISTRUCTURAL: Arrow(p, {3, 21}, {21, 3}, true); break;
        case ID_TOOL_BISTRUCTURAL:
            Arrow(p, {12, 12}, {21, 3}, true);
            Arrow(p, {12, 12}, {3, 21}, true);
            break;
        case ID_TOOL_XOR_ARC:
            // Qt measures arc angles in sixteenths of a degree, so this arc starts at 200 degrees
            // and spans 50 degrees.
            p.drawArc(QRectF(2, 2, 20, 20), 200 * 16, 50 * 16);
            p.drawLine(12, 12, 3, 18);
            p.drawLine(12, 12, 8, 22);
            break;
        case ID_TOOL_EXCEPTION:
            // The dashed pen draws both the shaft and the outline of the open head.
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            Arrow(p, {3, 21}, {21, 3}, false);
            break;
        case ID_TOOL_CONDITION:
            p.drawLine(3, 21, 17, 7);
            p.drawText(QRect(12, 0, 12, 12), Qt::AlignCenter, "c");
            break;
        case ID_TOOL_EVENT:
            p.drawLine(3, 21, 17, 7);
            p.drawText(QRect(12, 0, 12, 12), Qt::AlignCenter, "e");
            break;
        default: break;
    }
}

}  // namespace

QIcon CommandIcon(std::int32_t id) {
    QPixmap pm(kSize, kSize);
    // Starting transparent means only the drawn shapes show on the toolbar.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    Draw(p, id);
    // Painting is finished before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pm);
}

QPixmap SplashPicture() {
    QPixmap pm(420, 240);
    pm.fill(QColor(0xF4, 0xF4, 0xEC));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    // A 2-wide border inset by one pixel keeps the whole stroke inside the 420 by 240 pixmap.
    p.drawRect(1, 1, 417, 237);
    Emblem(p, {30, 40, 120, 60}, {250, 40, 140, 60}, 3);
    p.setPen(QPen(Qt::black, 2));
    // The arrow joins the object frame's right edge (30 + 120 = 150) to the ellipse's left edge
    // (250) at their shared middle height, 40 + 60 / 2 = 70.
    Arrow(p, {150, 70}, {250, 70}, false);
    QFont f("Sans Serif", 28, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(0, 110, 420, 60), Qt::AlignCenter, "V Y X  1.7");
    // The same family is reused for the smaller, non-bold second line of text.
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 170, 420, 40), Qt::AlignCenter, "Vyx CASE Tool Application Version 1.7");
    return pm;
}

QPixmap AppPicture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // At 32 pixels the frame and the ellipse overlap diagonally instead of standing side by side.
    Emblem(p, {2, 4, 16, 12}, {12, 16, 18, 12}, 2);
    return pm;
}

}  // namespace vyx
