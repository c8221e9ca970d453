// Every file the editor saves opens again: moves stop at the coordinates a reading
// accepts, and a document a reading would refuse is not written over the old file.
#include "ShellFixture.h"

#include "editor/model/CommandIds.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vyx;

namespace {
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }
}  // namespace

TEST_F(Shell, DragsAtTheSmallestZoomStopAtTheRangeAndTheFileOpensAgain) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    Figure* holder = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, "Car");
    Figure* instance = makeWithTool(ID_TOOL_INSTANCE, Point{110, 130}, "mine");
    Figure* far = makeWithTool(ID_TOOL_OBJECT, Point{100, 400}, "Road");
    ASSERT_TRUE(holder && instance && far);
    for (int i = 0; i < 9; ++i) frame->Action(ID_VIEW_ZOOMOUT)->trigger();
    ASSERT_EQ(view()->ZoomX(), 10);
    // The instance cannot leave its object and stays on the page to be pressed again,
    // while the other selected object goes along with every drag.
    clickAt(CentreOf(*instance));
    clickAt(CentreOf(*far), Qt::ShiftModifier);
    ASSERT_EQ(view()->Selection().size(), 2u);
    const Point handle = CentreOf(*instance);
    for (int drag = 0; drag < 60; ++drag) dragFromTo(handle, Point{handle.x + 20000, handle.y + 20000});
    EXPECT_EQ(CentreOf(*instance).x, handle.x);
    EXPECT_GT(far->left, 900000);  // it went as far as it may
    EXPECT_LE(far->right, 1000000);
    EXPECT_LE(far->bottom, 1000000);

    const QString path = dir.filePath("far.vyx");
    script.expectSaveFile(path.toStdString());
    frame->Action(ID_FILE_SAVE)->trigger();
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    script.expectOpenFile(path.toStdString());
    frame->Action(ID_FILE_OPEN)->trigger();
    ASSERT_EQ(frame->DocumentCount(), 1);
    EXPECT_EQ(view()->Scheme()->symbols.size(), 3u);
    EXPECT_TRUE(script.finished());
}

TEST_F(Shell, ADocumentNoReadingAcceptsIsNotSavedAndTheOldFileStays) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    Figure* object = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, "Car");
    ASSERT_NE(object, nullptr);
    const QString path = dir.filePath("car.vyx");
    script.expectSaveFile(path.toStdString());
    frame->Action(ID_FILE_SAVE)->trigger();
    const QByteArray saved = Contents(path);
    ASSERT_FALSE(saved.isEmpty());

    object->right = 2000000;  // beyond what a reading accepts, however it came there
    doc()->SetModifiedFlag();
    script.expectMessage("Failed to save document.");
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(Contents(path), saved);
    EXPECT_TRUE(doc()->IsModified());
}
