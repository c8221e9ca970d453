// Every file the editor saves opens again: moves, pastes, sizes and the copies of a
// refinement stop at the coordinates a reading accepts, and a document a reading would
// refuse is not written over the old file, with a message saying which symbol and why.
#include "ShellFixture.h"

#include "editor/app/SchemeFrame.h"
#include "editor/model/CommandIds.h"
#include "editor/model/Geometry.h"
#include "editor/model/VyxObj.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vyx;

namespace {
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }
bool InRange(const Figure& f) {
    for (const std::int32_t v : {f.left, f.top, f.right, f.bottom})
        if (v < -kCoordinateLimit || v > kCoordinateLimit) return false;
    return true;
}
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
    saveCloseAndOpen(path, 3);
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
    script.expectMessage("Failed to save document.\nThe symbol \"Car\" lies outside the coordinates a "
                         "document can hold (from -1000000 to 1000000), and the file would not open again.");
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(Contents(path), saved);
    EXPECT_TRUE(doc()->IsModified());
}

// In a document of 8-bit text the refusal names the symbol as the views show it.
TEST_F(Shell, ARefusedSaveNamesAn8BitSymbolInItsCodePage) {
    Start({"-Embedding"});
    frame->Action(ID_FILE_NEW)->trigger();
    add(std::make_unique<CVyxObj>(100, 100, "Caf\xE9 \x80", params(FigureType::Object), *doc()));
    const QString path = dir.filePath("cafe.vyx");
    script.expectSaveFile(path.toStdString());
    saveCloseAndOpen(path, 1);
    ASSERT_EQ(frame->DocumentCount(), 1);
    ASSERT_EQ(doc()->textEncoding, TextEncoding::EightBit);

    view()->Scheme()->symbols.at(0)->right = 2000000;
    doc()->SetModifiedFlag();
    script.expectMessage("Failed to save document.\nThe symbol \"Caf\u00E9 \u20AC\" lies outside the coordinates a "
                         "document can hold (from -1000000 to 1000000), and the file would not open again.");
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(doc()->IsModified());
}

class RangeEdges : public Shell {
protected:
    void SetUp() override {
        Start({"-Embedding"});
        frame->Action(ID_FILE_NEW)->trigger();
    }
    // The symbol dragged at the smallest zoom as far as it goes to the bottom right.
    void dragToTheLimit(Figure& f) {
        for (int i = 0; i < 9; ++i) frame->Action(ID_VIEW_ZOOMOUT)->trigger();
        const Point handle = CentreOf(f);
        clickAt(handle);
        dragFromTo(handle, Point{handle.x + 2 * kCoordinateLimit, handle.y + 2 * kCoordinateLimit});
    }
    void saveAs(const QString& path) {
        script.expectSaveFile(path.toStdString());
        frame->Action(ID_FILE_SAVE_AS)->trigger();
        ASSERT_FALSE(doc()->IsModified());
    }
};

TEST_F(RangeEdges, PasteAndSizeAtTheLimitStayInRangeAndSizeMarksTheDocument) {
    Figure* object = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, "Car");
    Figure* process = makeWithTool(ID_TOOL_PROCESS, Point{100, 300}, "Drive");
    ASSERT_TRUE(object && process);
    dragToTheLimit(*object);
    ASSERT_EQ(object->right, kCoordinateLimit);
    const QString path = dir.filePath("edge.vyx");
    saveAs(path);

    // Each size, on a symbol at the limit and on one whose stored base size makes it
    // larger than the whole range.
    process->baseWidth = 900000;
    for (const std::int32_t size : {ID_SIZE_GIANT, ID_SIZE_SMALL, ID_SIZE_GIANT}) {
        frame->Action(ID_FILE_SAVE)->trigger();
        ASSERT_FALSE(doc()->IsModified());
        clickAt(CentreOf(*object));
        clickAt(CentreOf(*process), Qt::ShiftModifier);
        frame->Action(size)->trigger();
        EXPECT_TRUE(doc()->IsModified());
        EXPECT_TRUE(InRange(*object)) << object->right << "," << object->bottom;
        EXPECT_TRUE(InRange(*process)) << process->right << "," << process->bottom;
    }
    // Both copied, as they stand selected, and pasted beside themselves.
    frame->Action(ID_EDIT_COPY)->trigger();
    frame->Action(ID_EDIT_PASTE)->trigger();
    ASSERT_EQ(view()->Scheme()->symbols.size(), 4u);
    for (const auto& symbol : view()->Scheme()->symbols)
        EXPECT_TRUE(InRange(*symbol)) << symbol->name << ": " << symbol->right << "," << symbol->bottom;

    saveCloseAndOpen(path, 4);
}

TEST_F(RangeEdges, TheCopiesOfARefinementStayInRange) {
    Figure* car = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, "Car");
    Figure* road = makeWithTool(ID_TOOL_OBJECT, Point{400, 100}, "Road");
    Figure* drive = makeWithTool(ID_TOOL_PROCESS, Point{100, 400}, "Drive");
    ASSERT_TRUE(car && road && drive);
    link(car, road, FigureType::UniStructural);
    link(drive, car, FigureType::Effect);
    // Base sizes a stored file may hold, which twice over reach beyond the range.
    road->baseWidth = 900000;
    drive->baseHeight = 700000;
    const QString path = dir.filePath("refined.vyx");
    saveAs(path);
    for (const std::int32_t command : {ID_SCALING_BLOWUP, ID_SCALING_EXPLOSION}) {
        frame->ActivateWindow(*frame->Frames().front()->View());
        view()->Deselect(nullptr);
        clickAt(CentreOf(*car));
        frame->Action(command)->trigger();
        ASSERT_EQ(windowCount(), command == ID_SCALING_BLOWUP ? 2 : 3);
        for (const auto& symbol : view()->Scheme()->symbols)
            EXPECT_TRUE(InRange(*symbol)) << symbol->name << ": " << symbol->right << "," << symbol->bottom;
    }
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_FALSE(doc()->IsModified());
    EXPECT_TRUE(script.finished());
}
