// Generation 1.5 files: instances are joined to the first earlier object that holds them,
// or to a new object made around them.
#include "FileBuilder.h"

#include "editor/archive/DocArchive.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Instance.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"

#include <gtest/gtest.h>

using namespace vyx;
using namespace filebuilder;
using vyx::archive::ArchiveReader;

namespace {

// Builds a 1.5 symbol of class cls with the given type number, figure id id, thing id id + 1 and
// bounds r; File15 names each thing 'T' plus that thing id, so id 3 gives thing T4.
Symbol box(const char* cls, std::int32_t type15, std::int32_t id, Rect r) {
    Symbol s{cls, {}, {}};
    s.c.type = type15;
    s.c.figureId = id;
    s.c.thingId = id + 1;
    s.c.l = r.left, s.c.t = r.top, s.c.r = r.right, s.c.b = r.bottom;
    return s;
}
Symbol object15(std::int32_t id, Rect r) { return box("CVyxObj", 16, id, r); }
Symbol instance15(std::int32_t id, Rect r) { return box("CInstance", 18, id, r); }

// One 1.5 scheme (id 7) and a thing record named `name` for every symbol's thing id.
Bytes File15(const std::vector<Symbol>& symbols, std::int32_t nextId) {
    // The records follow in the order the reader takes them: the scheme, its symbols, then one
    // CBaseFigure thing record per symbol, and two closing ints, the last of which becomes
    // doc.nextId.
    IndexedFile d;
    d.f.u16(1);
    d.newObject("VIEW_DATA");
    d.f.u16(static_cast<std::uint16_t>(symbols.size()));
    for (const Symbol& s : symbols) {
        d.newObject(s.cls);
        symbolRecord(d, s, false);
    }
    d.f.i32(0).i32(1).i32(7);
    d.f.u16(static_cast<std::uint16_t>(symbols.size()));
    for (const Symbol& s : symbols) {
        d.newObject("CBaseFigure");
        d.f.i32(s.c.thingId).i32(0).i32(0).i32(0).i32(s.c.figureId).i32(0).i32(0);
        d.f.str("T" + std::to_string(s.c.thingId)).str("").str("").i32(7).str("").str("").str("");
    }
    d.f.i32(8).i32(nextId);
    return d.f.b;
}

class Convert15 : public ::testing::Test {
protected:
    // An object made during conversion takes sizeFactor and objectColor from these settings, which
    // the made.color and made.sizeFactor checks rely on; TearDown resets them for later tests.
    void SetUp() override {
        ResetApp();
        App().sizeFactor = 2;
        App().objectColor = 0x00AA00;
    }
    void TearDown() override { ResetApp(); }
    void load(const Bytes& bytes) {
        ArchiveReader ar(bytes);
        archive::SerializeContents(doc, ar, 0);
    }
    // at(0) throws when no scheme was read.
    VIEW_DATA& scheme() { return *doc.schemes.at(0); }
    VyxDocument doc;
};

}  // namespace

// The instance {30, 100, 150, 160} lies inside the object {0, 0, 300, 200}, so it joins it and is
// placed by fractions of the object: 30/300 = 10 %, 150/300 = 50 %, 100/200 = 50 %, 160/200 = 80
// %.
TEST_F(Convert15, AnInstanceInsideAnEarlierObjectJoinsIt) {
    load(File15({object15(1, {0, 0, 300, 200}), instance15(3, {30, 100, 150, 160})}, 5));
    ASSERT_EQ(scheme().symbols.size(), 2u);
    auto& object = dynamic_cast<CVyxObj&>(*scheme().symbols[0]);
    auto& instance = dynamic_cast<CInstance&>(*scheme().symbols[1]);
    EXPECT_EQ(object.Instances(), std::vector<CInstance*>{&instance});
    EXPECT_EQ(instance.GetParentObject(), &object);
    EXPECT_EQ(object.textPosition, 1);
    // Placed where it stands: 10 % to 50 % across, 50 % to 80 % down.
    EXPECT_EQ(instance.placement, (Placement{10, 50, 50, 80}));
    // Nothing was made, so nextId stays at 5; below, a made object uses two ids and leaves 7.
    EXPECT_EQ(doc.nextId, 5);
}

TEST_F(Convert15, AnInstanceNoEarlierObjectHoldsGetsANewObjectAroundIt) {
    struct Case {
        const char* what;
        std::vector<Symbol> symbols;
    };
    const Rect inst{400, 100, 500, 140};
    // The edge cases show that a corner lying on the object's right edge (500) or bottom edge
    // (140) does not count as held, and an object later in the list is not searched.
    const Case cases[] = {
        {"no object at all", {instance15(3, inst)}},
        {"bottom-right corner on the object's right edge",
         {object15(1, {300, 50, 500, 300}), instance15(3, inst)}},
        {"bottom-right corner on the object's bottom edge",
         {object15(1, {300, 50, 600, 140}), instance15(3, inst)}},
        {"the object holding it comes after it",
         {instance15(3, inst), object15(1, {300, 50, 700, 300})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(File15(c.symbols, 5));
        // The made object takes the instance's place in the list, first or after the earlier
        // object, while the instance moves to the end.
        const std::size_t k = c.symbols[0].cls == "CInstance" ? 0 : 1;
        ASSERT_EQ(scheme().symbols.size(), c.symbols.size() + 1);
        auto& made = dynamic_cast<CVyxObj&>(*scheme().symbols[k]);
        auto& instance = dynamic_cast<CInstance&>(*scheme().symbols.back());
        EXPECT_EQ(instance.figureId, 3);
        // With sizeFactor 2 the margin is 4: 400 - 4 = 396 and 500 + 4 = 504 across, 100 - 4 = 96
        // and 140 + 4 = 144 down.
        EXPECT_EQ(made.Bounds(), (Rect{396, 96, 504, 144}));  // 2 s larger on every side
        EXPECT_EQ(made.Instances(), std::vector<CInstance*>{&instance});
        EXPECT_EQ(made.textPosition, 1);
        EXPECT_EQ(made.color, 0x00AA00u);
        EXPECT_EQ(made.sizeFactor, 2);
        // The made object takes nextId 5 as its figure id; nextId 7 afterwards shows two ids were
        // used.
        EXPECT_EQ(made.figureId, 5);
        EXPECT_EQ(doc.nextId, 7);
        const CBaseFigure* record = doc.FindThing(made.thingId);
        ASSERT_NE(record, nullptr);
        // The name is the instance's thing name, T4, plus ' object', and the record belongs to
        // scheme 7.
        EXPECT_EQ(record->name, "T4 object");
        EXPECT_EQ(record->owningSchemeId, 7);
    }
}

TEST_F(Convert15, SymbolsAppendedDuringThePassAreNotVisitedAgain) {
    // Two loose instances: each gets one object; the moved instances at the end are not
    // converted a second time.
    load(File15({instance15(1, {0, 0, 50, 20}), instance15(3, {100, 0, 150, 20})}, 5));
    // Two instances plus one object made for each, and a thing record for each of the four.
    ASSERT_EQ(scheme().symbols.size(), 4u);
    EXPECT_NE(dynamic_cast<CVyxObj*>(scheme().symbols[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CVyxObj*>(scheme().symbols[1].get()), nullptr);
    // The made objects stand in the instances' places and the instances follow in their order,
    // each converted once.
    EXPECT_EQ(scheme().symbols[2]->figureId, 1);
    EXPECT_EQ(scheme().symbols[3]->figureId, 3);
    EXPECT_EQ(doc.things.size(), 4u);
}

TEST_F(Convert15, AConvertedDocumentIsSavedAsGeneration17) {
    load(File15({object15(1, {0, 0, 300, 200}), instance15(3, {30, 100, 150, 160})}, 5));
    // SaveToBytes writes the converted document, and reading it with flag 1 must give the object
    // its instance again as the very second symbol, not a copy.
    const Bytes saved = archive::SaveToBytes(doc);
    VyxDocument again;
    ArchiveReader ar(saved);
    archive::SerializeContents(again, ar, 1);
    auto& object = dynamic_cast<CVyxObj&>(*again.schemes[0]->symbols[0]);
    ASSERT_EQ(object.Instances().size(), 1u);
    EXPECT_EQ(object.Instances()[0], again.schemes[0]->symbols[1].get());
}

TEST_F(Convert15, AnObjectThatWouldReachOutOfRangeRejectsTheFile) {
    // Made 2 s larger than its instance, the object would lie beyond the coordinates any
    // reading accepts, so the saved document could never be opened again.
    EXPECT_THROW(load(File15({instance15(1, {-999999, 0, -999949, 20})}, 3)),
                 archive::ArchiveError);
    // A failed load leaves no scheme or thing of the file in the document.
    EXPECT_TRUE(doc.schemes.empty());
    EXPECT_TRUE(doc.things.empty());
}

// The first object in list order that holds an instance takes it, whether it spans the
// page or stands beside the instance, and an object made around an earlier instance
// stands in that instance's place.
TEST_F(Convert15, TheFirstHolderInListOrderTakesTheInstanceWhateverItsSize) {
    struct Case {
        const char* what;
        std::vector<Symbol> symbols;
        std::size_t holder;  // where the object that takes the last instance stands
    };
    const Rect inst{5000, 3000, 5100, 3040};
    const Rect page{-20000, -20000, 40000, 30000};
    const Rect beside{4900, 2900, 5300, 3300};
    // In the last case the object made around instance 1 spans 4986..5204 across and 2986..3104
    // down, holds the last instance strictly and comes before beside, so it takes it; in the
    // third, the first object's right edge 5100 equals the instance's, so the page-wide one takes
    // it.
    const Case cases[] = {
        {"a page-wide object before a small one", {object15(1, page), object15(3, beside), instance15(5, inst)}, 0},
        {"a small object before a page-wide one", {object15(1, beside), object15(3, page), instance15(5, inst)}, 0},
        {"one that does not hold it, then one that does",
         {object15(1, {4900, 2900, 5100, 3300}), object15(3, page), instance15(5, inst)}, 1},
        {"across cells at negative places",
         {object15(1, {-700, -700, -100, -100}), instance15(3, {-600, -300, -200, -120})}, 0},
        {"an object made around an earlier loose instance",
         {instance15(1, {4990, 2990, 5200, 3100}), object15(3, beside), instance15(5, inst)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(File15(c.symbols, 9));
        auto& holder = dynamic_cast<CVyxObj&>(*scheme().symbols.at(c.holder));
        const std::int32_t lastId = c.symbols.back().c.figureId;
        ASSERT_FALSE(holder.Instances().empty());
        EXPECT_EQ(holder.Instances().back()->figureId, lastId);
        // No object but the holder may also list the last instance, so it is joined once only.
        for (const auto& symbol : scheme().symbols) {
            auto* other = dynamic_cast<CVyxObj*>(symbol.get());
            if (!other || other == &holder)
                continue;
            for (const CInstance* instance : other->Instances())
                EXPECT_NE(instance->figureId, lastId);
        }
    }
}
