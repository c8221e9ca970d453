// The drawing toolbar: 20 tools in five groups, each keyed by the type of the master it
// drops, with its tip and a 16 by 16 picture drawn here in OPM notation.
#include "mainwindow/MainWindow.h"
#include "store/OpmTypes.h"
#include "store/Command.h"
#include "store/StatementChannel.h"


#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QToolBar>

#include <map>

namespace {

// One entry of the toolbar table. An entry whose type is None adds a separator, and its tip and
// picture are empty.
struct Tool {
    OPMType type;         // None for a separator
    const char* tip;
    const char* picture;  // the picture's key in the image list
};

// The table's order is the order of the buttons from left to right, separators included, and the
// table ends on a separator. Each picture string is looked up in Picture's chain of comparisons. A
// string with no branch there gives a blank transparent icon.
const Tool kTools[] = {
    {OPMType::PhysicalObject, "Physical Object - E.g.: 'Computer'", "Physical Object"},
    {OPMType::PhysicalProcess, "Physical Process - E.g.: 'Mixing'", "Physical Process"},
    {OPMType::Object, "Informatical Object - E.g.: 'B.Sc. Degree'", "Object"},
    {OPMType::BooleanObject, "Boolean Object - E.g.: ' Switch is Open?'", "Boolean Object2"},
    {OPMType::Process, "Informatical Process - E.g:  'Calculating'", "Process"},
    {OPMType::None, "", ""},
    {OPMType::State, "State - E.g.: 'on'; 'off'; 'in'; 'out'; 'open'", "State"},
    {OPMType::InitialState, "Initial State - E.g.: 'on'; 'off'; 'in'; 'out'", "Initial State"},
    {OPMType::UltimateState, "Ultimate State - E.g.: 'on'; 'off'; 'in'; 'out'", "Ultimate State"},
    {OPMType::None, "", ""},
    {OPMType::MutualRelation, "BiDir. Struct. Link-'A and B are mutually related'", "Mutual Relation"},
    {OPMType::Relation, "Structural Link - E.g.: 'A relates to B'", "Relation"},
    {OPMType::None, "", ""},
    {OPMType::Yielder, "Result Link - E.g.: 'Bing yields A'", "Connector"},
    {OPMType::Effect, "Effect Link - E.g.: 'Bing affects A'", "Effect"},
    {OPMType::Invocation, "Invocation Link - E.g.: 'Bing invokes Cing'", "Invocation"},
    {OPMType::Agent, "Agent Link - E.g.: 'A handles Bing'", "Agent1"},
    {OPMType::Instrument, "Instrument Link - E.g.: 'Bing requires A'", "Instrument"},
    {OPMType::None, "", ""},
    {OPMType::Exhibition, "Exhibition Structural Link - E.g.: 'A exhibits B'", "Exhibition"},
    {OPMType::Specialization, "Specialization Structural Link - E.g.: 'A is a B'", "Specialization"},
    {OPMType::Aggregation, "Aggregation Structural Link - 'A consists of B'", "Aggregation"},
    {OPMType::Instantiation, "Instantiation Struct. Link-'A is an instance of B'", "Instantiation"},
    {OPMType::Fork, "Fork Relations: One origin for all Relation links", "Fork"},
    {OPMType::None, "", ""},
};

// Outline colours: green for object boxes, blue for process ellipses, brown for state boxes. Links
// and structural triangles stay in the painter's black pen.
const QColor kObjectGreen(0, 128, 0);
const QColor kProcessBlue(0, 0, 192);
const QColor kStateBrown(128, 64, 0);

// Draws an arrow head with its point at tip, aimed along the line from from. u is the unit
// direction and n is its normal, so the base lies 5 px back with a corner 3 px to each side.
// Example: tip (14,2), from (2,14) gives u ≈ (0.71,-0.71), n ≈ (0.71,0.71) and base corners ≈
// (12.6,7.7) and (8.3,3.4). When the two points coincide there is no direction, so nothing is
// drawn. The brush is left set for the caller.
void arrowHead(QPainter& p, QPointF tip, QPointF from, bool filled) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) return;
    const QPointF u(d.x() / len, d.y() / len), n(-u.y(), u.x());
    QPolygonF head{tip, tip - u * 5 + n * 3, tip - u * 5 - n * 3};
    p.setBrush(filled ? p.pen().color() : Qt::white);
    p.drawPolygon(head);
}

// Draws the structural-link triangle with its apex at (8,2) and its base on y = 13, black or white
// inside. inner adds a small black triangle inside it.
void triangle(QPainter& p, bool filled, bool inner) {
    QPolygonF t{{8, 2}, {14, 13}, {2, 13}};
    p.setBrush(filled ? Qt::black : Qt::white);
    p.drawPolygon(t);
    if (inner) {
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF{{8, 7}, {11, 12}, {5, 12}});
    }
}

// The picture of one image-list key.
QPixmap Picture(const std::string& key) {
    // Starts from a fully transparent 16 by 16 pixmap so that only the strokes show on the
    // toolbar. The pen begins black at width 1.2 for the branches that do not set their own.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    // Draws the thing box, 12 by 9 at (1.5,3.5). The optional gray shadow is the same size, 2 px
    // right and 2 px down, and is drawn first so the white box covers all but its lower-right
    // edge.
    auto box = [&](QColor c, bool shadow, bool rounded) {
        if (shadow) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::gray);
            p.drawRect(QRectF(3.5, 5.5, 12, 9));
        }
        p.setPen(QPen(c, 1.4));
        p.setBrush(Qt::white);
        if (rounded) {
            p.drawRoundedRect(QRectF(1.5, 3.5, 12, 9), 3, 3);
        } else {
            p.drawRect(QRectF(1.5, 3.5, 12, 9));
        }
    };
    // Draws the process ellipse, with its optional gray shadow offset 1.5 px right and 2 px down
    // under it.
    auto ellipse = [&](bool shadow) {
        if (shadow) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::gray);
            p.drawEllipse(QRectF(2.5, 5, 13, 9));
        }
        p.setPen(QPen(kProcessBlue, 1.4));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1, 3, 13, 9));
    };
    // Draws a link from lower left to upper right, straight or as a zigzag. It ends either in a
    // circle at (12,4), black when blackDot is set and white otherwise, or in an arrow head at
    // (14,2).
    auto link = [&](bool filledHead, bool lollipop, bool blackDot, bool zigzag) {
        p.setPen(QPen(Qt::black, 1.2));
        if (zigzag) {
            p.drawPolyline(QPolygonF{{2, 13}, {7, 9}, {9, 11}, {14, 3}});
        } else {
            p.drawLine(QPointF(2, 14), QPointF(13, 3));
        }
        if (lollipop) {
            p.setBrush(blackDot ? Qt::black : Qt::white);
            p.drawEllipse(QPointF(12, 4), 2.5, 2.5);
        } else {
            arrowHead(p, QPointF(14, 2), QPointF(2, 14), filledHead);
        }
    };
    // Compares the key against each picture string in turn. A key that no branch names leaves the
    // pixmap empty.
    if (key == "Object") {
        box(kObjectGreen, false, false);
    } else if (key == "Physical Object") {
        box(kObjectGreen, true, false);
    } else if (key == "Boolean Object2") {
        // The boolean object is the plain object box with a bold question mark centred in the same
        // rectangle.
        box(kObjectGreen, false, false);
        p.setPen(kObjectGreen);
        p.setFont(QFont("Sans", 7, QFont::Bold));
        p.drawText(QRectF(1.5, 3.5, 12, 9), Qt::AlignCenter, "?");
    } else if (key == "Process") {
        ellipse(false);
    } else if (key == "Physical Process") {
        ellipse(true);
    } else if (key == "State" || key == "Initial State" || key == "Ultimate State") {
        // The three state pictures share one rounded box. Initial State differs only by its
        // thicker 2.2 border, and Ultimate State adds a smaller rounded box inside.
        p.setPen(QPen(kStateBrown, key == "Initial State" ? 2.2 : 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 7), 3, 3);
        if (key == "Ultimate State") p.drawRoundedRect(QRectF(3.5, 6.5, 9, 3), 1.5, 1.5);
    } else if (key == "Mutual Relation") {
        // Open heads at both ends of one line.
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        arrowHead(p, QPointF(14, 2), QPointF(2, 14), false);
        arrowHead(p, QPointF(2, 14), QPointF(14, 2), false);
    } else if (key == "Relation") {
        link(false, false, false, false);
    } else if (key == "Connector" || key == "Consumer") {
        link(false, false, false, false);
        if (key == "Consumer") arrowHead(p, QPointF(2, 14), QPointF(14, 2), false);
    } else if (key == "Effect") {
        // Drawn with the same strokes as Mutual Relation: one line with open heads at both ends.
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        arrowHead(p, QPointF(14, 2), QPointF(2, 14), false);
        arrowHead(p, QPointF(2, 14), QPointF(14, 2), false);
    } else if (key == "Invocation") {
        link(false, false, false, true);
    } else if (key == "Agent1") {
        link(false, true, true, false);
    } else if (key == "Instrument") {
        link(false, true, false, false);
    } else if (key == "Exhibition") {
        triangle(p, false, true);
    } else if (key == "Specialization") {
        triangle(p, false, false);
    } else if (key == "Aggregation" || key == "Aggregation1") {
        triangle(p, true, false);
    } else if (key == "Instantiation") {
        // Instantiation is the white triangle with a black dot inside it.
        triangle(p, false, false);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(8, 10), 2, 2);
    } else if (key == "Fork") {
        // Fork is a stem down to the centre that splits into three branches, with a dot at the
        // junction.
        p.drawLine(QPointF(8, 2), QPointF(8, 8));
        p.drawLine(QPointF(8, 8), QPointF(2, 14));
        p.drawLine(QPointF(8, 8), QPointF(8, 14));
        p.drawLine(QPointF(8, 8), QPointF(14, 14));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
    } else if (key == "Non_Comprehensive") {
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        p.drawLine(QPointF(6, 4), QPointF(6, 12));
        p.drawLine(QPointF(10, 4), QPointF(10, 12));
    } else if (key == "Macro") {
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(QPointF(5, 6), QPointF(11, 6));
        p.drawLine(QPointF(5, 10), QPointF(11, 10));
    }
    return pixmap;
}

}  // namespace

// Builds a fixed, unmovable toolbar from kTools. Separator entries add a separator. Every other
// entry becomes an action whose text and object name are the type's name, not its tip.
void MainWindow::buildToolbar() {
    toolbar_ = addToolBar("Toolbar1");
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(16, 16));
    for (const Tool& tool : kTools) {
        if (tool.type == OPMType::None) {
            toolbar_->addSeparator();
            continue;
        }
        const QString key = QString::fromStdString(OpmTypes::TypeName(tool.type));
        QAction* action = toolbar_->addAction(QIcon(Picture(tool.picture)), key);
        action->setObjectName(key);
        action->setToolTip(tool.tip);
        const OPMType type = tool.type;
        // Each action captures its own type. A click runs Toolbar1_ButtonClick inside a Command
        // that lasts for the whole call.
        connect(action, &QAction::triggered, this, [this, type] {
            const Command command;
            Toolbar1_ButtonClick(type);
        });
        // tools_ holds one action per type. A type listed twice would keep only its last action.
        tools_[type] = action;
    }
    // The tool buttons take no focus: typing pending in the OPL box stays there while a
    // tool is chosen, and a rebuild of the text keeps it after the new text.
    for (QObject* child : toolbar_->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->setFocusPolicy(Qt::NoFocus);
}

