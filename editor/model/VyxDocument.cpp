/*
 * Holds a model's schemes, each owning its symbols, together with the thing records, the clipboard
 * and the id counters, and runs the edit commands on the scheme of the application's current view.
 * Schemes are found by a linear search on id or on view, while thing records go through a lazily
 * built id index. RemoveSymbol unhooks a symbol from the selection, its links and its object or
 * instance before the scheme destroys it. RemoveBrokenLinks then sweeps up links left without an
 * end, and PrepareGeometry readies things, then links, then XOR arcs.
 */
#include "editor/model/VyxDocument.h"

#include "editor/model/AppSettings.h"
#include "editor/model/Instance.h"
#include "editor/model/Link.h"
#include "editor/model/SchemeView.h"
#include "editor/model/VyxObj.h"
#include "platform/ui/Prompt.h"

namespace vyx {

// A null app falls back to App(), so app_ is not null and the methods below dereference it without
// a check.
VyxDocument::VyxDocument(AppSettings* app) : app_(app ? app : &App()) {}

// Views forget the document, and both settings objects drop their pointers to it, before
// DeleteContents destroys schemes and things; so no outside pointer outlives the contents.
VyxDocument::~VyxDocument() {
    for (auto& scheme : schemes) {
        if (scheme->view) scheme->view->ForgetDocument();
    }
    for (AppSettings* a : {app_, &App()}) {
        if (a->currentDoc == this) {
            a->currentDoc = nullptr;
            a->currentView = nullptr;
        }
        if (a->editedDoc == this) {
            a->editedDoc = nullptr;
            a->editedSymbol = nullptr;
        }
    }
    DeleteContents();
    clipboard.clear();
}

// --- schemes ---

std::int32_t VyxDocument::AddScheme(SchemeView* view, std::int32_t parentSchemeId) {
    // The id comes from nextSchemeId: with the counter at 3 the scheme gets 3 and the counter
    // moves to 4.
    auto scheme = std::make_unique<VIEW_DATA>();
    scheme->view = view;
    scheme->parentSchemeId = parentSchemeId;
    scheme->schemeId = nextSchemeId++;
    const std::int32_t id = scheme->schemeId;
    schemes.push_back(std::move(scheme));
    return id;
}

// Keeps the id the scheme already carries and leaves nextSchemeId alone, so the reader sets the
// counter itself.
VIEW_DATA* VyxDocument::AppendScheme(std::unique_ptr<VIEW_DATA> scheme) {
    schemes.push_back(std::move(scheme));
    return schemes.back().get();
}

std::int32_t VyxDocument::GetFirstSchemeId() const {
    return schemes.empty() ? 0 : schemes.front()->schemeId;
}

VIEW_DATA* VyxDocument::FindScheme(std::int32_t schemeId) const {
    for (const auto& s : schemes) {
        if (s->schemeId == schemeId) return s.get();
    }
    return nullptr;
}

VIEW_DATA* VyxDocument::FindSchemeOfView(const SchemeView* view) const {
    // Without this check a null view would match the first scheme whose window is closed.
    if (!view) return nullptr;
    for (const auto& s : schemes) {
        if (s->view == view) return s.get();
    }
    return nullptr;
}

bool VyxDocument::SetSchemeView(std::int32_t schemeId, SchemeView* view) {
    VIEW_DATA* s = FindScheme(schemeId);
    if (!s) return false;
    s->view = view;
    return true;
}

bool VyxDocument::SetSchemeOwner(std::int32_t schemeId, std::int32_t ownerThingId) {
    VIEW_DATA* s = FindScheme(schemeId);
    if (!s) return false;
    s->ownerThingId = ownerThingId;
    return true;
}

SchemeView* VyxDocument::FindSchemeView(std::int32_t schemeId) const {
    if (schemeId == 0) return nullptr;
    const VIEW_DATA* s = FindScheme(schemeId);
    return s ? s->view : nullptr;
}

std::int32_t VyxDocument::GetParentScheme(std::int32_t schemeId) const {
    if (schemeId == 0) return 0;
    const VIEW_DATA* s = FindScheme(schemeId);
    return s ? s->parentSchemeId : 0;
}

// --- symbols ---

Figure* VyxDocument::AddFigure(SchemeView* view, std::unique_ptr<Figure> symbol) {
    VIEW_DATA* s = FindSchemeOfView(view);
    // The modified flag is set only when the symbol is taken; otherwise the by-value symbol is
    // destroyed on return and null is answered.
    if (!s || !symbol) return nullptr;
    modified_ = true;
    return s->Append(std::move(symbol));
}

Figure* VyxDocument::GetFigure(SchemeView* view, int index) const {
    const VIEW_DATA* s = FindSchemeOfView(view);
    if (!s || index < 0 || index >= static_cast<int>(s->symbols.size())) return nullptr;
    return s->symbols[static_cast<std::size_t>(index)].get();
}

Figure* VyxDocument::FindFigureById(SchemeView* view, std::int32_t figureId) const {
    const VIEW_DATA* s = FindSchemeOfView(view);
    return s ? s->FindById(figureId) : nullptr;
}

int VyxDocument::GetFigureCount(SchemeView* view) const {
    const VIEW_DATA* s = FindSchemeOfView(view);
    return s ? static_cast<int>(s->symbols.size()) : 0;
}

// --- thing records ---

CBaseFigure* VyxDocument::AddThing(std::unique_ptr<CBaseFigure> thing) {
    things.push_back(std::move(thing));
    modified_ = true;
    return things.back().get();
}

CBaseFigure* VyxDocument::NewThing(std::int32_t creatingFigureId, std::int32_t thingId,
                               const std::string& name) {
    auto record = std::make_unique<CBaseFigure>();
    record->creatingFigureId = creatingFigureId;
    record->thingId = thingId;
    record->name = name;
    // The owning scheme is the scheme of app_'s current view, or 0 when no view is current.
    record->owningSchemeId = app_->currentView ? app_->currentView->SchemeId() : 0;
    return AddThing(std::move(record));
}

// thingsIndexed_ counts the records already indexed, so a call adds only newer ones: with 5
// records and 3 indexed it adds positions 3 and 4. If things has shrunk below that count, the
// index is rebuilt from the start. emplace keeps an existing key, so a duplicated thing id answers
// its earliest record.
void VyxDocument::IndexThings() const {
    if (things.size() < thingsIndexed_) {
        thingAt_.clear();
        thingsIndexed_ = 0;
    }
    for (; thingsIndexed_ < things.size(); ++thingsIndexed_) {
        if (const auto& t = things[thingsIndexed_]) thingAt_.emplace(t->thingId, thingsIndexed_);
    }
}

CBaseFigure* VyxDocument::FindThing(std::int32_t thingId) const {
    IndexThings();
    auto found = thingAt_.find(thingId);
    // A hit is checked against the record now at that position. A replaced or renumbered slot
    // forces a full rebuild and one more lookup, so a stale position is not answered.
    if (found != thingAt_.end()) {
        const auto& t = things[found->second];
        if (t && t->thingId == thingId) return t.get();
        // The records were replaced in place: index them all again.
        thingAt_.clear();
        thingsIndexed_ = 0;
        IndexThings();
        found = thingAt_.find(thingId);
    }
    return found == thingAt_.end() ? nullptr : things[found->second].get();
}

std::int32_t VyxDocument::GetThingSubScheme(const CBaseFigure& thing, std::int32_t kind) const {
    switch (kind) {
    case BlowUp: return thing.blowUpSchemeId;
    case Explosion: return thing.explosionSchemeId;
    case Unfold: return thing.unfoldSchemeId;
    default: return 0;
    }
}

const char* VyxDocument::GetScalingKindName(std::int32_t kind) {
    switch (kind) {
    case BlowUp: return "BlowUp";
    case Explosion: return "Explotion";  // the kind's own spelling, as captions show it
    case Unfold: return "Unfold";
    default: return nullptr;
    }
}

// --- removal ---

void RemoveSymbol(VyxDocument& doc, VIEW_DATA& scheme, Figure* symbol) {
    if (scheme.view) scheme.view->Deselect(symbol);
    symbol->DetachAll();
    // An object passes null to release all its instances; each is detached and left without an
    // object.
    if (auto* o = dynamic_cast<CVyxObj*>(symbol)) o->RemoveInstance(nullptr);
    if (auto* i = dynamic_cast<CInstance*>(symbol)) {
        // Both sides are cleared, so neither the object nor the instance keeps a pointer to the
        // other.
        if (CVyxObj* o = i->GetParentObject()) o->RemoveInstance(i);
        i->SetParentObject(nullptr);
    }
    if (doc.app().editedSymbol == symbol) doc.app().editedSymbol = nullptr;
    if (scheme.view) scheme.view->SymbolGoing(symbol);
    scheme.Release(symbol);  // destroyed here
}

int RemoveBrokenLinks(VyxDocument& doc, VIEW_DATA& scheme) {
    int removed = 0;
    // Each removal restarts the scan, because the vector has shifted and an arc on the removed
    // link may just have lost its end. With one broken link carrying one arc, pass one removes the
    // link, pass two the arc, pass three finds nothing, and 2 is answered.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < scheme.symbols.size(); ++i) {
            auto* link = dynamic_cast<CLink*>(scheme.symbols[i].get());
            if (link && !link->HasBothEnds()) {
                RemoveSymbol(doc, scheme, link);
                ++removed;
                again = true;  // an XOR arc on it has just lost an end
                break;
            }
        }
    }
    return removed;
}

// --- edit commands ---

SchemeView* VyxDocument::CurrentView() const {
    SchemeView* v = app_->currentView;
    // The current view counts only while it shows this document; otherwise the edit commands find
    // no scheme and do nothing.
    return v && v->GetDocument() == this ? v : nullptr;
}

VIEW_DATA* VyxDocument::CurrentScheme() const { return FindSchemeOfView(CurrentView()); }

void VyxDocument::UpdateAllViews() {
    for (auto& s : schemes) {
        if (s->view) s->view->Redraw();
    }
}

void VyxDocument::OnEditDelete() {
    VIEW_DATA* scheme = CurrentScheme();
    if (!scheme) return;
    bool changed = false;
    // i advances only when the symbol at i stays, because a removal moves the next symbol into
    // slot i.
    for (std::size_t i = 0; i < scheme->symbols.size();) {
        Figure* f = scheme->symbols[i].get();
        if (!f) {
            ++i;
            continue;
        }
        // Each selected symbol that may not be deleted raises its own message and stays where it
        // is.
        if (f->selected && f->deletable == 0) {
            ui::MsgBox("The deleting of this object on this scheme is not possible", ui::Buttons::OK,
                       ui::Icon::Critical);
            ++i;
            continue;
        }
        // Only what the modeller selected goes: an instance that lost its object (or never
        // had one, as a copy) stays until it is selected and deleted itself.
        if (f->selected) {
            RemoveSymbol(*this, *scheme, f);
            changed = true;
            continue;  // the next symbol took its place
        }
        ++i;
    }
    // Links whose end went earlier in the list, and arcs on removed links, go too.
    if (RemoveBrokenLinks(*this, *scheme) > 0) changed = true;
    if (changed) {
        modified_ = true;
        UpdateAllViews();
    }
}

void VyxDocument::OnEditRemoveLastDraw() {
    VIEW_DATA* scheme = CurrentScheme();
    if (!scheme) return;
    // The views redraw and the document is marked modified even when the scheme was already empty.
    if (!scheme->symbols.empty()) {
        RemoveSymbol(*this, *scheme, scheme->symbols.back().get());
        // A removed thing takes its links with it, as Delete does.
        RemoveBrokenLinks(*this, *scheme);
    }
    UpdateAllViews();
    modified_ = true;
}

void VyxDocument::OnEditDeleteAll() {
    SchemeView* view = CurrentView();
    VIEW_DATA* scheme = CurrentScheme();
    if (!scheme) return;
    // "Elemnts" is the message's own spelling, kept.
    if (ui::MsgBox("All Elemnts will be deleted !", ui::Buttons::OKCancel, ui::Icon::Critical, "",
                   2) != ui::Answer::OK)
        return;
    while (!scheme->symbols.empty()) {
        // Ownership moves to f before pop_back, which keeps the symbol alive through the view
        // calls below; it is destroyed when f leaves scope.
        std::unique_ptr<Figure> f = std::move(scheme->symbols.back());
        scheme->symbols.pop_back();
        if (!f) continue;
        f->SetTextColor(0xFFFFFF);
        if (f->selected) view->Deselect(f.get());
        view->EraseSymbol(*f);
        if (app_->editedSymbol == f.get()) app_->editedSymbol = nullptr;
        view->SymbolGoing(f.get());
    }
    // Pasted copies sit in the selection list unflagged.
    view->SymbolGoing(nullptr);
}

void VyxDocument::CopySelection() {
    clipboard.clear();
    SchemeView* view = CurrentView();
    if (!view) return;
    for (Figure* f : view->Selection()) {
        if (f->IsLink()) continue;
        std::unique_ptr<Figure> copy = f->Clone(f->IsThing() ? this : nullptr);
        if (copy) clipboard.push_back(std::move(copy));
    }
}

void VyxDocument::OnEditCopy() { CopySelection(); }

void VyxDocument::OnEditCut() {
    CopySelection();
    OnEditDelete();
}

void VyxDocument::OnEditPaste() {
    SchemeView* view = CurrentView();
    VIEW_DATA* scheme = CurrentScheme();
    if (!scheme) return;
    view->Deselect(nullptr);
    for (const auto& entry : clipboard) {
        // Entries are cloned anew on each paste, so they stay in the clipboard and can be pasted
        // again.
        std::unique_ptr<Figure> copy = entry->Clone(entry->IsThing() ? this : nullptr);
        if (!copy) continue;
        // A pasted triangle is a symbol of its own: links are bound by figure id.
        if (copy->IsTriangle()) copy->figureId = TakeNextId();
        copy->MoveIntoRange();  // a copy lands beside its original, which may be at the edge
        view->AppendToSelectionList(scheme->Append(std::move(copy)));
    }
    UpdateAllViews();
    modified_ = true;
}

bool VyxDocument::CanCopy() const {
    const SchemeView* v = CurrentView();
    return v && !v->Selection().empty();
}

bool VyxDocument::CanPaste() const { return !clipboard.empty(); }

// --- contents ---

void VyxDocument::DeleteContents() {
    // Views hear SymbolGoing(nullptr) before any symbol is destroyed, and editedSymbol is cleared
    // only when this document is the edited one.
    for (auto& s : schemes) {
        if (s->view) s->view->SymbolGoing(nullptr);
    }
    if (app_->editedDoc == this) app_->editedSymbol = nullptr;
    // The thing index is left as it is: IndexThings rebuilds once things is shorter than
    // thingsIndexed_, and FindThing checks each hit against its record.
    while (!schemes.empty()) {
        auto& symbols = schemes.back()->symbols;
        while (!symbols.empty()) symbols.pop_back();
        schemes.pop_back();
    }
    pending.thing = nullptr;  // the record it named is going
    while (!things.empty()) things.pop_back();
    textEncoding = TextEncoding::Utf8;
}

void VyxDocument::PrepareGeometry() {
    for (auto& s : schemes) PrepareGeometry(*s);
}

void VyxDocument::PrepareGeometry(VIEW_DATA& scheme) {
    // One walk over every symbol: the links and the XOR arcs are kept aside for their turn,
    // so a large scheme is not walked three times.
    std::vector<Figure*> links;
    std::vector<Figure*> xorArcs;
    for (auto& f : scheme.symbols) {
        if (!f) continue;
        if (!f->IsLink()) {
            f->PrepareForDraw(*this);
        } else if (f->type == FigureType::XorArc) {
            xorArcs.push_back(f.get());
        } else {
            links.push_back(f.get());
        }
    }
    // Links wait for all things because preparing a thing can move link ends, as an object placing
    // its instances carries theirs along. Arcs come last since they sit on links.
    for (Figure* link : links) link->PrepareForDraw(*this);
    for (Figure* arc : xorArcs) arc->PrepareForDraw(*this);
}

}  // namespace vyx
