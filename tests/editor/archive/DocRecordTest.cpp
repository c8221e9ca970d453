// The document record byte for byte, and round trips through the writer and the reader.
#include "FileBuilder.h"
#include "SampleDocs.h"

#include "editor/archive/DocArchive.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Instance.h"
#include "editor/model/Label.h"
#include "editor/model/Link.h"
#include "editor/model/VyxObj.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vyx;
using vyx::archive::ArchiveReader;
using filebuilder::Builder;
using filebuilder::Bytes;

namespace {

// Both SetUp and TearDown call ResetApp, so every test starts and ends from that same reset
// whatever order the tests run in.
class DocRecord : public ::testing::Test {
protected:
    void SetUp() override { ResetApp(); }
    void TearDown() override { ResetApp(); }
};

// Returns the first offset where the two buffers differ, for failure messages. If one is a prefix
// of the other it returns the shorter length, so equal buffers give their size; {1,2,3} against
// {1,9} gives 1.
std::size_t FirstDifference(const Bytes& a, const Bytes& b) {
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k])
        ++k;
    return k;
}

// Reads the whole buffer into doc, passing flag to SerializeContents as the format flag; 1 is the
// flag ReadAndCheck also uses for a saved copy. Reader errors reach the test as exceptions.
void Load(VyxDocument& doc, const Bytes& bytes, int flag = 1) {
    ArchiveReader ar(bytes);
    archive::SerializeContents(doc, ar, flag);
}

}  // namespace

// A document holding only an empty top scheme must save to exactly these bytes. Reading them back
// must give that one scheme with its parent id equal to its own id, no owner thing, no things, and
// counters 2 and 1.
TEST_F(DocRecord, EmptyTopSchemeIsTheFortyOneBytesOfTheExample) {
    VyxDocument doc;
    doc.AddScheme(nullptr, 1);
    const Bytes expected{0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 0x56, 0x49, 0x45,
                         0x57, 0x5F, 0x44, 0x41, 0x54, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(archive::SaveToBytes(doc), expected);

    VyxDocument back;
    Load(back, expected);
    ASSERT_EQ(back.schemes.size(), 1u);
    EXPECT_EQ(back.schemes[0]->schemeId, 1);
    EXPECT_EQ(back.schemes[0]->parentSchemeId, 1);
    EXPECT_EQ(back.schemes[0]->ownerThingId, 0);
    EXPECT_TRUE(back.things.empty());
    EXPECT_EQ(back.nextSchemeId, 2);
    EXPECT_EQ(back.nextId, 1);
}

TEST_F(DocRecord, SymbolsAndThingsAreWrittenInTheStoredOrder) {
    // An object whose instance stands after it in the scheme, a label and a link: the
    // instance's record comes inside the object's list and the scheme list names it by
    // index; the link writes two end ids; the thing records follow the schemes.
    VyxDocument doc;
    // FindScheme on the id AddScheme returns gives a reference into doc, so the symbols appended
    // below belong to the saved document.
    VIEW_DATA& s = *doc.FindScheme(doc.AddScheme(nullptr, 1));
    auto obj = std::make_unique<CVyxObj>(10, 20, "A", DefaultParams(doc.app(), FigureType::Object), doc);
    auto* o = static_cast<CVyxObj*>(s.Append(std::move(obj)));          // figure 1, thing 2
    auto inst = std::make_unique<CInstance>(15, 40, "i", DefaultParams(doc.app(), FigureType::Instance), doc);
    auto* in = static_cast<CInstance*>(s.Append(std::move(inst)));      // figure 3, thing 4
    // Tying the instance to the object makes the writer put the instance's full record inside the
    // object's instance list, so the scheme list later names it only by index.
    o->AddInstance(in);
    auto lnk = std::make_unique<CLink>(o->ConnectionPoint(1), in->ConnectionPoint(0), 1, 0, 1, 0,
                                       Direct, DefaultParams(doc.app(), FigureType::Agent), &doc);  // figure 5
    lnk->type = FigureType::Agent;
    auto* l = static_cast<CLink*>(s.Append(std::move(lnk)));
    l->AttachEnds(o, in);
    // Geometry is prepared before saving because the expected bytes below copy the link's route,
    // arrow and disc-box points from l itself; both sides must see the same points.
    doc.PrepareGeometry();
    const Bytes actual = archive::SaveToBytes(doc);

    // The font block these default figures are written with: five zero ints, eight zero bytes and
    // an empty name.
    auto font = [](Builder& f) {
        f.i32(0).i32(0).i32(0).i32(0).i32(0);
        for (int k = 0; k < 8; ++k)
            f.u8(0);
        f.str("");
    };
    // Builds the common record from the figure's own fields, so the test checks the order and
    // width of the fields rather than their values; sizeFactor fills two consecutive slots.
    auto common = [&](Builder& f, const Figure& c) {
        f.i32(c.left).i32(c.top).i32(c.right).i32(c.bottom).str(c.name);
        f.i32(c.penWidth).i32(c.sizeFactor).i32(c.sizeFactor).i32(c.baseWidth).i32(c.baseHeight);
        f.i32(static_cast<std::int32_t>(c.color)).i32(static_cast<std::int32_t>(c.textColor));
        f.i32(Code(c.type)).i32(c.marker).i32(c.figureId).i32(c.thingId).i32(c.deletable);
        font(f);
        f.i32(c.textPosition);
    };
    Builder f;
    // Each newClass takes one index for the class and the next for the object, which is how the
    // class and object numbers in these comments advance.
    f.u16(1).newClass("VIEW_DATA");                 // class 1, scheme 2
    f.u16(3).newClass("CVyxObj");                   // class 3, object 4
    common(f, *o);
    f.u16(1).newClass("CInstance");                 // class 5, instance 6
    common(f, *in);
    // The instance's texts close its own record inside the object's list; only then do the
    // object's texts close the object's record.
    filebuilder::texts(f);                          // the instance's texts
    filebuilder::texts(f);                          // the object's texts
    // The scheme list's second symbol is the instance already written, so it is a bare index and
    // not a new record.
    f.objRef(6);                                    // the instance, by index
    f.newClass("CLink");                            // class 7, link 8
    common(f, *l);
    for (int k = 0; k < 4; ++k)
        f.point(l->route[k].x, l->route[k].y);
    for (Point p : l->startArrow)
        f.point(p.x, p.y);
    for (Point p : l->endArrow)
        f.point(p.x, p.y);
    for (Point p : l->startDiscBox)
        f.point(p.x, p.y);
    for (Point p : l->endDiscBox)
        f.point(p.x, p.y);
    // After the routing and the following four ints comes the end-id count, 2, then the figure ids
    // of the object and the instance as attached.
    f.i32(Direct).i32(1).i32(0).i32(0).i32(0).i32(2).i32(o->figureId).i32(in->figureId);
    f.i32(0).i32(1).i32(1);                         // owner, parent, scheme id
    // Two thing records follow the schemes; each begins with its thing id, 2 here and 4 below, as
    // assigned when the symbols were appended.
    f.u16(2).newClass("CBaseFigure");               // class 9, thing 10
    f.i32(2).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).str("A").str("").str("").i32(0);
    f.str("").str("").str("");
    // CBaseFigure is already class 9, so the second thing names its class by reference and takes
    // object index 11 without repeating the name.
    f.classRef(9);                                  // thing 11
    f.i32(4).i32(0).i32(0).i32(0).i32(3).i32(0).i32(0).str("i").str("").str("").i32(0);
    f.str("").str("").str("");
    // The tail is the scheme counter and the id counter. Ids 1 to 5 went to figures 1, 3, 5 and
    // things 2, 4, so the next id is 6.
    f.i32(2).i32(6);
    EXPECT_EQ(actual, f.b);
}

// Save, read and save again must reproduce the first bytes, and one more read and save must
// reproduce them again; on a mismatch the message gives the first differing offset.
TEST_F(DocRecord, RoundTripIsByteIdenticalFromTheSecondSave) {
    VyxDocument doc;
    samples::FillRich(doc);
    const Bytes first = archive::SaveToBytes(doc);

    VyxDocument back;
    Load(back, first);
    const Bytes second = archive::SaveToBytes(back);
    EXPECT_EQ(second, first) << "first difference at " << FirstDifference(first, second);

    VyxDocument again;
    Load(again, second);
    EXPECT_EQ(archive::SaveToBytes(again), second);
}

// A read must leave the document unmodified, restore both counters and the thing count, and
// restore the top scheme's symbols in order with the same class, type, bounds, id, name and number
// of attached entries.
TEST_F(DocRecord, ReadingRestoresTheModel) {
    VyxDocument doc;
    samples::FillRich(doc);
    const Bytes bytes = archive::SaveToBytes(doc);
    VyxDocument back;
    Load(back, bytes);
    EXPECT_FALSE(back.IsModified());

    ASSERT_EQ(back.schemes.size(), 2u);
    EXPECT_EQ(back.nextId, doc.nextId);
    EXPECT_EQ(back.nextSchemeId, doc.nextSchemeId);
    ASSERT_EQ(back.things.size(), doc.things.size());
    const VIEW_DATA& top = *back.schemes[0];
    ASSERT_EQ(top.symbols.size(), doc.schemes[0]->symbols.size());
    for (std::size_t k = 0; k < top.symbols.size(); ++k) {
        const Figure& a = *doc.schemes[0]->symbols[k];
        const Figure& b = *top.symbols[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(a.ClassName(), b.ClassName());
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.Bounds(), b.Bounds());
        EXPECT_EQ(a.figureId, b.figureId);
        EXPECT_EQ(a.name, b.name);
        // Points are compared only for symbols that are neither links nor labels.
        if (!a.IsLink() && b.type != FigureType::Label) {
            EXPECT_EQ(a.points, b.points);
        }
        EXPECT_EQ(a.GetAttachedArray().size(), b.GetAttachedArray().size());
    }
    // The object's instances and the links' ends come back as the same symbols.
    auto* object = dynamic_cast<CVyxObj*>(top.symbols[0].get());
    ASSERT_TRUE(object);
    ASSERT_EQ(object->Instances().size(), 2u);
    EXPECT_EQ(object->Instances()[0], top.symbols[2].get());
    EXPECT_EQ(object->Instances()[1]->GetParentObject(), object);
    EXPECT_EQ(object->Instances()[0]->placement,
              dynamic_cast<CInstance&>(*doc.schemes[0]->symbols[2]).placement);
    // Each link must come back bound to the symbols its stored end ids name, and each end must
    // list the link among its attached entries.
    for (const auto& symbol : top.symbols) {
        auto* l = dynamic_cast<CLink*>(symbol.get());
        if (!l)
            continue;
        ASSERT_TRUE(l->HasBothEnds());
        EXPECT_EQ(l->StartSymbol()->figureId, l->endIds[0]);
        EXPECT_EQ(l->EndSymbol()->figureId, l->endIds[1]);
        for (Figure* end : {l->StartSymbol(), l->EndSymbol()}) {
            const auto& back = end->GetAttachedArray();
            EXPECT_NE(std::find(back.begin(), back.end(), l), back.end());
        }
    }
    // The object's thing is found by the object's thingId and must keep its name, texts and
    // specializations; the second scheme must keep its owner thing.
    const CBaseFigure* water = back.FindThing(object->thingId);
    ASSERT_TRUE(water);
    EXPECT_EQ(water->name, "Water");
    EXPECT_EQ(water->comments.size(), 0xFFFEu);
    EXPECT_EQ(water->specializations, "ice");
    EXPECT_EQ(back.schemes[1]->ownerThingId, doc.schemes[1]->ownerThingId);
}

TEST_F(DocRecord, LargeListsUseTheLongCountAndIndexForms) {
    // 0x10000 labels, then an object and its instance: the symbol count takes the 0xFFFF
    // escape, the instance's second mention and the second thing's class take the long
    // index forms.
    VyxDocument doc;
    VIEW_DATA& s = *doc.FindScheme(doc.AddScheme(nullptr, 1));
    // Labels are spread on a grid 1000 wide: label 1500 stands at (500, 1).
    for (int k = 0; k < 0x10000; ++k)
        s.Append(std::make_unique<CLabel>(k % 1000, k / 1000, "", DefaultParams(doc.app(), FigureType::Label)));
    auto* o = static_cast<CVyxObj*>(s.Append(
        std::make_unique<CVyxObj>(10, 20, "A", DefaultParams(doc.app(), FigureType::Object), doc)));
    auto* in = static_cast<CInstance*>(s.Append(
        std::make_unique<CInstance>(15, 40, "i", DefaultParams(doc.app(), FigureType::Instance), doc)));
    in->SetBounds(40, 50, 130, 74);  // whole percentages of the object: no rounding drift
    o->AddInstance(in);
    o->DistributeInstances();
    const Bytes bytes = archive::SaveToBytes(doc);

    auto contains = [&](const Bytes& part) {
        return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
    };
    // Count 1, VIEW_DATA (class 1, scheme 2), then the count 0x10002 in its long form.
    EXPECT_EQ(Bytes(bytes.begin() + 17, bytes.begin() + 23),
              (Bytes{0xFF, 0xFF, 0x02, 0x00, 0x01, 0x00}));
    // CLabel 3, labels 4 .. 0x10003, CVyxObj 0x10004, object 0x10005, CInstance 0x10006,
    // instance 0x10007, CBaseFigure 0x10008, first thing 0x10009.
    EXPECT_TRUE(contains({0xFF, 0x7F, 0x07, 0x00, 0x01, 0x00}));
    // The second thing's class reference has an index above 0x7FFF, so it cannot share 16 bits
    // with the 0x8000 class bit and must take the long form.
    EXPECT_TRUE(contains({0xFF, 0x7F, 0x08, 0x00, 0x01, 0x80}));

    VyxDocument back;
    Load(back, bytes);
    ASSERT_EQ(back.schemes.size(), 1u);
    EXPECT_EQ(back.schemes[0]->symbols.size(), 0x10002u);
    // Only the object and the instance carry things; the labels add none.
    EXPECT_EQ(back.things.size(), 2u);
    const Bytes again = archive::SaveToBytes(back);
    EXPECT_EQ(again, bytes) << "first difference at " << FirstDifference(again, bytes);
}
