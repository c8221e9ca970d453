// The mouse editing of a scheme window: creating clicks, selection, moves and resizes,
// link drawing with the connection rules, link-end re-attachment and bands.
#include "editor/model/AppSettings.h"
#include "editor/model/Commands.h"
#include "editor/model/Instance.h"
#include "editor/model/Label.h"
#include "editor/model/Link.h"
#include "editor/model/LinkRules.h"
#include "editor/model/Process.h"
#include "editor/model/Relation.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"
#include "editor/view/SchemeWindow.h"
#include "editor/view/SchemeWindowPreview.h"
#include "editor/view/Cursors.h"
#include "editor/view/StoredText.h"
#include "platform/ui/Prompt.h"

#include <QMouseEvent>

#include <algorithm>

namespace vyx {

namespace {

// The link tools, and the tool that shows the link cursor and draws nothing.
bool DrawsLinkGesture(std::int32_t tool) { return IsLinkTool(tool) || tool == ID_TOOL_NONE; }

// Half-open on both axes: x equal to kPageWidth, or y equal to kPageHeight, is already off the
// page.
bool OnPage(Point p) {
    return p.x >= 0 && p.x < SchemeWindow::kPageWidth && p.y >= 0 && p.y < SchemeWindow::kPageHeight;
}

// The identity of the figure decides, not the equality of its contents.
bool Contains(const std::vector<Figure*>& list, const Figure* f) {
    return std::find(list.begin(), list.end(), f) != list.end();
}

// Integer division rounds toward zero: the bounds (0,0,5,5) give the centre (2,2).
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }

// Declared here so AskName can use it; it is defined at the end of the file.
std::optional<std::string> AskText(int dialogId, TextEncoding encoding);

// A typed name is stored as the document's other strings are (StoredText.h).
std::optional<std::string> AskName(int dialogId, const VyxDocument& doc) {
    // An empty optional means Cancel, and it is passed on unchanged.
    std::optional<std::string> text = AskText(dialogId, doc.textEncoding);
    if (text) *text = StoredText(QString::fromStdString(*text), doc.textEncoding);
    return text;
}

}  // namespace

// --- Qt events ---

void SchemeWindow::mousePressEvent(QMouseEvent* e) {
    // Only the left button edits; other buttons are ignored at press, double click and release.
    if (e->button() == Qt::LeftButton) OnLButtonDown(e->modifiers(), e->position().toPoint());
}

void SchemeWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) OnLButtonDblClk(e->modifiers(), e->position().toPoint());
}

// Moves are passed on whatever buttons are down, so marks and cursors also follow a hovering
// pointer.
void SchemeWindow::mouseMoveEvent(QMouseEvent* e) { OnMouseMove(e->modifiers(), e->position().toPoint()); }

void SchemeWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) OnLButtonUp(e->modifiers(), e->position().toPoint());
}

// The tool lives in the settings rather than in the window, so the change is seen wherever
// Settings() is read.
void SchemeWindow::SetTool(std::int32_t tool) { Settings().currentTool = tool; }

void SchemeWindow::ReleaseLinkButtons() {
    // The hook is optional; without it, releasing the link buttons does nothing.
    if (Hooks().releaseLinkButtons) Hooks().releaseLinkButtons();
}

// A null symbol means every symbol is going, and then every held pointer below is cleared.
void SchemeWindow::SymbolGoing(const Figure* symbol) {
    SchemeView::SymbolGoing(symbol);
    // Each held pointer is cleared only if it names the going symbol, so later events never reach
    // a removed figure.
    auto going = [symbol](Figure*& held) {
        if (held && (!symbol || held == symbol)) held = nullptr;
    };
    going(marked_);
    going(target_);
    if (editing_ && (!symbol || editing_ == symbol)) editing_ = nullptr;
    if (source_ && (!symbol || source_ == symbol)) {
        source_ = nullptr;
        preview_->line = false;  // the link being drawn has lost its start
    }
}

// --- button down ---

void SchemeWindow::OnLButtonDown(Qt::KeyboardModifiers keys, QPoint device) {
    // Both the document and the scheme are needed before anything can be hit-tested or created.
    if (!GetDocument() || !Scheme()) return;
    const std::int32_t tool = Settings().currentTool;
    lastDevice_ = device;
    lastKeys_ = keys;
    const Point p = DeviceToLogical(device);
    // A press outside the page starts nothing and leaves the previous gesture state untouched.
    if (!OnPage(p)) return;
    Activate();  // new things record the scheme of the current view as their owner
    moved_ = false;
    pressPoint_ = lastPoint_ = p;
    handle_ = 0;
    // Any feedback left from an earlier gesture is dropped before the new one starts.
    preview_->Clear();

    // Every tool except the arrow, the bitmap save and the link tools creates a symbol at the
    // press and then hands back to the arrow.
    if (tool != ID_TOOL_ARROW && tool != ID_FILE_SAVE_BITMAP && !IsLinkTool(tool)) {
        CreateSymbolAt(tool, p);
        SetTool(ID_TOOL_ARROW);
        return;
    }
    autoScroll_.Update(p.x, p.y, *this);
    Figure* hit = HitTest(p.x, p.y, true);
    // A band starts for the bitmap tool, on empty page, or when a link gesture starts on a link or
    // a label, which are not link ends.
    const bool bandStart = tool == ID_FILE_SAVE_BITMAP || !hit ||
                           ((hit->IsLink() || hit->type == FigureType::Label) && DrawsLinkGesture(tool));
    if (bandStart) {
        // A link gesture started on nothing, or on a link or a label, is dropped: the tool reverts
        // to the arrow and no band is drawn.
        if (tool != ID_TOOL_ARROW && tool != ID_FILE_SAVE_BITMAP) {
            SetTool(ID_TOOL_ARROW);
            return;
        }
        dragMode_ = DragBand;
        // A band drawn with the arrow replaces the selection; the bitmap tool keeps the selection
        // as it is.
        if (tool == ID_TOOL_ARROW) Deselect(nullptr);
        return;
    }
    // Reaching here means the hit test found a symbol, so BeginGesture's own hit test finds one
    // too.
    BeginGesture(tool, keys, p);
    dragMode_ = DragSymbol;
    (void)hit;
}

void SchemeWindow::BeginGesture(std::int32_t tool, Qt::KeyboardModifiers keys, Point p) {
    // The press is hit-tested again, so BeginGesture depends only on the tool, the keys and the
    // point.
    Figure* hit = HitTest(p.x, p.y, true);
    if (tool != ID_TOOL_ARROW) {
        // A link tool only records where the link starts; sourcePick_ is kNoPoint when no
        // connection point is picked, and the side point is then chosen while dragging.
        source_ = hit;
        sourcePick_ = hit->NearestConnectionPoint(p.x, p.y);
        return;
    }
    const bool shift = keys.testFlag(Qt::ShiftModifier), ctrl = keys.testFlag(Qt::ControlModifier);
    // A plain press on a selected symbol keeps the whole selection, so the group can be dragged
    // together. A plain press elsewhere selects only the hit symbol.
    if (!shift && !ctrl && !Contains(Selection(), hit)) Deselect(nullptr);
    // Control toggles the hit symbol, and Shift adds it: Ctrl on a selected symbol removes it, and
    // Shift on an unselected one joins it to the selection.
    if (ctrl && Contains(Selection(), hit)) Deselect(hit);
    else if (!Contains(Selection(), hit)) Select(hit);
    // Handles work only when exactly one figure is selected.
    if (Selection().size() != 1) return;
    handle_ = hit->HitTestHandle(p.x, p.y);
    // On a link, handle 1 moves its start and handle 2 moves its end; the symbol at the other end
    // stays and acts as the source of the preview line.
    if (!hit->IsLink() || handle_ == 0) return;
    auto& link = static_cast<CLink&>(*hit);
    Figure* stay = handle_ == 1 ? link.EndSymbol() : link.StartSymbol();
    // An XOR arc, or a link that lost an end, has no symbol end to hold on to.
    if (!stay || stay->IsLink() || link.type == FigureType::XorArc) {
        handle_ = 0;
        return;
    }
    reattach_ = true;
    source_ = stay;
    if (handle_ == 1) {
        // pressPoint_ becomes the fixed end's connection point, so the preview line is drawn from
        // the end that stays.
        pressPoint_ = stay->ConnectionPoint(link.endIndex);
        lastPoint_ = link.StartPoint();
        // A floating end has no fixed point, so LinkPreview picks the side point nearest the
        // pointer on each move.
        sourcePick_ = link.endFloating ? kNoPoint : link.endIndex;
    } else {
        pressPoint_ = stay->ConnectionPoint(link.startIndex);
        sourcePick_ = link.startFloating ? kNoPoint : link.startIndex;
    }
}

void SchemeWindow::CreateSymbolAt(std::int32_t tool, Point p) {
    VyxDocument& doc = *GetDocument();
    const FigureType type = SymbolTypeOfTool(tool);
    // The symbol type is derived from the tool; a tool with no symbol type creates nothing and
    // asks for nothing.
    if (type == FigureType::None) return;  // the link cursor's tool without a link: nothing
    const FigureParams params = DefaultParams(Settings(), type);
    std::unique_ptr<Figure> made;
    CVyxObj* holder = nullptr;
    switch (type) {
    case FigureType::Object:
        // When the name dialog is cancelled, nothing is made, and the code below returns before
        // the selection changes.
        if (auto name = AskName(221, doc)) made = std::make_unique<CVyxObj>(p.x, p.y, *name, params, doc);
        break;
    case FigureType::Process:
        if (auto name = AskName(104, doc)) made = std::make_unique<CProcess>(p.x, p.y, *name, params, doc);
        break;
    case FigureType::Label:
        if (auto text = AskName(226, doc)) made = std::make_unique<CLabel>(p.x, p.y, *text, params);
        break;
    case FigureType::Instance: {
        // An instance is placed inside an object: the press must land on an Object, which becomes
        // its holder.
        Figure* under = HitTest(p.x, p.y, false);
        if (!under || under->type != FigureType::Object) {
            ui::MsgBox("Instance can only be inside an Object!", ui::Buttons::OK, ui::Icon::Critical);
            return;
        }
        holder = static_cast<CVyxObj*>(under);
        if (auto name = AskName(224, doc)) made = std::make_unique<CInstance>(p.x, p.y, *name, params, doc);
        break;
    }
    case FigureType::Generalization: made = std::make_unique<CRelation>(p.x, p.y, params, doc); break;
    case FigureType::Aggregation: made = std::make_unique<CRelaAgre>(p.x, p.y, params, doc); break;
    case FigureType::Fractalization: made = std::make_unique<CRelaFrac>(p.x, p.y, params, doc); break;
    case FigureType::SelectiveInheritance: made = std::make_unique<CRelaMultIn>(p.x, p.y, params, doc); break;
    case FigureType::Characterization: made = std::make_unique<CRelaChar>(p.x, p.y, params, doc); break;
    default: break;
    }
    if (!made) return;
    // Only a symbol that was actually made replaces the selection.
    Deselect(nullptr);
    Figure* added = doc.AddFigure(this, std::move(made));
    // When the document refuses the figure, it is neither selected nor registered with a holder.
    if (!added) return;
    if (holder) {
        // The object takes the instance, spreads its instances out again, and moves its own name
        // to the top centre, where instances no longer cover it.
        holder->AddInstance(static_cast<CInstance*>(added));
        holder->DistributeInstances();
        holder->textPosition = TopCentre;
    }
    Select(added);
    Changed();
}

// --- double click ---

void SchemeWindow::OnLButtonDblClk(Qt::KeyboardModifiers keys, QPoint device) {
    // The position and keys are kept even when the double click does nothing.
    lastDevice_ = device;
    lastKeys_ = keys;
    VyxDocument* doc = GetDocument();
    if (!doc) return;
    const Point p = DeviceToLogical(device);
    if (Settings().currentTool == ID_TOOL_ARROW) {
        if (Figure* hit = HitTest(p.x, p.y, true)) {
            // The settings record which symbol and which document are being edited, for whatever
            // the properties hook opens.
            Settings().editedSymbol = hit;
            Settings().editedDoc = doc;
            // The symbol gives way to its dialog and comes back whatever the answer.
            editing_ = hit;
            // The repaint happens before the hook, so the symbol is painted as giving way while
            // its dialog is open.
            viewport()->update();
            if (Hooks().editProperties) Hooks().editProperties(*hit, *doc, *this);
            editing_ = nullptr;
            Changed();
        }
    }
    // The document is marked modified on every double click, including one on empty page or with
    // another tool.
    doc->SetModifiedFlag();
}

// --- mouse move ---

void SchemeWindow::OnMouseMove(Qt::KeyboardModifiers keys, QPoint device) {
    lastDevice_ = device;
    lastKeys_ = keys;
    if (!GetDocument() || !Scheme()) return;
    const Point p = DeviceToLogical(device);
    const std::int32_t tool = Settings().currentTool;
    // moved_ tells OnLButtonUp that at least one move has computed the gesture's points.
    moved_ = true;
    // Two hit tests are made: `any` is used for handles and the cursor, `thing` for marks and link
    // targets.
    Figure* any = HitTest(p.x, p.y, true);
    Figure* thing = HitTest(p.x, p.y, false);
    // The resize cursor shows only over a handle of the single selected figure.
    const bool onHandle = tool == ID_TOOL_ARROW && any && Selection().size() == 1 && any->selected &&
                          any->HitTestHandle(p.x, p.y) != 0;
    // The mark is found again on every move; hadMark makes sure a mark that just vanished is
    // erased by a repaint.
    const bool hadMark = marked_ != nullptr;
    marked_ = nullptr;
    if (DrawsLinkGesture(tool) || reattach_) {
        if (thing) {
            marked_ = thing;
            markedIndex_ = thing->NearestConnectionPoint(p.x, p.y);
        }
    }
    // Auto-scroll runs only while dragging, with the same page point as the press.
    if (dragMode_ != DragNone) autoScroll_.Update(p.x, p.y, *this);
    // While dragging, only the handle cursor can replace the gesture's cursor.
    if (dragMode_ == DragNone) UpdateCursor(tool, p, onHandle);
    else if (onHandle) UpdateCursor(tool, p, true);
    if (dragMode_ == DragSymbol) DragPreview(tool, p, thing);
    if (dragMode_ == DragBand) {
        preview_->band = true;
        // The band is kept in press-to-pointer order; FinishBand normalizes it.
        preview_->bandRect = Rect{pressPoint_.x, pressPoint_.y, p.x, p.y};
        lastPoint_ = p;
    }
    if (hadMark || marked_ || dragMode_ != DragNone) viewport()->update();
}

void SchemeWindow::UpdateCursor(std::int32_t tool, Point p, bool onHandle) {
    int id = 0;
    // Off the page the cursor id is 0, whatever the tool.
    if (OnPage(p)) {
        id = tool == ID_TOOL_ARROW ? (onHandle ? 253 : 0) : CursorIdOfTool(tool);
        if (id < 0) return;  // a tool with no cursor of its own leaves the cursor as it is
    }
    // The cursor is set only when the id changes; cursorId_ caches the last id set.
    if (id != cursorId_) viewport()->setCursor(CursorOfId(id));
    cursorId_ = id;
}

void SchemeWindow::DragPreview(std::int32_t tool, Point p, Figure* thing) {
    // With the arrow tool, outlines are shown unless a link end is being re-attached.
    if (tool == ID_TOOL_ARROW && !reattach_) {
        const auto& sel = Selection();
        if (sel.empty()) {
            lastPoint_ = p;
            return;
        }
        if (handle_ == 0 && sel.size() == 1 && sel.front()->IsLink()) {
            // Setting DragNone also stops OnLButtonUp from moving the link, because it checks for
            // DragSymbol.
            dragMode_ = DragNone;  // a link is not dragged by its body
            preview_->Clear();
            lastPoint_ = p;
            return;
        }
        // The outlines disappear when the pointer comes back to the press point. A press at
        // (100,50) and a pointer at (130,40) give dx 30 and dy -10.
        preview_->outlines = !(p == pressPoint_);
        preview_->dx = p.x - pressPoint_.x;
        preview_->dy = p.y - pressPoint_.y;
        preview_->handle = handle_;
        lastPoint_ = p;
        return;
    }
    if (DrawsLinkGesture(tool) || reattach_) {
        LinkPreview(p, thing);
        return;
    }
    lastPoint_ = p;
}

void SchemeWindow::LinkPreview(Point p, Figure* thing) {
    if (!source_) return;
    // Over another symbol, the line ends on a connection point: the picked one if it is near, else
    // the side point nearest the source's centre.
    if (thing && thing != source_) {
        targetPick_ = thing->NearestConnectionPoint(p.x, p.y);
        if (targetPick_ != kNoPoint) {
            targetPoint_ = targetPick_;
        } else {
            const Point c = CentreOf(*source_);
            targetPoint_ = thing->NearestSidePoint(c.x, c.y);
        }
        // p becomes that point, so both the line and the source side below aim at it.
        p = thing->ConnectionPoint(targetPoint_);
    }
    if (sourcePick_ != kNoPoint) {
        sourcePoint_ = sourcePick_;
    } else {
        // With no picked point, the source's side point is the one nearest where the line ends.
        sourcePoint_ = source_->NearestSidePoint(p.x, p.y);
    }
    // pressPoint_ is overwritten on each move; FinishLink uses it as the start of the new link.
    pressPoint_ = source_->ConnectionPoint(sourcePoint_);
    preview_->line = true;
    preview_->a = pressPoint_;
    preview_->b = p;
    preview_->red = thing != nullptr;
    lastPoint_ = p;
}

// --- button up ---

void SchemeWindow::OnLButtonUp(Qt::KeyboardModifiers keys, QPoint device) {
    // A click without any move still runs one move pass, so the source and target points are set
    // before they are used.
    if (!moved_) OnMouseMove(keys, device);
    autoScroll_.Stop(*this);
    VyxDocument* doc = GetDocument();
    if (!doc || !Scheme()) return;
    const Point p = DeviceToLogical(device);
    const std::int32_t tool = Settings().currentTool;
    ReleaseLinkButtons();
    // Re-attachment ends with this release, whatever happens below; the flag is read once here.
    const bool reattaching = reattach_;
    reattach_ = false;
    preview_->Clear();
    // The mode is read before it is reset, so a return below never leaves a drag active.
    const int mode = dragMode_;
    dragMode_ = DragNone;
    if (mode == DragSymbol) {
        if (IsLinkTool(tool)) {
            FinishLink(p);
        } else if (!(p == pressPoint_) && !Selection().empty()) {
            if (Selection().size() == 1 && Selection().front()->IsLink()) {
                // A single selected link moves only through re-attaching an end; MoveStep then
                // re-sets its ends to the new symbols.
                if (reattaching && ReattachLinkEnd(static_cast<CLink&>(*Selection().front()), p)) {
                    MoveStep(p);
                    doc->SetModifiedFlag();
                }
            } else {
                MoveStep(p);
                doc->SetModifiedFlag();
            }
        }
    } else if (mode == DragBand) {
        FinishBand(tool, p);
    }
    // The link's ends are forgotten after every release, used or not.
    source_ = target_ = nullptr;
    Changed();
}

void SchemeWindow::FinishLink(Point p) {
    VyxDocument& doc = *GetDocument();
    const std::int32_t tool = Settings().currentTool;
    Figure* target = HitTest(p.x, p.y, false);
    target_ = target;
    // Released on nothing or on its own source: nothing is made and nothing is said.
    int result = Refused;
    // CheckLinkRule rates the pair of symbol types for the tool: Refused, AllowedAuto, or any
    // other value, which means direct routing.
    if (target && source_ && target != source_) result = CheckLinkRule(source_->type, target->type, tool);
    // The tool reverts to the arrow, and the document is marked modified, even when the link is
    // refused.
    SetTool(ID_TOOL_ARROW);
    doc.SetModifiedFlag();
    if (result == Refused) return;
    const Point start = pressPoint_;
    // The end is the target connection point that the last LinkPreview chose.
    const Point end = target->ConnectionPoint(targetPoint_);
    const std::int32_t routing = result == AllowedAuto ? Auto : Direct;
    const FigureType type = LinkTypeOfTool(tool);
    auto link = std::make_unique<CLink>(start, end, sourcePoint_, targetPoint_, sourcePick_, targetPick_,
                                        routing, DefaultParams(Settings(), type), &doc);
    CLink* made = static_cast<CLink*>(doc.AddFigure(this, std::move(link)));
    if (!made) return;
    // The link is registered with both of its symbols only after the document has accepted it.
    made->AttachEnds(source_, target);
    Deselect(nullptr);
    Select(made);
}

bool SchemeWindow::ReattachLinkEnd(CLink& link, Point p) {
    Figure* target = HitTest(p.x, p.y, false);
    if (!target) return false;
    // The other end is the one that stays: the end symbol for handle 1 and the start symbol for
    // handle 2.
    Figure* other = handle_ == 1 ? link.EndSymbol() : link.StartSymbol();
    const FigureType otherType = other ? other->type : FigureType::None;
    // The rule is checked in the link's direction: moving the start makes the new symbol the
    // source of the pair.
    const int result = handle_ == 1 ? CheckLinkRule(target->type, otherType, Code(link.type))
                                    : CheckLinkRule(otherType, target->type, Code(link.type));
    // No change is made when the end is dropped on the link itself, on a refused pair, or on the
    // symbol at the other end.
    if (target == &link || result == Refused || target == other) return false;
    const std::size_t slot = handle_ == 1 ? 0 : 1;
    // The old symbol drops the link before the new one takes it, so only one symbol lists this
    // end.
    if (Figure* old = slot == 0 ? link.StartSymbol() : link.EndSymbol()) old->RemoveAttached(&link);
    link.SetAttachedAt(target, slot);
    target->AddAttached(&link);
    return true;
}

void SchemeWindow::MoveStep(Point p) {
    // A press at (10,10) and a release at (40,25) give dx 30 and dy 15 for every selected symbol.
    std::int32_t dx = p.x - pressPoint_.x, dy = p.y - pressPoint_.y;
    const std::vector<Figure*> selection = Selection();
    // However far the pointer went, no symbol goes where a reading of the file would
    // refuse it; the links follow their ends, which stay inside their symbols.
    for (const Figure* s : selection)
        if (!s->IsLink()) KeepMoveInRange(s->Bounds(), dx, dy);
    for (Figure* s : selection) {
        if (s->type == FigureType::Instance && s->deletable) {
            auto* instance = static_cast<CInstance*>(s);
            // The move is tried, checked and undone, so an instance that cannot fit is left
            // exactly where it was.
            s->MoveResize(dx, dy, handle_);
            const int fits = instance->FitsInParent();
            s->MoveResize(-dx, -dy, handle_);
            if (!fits) continue;  // it would leave its object: it stays
        }
        if (s->IsLink()) {
            // In a multiple selection, a link is not moved itself.
            if (selection.size() != 1) continue;  // it follows its ends
            // Handle 2 keeps the start on the source symbol; handle 1 put the source at the end.
            // An end whose point was not picked is stored as floating.
            if (handle_ == 2) {
                s->SetEnds(sourcePoint_, targetPoint_, sourcePick_ == kNoPoint, targetPick_ == kNoPoint);
            } else {
                s->SetEnds(targetPoint_, sourcePoint_, targetPick_ == kNoPoint, sourcePick_ == kNoPoint);
            }
            continue;
        }
        s->MoveResize(dx, dy, handle_);
    }
}

void SchemeWindow::FinishBand(std::int32_t tool, Point p) {
    // A press at (200,150) and a release at (50,80) give the band (50,80,200,150).
    const Rect band = Rect{pressPoint_.x, pressPoint_.y, p.x, p.y}.Normalized();
    if (tool == ID_TOOL_ARROW) {
        if (VIEW_DATA* scheme = Scheme()) {
            // Every symbol whose hit region meets the band joins the selection; symbols already
            // selected are skipped, so none is selected twice.
            for (const auto& f : scheme->symbols) {
                if (f && !Contains(Selection(), f.get()) && f->GetHitRegion().Intersects(band))
                    SchemeView::Select(f.get());
            }
        }
    } else if (tool == ID_FILE_SAVE_BITMAP && Hooks().saveRectAsBitmap) {
        // Without the hook, a bitmap band saves nothing.
        Hooks().saveRectAsBitmap(*this, band);
    }
    SetTool(ID_TOOL_ARROW);
    GetDocument()->SetModifiedFlag();
}

namespace {

std::optional<std::string> AskText(int dialogId, TextEncoding encoding) {
    // An installed hook replaces the built-in input box completely.
    if (SchemeWindow::Hooks().askText) return SchemeWindow::Hooks().askText(dialogId, encoding);
    // These defaults serve dialog 221 and any id not listed below.
    const char* title = "New object";
    const char* prompt = "Object Name:";
    switch (dialogId) {
    case 104: title = "New Process"; prompt = "Process Name:"; break;
    case 224: title = "New instance"; prompt = "Instance Name:"; break;
    case 226: title = "New Label"; prompt = "Text :"; break;
    default: break;
    }
    // The input box answers "" for Cancel, so an empty name counts as Cancel here. A name
    // the document cannot keep is asked for again, as typed.
    std::string text = ui::InputBox(prompt, title);
    // TextCanBeKept shows the refused characters, and the box reopens filled with the typed text;
    // clearing the box ends the loop as Cancel.
    while (!text.empty() && !TextCanBeKept(QString::fromStdString(text), encoding))
        text = ui::InputBox(prompt, title, text);
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

}  // namespace vyx
