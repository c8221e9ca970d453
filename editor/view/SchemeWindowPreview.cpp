/*
 * Paints the editing feedback over the scheme with the painter already mapped to page units. In
 * order it draws the marked symbol with its connection points and handles, the drag outlines of
 * the selection, a rubber line, and a selection band.
 */
#include "editor/view/SchemeWindowPreview.h"

#include "editor/model/Figure.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/SymbolPainter.h"

#include <QPainter>

namespace vyx {

namespace {

// The dotted preview pen, one pixel wide at every zoom.
QPen DottedPen(const QColor& color) {
    QPen pen(color);
    pen.setStyle(Qt::DotLine);
    // A cosmetic pen stays one pixel wide whatever the painter's scale.
    pen.setCosmetic(true);
    pen.setWidth(1);
    return pen;
}

}  // namespace

void SchemeWindow::Preview::Paint(QPainter& p, SchemeWindow& view) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The marked symbol is drawn only when it is not being edited and still belongs to the scheme.
    if (Figure* m = view.marked_; m && m != view.editing_ && view.InScheme(m) && view.GetDocument()) {
        paint::DrawConnectionPoints(p, *m, view.markedIndex_);
        paint::DrawSymbol(p, *m, *view.GetDocument());
        if (m->selected) paint::DrawHandles(p, *m);
        for (Figure* a : m->GetAttachedArray()) {
            if (a && a->selected) paint::DrawHandles(p, *a);
        }
    }
    p.setBrush(Qt::NoBrush);
    if (outlines) {
        // Inverting the destination keeps outlines visible over any colour.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(DottedPen(Qt::black));
        const auto& sel = view.Selection();
        for (Figure* f : sel) {
            // With more than one symbol selected, links get no outline.
            if (sel.size() > 1 && f->IsLink()) continue;
            paint::DrawDragOutline(p, *f, dx, dy, handle);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (line) {
        // A red line is drawn in plain colour; otherwise the line inverts what lies beneath it.
        if (red) {
            p.setPen(DottedPen(QColor(255, 20, 20)));
        } else {
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.setPen(DottedPen(Qt::black));
        }
        p.drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (band) {
        const Rect r = bandRect.Normalized();
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(DottedPen(Qt::black));
        // The right and bottom are drawn one unit in.
        p.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    p.restore();
}

}  // namespace vyx
