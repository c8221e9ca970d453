/*
 * Builds shape rows with parent links and checks the child queries: counting and listing the
 * states of a thing, and counting and listing every shape whose parent it is, states included. It
 * also checks deleting a single row by id, including a missing id and a table name in another
 * case.
 */
#include "store/RowDeletion.h"
#include "store/ChildRows.h"
#include "tests/store/StoreTest.h"

TEST_F(StoreTest, ChildQueriesCountAndListStatesAndInnerShapes) {
    const RowId object = insertShape("Water");
    ShapeSpec state;
    state.type = OPMType::State;
    state.parent = object;
    state.name = "hot";
    state.pinX = 4;
    const RowId hot = insertShape(state);
    state.name = "cold";
    state.pinX = 1;
    // An initial state still counts as a state, so CountStates gives 2 and GetStateIDs lists cold
    // before hot by its smaller pinX.
    state.type = OPMType::InitialState;
    const RowId cold = insertShape(state);
    const RowId inner = insertShape("Drop", OPMType::Object, "0", "", object);

    EXPECT_EQ(ChildRows::CountStates(object), 2);
    EXPECT_EQ(ChildRows::CountInnerShapes(object), 3);
    std::vector<RowId> ids;
    ChildRows::GetStateIDs(object, ids);
    EXPECT_EQ(ids, (std::vector<RowId>{cold, hot}));  // left to right
    ChildRows::GetInnerShapeIDs(object, ids);
    // Inner shapes come in insertion order and include both states. The list replaces what ids
    // held before.
    EXPECT_EQ(ids, (std::vector<RowId>{hot, cold, inner}));
}

TEST_F(StoreTest, ChildQueriesOfAThingWithoutChildren) {
    const RowId lonely = insertShape("Lonely");
    insertShape("Loose", OPMType::State);  // ParentID -1
    EXPECT_EQ(ChildRows::CountStates(lonely), 0);
    EXPECT_EQ(ChildRows::CountInnerShapes(lonely), 0);
    EXPECT_EQ(ChildRows::CountInnerShapes(kNoRow), 0);
    // With no children the lists are left untouched, so the 7 and 8 already in ids survive both
    // calls.
    std::vector<RowId> ids = {7, 8};
    ChildRows::GetStateIDs(lonely, ids);
    EXPECT_EQ(ids, (std::vector<RowId>{7, 8}));
    ChildRows::GetInnerShapeIDs(lonely, ids);
    EXPECT_EQ(ids, (std::vector<RowId>{7, 8}));
}

TEST_F(StoreTest, DeleteRecordByIDRemovesOneRow) {
    PromptScript script;  // deleting a missing row reports nothing
    const RowId car = insertShape("O'Brien's Car");
    const RowId bus = insertShape("Bus");
    EXPECT_TRUE(RowDeletion::DeleteRecordByID("tblShape", car));
    EXPECT_EQ(countRows("tblShape"), 1);
    EXPECT_EQ(cellOf("tblShape", bus, "Name").toString(), "Bus");
    // Deleting an id that has no row still returns true.
    EXPECT_TRUE(RowDeletion::DeleteRecordByID("tblShape", 999));
    // The table name matches regardless of case; the row really goes and the count drops to 0.
    EXPECT_TRUE(RowDeletion::DeleteRecordByID("TBLSHAPE", bus));
    EXPECT_EQ(countRows("tblShape"), 0);
}
