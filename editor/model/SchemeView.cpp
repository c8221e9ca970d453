/*
 * Implements the window-independent part of a scheme view: binding to a scheme, becoming the
 * current view, and keeping a selection list of symbol pointers. The selection holds no ownership,
 * so the document must call SymbolGoing before it destroys a symbol. Select and Deselect keep each
 * symbol's selected flag in step with the list.
 */
#include "editor/model/SchemeView.h"

#include "editor/model/AppSettings.h"
#include "editor/model/Link.h"
#include "editor/model/VyxDocument.h"

#include <algorithm>

namespace vyx {

// Clears every scheme's back pointer to this view, so a scheme shown here counts as closed.
SchemeView::~SchemeView() {
    if (document_) {
        for (auto& scheme : document_->schemes) {
            if (scheme->view == this) scheme->view = nullptr;
        }
    }
    // The current document was the current view's: neither outlives the window.
    for (AppSettings* app : {document_ ? &document_->app() : nullptr, &App()}) {
        if (app && app->currentView == this) {
            app->currentView = nullptr;
            app->currentDoc = nullptr;
        }
    }
}

std::int32_t SchemeView::BindToScheme(std::int32_t schemeId) {
    if (!document_) return 0;
    VIEW_DATA* scheme = nullptr;
    // An empty document gets its first scheme, parented as the pending request says; otherwise -1
    // picks the first scheme.
    if (document_->schemes.empty()) {
        scheme = document_->FindScheme(document_->AddScheme(this, document_->pending.parentSchemeId));
    } else {
        scheme = document_->FindScheme(schemeId == -1 ? document_->GetFirstSchemeId() : schemeId);
    }
    // An unknown id leaves the view unbound and answers 0.
    if (!scheme) return 0;
    scheme->view = this;
    schemeId_ = scheme->schemeId;
    Activate();
    return schemeId_;
}

void SchemeView::Activate() {
    AppSettings& app = document_ ? document_->app() : App();
    app.currentView = this;
    app.currentDoc = document_;
}

void SchemeView::Select(Figure* symbol) {
    if (!symbol) return;
    // A symbol already in the list is not added twice; only its flag is set again.
    if (std::find(selection_.begin(), selection_.end(), symbol) == selection_.end())
        selection_.push_back(symbol);
    symbol->selected = 1;
}

void SchemeView::Deselect(Figure* symbol) {
    if (symbol) {
        symbol->selected = 0;
        std::erase(selection_, symbol);
        return;
    }
    for (Figure* f : selection_) f->selected = 0;
    selection_.clear();
}

void SchemeView::SymbolGoing(const Figure* symbol) {
    // Only the list changes, because the symbol's flag dies with the symbol.
    if (symbol)
        std::erase(selection_, symbol);
    else
        selection_.clear();
}

void SchemeView::SetLinkStyleOfSelection(std::int32_t routing) {
    for (Figure* f : selection_) {
        if (!f->IsLink() || f->type == FigureType::Invocation ||
            f->type == FigureType::XorArc || f->GetRouting() == routing)
            continue;
        f->SetRouting(routing);
        f->UpdateArrowGeometry();
    }
    // Repaints even when no link changed.
    Redraw();
}

}  // namespace vyx
