/*
 * Opens and fills refining schemes through the document's pending request. OpenSubScheme and
 * OnScalingDown set doc.pending and ask SchemeWindows for a window. The new view's first update
 * reaches FillNewSubScheme through the view's fillNewSubScheme hook. It reads the same pending
 * thing, kind and parent scheme to place a copy of the thing and copies of its related things, so
 * those fields must be set before CreateSchemeWindow. Related things are found through links,
 * passing through relation triangles, and laid out in rows by CopyPlace.
 */
#include "editor/app/SubSchemes.h"

#include "editor/app/InfoDialogs.h"
#include "editor/model/BaseFigure.h"
#include "editor/model/Figure.h"
#include "editor/model/Link.h"
#include "editor/model/SchemeView.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/SchemeWindow.h"
#include "editor/view/StoredText.h"

#include <algorithm>

namespace vyx {

namespace {

void CreateWindowWithCaption(VyxDocument& doc, SchemeWindows& windows) {
    SchemeView* view = windows.CreateSchemeWindow(doc);
    // A caption is set only when a thing is pending, as "title : kind of name". A kind without a
    // name gives an empty kind. The windows are cascaded even when no view was made.
    if (view && doc.pending.thing) {
        const char* kind = VyxDocument::GetScalingKindName(doc.pending.kind);
        windows.SetCaption(*view, windows.DocumentTitle(doc) +
                                      QString(" : %1 of %2")
                                          .arg(kind ? kind : "")
                                          .arg(ShownText(doc.pending.thing->name, doc.textEncoding)));
    }
    windows.Cascade();
}

// A copy sharing the thing record, with the document's next figure id.
std::unique_ptr<Figure> ThingCopy(VyxDocument& doc, const Figure& source, std::int32_t marker) {
    // The clone keeps the source's thingId, so it presents the same thing record. A fresh figure
    // id keeps it distinct in the scheme, and the selection is cleared.
    std::unique_ptr<Figure> copy = source.Clone(nullptr);
    if (!copy) return nullptr;
    copy->figureId = doc.TakeNextId();
    copy->marker = marker;
    copy->selected = 0;
    return copy;
}

// The name of the refined thing's own copy stands under it: at the left of an object's
// or an instance's box, in the middle under a process's ellipse.
std::int32_t RefinedCopyTextPosition(FigureType creator) {
    return creator == FigureType::Process ? BottomCentre : BottomLeft;
}

}  // namespace

void OpenSubScheme(VyxDocument& doc, Figure* symbol, std::int32_t kind, SchemeWindows& windows) {
    if (!symbol || !symbol->IsThing()) return;
    CBaseFigure* thing = doc.FindThing(symbol->thingId);
    if (!thing) return;
    const std::int32_t existing = doc.GetThingSubScheme(*thing, kind);
    SchemeView* existingWindow = doc.FindSchemeView(existing);
    // The thing is made pending first, so the caption can name it on every path below that creates
    // a window.
    doc.pending.thing = thing;

    // 0 means the thing has no scheme of this kind yet.
    if (existing != 0) {
        // Declining a new version keeps the existing scheme. Its open window is brought forward;
        // when no window is open, one is opened on it again through reopenSchemeId.
        if (!AskNewVersion()) {
            if (existingWindow) {
                windows.ActivateWindow(*existingWindow);
                windows.Cascade();
                return;
            }
            doc.pending.parentSchemeId = thing->owningSchemeId;
            doc.pending.kind = kind;
            doc.pending.ownerThingId = thing->thingId;
            doc.pending.reopenSchemeId = existing;
            CreateWindowWithCaption(doc, windows);
            return;
        }
        // After destruction is confirmed, the old window goes, and a new scheme is requested with
        // reopenSchemeId 0.
        if (!ConfirmDestroyVersion()) return;
        if (existingWindow) windows.DestroyWindow(*existingWindow);
    }
    doc.pending.parentSchemeId = thing->owningSchemeId;
    doc.pending.kind = kind;
    doc.pending.reopenSchemeId = 0;
    doc.pending.ownerThingId = thing->thingId;
    CreateWindowWithCaption(doc, windows);
}

void OnScalingCommand(SchemeView& view, std::int32_t kind, SchemeWindows& windows) {
    VyxDocument* doc = view.GetDocument();
    // An empty or multiple selection does nothing.
    if (!doc || view.Selection().size() != 1) return;
    OpenSubScheme(*doc, view.Selection().front(), kind, windows);
}

void OnScalingDown(SchemeView& view, SchemeWindows& windows) {
    VyxDocument* doc = view.GetDocument();
    if (!doc) return;
    const std::int32_t parent = doc->GetParentScheme(view.SchemeId());
    // 0 means the scheme has no parent; a parent id the document no longer finds is also ignored.
    if (parent == 0 || !doc->FindScheme(parent)) return;
    if (SchemeView* open = doc->FindSchemeView(parent)) {
        windows.ActivateWindow(*open);
        windows.Cascade();
        return;
    }
    // Only the reopen id is set, and no caption is given, unlike OpenSubScheme.
    doc->pending.reopenSchemeId = parent;
    windows.CreateSchemeWindow(*doc);
    windows.Cascade();
}

void FillNewSubScheme(VyxDocument& doc, SchemeView& view) {
    CBaseFigure* thing = doc.pending.thing;
    if (!thing) return;
    // The creating symbol is looked for in the parent scheme itself, so that a closed
    // parent window still gives the copies; a deleted one gives none.
    const VIEW_DATA* parent = doc.FindScheme(doc.pending.parentSchemeId);
    // The creator is the symbol with the thing's creatingFigureId in the parent scheme.
    const Figure* creator = parent ? parent->FindById(thing->creatingFigureId) : nullptr;
    if (!creator || !creator->IsThing()) return;

    const std::int32_t kind = doc.pending.kind;
    if (kind == BlowUp) {
        if (auto copy = ThingCopy(doc, *creator, 1)) {
            // Blow-up places the copy at (150, 50) to (600, 400), which is 450 by 350.
            copy->SetBounds(150, 50, 600, 400);
            copy->CalcConnectionPoints();
            copy->sizeFactor = 5;  // the field only: the rectangle stays 450 by 350
            copy->textPosition = RefinedCopyTextPosition(creator->type);
            doc.AddFigure(&view, std::move(copy));
        }
    } else if (kind == Unfold) {
        if (auto copy = ThingCopy(doc, *creator, 3)) {
            // Only the top-left corner moves to (300, 50); the right and bottom edges stay where
            // the creator's were.
            copy->SetBounds(300, 50, copy->right, copy->bottom);
            copy->textPosition = RefinedCopyTextPosition(creator->type);
            Figure* added = doc.AddFigure(&view, std::move(copy));
            if (added) added->SetSizeFactor(4);
        }
    } else if (kind != Explosion) {
        return;
    }
    CopyPlace at;
    // The thing's own id starts the list, so other symbols of the same thing are not copied as
    // related.
    std::vector<std::int32_t> visited{thing->thingId};
    CopyRelatedThings(doc, view, *creator, at, visited);
}

void CopyRelatedThings(VyxDocument& doc, SchemeView& view, const Figure& origin, CopyPlace& at,
                       std::vector<std::int32_t>& visited) {
    // The list is copied: copying appends to the scheme, never to these lists, but a
    // triangle reached twice must not be walked again either.
    const std::vector<Figure*> attached = origin.GetAttachedArray();
    for (Figure* item : attached) {
        auto* link = dynamic_cast<CLink*>(item);
        if (!link) continue;
        const auto& ends = link->GetAttachedArray();
        Figure* other = nullptr;
        // The other end is the last non-null end that is not origin; a link with no such end is
        // skipped.
        for (Figure* end : ends) {
            if (end && end != &origin) other = end;
        }
        if (!other) continue;
        // Labels are passed over. Triangles are walked through, so things related through a
        // triangle are copied as if linked directly. Triangles are recorded by negated figure id.
        if (other->IsTriangle() || other->type == FigureType::Label) {
            if (other->IsTriangle() &&
                std::find(visited.begin(), visited.end(), -other->figureId) == visited.end()) {
                visited.push_back(-other->figureId);  // each triangle once, so no endless walk
                CopyRelatedThings(doc, view, *other, at, visited);
            }
            continue;
        }
        // Each thing is copied once, even when several links or triangles reach it.
        if (std::find(visited.begin(), visited.end(), other->thingId) != visited.end()) continue;
        visited.push_back(other->thingId);
        CopyThingToScheme(doc, view, *other, at);
    }
}

void CopyThingToScheme(VyxDocument& doc, SchemeView& view, const Figure& symbol, CopyPlace& at) {
    if (!symbol.IsThing()) return;
    auto copy = ThingCopy(doc, symbol, 0);
    if (!copy) return;
    // A process copy is 10 by 10 at the place; any other symbol keeps its width and height, so a
    // 100 by 60 box at (130, 450) spans to (230, 510).
    if (symbol.type == FigureType::Process)
        copy->SetBounds(at.x, at.y, at.x + 10, at.y + 10);
    else
        copy->SetBounds(at.x, at.y, copy->right - copy->left + at.x, copy->bottom - copy->top + at.y);
    Figure* added = doc.AddFigure(&view, std::move(copy));
    if (!added) return;
    added->SetSizeFactor(2);
    // The test uses the right edge after the size factor is applied. At x 1450, a copy ending at
    // 1650 passes a 1600 page, so it moves by (10 - 1450, 120), and the place becomes (10, 570).
    if (added->right > SchemeWindow::kPageWidth && at.x > CopyPlace::kFirstColumn) {
        added->MoveResize(CopyPlace::kFirstColumn - at.x, CopyPlace::kStep, 0);
        at.x = CopyPlace::kFirstColumn;
        at.y += CopyPlace::kStep;
    }
    added->MoveIntoRange();  // a long row of copies ends at the bottom of the range
    // The next copy goes one step to the right of this one's place.
    at.x += CopyPlace::kStep;
}

}  // namespace vyx
