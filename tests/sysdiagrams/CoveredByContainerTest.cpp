// Room around a container that grew over a whole with its relation symbol beside it: the
// whole moves out and carries its symbol, which must not come down on another thing.
#include "diagram/PageLayout_Placement.h"
#include "store/Command.h"
#include "store/StoreQueries.h"
#include "sysdiagrams/CoveredByContainer.h"
#include "tests/sysdiagrams/ZoomFixture.h"

using namespace zoomtest;

namespace {

PageLayout::PageBox StoredBox(RowId id) {
    const auto cell = [&](const char* field) {
        return StoreQueries::GetFieldByID("tblShape", id, field).toDouble();
    };
    return PageLayout::PageBox::Around(cell("PinX"), cell("PinY"), cell("Width"), cell("Height"));
}

// Card grown over Washing, whose specialization symbol stands just below it; Washing's
// nearest roomy place is right of Card, which carries the symbol onto Cook.
TEST_F(ZoomCommands, ASymbolCarriedOutWithItsWholeStepsOffTheThingItCameDownOn) {
    const RowId card = thing("Card", OPMType::Object, "0", 0, kNoRow, 3, 3);
    ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET Width = 4, Height = 3 WHERE ID = " +
                                    std::to_string(card)));
    const RowId washing = thing("Washing", OPMType::Process, "0", 0, kNoRow, 4.5, 3);
    ShapeSpec symbolSpec = shapeSpecAt("Specialization", OPMType::Specialization, 4.5, 2.0, 1.0, 0.9);
    symbolSpec.system = kSystem;
    symbolSpec.diagramIndex = 0;
    symbolSpec.parent = washing;
    const RowId symbol = insertShape(symbolSpec);
    const RowId lending = thing("Lending", OPMType::Process, "0", 0, kNoRow, 9, 6);
    pipes(washing, symbol, lending);
    const RowId cook = thing("Cook", OPMType::Object, "0", 0, kNoRow, 6.5, 1.6);
    start();

    {
        const Command command;
        CoveredByContainer::MakeRoomAroundGrown(TheSession(), 0, card);
    }

    const PageLayout::PageBox s = StoredBox(symbol), w = StoredBox(washing), c = StoredBox(cook);
    EXPECT_FALSE(w.Overlaps(StoredBox(card))) << "Washing [" << w.left << ".." << w.right << "]";
    EXPECT_FALSE(s.Overlaps(c)) << "symbol [" << s.left << ".." << s.right << "]x[" << s.bottom
                                << ".." << s.top << "], Cook [" << c.left << ".." << c.right
                                << "]x[" << c.bottom << ".." << c.top << "]";
}

}  // namespace
