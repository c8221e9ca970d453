// Selection by clicks and bands, moving and resizing, zoom mapping and the hit test.
#include "ViewFixture.h"

#include "editor/model/Instance.h"
#include "editor/view/AutoScroll.h"

using namespace vyx;

namespace {

TEST_F(ViewFixture, ShiftAddsCtrlTogglesAPlainClickKeepsTheSelection) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    Figure* b = make(ID_TOOL_OBJECT, 100, 300, "B");
    Figure* c = make(ID_TOOL_OBJECT, 100, 500, "C");
    // A plain click on a member of the selection keeps the whole selection. Ctrl takes that member
    // out, a plain click elsewhere on a symbol replaces the selection, and a click on the empty
    // page clears it.
    click(175, 130);
    click(175, 330, Qt::ShiftModifier);
    EXPECT_EQ(view->Selection(), (std::vector<Figure*>{a, b}));
    click(175, 130);
    EXPECT_EQ(view->Selection(), (std::vector<Figure*>{a, b}));
    click(175, 130, Qt::ControlModifier);
    EXPECT_EQ(view->Selection(), std::vector<Figure*>{b});
    EXPECT_EQ(a->selected, 0);
    click(175, 530);
    EXPECT_EQ(view->Selection(), std::vector<Figure*>{c});
    click(600, 600);  // empty page: the selection goes
    EXPECT_TRUE(view->Selection().empty());
}

TEST_F(ViewFixture, SelectAllThenDragMovesEverySymbolByTheSameOffset) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    Figure* b = make(ID_TOOL_PROCESS, 400, 100, "B");
    Figure* t = make(ID_TOOL_AGGREGATION, 300, 300);
    view->OnCommand(ID_EDIT_SELECT_ALL);
    // Selecting all a second time leaves the count at 3, so duplicates are not added.
    view->OnCommand(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(view->Selection().size(), 3u);
    // The flag is cleared here so that only the drag can set it. The drag moves everything by
    // (10,20): A goes from (100,100,250,160) to (110,120,260,180).
    doc.SetModifiedFlag(false);
    drag(175, 130, 185, 150);
    EXPECT_EQ(a->Bounds(), (Rect{110, 120, 260, 180}));
    EXPECT_EQ(b->Bounds(), (Rect{410, 120, 560, 180}));
    EXPECT_EQ(t->Bounds(), (Rect{310, 320, 358, 368}));
    EXPECT_TRUE(doc.IsModified());
    // The tool was the aggregation tool when the triangle was made, and it is back to the arrow
    // afterwards.
    EXPECT_EQ(tool(), ID_TOOL_ARROW);
}

TEST_F(ViewFixture, AClickWithoutMovementChangesNothing) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    click(175, 130);
    doc.SetModifiedFlag(false);
    // A press and release at the same point is a click, not a drag, so neither the bounds nor the
    // modified flag may change.
    click(175, 130);
    EXPECT_EQ(a->Bounds(), (Rect{100, 100, 250, 160}));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ViewFixture, ACornerHandleResizesTheOnlySelectedSymbol) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    // The object's bounds are (100,100,250,160), so (249,159) is the last pixel inside it and lies
    // on handle 3, the bottom-right one.
    move(249, 159);
    EXPECT_EQ(view->CursorId(), 253);  // the four-way arrow over a handle
    press(249, 159);
    EXPECT_EQ(view->CurrentHandle(), 3);
    move(260, 170);
    move(270, 180);
    release(270, 180);
    // A release at (270,180) gives right and bottom edges of 271 and 181: an edge sits one past
    // the last pixel, as 250 does against 249.
    EXPECT_EQ(a->Bounds(), (Rect{100, 100, 271, 181}));
}

TEST_F(ViewFixture, AnInstanceDraggedOutOfItsObjectStaysWhereItWas) {
    Figure* obj = make(ID_TOOL_OBJECT, 100, 100, "Car");
    auto* inst = static_cast<CInstance*>(make(ID_TOOL_INSTANCE, 110, 130, "mine"));
    const Rect before = inst->Bounds();
    const int cx = (before.left + before.right) / 2, cy = (before.top + before.bottom) / 2;
    // A move of 200 to the right would take the instance out of its object, so the move is refused
    // and the bounds stay as they were.
    drag(cx, cy, cx + 200, cy);
    EXPECT_EQ(inst->Bounds(), before);
    drag(cx, cy, cx - 4, cy - 6);  // a small step inside the object is taken
    // It lands where its new percentages of the object put it.
    EXPECT_NEAR(inst->left, before.left - 4, 1);
    EXPECT_NEAR(inst->top, before.top - 6, 1);
    EXPECT_EQ(inst->GetParentObject(), obj);
}

TEST_F(ViewFixture, ABandSelectsEverySymbolItTouchesLinksIncluded) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    Figure* p = make(ID_TOOL_PROCESS, 400, 100, "P");
    Figure* far = make(ID_TOOL_OBJECT, 100, 600, "Far");
    tool() = ID_TOOL_AGENT;
    drag(175, 130, 475, 130);
    CLink* link = lastLink();
    ASSERT_NE(link, nullptr);
    doc.SetModifiedFlag(false);
    // The band from (50,50) to (300,200) touches A at (100..250, 100..160) and the link's start. P
    // at x 400 and Far at y 600 lie outside it.
    drag(50, 50, 300, 200);  // over A and the left part of the link
    EXPECT_EQ(view->GetDragMode(), SchemeWindow::DragNone);
    EXPECT_EQ(a->selected, 1);
    EXPECT_EQ(link->selected, 1);
    EXPECT_EQ(p->selected, 0);
    EXPECT_EQ(far->selected, 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ViewFixture, TheBitmapBandGoesToTheExport) {
    std::optional<Rect> band;
    SchemeWindow::Hooks().saveRectAsBitmap = [&](SchemeWindow&, const Rect& r) { band = r; };
    tool() = ID_FILE_SAVE_BITMAP;
    // The band is dragged from lower right to upper left. It reaches the hook with its corners
    // ordered, and the tool returns to the arrow.
    drag(300, 200, 40, 20);
    ASSERT_TRUE(band.has_value());
    EXPECT_EQ(*band, (Rect{40, 20, 300, 200}));
    EXPECT_EQ(tool(), ID_TOOL_ARROW);
}

TEST_F(ViewFixture, ZoomMapsTheMouseOntoThePage) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    view->OnCommand(ID_VIEW_ZOOMIN);
    view->OnCommand(ID_VIEW_ZOOMIN);
    EXPECT_EQ(view->ZoomX(), 120);
    EXPECT_EQ(view->ZoomY(), 120);
    // Two zoom-ins take the zoom from 100 to 120, so device coordinates are page coordinates times
    // 1.2: 200 becomes 240 and 100 becomes 120.
    EXPECT_EQ(view->DeviceToLogical(QPoint(240, 120)), (Point{200, 100}));
    EXPECT_EQ(view->LogicalToDevice(Point{200, 100}), QPoint(240, 120));
    click(600, 600);
    // The page point (175,130) times 1.2 is the device point (210,156).
    click(210, 156);  // device point of page (175, 130), the object's centre
    EXPECT_EQ(view->Selection(), std::vector<Figure*>{a});
    for (int i = 0; i < 20; ++i) view->OnCommand(ID_VIEW_ZOOMOUT);
    EXPECT_EQ(view->ZoomX(), 10);  // bounded: the mapping never collapses
}

TEST_F(ViewFixture, HitTestPrefersTheSmallerSymbolAndALaterLink) {
    auto* obj = make(ID_TOOL_OBJECT, 100, 100, "Car");
    auto* inst = make(ID_TOOL_INSTANCE, 110, 130, "mine");
    const int ix = (inst->left + inst->right) / 2, iy = (inst->top + inst->bottom) / 2;
    // The instance lies inside the object, and a point inside both returns the instance.
    EXPECT_EQ(view->HitTest(ix, iy, true), inst);
    EXPECT_EQ(view->HitTest(105, 105, true), obj);
    make(ID_TOOL_PROCESS, 400, 100, "P");
    tool() = ID_TOOL_AGENT;
    drag(175, 115, 475, 130);
    CLink* link = lastLink();
    ASSERT_NE(link, nullptr);
    const Point s = link->StartPoint();
    // With true, the link is found at its start even inside the object. With false, links are
    // passed over and the object is returned, and the label is passed over too.
    EXPECT_EQ(view->HitTest(s.x + 1, s.y, true), link);  // within the object's margin too
    EXPECT_EQ(view->HitTest(s.x + 1, s.y, false), obj);
    auto* label = make(ID_TOOL_LABEL, 700, 700, "note");
    EXPECT_EQ(view->HitTest(710, 705, true), label);
    EXPECT_EQ(view->HitTest(710, 705, false), nullptr);
}

TEST_F(ViewFixture, SizeCommandsResizeTheSelectionAndSetTheDefault) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    view->OnCommand(ID_SIZE_SMALL);
    EXPECT_EQ(App().sizeFactor, 1);
    // Small size sets the default size factor to 1. The selected object shrinks to 50×20, and a
    // process made after it gets the same size.
    EXPECT_EQ(a->Bounds(), (Rect{100, 100, 150, 120}));
    Figure* b = make(ID_TOOL_PROCESS, 400, 100, "B");
    EXPECT_EQ(b->Bounds(), (Rect{400, 100, 450, 120}));
}

TEST_F(ViewFixture, AutoScrollWaitsNearTheEdgeThenScrollsAndReplaysTheMove) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    press(175, 130);
    // Five percent of 900 is 45, so any x beyond 855 counts as near the right edge.
    move(890, 300);  // within 5 % of the right edge of a 900-wide view
    AutoScroller& s = view->AutoScroll();
    EXPECT_EQ(s.directionCount, 1);
    EXPECT_EQ(s.directions[0], AutoScroller::Right);
    EXPECT_TRUE(s.waiting);
    // The first tick only ends the wait. Scrolling starts with the second tick.
    s.OnTimer(*view);  // the first second passes: nothing scrolls yet
    EXPECT_TRUE(s.repeating);
    const Rect before = view->VisibleLogicalRect();
    s.OnTimer(*view);
    const Rect after = view->VisibleLogicalRect();
    EXPECT_GT(after.left, before.left);
    release(890, 300);
    EXPECT_FALSE(s.waiting || s.repeating);
    // On release, the held move is replayed at page x 890 + after.left at zoom 100, so A shifts by
    // that amount minus the press point 175.
    EXPECT_EQ(a->left, 100 + (890 + after.left) - 175);
}

TEST_F(ViewFixture, CaptionNamesTheRefinedThingByItsKind) {
    CBaseFigure thing;
    thing.name = "Car";
    thing.explosionSchemeId = view->SchemeId();
    view->SetDocumentTitle("Model1");
    view->SetRefinedThing(&thing);
    // The refined thing appears in the caption only while its explosionSchemeId equals this
    // window's scheme. At 0, the caption is the title alone.
    EXPECT_EQ(view->Caption(), QStringLiteral("Model1 : Explotion of Car"));
    thing.explosionSchemeId = 0;
    EXPECT_EQ(view->Caption(), QStringLiteral("Model1"));
}

TEST_F(ViewFixture, DeselectingARefinedThingClosesItsSubSchemeWindow) {
    Figure* a = make(ID_TOOL_OBJECT, 100, 100, "A");
    CBaseFigure* thing = doc.FindThing(a->thingId);
    ASSERT_NE(thing, nullptr);
    doc.pending = PendingRequest{view->SchemeId(), 0, a->thingId, thing, BlowUp};
    auto sub = std::make_unique<SchemeWindow>(&doc);
    // The sub-window picks up the pending BlowUp request when it starts. It records itself as the
    // thing's blow-up scheme and this window's scheme as its parent.
    const std::int32_t subId = sub->OnInitialUpdate();
    EXPECT_EQ(thing->blowUpSchemeId, subId);
    EXPECT_EQ(doc.GetParentScheme(subId), view->SchemeId());
    std::vector<SchemeWindow*> closed;
    SchemeWindow::Hooks().closeWindow = [&](SchemeWindow& v) { closed.push_back(&v); };
    view->Activate();
    click(175, 130);
    // The plain click selects A and the Ctrl-click deselects it. Deselecting closes the
    // sub-window, and it must be closed exactly once, through the hook.
    click(175, 130, Qt::ControlModifier);
    EXPECT_EQ(closed, std::vector<SchemeWindow*>{sub.get()});
}

}  // namespace
