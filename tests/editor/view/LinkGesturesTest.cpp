// Drawing links with the link tools: the connection rules decide, their refusal speaks
// through the prompt layer, and the tool returns to Arrow after every gesture.
#include "ViewFixture.h"

#include "editor/model/LinkRules.h"

using namespace vyx;

namespace {

// Five symbols laid out on a grid: objects and processes 150 x 60 in two rows, with a triangle to
// the right of the top row.
class LinkGestures : public ViewFixture {
protected:
    LinkGestures() {
        o = make(ID_TOOL_OBJECT, 100, 100, "O");    // centre (175, 130)
        p = make(ID_TOOL_PROCESS, 400, 100, "P");   // centre (475, 130)
        o2 = make(ID_TOOL_OBJECT, 100, 300, "O2");  // centre (175, 330)
        p2 = make(ID_TOOL_PROCESS, 400, 300, "P2"); // centre (475, 330)
        t = make(ID_TOOL_GENERALIZATION, 700, 100); // centre (724, 124)
    }
    // Integer division, so the centre is rounded down for odd sizes.
    static Point centre(const Figure* f) { return {(f->left + f->right) / 2, (f->top + f->bottom) / 2}; }
    CLink* drawLink(std::int32_t linkTool, const Figure* from, const Figure* to) {
        const int before = count();
        tool() = linkTool;
        drag(centre(from).x, centre(from).y, centre(to).x, centre(to).y);
        // A gesture that adds no figure returns nullptr, so refusals and empty releases all read
        // the same.
        return count() > before ? lastLink() : nullptr;
    }
    Figure *o, *p, *o2, *p2, *t;
};

struct LinkCase {
    std::int32_t tool;
    // Indexes into sym(): 0 O, 1 P, 2 O2, 3 P2, 4 the triangle.
    int from, to;  // 0 O, 1 P, 2 O2, 3 P2, 4 triangle
    FigureType type;
    std::int32_t routing;
};

class LinkKinds : public LinkGestures, public ::testing::WithParamInterface<LinkCase> {
protected:
    // i must be 0 to 4; the array is built fresh on each call from the current pointers.
    Figure* sym(int i) { return std::array<Figure*, 5>{o, p, o2, p2, t}[static_cast<std::size_t>(i)]; }
};

TEST_P(LinkKinds, EachToolDrawsItsKindBetweenTheSymbols) {
    const LinkCase c = GetParam();
    // Setting Auto here lets the expected routing show that each tool sets the routing itself:
    // only ID_TOOL_LINK gives Auto.
    App().linkStyle = Auto;  // the Link Style default plays no part in a new link
    testsupport::PromptScript script;  // no question allowed
    int released = 0;
    // The hook counts how often the link tool buttons are released; one gesture must release them
    // exactly once.
    SchemeWindow::Hooks().releaseLinkButtons = [&] { ++released; };
    CLink* link = drawLink(c.tool, sym(c.from), sym(c.to));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->type, c.type);
    EXPECT_EQ(link->routing, c.routing);
    EXPECT_EQ(link->StartSymbol(), sym(c.from));
    EXPECT_EQ(link->EndSymbol(), sym(c.to));
    const auto& att = sym(c.to)->GetAttachedArray();
    // Besides naming its ends, the link must be listed among the target's attached figures.
    EXPECT_NE(std::find(att.begin(), att.end(), link), att.end());
    // Pressed and released away from any connection point: both ends float.
    EXPECT_EQ(link->startFloating, 1);
    EXPECT_EQ(link->endFloating, 1);
    EXPECT_EQ(link->EndPoint(), sym(c.to)->ConnectionPoint(link->endIndex));
    EXPECT_EQ(view->Selection(), std::vector<Figure*>{link});
    EXPECT_EQ(tool(), ID_TOOL_ARROW);
    EXPECT_EQ(released, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, LinkKinds,
    ::testing::Values(LinkCase{ID_TOOL_AGENT, 0, 1, FigureType::Agent, Direct},
                      LinkCase{ID_TOOL_INSTRUMENT, 0, 1, FigureType::Instrument, Direct},
                      LinkCase{ID_TOOL_EXCEPTION, 0, 1, FigureType::Exception, Direct},
                      LinkCase{ID_TOOL_CONDITION, 0, 1, FigureType::Condition, Direct},
                      LinkCase{ID_TOOL_EVENT, 0, 1, FigureType::Event, Direct},
                      LinkCase{ID_TOOL_LINK, 0, 4, FigureType::RelationLink, Auto},
                      LinkCase{ID_TOOL_LINK, 4, 1, FigureType::RelationLink, Auto},
                      LinkCase{ID_TOOL_EFFECT, 1, 0, FigureType::Effect, Direct},
                      LinkCase{ID_TOOL_UNISTRUCTURAL, 0, 2, FigureType::UniStructural, Direct},
                      LinkCase{ID_TOOL_BISTRUCTURAL, 0, 2, FigureType::BiStructural, Direct},
                      LinkCase{ID_TOOL_INVOCATION, 1, 3, FigureType::Invocation, Direct},
                      LinkCase{ID_TOOL_UNI_INTER_PROCESS, 1, 3, FigureType::UniInterProcess, Direct}));

TEST_F(LinkGestures, AForbiddenTargetIsRefusedWithTheMessage) {
    // An object-to-object drag is refused by all three tools, each with the same message, and adds
    // nothing.
    for (std::int32_t t2 : {ID_TOOL_AGENT, ID_TOOL_XOR_ARC, ID_TOOL_INVOCATION}) {
        testsupport::PromptScript script;
        script.expectMessage("This is not allowed in OPD");
        EXPECT_EQ(drawLink(t2, o, o2), nullptr);
        EXPECT_EQ(tool(), ID_TOOL_ARROW);
    }
    EXPECT_EQ(count(), 5);
}

TEST_F(LinkGestures, ReleasedOnNothingOrOnItsSourceMakesNothingSilently) {
    testsupport::PromptScript script;
    tool() = ID_TOOL_AGENT;
    // A release on empty page (300, 600) makes nothing; the script expects no message here or for
    // the source-to-source drag.
    drag(175, 130, 300, 600);
    EXPECT_EQ(tool(), ID_TOOL_ARROW);
    EXPECT_EQ(drawLink(ID_TOOL_AGENT, o, o), nullptr);
    EXPECT_EQ(count(), 5);
}

TEST_F(LinkGestures, APressOnEmptyPageOrALabelReturnsToArrow) {
    make(ID_TOOL_LABEL, 100, 500, "note");
    // (125, 505) lies inside the label made at (100, 500); a press there does not start a drag any
    // more than on empty page.
    for (Point at : {Point{600, 600}, Point{125, 505}}) {
        tool() = ID_TOOL_AGENT;
        press(at.x, at.y);
        EXPECT_EQ(view->GetDragMode(), SchemeWindow::DragNone);
        EXPECT_EQ(tool(), ID_TOOL_ARROW);
    }
}

TEST_F(LinkGestures, APressNearAConnectionPointFixesThatEnd) {
    tool() = ID_TOOL_AGENT;
    // Each press lies within a few pixels of a connection point, so both ends fix at that point
    // instead of floating.
    drag(248, 131, 402, 129);  // near O's right middle (1) and P's left middle (3)
    CLink* link = lastLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->startFloating, 0);
    EXPECT_EQ(link->startIndex, 1);
    EXPECT_EQ(link->endFloating, 0);
    EXPECT_EQ(link->endIndex, 3);
    EXPECT_EQ(link->StartPoint(), (Point{250, 130}));
    EXPECT_EQ(link->EndPoint(), (Point{400, 130}));
}

TEST_F(LinkGestures, TheLinkToolMarksConnectionPointsUnderThePointer) {
    tool() = ID_TOOL_AGENT;
    move(475, 130);
    EXPECT_EQ(view->MarkedSymbol(), p);
    // The test expects this cursor id while a link tool is over a symbol's connection point.
    EXPECT_EQ(view->CursorId(), 2004);
    move(600, 600);
    EXPECT_EQ(view->MarkedSymbol(), nullptr);
}

TEST_F(LinkGestures, DraggingAnEndHandleReattachesWhenTheRulesAllow) {
    CLink* link = drawLink(ID_TOOL_AGENT, o, p);
    ASSERT_NE(link, nullptr);
    const Point end = link->EndPoint();
    doc.SetModifiedFlag(false);
    {
        testsupport::PromptScript script;
        script.expectMessage("This is not allowed in OPD");
        // The press lands 3 px inside the end point, which grabs the end handle and not the body.
        drag(end.x - 3, end.y, 175, 330);  // onto O2: an agent cannot end at an object
    }
    EXPECT_EQ(link->EndSymbol(), p);
    EXPECT_EQ(link->EndPoint(), end);
    // A refused re-attachment leaves the end where it was and does not mark the document modified.
    EXPECT_FALSE(doc.IsModified());

    drag(end.x - 3, end.y, 475, 330);  // onto P2
    EXPECT_EQ(link->EndSymbol(), p2);
    EXPECT_EQ(link->EndPoint(), p2->ConnectionPoint(link->endIndex));
    const auto& onP = p->GetAttachedArray();
    // A re-attached end leaves the old symbol's attached list and joins the new one's.
    EXPECT_EQ(std::find(onP.begin(), onP.end(), link), onP.end());
    const auto& onP2 = p2->GetAttachedArray();
    EXPECT_NE(std::find(onP2.begin(), onP2.end(), link), onP2.end());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LinkGestures, ALinkIsNotDraggedByItsBody) {
    CLink* link = drawLink(ID_TOOL_AGENT, o, p);
    const Point s = link->StartPoint(), e = link->EndPoint();
    const int mx = (s.x + e.x) / 2, my = (s.y + e.y) / 2;
    // A drag from the link's middle moves neither end and leaves no drag in progress.
    drag(mx, my, mx + 40, my + 60);
    EXPECT_EQ(link->StartPoint(), s);
    EXPECT_EQ(link->EndPoint(), e);
    EXPECT_EQ(view->GetDragMode(), SchemeWindow::DragNone);
}

TEST_F(LinkGestures, MovingAThingCarriesItsLinksAndDeleteTakesThemAlong) {
    CLink* link = drawLink(ID_TOOL_AGENT, o, p);
    click(175, 130);
    drag(175, 130, 205, 170);
    // The drag moves O by (30, 40), from (100, 100) to (130, 140), and the link's start follows
    // its connection point.
    EXPECT_EQ(o->Bounds(), (Rect{130, 140, 280, 200}));
    EXPECT_EQ(link->StartPoint(), o->ConnectionPoint(link->startIndex));

    click(205, 170);
    EXPECT_EQ(view->Selection(), std::vector<Figure*>{o});
    doc.OnEditDelete();
    // Six figures (five symbols and the link) drop to four: deleting O takes its link with it.
    EXPECT_EQ(count(), 4);
    EXPECT_TRUE(view->Selection().empty());
    EXPECT_EQ(lastLink(), nullptr);
    move(300, 300);  // nothing of the deleted symbols is used any more
}

}  // namespace

// A symbol of the gesture destroyed while the button is still down: the release makes
// nothing, says nothing and reads nothing of it.
struct MidGestureCase {
    // Also names the test case in its output.
    const char* name;
    std::int32_t tool;
    int from, to;        // 0 O, 1 P, 4 triangle (the last drawn)
    // Delete and Cut act on the selection, so the case picks what is selected before the press.
    int selectFirst;     // -1 none, else the symbol selected before the gesture
    std::int32_t command;
};

class MidGesture : public LinkGestures, public ::testing::WithParamInterface<MidGestureCase> {
protected:
    Figure* sym(int i) { return std::array<Figure*, 5>{o, p, o2, p2, t}[static_cast<std::size_t>(i)]; }
    // Runs one edit command as a menu would, then updates all views so the view sees the change
    // before the release.
    void Run(std::int32_t command) {
        switch (command) {
        case ID_EDIT_DELETE: doc.OnEditDelete(); break;
        case ID_EDIT_REMOVE_LAST: doc.OnEditRemoveLastDraw(); break;
        case ID_EDIT_CUT: doc.OnEditCut(); break;
        case ID_EDIT_DELETE_ALL: doc.OnEditDeleteAll(); break;
        default: break;
        }
        doc.UpdateAllViews();
    }
};

TEST_P(MidGesture, ReleaseAfterTheSymbolWentMakesNoLinkAndNoMessage) {
    const MidGestureCase c = GetParam();
    testsupport::PromptScript script;
    // Delete All asks for confirmation first; the script answers OK with this exact wording.
    if (c.command == ID_EDIT_DELETE_ALL) script.expectMessage("All Elemnts will be deleted !", ui::Answer::OK);
    if (c.selectFirst >= 0) view->Select(sym(c.selectFirst));
    const Point from = centre(sym(c.from)), to = centre(sym(c.to));
    tool() = c.tool;
    press(from.x, from.y);
    move((from.x + to.x) / 2, (from.y + to.y) / 2);
    move(to.x, to.y);  // the target is marked
    Run(c.command);
    // A symbol the view still marks after the command must still be in the scheme.
    if (Figure* m = view->MarkedSymbol()) {
        EXPECT_GE(scheme().IndexOf(m), 0);
    }
    const int before = count();
    release(to.x, to.y);  // no move in between: the release alone must cope
    EXPECT_EQ(count(), before);
    EXPECT_EQ(lastLink(), nullptr);
    EXPECT_EQ(tool(), ID_TOOL_ARROW);
    EXPECT_TRUE(script.finished());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MidGesture,
    ::testing::Values(MidGestureCase{"DeleteSource", ID_TOOL_AGENT, 0, 1, 0, ID_EDIT_DELETE},
                      MidGestureCase{"DeleteTarget", ID_TOOL_AGENT, 0, 1, 1, ID_EDIT_DELETE},
                      MidGestureCase{"RemoveLastSource", ID_TOOL_LINK, 4, 1, -1, ID_EDIT_REMOVE_LAST},
                      MidGestureCase{"CutSource", ID_TOOL_AGENT, 0, 1, 0, ID_EDIT_CUT},
                      MidGestureCase{"DeleteAll", ID_TOOL_AGENT, 0, 1, -1, ID_EDIT_DELETE_ALL},
                      MidGestureCase{"MoveThenDelete", ID_TOOL_ARROW, 0, 1, -1, ID_EDIT_DELETE}),
    [](const ::testing::TestParamInfo<MidGestureCase>& info) { return std::string(info.param.name); });

TEST_F(LinkGestures, PasteThenDeleteAllLeavesNoSelectionBehind) {
    testsupport::PromptScript script;
    view->Select(o);
    doc.OnEditCopy();
    // Paste makes copies of O; Delete All must then empty the selection as well as the scheme.
    doc.OnEditPaste();  // the copies are in the selection list, unflagged
    script.expectMessage("All Elemnts will be deleted !", ui::Answer::OK);
    doc.OnEditDeleteAll();
    EXPECT_TRUE(view->Selection().empty());
    EXPECT_EQ(count(), 0);
}
