// Creating clicks: each tool makes its symbol at the pointer, selected alone, and the tool
// returns to Arrow whatever the outcome.
#include "ViewFixture.h"

#include "editor/model/Instance.h"

using namespace vyx;

namespace {

// One naming tool: its command id, the prompt its name dialog must show, and the type of symbol it
// should make.
struct NamedTool {
    std::int32_t tool;
    const char* prompt;
    FigureType type;
};

class NamedToolTest : public ViewFixture, public ::testing::WithParamInterface<NamedTool> {};

TEST_P(NamedToolTest, OkMakesTheSymbolAtThePointerSelectedAlone) {
    const NamedTool c = GetParam();
    // An existing symbol lets the test check that the new one replaces it in the selection.
    make(ID_TOOL_OBJECT, 500, 500, "Other");
    testsupport::PromptScript script;
    script.expectInput(c.prompt, "Car");
    tool() = c.tool;
    click(100, 120);
    ASSERT_EQ(count(), 2);
    Figure* f = at(1);
    EXPECT_EQ(f->type, c.type);
    EXPECT_EQ(f->name, "Car");
    // The new symbol's top-left corner is placed at the click point.
    EXPECT_EQ(f->left, 100);
    EXPECT_EQ(f->top, 120);
    ASSERT_EQ(view->Selection().size(), 1u);
    EXPECT_EQ(view->Selection().front(), f);
    EXPECT_EQ(at(0)->selected, 0);
    EXPECT_EQ(tool(), ID_TOOL_ARROW);
}

TEST_P(NamedToolTest, CancelMakesNothingAndReturnsToArrow) {
    const NamedTool c = GetParam();
    testsupport::PromptScript script;
    // An empty answer counts as cancel.
    script.expectInput(c.prompt, "");
    tool() = c.tool;
    click(100, 120);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(tool(), ID_TOOL_ARROW);
}

TEST_P(NamedToolTest, ANameAnEightBitDocumentCannotKeepIsAskedForAgain) {
    const NamedTool c = GetParam();
    doc.textEncoding = TextEncoding::EightBit;
    testsupport::PromptScript script;
    // The first answer holds a character the eight-bit encoding lacks; the message names that
    // character, and the prompt asks again with the rejected text as its default.
    script.expectInput(c.prompt, "\xCE\xA9mega caf\xC3\xA9");
    script.expectMessage("cannot hold these characters: \xCE\xA9");
    script.expectInput(c.prompt, "Omega caf\xC3\xA9");
    tool() = c.tool;
    click(100, 120);
    ASSERT_EQ(count(), 1);
    // The accepted name is kept in eight-bit form, so its two-byte character is stored as one
    // byte.
    EXPECT_EQ(at(0)->name, "Omega caf\xE9");
    EXPECT_EQ(script.inputs.back().defaultText, "\xCE\xA9mega caf\xC3\xA9");  // offered again as typed
    EXPECT_TRUE(script.finished());
}

INSTANTIATE_TEST_SUITE_P(Tools, NamedToolTest,
                         ::testing::Values(NamedTool{ID_TOOL_OBJECT, "Object Name:", FigureType::Object},
                                           NamedTool{ID_TOOL_PROCESS, "Process Name:", FigureType::Process},
                                           NamedTool{ID_TOOL_LABEL, "Text :", FigureType::Label}));

TEST_F(ViewFixture, RelationToolsMakeTheirTriangleAtOnce) {
    const std::pair<std::int32_t, FigureType> tools[] = {
        {ID_TOOL_GENERALIZATION, FigureType::Generalization},
        {ID_TOOL_AGGREGATION, FigureType::Aggregation},
        {ID_TOOL_FRACTALIZATION, FigureType::Fractalization},
        {ID_TOOL_SELECTIVE_INHERITANCE, FigureType::SelectiveInheritance},
        {ID_TOOL_CHARACTERIZATION, FigureType::Characterization}};
    int x = 50;
    for (auto [t, type] : tools) {
        // The script has no expected questions, so any dialog fails the test; each triangle comes
        // out 48 x 48, and steps of 100 keep them apart.
        Figure* f = make(t, x, 60);  // no dialog: the script fails on any question
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->type, type);
        EXPECT_EQ(f->Bounds(), (Rect{x, 60, x + 48, 108}));
        EXPECT_EQ(view->Selection(), std::vector<Figure*>{f});
        EXPECT_EQ(tool(), ID_TOOL_ARROW);
        x += 100;
    }
}

TEST_F(ViewFixture, InstanceOnlyInsideAnObject) {
    {
        testsupport::PromptScript script;
        script.expectMessage("Instance can only be inside an Object!");
        tool() = ID_TOOL_INSTANCE;
        click(300, 300);
        // Outside any object the instance tool only shows a critical message and makes nothing.
        EXPECT_EQ(script.messages.at(0).icon, ui::Icon::Critical);
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(tool(), ID_TOOL_ARROW);

    auto* obj = static_cast<CVyxObj*>(make(ID_TOOL_OBJECT, 100, 100, "Car"));
    auto* inst = static_cast<CInstance*>(make(ID_TOOL_INSTANCE, 110, 130, "myCar"));
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(inst->type, FigureType::Instance);
    EXPECT_EQ(inst->GetParentObject(), obj);
    EXPECT_EQ(obj->Instances(), std::vector<CInstance*>{inst});
    EXPECT_EQ(obj->textPosition, TopCentre);
    // Laid out in the lower part of the object, inside it.
    EXPECT_GE(inst->left, obj->left);
    EXPECT_LE(inst->right, obj->right);
    // The instance is laid out at least 25 px below the object's top.
    EXPECT_GE(inst->top, obj->top + 25);
    EXPECT_LE(inst->bottom, obj->bottom);
    EXPECT_EQ(view->Selection(), std::vector<Figure*>{inst});
}

TEST_F(ViewFixture, PressesOffThePageAndTheLinkCursorToolChangeNothing) {
    tool() = ID_TOOL_OBJECT;
    // At 50 % zoom, device x 850 lies past the page, so the press neither creates a symbol nor
    // resets the tool.
    view->SetZoom(50, 50);  // the page ends at device 800 x 1300
    press(850, 100);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(tool(), ID_TOOL_OBJECT);
    view->SetZoom(100, 100);
    // A click with the link-cursor tool makes nothing but still returns the tool to Arrow.
    tool() = ID_TOOL_NONE;
    click(100, 100);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(tool(), ID_TOOL_ARROW);
}

TEST_F(ViewFixture, DoubleClickMarksModifiedWithAnyToolAndEditsOnlyWithArrow) {
    Figure* obj = make(ID_TOOL_OBJECT, 100, 100, "Car");
    int edits = 0;
    // The hook stands in for the properties dialog, so the test can count edits and check which
    // figure and document they get.
    SchemeWindow::Hooks().editProperties = [&](Figure& f, VyxDocument& d, SchemeWindow&) {
        ++edits;
        EXPECT_EQ(&f, obj);
        EXPECT_EQ(&d, &doc);
    };
    doc.SetModifiedFlag(false);
    tool() = ID_TOOL_PROCESS;
    view->OnLButtonDblClk(Qt::NoModifier, QPoint(120, 110));
    EXPECT_EQ(edits, 0);
    // Even with the Process tool, the double-click sets the modified flag without opening an edit.
    EXPECT_TRUE(doc.IsModified());
    tool() = ID_TOOL_ARROW;
    view->OnLButtonDblClk(Qt::NoModifier, QPoint(120, 110));
    EXPECT_EQ(edits, 1);
    // Only with Arrow does the double-click run the edit, and App() records the symbol being
    // edited.
    EXPECT_EQ(App().editedSymbol, obj);
}

}  // namespace
