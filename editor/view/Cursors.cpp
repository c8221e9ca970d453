/*
 * Maps tools to cursor ids and paints the cursors for those ids into 32 by 32 pixmaps with Qt.
 * CursorOfId answers the system cursors directly and paints each other id once, keeping the result
 * in a cache.
 */
#include "editor/view/Cursors.h"

#include "editor/model/Commands.h"

#include <QPainter>
#include <QPixmap>

#include <map>

namespace vyx {

int CursorIdOfTool(std::int32_t tool) {
    switch (tool) {
    case ID_TOOL_OBJECT: return 102;
    case ID_TOOL_PROCESS: return 103;
    case ID_TOOL_INSTANCE: return 106;
    case ID_TOOL_GENERALIZATION: case ID_TOOL_AGGREGATION: case ID_TOOL_FRACTALIZATION:
    case ID_TOOL_SELECTIVE_INHERITANCE: case ID_TOOL_CHARACTERIZATION:
        return 105;
    case ID_TOOL_LABEL: return 124;
    case ID_FILE_SAVE_BITMAP: return 262;
    case ID_TOOL_NONE: return 2004;
    case ID_TOOL_ARROW: return 0;
    // Link tools share the pencil with no tool; any other unknown tool gives -1, which CursorOfId
    // turns into the arrow.
    default: return IsLinkTool(tool) ? 2004 : -1;  // -1: leave the cursor as it is
    }
}

namespace {

// Hotspots differ: the pencil's is its tip at (0, 31), the label's lies near the letter, and every
// other id's is the crosshair centre at (8, 8).
QCursor Draw(int id) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QPen dashed(Qt::black);
    dashed.setStyle(Qt::DashLine);
    if (id == 2004) {  // a pencil, its tip at the lower left
        p.setPen(Qt::black);
        p.setBrush(Qt::yellow);
        p.drawPolygon(QPolygon({QPoint(0, 31), QPoint(3, 22), QPoint(22, 3), QPoint(28, 9), QPoint(9, 28)}));
        p.end();
        return QCursor(pm, 0, 31);
    }
    if (id == 124) {  // the letter A beside a text bar
        p.setPen(Qt::black);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 4, 18, 20), Qt::AlignCenter, QStringLiteral("A"));
        p.drawLine(22, 4, 22, 24);
        p.end();
        return QCursor(pm, 11, 14);
    }
    // A cross hair with the shape of the tool beside it.
    p.setPen(Qt::black);
    p.drawLine(0, 8, 16, 8);
    p.drawLine(8, 0, 8, 16);
    p.setPen(dashed);
    switch (id) {
    case 102: p.drawRect(14, 16, 16, 10); break;
    case 103: p.drawEllipse(16, 18, 12, 8); break;
    case 106: p.drawEllipse(13, 15, 18, 12); break;
    case 105: p.drawPolygon(QPolygon({QPoint(22, 14), QPoint(30, 28), QPoint(14, 28)})); break;
    case 262: p.drawRect(18, 18, 6, 6); break;
    // An id without a shape of its own gets the bare crosshair.
    default: break;
    }
    p.end();
    return QCursor(pm, 8, 8);
}

}  // namespace

QCursor CursorOfId(int id) {
    if (id == 0 || id < 0) return QCursor(Qt::ArrowCursor);
    if (id == 253) return QCursor(Qt::SizeAllCursor);
    // A function-local static, so each id is painted once and later calls return the cached
    // cursor.
    static std::map<int, QCursor> cache;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.emplace(id, Draw(id)).first;
    return it->second;
}

}  // namespace vyx
