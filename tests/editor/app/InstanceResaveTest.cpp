// An instance whose bottom-right handle was dragged past its object's top and left edges
// keeps its rectangle, on screen and in the file, over rounds of opening and saving.
#include "ShellFixture.h"

#include "editor/model/CommandIds.h"
#include "editor/model/Instance.h"

#include <gtest/gtest.h>

using namespace vyx;

TEST_F(Shell, AnInstancePulledPastItsObjectsCornerKeepsItsRectangleOverThreeRounds) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    frame->Action(ID_SIZE_GIANT)->trigger();  // an object 120 high: the uneven percentages
    Figure* object = makeWithTool(ID_TOOL_OBJECT, Point{200, 200}, "Car");
    ASSERT_NE(object, nullptr);
    Figure* instance = makeWithTool(ID_TOOL_INSTANCE, Point{220, 230}, "mine");
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(instance->type, FigureType::Instance);
    clickAt(Point{(instance->left + instance->right) / 2, (instance->top + instance->bottom) / 2});
    dragFromTo(Point{instance->right - 1, instance->bottom - 1}, Point{object->left - 37, object->top - 197});
    ASSERT_LT(instance->bottom, object->top);  // the handle was taken past the edges
    ASSERT_LT(instance->right, object->left);
    const Rect dragged = instance->Bounds();

    const QString path = dir.filePath("car.vyx");
    script.expectSaveFile(path.toStdString());
    frame->Action(ID_FILE_SAVE)->trigger();
    for (int round = 1; round <= 3; ++round) {
        frame->Action(ID_FILE_CLOSE)->trigger();
        Settle();
        ASSERT_EQ(frame->DocumentCount(), 0);
        script.expectOpenFile(path.toStdString());
        frame->Action(ID_FILE_OPEN)->trigger();
        ASSERT_EQ(frame->DocumentCount(), 1);
        Figure* read = nullptr;
        for (const auto& f : view()->Scheme()->symbols)
            if (f->type == FigureType::Instance) read = f.get();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Bounds(), dragged) << "round " << round;
        doc()->SetModifiedFlag();
        frame->Action(ID_FILE_SAVE)->trigger();
    }
    EXPECT_TRUE(script.finished());
}
