/*
 * Drives VyxApplication's tool and link-style commands and its 1.5 open wrapper with no window
 * around it. The fixture resets the settings App() returns and points setButtonPressed at a map,
 * so a test can read which link buttons were last pressed or released, while tool, style and
 * format flag are read back from App() and the PromptScript records the messages shown.
 */
#include "editor/app/VyxApplication.h"

#include "editor/model/Link.h"
#include "editor/model/SchemeView.h"
#include "editor/model/VyxDocument.h"
#include "tests/support/PromptScript.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

using namespace vyx;

class AppCommands : public ::testing::Test {
protected:
    // ResetApp comes first because App() is not owned by the fixture: without it one test's tool
    // or link style would carry into the next.
    AppCommands() {
        ResetApp();
        app.setButtonPressed = [this](std::int32_t c, bool pressed) { buttons[c] = pressed; };
    }
    // Counts only ids whose last report was pressed; a released button stays in the map as false.
    int pressedCount() const {
        int n = 0;
        for (auto& [c, p] : buttons) n += p ? 1 : 0;
        return n;
    }
    VyxApplication app;
    std::map<std::int32_t, bool> buttons;
    testsupport::PromptScript script;
};

TEST_F(AppCommands, Defaults) {
    const AppSettings& s = App();
    EXPECT_EQ(s.objectColor, 0x00FF00u);
    EXPECT_EQ(s.processColor, 0xFF0000u);
    EXPECT_EQ(s.instanceColor, 0x008080u);
    EXPECT_EQ(s.penWidth, 1);
    EXPECT_EQ(s.sizeFactor, 3);
    EXPECT_EQ(s.currentTool, ID_TOOL_ARROW);
    EXPECT_EQ(s.linkStyle, Direct);
    EXPECT_EQ(s.formatFlag, 1);
    EXPECT_EQ(ColorForType(s, FigureType::Label), s.labelColor);
    EXPECT_EQ(DefaultParams(s, FigureType::Label).color, s.objectColor);  // new labels take the object colour
}

// A link tool presses its own button and ID_TOOL_OBJECT releases it again; ID_FILE_SAVE_BITMAP
// becomes the current tool yet leaves the effect button pressed, and ID_EDIT_DELETE is not a tool
// command, so false.
TEST_F(AppCommands, ToolsPressTheirLinkButtonOnly) {
    EXPECT_TRUE(app.OnToolCommand(ID_TOOL_AGENT));
    EXPECT_EQ(App().currentTool, ID_TOOL_AGENT);
    EXPECT_TRUE(buttons[ID_TOOL_AGENT]);
    EXPECT_TRUE(app.OnToolCommand(ID_TOOL_OBJECT));
    EXPECT_EQ(pressedCount(), 0);
    app.OnToolCommand(ID_TOOL_EFFECT);
    app.OnToolCommand(ID_FILE_SAVE_BITMAP);  // leaves the buttons alone
    EXPECT_TRUE(buttons[ID_TOOL_EFFECT]);
    EXPECT_EQ(App().currentTool, ID_FILE_SAVE_BITMAP);
    EXPECT_FALSE(app.OnToolCommand(ID_EDIT_DELETE));
}

// Once the style is Auto, choosing the XOR arc shows an error, keeps the agent tool chosen before,
// and releases the agent button too.
TEST_F(AppCommands, XorArcOnlyWhileDirect) {
    app.OnToolCommand(ID_TOOL_XOR_ARC);
    EXPECT_EQ(App().currentTool, ID_TOOL_XOR_ARC);
    app.OnToolCommand(ID_TOOL_ARROW);
    App().linkStyle = Auto;
    app.OnToolCommand(ID_TOOL_AGENT);
    script.expectMessage("The XOR ARC is not available in");
    app.OnToolCommand(ID_TOOL_XOR_ARC);
    EXPECT_EQ(script.messages[0].title, "Vyx Error!!");
    EXPECT_EQ(App().currentTool, ID_TOOL_AGENT);
    EXPECT_EQ(pressedCount(), 0);  // all link buttons released
}

// Auto is refused while the invocation tool is current, leaving the tool as the XOR arc and the
// style Direct, yet the selected plain link is still rerouted Auto; the invocation link stays
// Direct.
TEST_F(AppCommands, AutoWhileInvocationRefusesButConvertsTheSelection) {
    VyxDocument doc;
    SchemeView view(&doc);
    view.BindToScheme(-1);
    CLink* plain = static_cast<CLink*>(doc.AddFigure(&view, std::make_unique<CLink>(
        Point{0, 0}, Point{100, 100}, 1, 3, 1, 3, Direct, DefaultParams(App(), FigureType::Agent), &doc)));
    CLink* invocation = static_cast<CLink*>(doc.AddFigure(&view, std::make_unique<CLink>(
        Point{0, 0}, Point{100, 100}, 1, 3, 1, 3, Direct, DefaultParams(App(), FigureType::Invocation), &doc)));
    view.Select(plain);
    view.Select(invocation);
    app.OnToolCommand(ID_TOOL_INVOCATION);
    script.expectMessage("AUTO mode.");
    app.OnLinkStyleAuto();
    EXPECT_EQ(App().currentTool, ID_TOOL_XOR_ARC);
    EXPECT_TRUE(app.IsLinkStyleDirect());
    EXPECT_EQ(plain->routing, Auto);
    EXPECT_EQ(invocation->routing, Direct);
    app.OnToolCommand(ID_TOOL_ARROW);
    app.OnLinkStyleAuto();
    EXPECT_TRUE(app.IsLinkStyleAuto());
    app.OnLinkStyleDirect();
    EXPECT_TRUE(app.IsLinkStyleDirect());
    EXPECT_EQ(plain->routing, Direct);
}

// OpenAs15 sets formatFlag to 0 only while the callback runs and returns its result; the flag is 1
// again after a normal return and after a throw, which passes through.
TEST_F(AppCommands, Open15RestoresTheFlag) {
    int seen = -1;
    EXPECT_FALSE(app.OpenAs15([&] {
        seen = App().formatFlag;
        return false;
    }));
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(App().formatFlag, 1);
    EXPECT_THROW(app.OpenAs15([]() -> bool { throw std::runtime_error("bad file"); }),
                 std::runtime_error);
    EXPECT_EQ(App().formatFlag, 1);
}
