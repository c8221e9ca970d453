// Delete takes what the modeller selected and nothing else: an instance copied into a
// blow-up or pasted without its object stays until it is selected and deleted itself.
#include "ShellFixture.h"

#include "editor/model/CommandIds.h"
#include "editor/model/Instance.h"

#include <algorithm>

using namespace vyx;

namespace {
Point CentreOf(const Figure& f) { return Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }
}  // namespace

class DeleteSelection : public Shell {
protected:
    // Garage with the instance Mine inside, Car beside it, and a unidirectional structural
    // link from Car to Mine, all drawn with the tools.
    void SetUp() override {
        Start({"-Embedding"});
        frame->Action(ID_FILE_NEW)->trigger();
        frame->Action(ID_SIZE_GIANT)->trigger();
        garage = makeWithTool(ID_TOOL_OBJECT, Point{100, 100}, "Garage");
        mine = makeWithTool(ID_TOOL_INSTANCE, Point{130, 130}, "Mine");
        car = makeWithTool(ID_TOOL_OBJECT, Point{600, 100}, "Car");
        ASSERT_TRUE(garage && mine && car);
        ASSERT_EQ(mine->type, FigureType::Instance);
        frame->Action(ID_TOOL_UNISTRUCTURAL)->trigger();
        dragFromTo(CentreOf(*car), CentreOf(*mine));
        ASSERT_EQ(symbols().size(), 4u);
        ASSERT_TRUE(symbols().back()->IsLink());
    }
    const std::vector<std::unique_ptr<Figure>>& symbols() const { return view()->Scheme()->symbols; }
    Figure* symbolNamed(const std::string& name) const {
        for (const auto& f : symbols()) {
            const CBaseFigure* thing = f->IsThing() ? doc()->FindThing(f->thingId) : nullptr;
            if (thing && thing->name == name) return f.get();
        }
        return nullptr;
    }
    int countOf(FigureType type) const {
        return static_cast<int>(std::count_if(symbols().begin(), symbols().end(),
                                              [type](const auto& f) { return f->type == type; }));
    }

    Figure* garage = nullptr;
    Figure* mine = nullptr;
    Figure* car = nullptr;
};

TEST_F(DeleteSelection, DeletingTheCarCopyInABlowUpKeepsTheInstanceCopy) {
    clickAt(CentreOf(*mine));
    frame->Action(ID_SCALING_BLOWUP)->trigger();
    ASSERT_EQ(windowCount(), 2);
    Figure* mineCopy = symbolNamed("Mine");
    Figure* carCopy = symbolNamed("Car");
    ASSERT_TRUE(mineCopy && carCopy);
    ASSERT_EQ(static_cast<CInstance*>(mineCopy)->GetParentObject(), nullptr);

    clickAt(CentreOf(*carCopy));
    ASSERT_EQ(view()->Selection(), std::vector<Figure*>{carCopy});
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(symbolNamed("Car"), nullptr);
    EXPECT_EQ(symbolNamed("Mine"), mineCopy);
    EXPECT_TRUE(script.finished());  // without a question

    // Selected itself, the instance goes.
    clickAt(CentreOf(*mineCopy));
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(symbolNamed("Mine"), nullptr);
}

TEST_F(DeleteSelection, APastedInstanceOutlivesTheDeletionOfAnotherSymbol) {
    clickAt(CentreOf(*mine));
    pressKey(Qt::Key_C, Qt::ControlModifier);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(countOf(FigureType::Instance), 2);
    Figure* pasted = symbols().back().get();
    ASSERT_EQ(pasted->type, FigureType::Instance);
    ASSERT_EQ(static_cast<CInstance*>(pasted)->GetParentObject(), nullptr);

    clickAt(Point{car->right - 5, car->top + 5});
    ASSERT_EQ(view()->Selection(), std::vector<Figure*>{car});
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(symbolNamed("Car"), nullptr);
    EXPECT_EQ(countOf(FigureType::Instance), 2);  // Mine and its pasted copy
    EXPECT_EQ(countOf(FigureType::UniStructural), 0);  // the link lost its end

    // The object deleted, its instance is kept without it.
    clickAt(Point{garage->right - 5, garage->top + 5});
    ASSERT_EQ(view()->Selection(), std::vector<Figure*>{garage});
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(countOf(FigureType::Object), 0);
    EXPECT_EQ(countOf(FigureType::Instance), 2);
    EXPECT_EQ(static_cast<CInstance*>(mine)->GetParentObject(), nullptr);
    EXPECT_TRUE(script.finished());
}
