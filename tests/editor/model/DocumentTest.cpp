/*
 * Tests VyxDocument's scheme and figure look-ups, its edit commands (delete, remove last, delete
 * all, copy, cut, paste) and the lifetimes of documents and views. Symbols are made with
 * ModelFixture helpers in one scheme bound to a view; a test selects through the view, runs a
 * document command, then checks counts, attached lists and thing records. The PromptScript member
 * fails the test on any unscripted message, so a test that expects a prompt queues its text and
 * answer before the command.
 */
#include "ModelFixture.h"

#include "tests/support/PromptScript.h"

using namespace vyx;

class Document : public ModelFixture {
protected:
    testsupport::PromptScript script;  // any question not scripted fails the test
};

// Unknown ids answer nullptr or 0, while the top scheme answers its own id as parent. A view that
// was never bound counts no figures and refuses AddFigure.
TEST_F(Document, LookUpsAnswerNoneForMissingKeys) {
    EXPECT_EQ(doc.GetSchemeCount(), 1);
    EXPECT_EQ(doc.GetFirstSchemeId(), 1);
    EXPECT_EQ(doc.GetParentScheme(1), 1);  // the top scheme is its own parent
    EXPECT_EQ(doc.FindSchemeView(1), view.get());
    EXPECT_EQ(doc.FindScheme(7), nullptr);
    EXPECT_EQ(doc.FindSchemeView(0), nullptr);
    EXPECT_EQ(doc.FindSchemeView(7), nullptr);
    EXPECT_EQ(doc.GetParentScheme(7), 0);
    EXPECT_FALSE(doc.SetSchemeView(7, view.get()));
    EXPECT_EQ(doc.FindThing(99), nullptr);
    EXPECT_EQ(doc.GetFigure(view.get(), 0), nullptr);
    SchemeView stranger(&doc);
    EXPECT_EQ(doc.GetFigureCount(&stranger), 0);
    EXPECT_EQ(doc.AddFigure(&stranger, std::make_unique<CLabel>()), nullptr);
    EXPECT_STREQ(VyxDocument::GetScalingKindName(2), "Explotion");
    EXPECT_EQ(VyxDocument::GetScalingKindName(4), nullptr);
}

TEST_F(Document, DeleteTwoThingsAndTheirLink) {
    CVyxObj* a = object(0, 0);
    CProcess* p = process(300, 0);
    link(a, p, FigureType::Agent);
    CVyxObj* keep = object(0, 300);
    view->Select(a);
    view->Select(p);
    doc.OnEditDelete();
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(doc.GetFigure(view.get(), 0), keep);
    EXPECT_TRUE(view->Selection().empty());
    EXPECT_TRUE(doc.IsModified());
    // Three things were made (a, p, keep); deleting the symbols leaves all three records.
    EXPECT_EQ(doc.things.size(), 3u);  // thing records stay
}

// Order after the setup: stay, p, o, i, early, then the swap moves early first and stay last, and
// link(i, p) follows. Deleting o takes early (attached to o) and the instance's link, leaving
// stay, p and i: three.
TEST_F(Document, DeleteAnObjectTakesItsEarlierLinksAndItsInstancesLinksButLeavesTheInstance) {
    CVyxObj* stay = object(0, 300);
    CProcess* p = process(300, 0);
    CVyxObj* o = object(0, 0);
    CInstance* i = instanceIn(o, 10, 10);
    // A link earlier in the list than its deleted end: re-attached after it was made.
    CLink* early = link(stay, p, FigureType::Agent);
    // Moves the link's start end from stay to o: off stay's attached list, end 0 set to o, onto
    // o's list.
    stay->RemoveAttached(early);
    early->SetAttachedAt(o, 0);
    o->AddAttached(early);
    std::swap(scheme().symbols[0], scheme().symbols[4]);  // early link now first
    link(i, p, FigureType::Agent);
    view->Select(o);
    doc.OnEditDelete();
    EXPECT_EQ(count(), 3);
    EXPECT_NE(scheme().IndexOf(stay), -1);
    EXPECT_NE(scheme().IndexOf(p), -1);
    // Not selected, the instance is kept without its object, and detached from its links.
    EXPECT_NE(scheme().IndexOf(i), -1);
    EXPECT_EQ(i->GetParentObject(), nullptr);
    EXPECT_TRUE(i->GetAttachedArray().empty());
    EXPECT_TRUE(p->GetAttachedArray().empty());
    EXPECT_TRUE(stay->GetAttachedArray().empty());
}

TEST_F(Document, AnInstanceThatLostItsObjectStaysUntilItIsSelected) {
    // The instance is added before its object, so it comes earlier in the list and survives the
    // object's deletion.
    auto* i = add(std::make_unique<CInstance>(10, 10, "i", params(FigureType::Instance, 1), doc));
    CVyxObj* o = object(0, 0);
    o->AddInstance(i);
    view->Select(o);
    doc.OnEditDelete();
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(i->GetParentObject(), nullptr);
    doc.OnEditDelete();  // nothing selected: nothing goes
    EXPECT_EQ(count(), 1);
    view->Select(i);
    doc.OnEditDelete();
    EXPECT_EQ(count(), 0);
}

TEST_F(Document, UndeletableSymbolIsRefusedOncePerSymbol) {
    CVyxObj* a = object(0, 0);
    CVyxObj* b = object(0, 200);
    CVyxObj* c = object(0, 400);
    a->deletable = 0;
    b->deletable = 0;
    for (Figure* f : {static_cast<Figure*>(a), static_cast<Figure*>(b), static_cast<Figure*>(c)})
        view->Select(f);
    // Two undeletable symbols give two messages, one each; only c is deleted, leaving two.
    script.expectMessage("The deleting of this object on this scheme is not possible")
        .expectMessage("The deleting of this object on this scheme is not possible");
    doc.OnEditDelete();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(script.messages[0].icon, ui::Icon::Critical);
}

TEST_F(Document, RemoveLastDraw) {
    doc.SetModifiedFlag(false);
    // With no symbols there is nothing to remove, yet the document is still marked modified.
    doc.OnEditRemoveLastDraw();  // empty scheme: only the modified flag
    EXPECT_TRUE(doc.IsModified());
    CVyxObj* a = object(0, 0);
    CProcess* p = process(300, 0);
    CLink* l = link(a, p, FigureType::Agent);
    // The link's end re-attached to a later symbol; removing that symbol takes the link.
    CProcess* q = process(300, 300);
    p->RemoveAttached(l);
    l->SetAttachedAt(q, 1);
    q->AddAttached(l);
    view->Select(q);
    doc.OnEditRemoveLastDraw();
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(a->GetAttachedArray().empty());
    EXPECT_TRUE(view->Selection().empty());
    // An instance removed last leaves its object's list.
    CInstance* i = instanceIn(a, 10, 10);
    doc.OnEditRemoveLastDraw();
    EXPECT_TRUE(a->Instances().empty());
    (void)i;
}

TEST_F(Document, DeleteAllAsksFirst) {
    object(0, 0);
    process(300, 0);
    doc.SetModifiedFlag(false);
    // Cancel leaves both symbols; the second button is the default.
    script.expectMessage("All Elemnts will be deleted !", ui::Answer::Cancel);
    doc.OnEditDeleteAll();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(script.messages[0].buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(script.messages[0].defaultButton, 2);
    script.expectMessage("All Elemnts will be deleted !", ui::Answer::OK);
    doc.OnEditDeleteAll();
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(doc.IsModified());
    // Both thing records remain after delete all, and the modified flag ends false.
    EXPECT_EQ(doc.things.size(), 2u);
}

TEST_F(Document, CopyAndPaste) {
    CVyxObj* a = object(10, 10);
    CProcess* p = process(300, 10);
    CRelation* t = triangle(100, 200);
    CLabel* label = add(std::make_unique<CLabel>(0, 400, "note", params(FigureType::Label)));
    CLink* l = link(a, p, FigureType::Agent);
    view->Select(l);
    EXPECT_TRUE(doc.CanCopy());
    doc.OnEditCopy();
    // A link alone copies nothing, so CanCopy is true but there is nothing to paste.
    EXPECT_FALSE(doc.CanPaste());  // links are not copied
    for (Figure* f : {static_cast<Figure*>(a), static_cast<Figure*>(t), static_cast<Figure*>(label)})
        view->Select(f);
    doc.OnEditCopy();
    ASSERT_EQ(doc.clipboard.size(), 3u);
    // The object at 10, 10 is copied 5 further on at 15, 15.
    EXPECT_EQ(doc.clipboard[0]->Bounds(), (Rect{15, 15, 165, 75}));
    const std::size_t things = doc.things.size();
    doc.OnEditPaste();
    doc.OnEditPaste();
    // Five symbols plus three per paste: the first paste fills indexes 5 to 7, the second 8 to 10.
    ASSERT_EQ(count(), 11);
    Figure* first = doc.GetFigure(view.get(), 5);
    Figure* second = doc.GetFigure(view.get(), 8);
    // Each paste lands 5 further on again, at 20, 20, and a second paste lands at that same place.
    EXPECT_EQ(first->Bounds(), (Rect{20, 20, 170, 80}));
    EXPECT_EQ(second->Bounds(), first->Bounds());  // every paste lands at the same place
    EXPECT_NE(first->thingId, second->thingId);
    EXPECT_EQ(doc.things.size(), things + 2);  // one new thing per paste
    // Pasted triangles get fresh figure ids; labels keep theirs.
    Figure* t1 = doc.GetFigure(view.get(), 6);
    Figure* t2 = doc.GetFigure(view.get(), 9);
    EXPECT_EQ(t1->Bounds(), t->Bounds());
    EXPECT_NE(t1->figureId, t->figureId);
    EXPECT_NE(t1->figureId, t2->figureId);
    EXPECT_EQ(doc.GetFigure(view.get(), 7)->figureId, label->figureId);
    // The last pasted symbols are the selection, with their flags down.
    ASSERT_EQ(view->Selection().size(), 3u);
    EXPECT_EQ(view->Selection()[0], second);
    EXPECT_EQ(second->selected, 0);
    EXPECT_EQ(a->selected, 0);
}

TEST_F(Document, CutDeletesTheSelection) {
    CVyxObj* a = object(10, 10);
    view->Select(a);
    doc.OnEditCut();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(doc.clipboard.size(), 1u);
}

TEST_F(Document, ContentsAndWindowsGoInEitherOrder) {
    CVyxObj* a = object(0, 0);
    link(instanceIn(a, 10, 10), process(300, 0), FigureType::Agent);
    view->Select(a);
    doc.clipboard.push_back(std::make_unique<CLabel>());
    const int next = doc.nextId;
    // Schemes and things go, while nextId and the clipboard are kept and the selection is cleared.
    doc.DeleteContents();
    EXPECT_EQ(doc.GetSchemeCount(), 0);
    EXPECT_TRUE(doc.things.empty());
    EXPECT_EQ(doc.nextId, next);
    EXPECT_EQ(doc.clipboard.size(), 1u);
    EXPECT_TRUE(view->Selection().empty());
    view.reset();
    EXPECT_EQ(App().currentView, nullptr);
    // A document going before its window leaves the window harmless.
    auto other = std::make_unique<VyxDocument>();
    SchemeView late(other.get());
    late.BindToScheme(-1);
    other.reset();
    // The window forgets its document when the document is destroyed first, and the current
    // document is cleared.
    EXPECT_EQ(late.GetDocument(), nullptr);
    EXPECT_EQ(App().currentDoc, nullptr);
}

TEST(CurrentView, DestroyingTheCurrentViewClearsTheCurrentDocumentToo) {
    ResetApp();
    VyxDocument doc;
    auto view = std::make_unique<SchemeView>(&doc);
    view->BindToScheme(-1);
    ASSERT_EQ(App().currentView, view.get());
    ASSERT_EQ(App().currentDoc, &doc);
    view.reset();
    EXPECT_EQ(App().currentView, nullptr);
    EXPECT_EQ(App().currentDoc, nullptr);
    // A view that is not the current one leaves the current document alone.
    auto current = std::make_unique<SchemeView>(&doc);
    current->BindToScheme(-1);
    auto other = std::make_unique<SchemeView>(&doc);
    // Activate makes current the current view, so destroying other afterwards changes nothing.
    current->Activate();
    other.reset();
    EXPECT_EQ(App().currentDoc, &doc);
    // Destroyed while doc still exists, before doc leaves scope.
    current.reset();
}
