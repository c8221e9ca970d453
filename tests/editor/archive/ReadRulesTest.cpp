// What reading checks and repairs: colours, generations, types, counts, ownership, and
// the binding of link ends.
#include "FileBuilder.h"

#include "editor/archive/DocArchive.h"
#include "editor/model/AppSettings.h"
#include "editor/model/Link.h"
#include "editor/model/TextEncoding.h"
#include "editor/model/VyxDocument.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vyx;
using namespace filebuilder;
using vyx::archive::ArchiveError;
using vyx::archive::ArchiveReader;

namespace {

class ReadRules : public ::testing::Test {
protected:
    void SetUp() override { ResetApp(); }
    void TearDown() override { ResetApp(); }

    void load(const Bytes& bytes, int flag = 1) {
        ArchiveReader ar(bytes);
        archive::SerializeContents(doc, ar, flag);
    }
    const VIEW_DATA& scheme() const { return *doc.schemes.at(0); }
    const Figure& at(std::size_t k) const { return *scheme().symbols.at(k); }

    VyxDocument doc;
};

constexpr std::int32_t kWhite = 0xFFFFFF;

}  // namespace

TEST_F(ReadRules, WhiteTextTakesTheLineColourAndWhiteLinesTheTextColour) {
    struct Case {
        std::int32_t color, text, wantColor, wantText;
    };
    const Case cases[] = {
        {kWhite, kWhite, 0, 0},
        {0x0000FF, kWhite, 0x0000FF, 0x0000FF},
        {kWhite, 0xFF0000, 0xFF0000, 0xFF0000},
        {0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000},
    };
    for (const Case& c : cases) {
        Symbol s = thing("CLabel", 27, 0);
        s.c.color = c.color;
        s.c.textColor = c.text;
        load(oneScheme({s}, 1, true));
        EXPECT_EQ(at(0).color, static_cast<Color>(c.wantColor)) << c.color << "/" << c.text;
        EXPECT_EQ(at(0).textColor, static_cast<Color>(c.wantText)) << c.color << "/" << c.text;
    }
}

TEST_F(ReadRules, Generation15TranslatesTypesAndTakesColoursFromTheSettings) {
    App().objectColor = 0x000011;
    App().processColor = 0x000022;
    App().instanceColor = 0x000033;
    App().labelColor = 0x000044;
    App().linkColor = 0x000055;
    App().relationColor = 0x000066;
    App().textColor = 0x000077;
    struct Case {
        const char* cls;
        std::int32_t oldType, newType;
        Color color;
    };
    const Case cases[] = {
        {"CLink", 0, 0, 0x55},      {"CLink", 3, 3, 0x55},   {"CLink", 4, 7, 0x55},
        {"CLink", 15, 18, 0x55},    {"CVyxObj", 16, 19, 0x11}, {"CProcess", 17, 20, 0x22},
        {"CRelaAgre", 20, 23, 0x66}, {"CLabel", 24, 27, 0x44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldType);
        Symbol s = c.cls == std::string("CLink") ? link(c.oldType, {1, 2}) : thing(c.cls, c.oldType, 1);
        s.c.color = 0x123456;
        s.c.textColor = kWhite;
        // Links are removed when their ends are missing: give them two objects to join.
        std::vector<Symbol> symbols{thing("CVyxObj", 16, 1), thing("CVyxObj", 16, 2, 300), s};
        ASSERT_NO_THROW(load(oneScheme(symbols, 3, false), 0));
        const Figure& f = *scheme().symbols.back();
        EXPECT_EQ(Code(f.type), c.newType);
        EXPECT_EQ(f.color, c.color);
        EXPECT_EQ(f.textColor, 0x77u);
        EXPECT_EQ(f.deletable, 1);
        if (auto* l = dynamic_cast<const CLink*>(&f)) {
            EXPECT_EQ(l->startFloating, 0);
            EXPECT_EQ(l->endFloating, 0);
        }
    }
}

TEST_F(ReadRules, Generation17ReadsTheDeletableFlag) {
    Symbol o = thing("CVyxObj", 19, 1);
    o.c.deletable = 0;
    Bytes bytes = oneScheme({o}, 2, true);
    load(bytes);
    EXPECT_EQ(at(0).deletable, 0);
}

TEST_F(ReadRules, MalformedContentsAreArchiveErrors) {
    struct Case {
        const char* what;
        Bytes bytes;
        int flag;
    };
    auto withType = [](const char* cls, std::int32_t type) {
        Symbol s = thing(cls, type, 0);
        return s;
    };
    std::vector<Case> cases = {
        {"1.7 type above 27", oneScheme({withType("CLabel", 28)}, 1, true), 1},
        {"1.7 negative type", oneScheme({withType("CLink", -1)}, 1, true), 1},
        {"type of another class", oneScheme({withType("CLink", 19)}, 1, true), 1},
        {"1.5 type above 24", oneScheme({withType("CLabel", 25)}, 1, false), 0},
        {"1.5 type of another class once translated", oneScheme({withType("CVyxObj", 4)}, 1, false), 0},
    };
    {
        Symbol far = withType("CLabel", 27);
        far.c.r = 1000001;
        cases.push_back({"coordinate far off the page", oneScheme({far}, 1, true), 1});
        Symbol base = withType("CLabel", 27);
        base.c.baseW = -1;
        cases.push_back({"negative base width", oneScheme({base}, 1, true), 1});
    }
    {
        IndexedFile d;  // a symbol class that does not exist
        d.f.u16(1);
        d.newObject("VIEW_DATA");
        d.f.u16(1);
        d.newObject("CFoo");
        cases.push_back({"unknown class", d.f.b, 1});
    }
    {
        IndexedFile d;  // an empty reference in the scheme list
        d.f.u16(1);
        d.newObject("VIEW_DATA");
        d.f.u16(1).u16(0);
        cases.push_back({"empty reference", d.f.b, 1});
    }
    {
        IndexedFile d;  // a thing record in a symbol list
        d.f.u16(1);
        d.newObject("VIEW_DATA");
        d.f.u16(1);
        d.newObject("CBaseFigure");
        cases.push_back({"thing record as a symbol", d.f.b, 1});
    }
    {
        IndexedFile d;  // a symbol in the scheme list
        d.f.u16(1);
        d.newObject("CLabel");
        symbolRecord(d, thing("CLabel", 27, 0), true);
        cases.push_back({"symbol as a scheme", d.f.b, 1});
    }
    {
        IndexedFile d;  // one symbol twice in one list
        d.f.u16(1);
        d.newObject("VIEW_DATA");
        d.f.u16(2);
        const std::uint16_t label = d.newObject("CLabel");
        symbolRecord(d, thing("CLabel", 27, 0), true);
        d.f.objRef(label);
        cases.push_back({"one symbol twice in a list", d.f.b, 1});
    }
    {
        IndexedFile d;  // one symbol in two schemes
        d.f.u16(2);
        d.newObject("VIEW_DATA");
        d.f.u16(1);
        const std::uint16_t label = d.newObject("CLabel");
        symbolRecord(d, thing("CLabel", 27, 0), true);
        d.f.i32(0).i32(1).i32(1);
        d.newObject("VIEW_DATA");
        d.f.u16(1).objRef(label);
        d.f.i32(0).i32(1).i32(2).u16(0).i32(3).i32(1);
        cases.push_back({"one symbol in two schemes", d.f.b, 1});
    }
    {
        IndexedFile d;  // one scheme twice in the scheme list
        d.f.u16(2);
        const std::uint16_t s = d.newObject("VIEW_DATA");
        d.f.u16(0).i32(0).i32(1).i32(1);
        d.f.objRef(s).u16(0).i32(2).i32(1);
        cases.push_back({"one scheme twice", d.f.b, 1});
    }
    // Object with an instance list: [object (list: entries...), then further symbols].
    auto objectWithList = [](IndexedFile& d, std::int32_t figureId) {
        d.newObject("CVyxObj");
        common(d.f, thing("CVyxObj", 19, figureId).c, true);
    };
    {
        IndexedFile d;  // an instance list holding a process
        d.f.u16(1);
        d.newObject("VIEW_DATA");
        d.f.u16(1);
        objectWithList(d, 1);
        d.f.u16(1);
        d.newObject("CProcess");
        symbolRecord(d, thing("CProcess", 20, 2), true);
        cases.push_back({"a process in an instance list", d.f.b, 1});
    }
    {
        IndexedFile d;  // an instance in two objects' lists
        d.f.u16(1);
        d.newObject("VIEW_DATA");
        d.f.u16(3);
        objectWithList(d, 1);
        d.f.u16(1);
        const std::uint16_t inst = d.newObject("CInstance");
        symbolRecord(d, thing("CInstance", 21, 2), true);
        texts(d.f);
        objectWithList(d, 3);
        d.f.u16(1).objRef(inst);
        texts(d.f);
        d.f.objRef(inst).i32(0).i32(1).i32(1).u16(0).i32(2).i32(4);
        cases.push_back({"an instance in two lists", d.f.b, 1});
    }
    {
        IndexedFile d;  // an instance listed by its object but in no symbol list
        d.f.u16(1);
        d.newObject("VIEW_DATA");
        d.f.u16(1);
        objectWithList(d, 1);
        d.f.u16(1);
        d.newObject("CInstance");
        symbolRecord(d, thing("CInstance", 21, 2), true);
        texts(d.f);
        d.f.i32(0).i32(1).i32(1).u16(0).i32(2).i32(3);
        cases.push_back({"an instance in no scheme", d.f.b, 1});
    }
    {
        IndexedFile d;  // an object listing an instance of another scheme
        d.f.u16(2);
        d.newObject("VIEW_DATA");
        d.f.u16(1);
        const std::uint16_t inst = d.newObject("CInstance");
        symbolRecord(d, thing("CInstance", 21, 1), true);
        d.f.i32(0).i32(1).i32(1);
        d.newObject("VIEW_DATA");
        d.f.u16(1);
        objectWithList(d, 2);
        d.f.u16(1).objRef(inst);
        texts(d.f);
        d.f.i32(0).i32(1).i32(2).u16(0).i32(3).i32(3);
        cases.push_back({"an instance of another scheme", d.f.b, 1});
    }
    {
        Bytes b = oneScheme({link(1, {})}, 1, true);
        // The link's end-id count is the 4 bytes before the scheme's three ints and the
        // document's tail (2 + 4 + 4 bytes).
        const std::size_t countAt = b.size() - 12 - 10 - 4;
        Bytes negative = b, huge = b;
        negative[countAt] = negative[countAt + 1] = negative[countAt + 2] = negative[countAt + 3] = 0xFF;
        huge[countAt + 3] = 0x10;
        cases.push_back({"negative end-id count", negative, 1});
        cases.push_back({"end-id count beyond the file", huge, 1});
    }
    {
        IndexedFile d;  // one thing record twice in the thing list
        d.f.u16(0).u16(2);
        const std::uint16_t t = d.newObject("CBaseFigure");
        d.f.i32(2).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).str("A").str("").str("").i32(1);
        d.f.str("").str("").str("");
        d.f.objRef(t).i32(1).i32(3);
        cases.push_back({"one thing twice", d.f.b, 1});
    }
    {
        Bytes b = oneScheme({}, 0x40000000, true);  // a counter that could not grow
        cases.push_back({"next id near the top of the range", b, 1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(load(c.bytes, c.flag), ArchiveError);
        EXPECT_TRUE(doc.schemes.empty());
        EXPECT_TRUE(doc.things.empty());
    }
}

TEST_F(ReadRules, EveryStoredEndIdIsReadAndOnlyTheFirstTwoKept) {
    load(oneScheme({thing("CVyxObj", 19, 1), thing("CProcess", 20, 2, 300), link(1, {1, 2, 99, 98})},
                   3, true));
    ASSERT_EQ(scheme().symbols.size(), 3u);
    auto& l = static_cast<const CLink&>(at(2));
    EXPECT_EQ(l.StartSymbol(), &at(0));
    EXPECT_EQ(l.EndSymbol(), &at(1));
    // Saved again, it names its two ends only.
    const Bytes saved = archive::SaveToBytes(doc);
    const Bytes tail{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_NE(std::search(saved.begin(), saved.end(), tail.begin(), tail.end()), saved.end());
}

TEST_F(ReadRules, LinksThatCannotBeBoundAreRemovedAndTheNextOneStillBinds) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> ids;
    };
    const Case cases[] = {
        {"start id beyond the counter", {5, 2}},
        {"end id beyond the counter", {1, 5}},
        {"one id only", {1}},
        {"no ids", {}},
        {"ids of no symbol", {1, 4}},
        {"an id of a label", {1, 3}},
        {"both ids of one symbol", {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(oneScheme({thing("CVyxObj", 19, 1), thing("CProcess", 20, 2, 300),
                        thing("CLabel", 27, 3, 600), link(1, c.ids), link(1, {1, 2})},
                       4, true));
        ASSERT_EQ(scheme().symbols.size(), 4u);
        auto& kept = static_cast<const CLink&>(at(3));
        EXPECT_EQ(kept.StartSymbol(), &at(0));
        EXPECT_EQ(kept.EndSymbol(), &at(1));
        EXPECT_EQ(at(0).GetAttachedArray(), std::vector<Figure*>{const_cast<Figure*>(&at(3))});
        EXPECT_EQ(at(1).GetAttachedArray(), std::vector<Figure*>{const_cast<Figure*>(&at(3))});
        EXPECT_TRUE(at(2).GetAttachedArray().empty());
    }
}

TEST_F(ReadRules, DuplicateIdsBindTheFirstSymbolThatCanEndTheLink) {
    // A label and a second object share the ids of the ends: only the first object and
    // the first triangle take the link, and nothing else refers to it.
    load(oneScheme({thing("CLabel", 27, 1), thing("CVyxObj", 19, 1, 200),
                    thing("CRelation", 22, 2, 400), thing("CVyxObj", 19, 1, 600),
                    thing("CRelaAgre", 23, 2, 800), link(7, {1, 2})},
                   3, true));
    auto& l = static_cast<const CLink&>(at(5));
    EXPECT_EQ(l.StartSymbol(), &at(1));
    EXPECT_EQ(l.EndSymbol(), &at(2));
    for (std::size_t k : {0u, 3u, 4u})
        EXPECT_TRUE(at(k).GetAttachedArray().empty()) << k;
}

TEST_F(ReadRules, XorArcsBindToEffectLinksThatStayed) {
    // Effect links get ids 4 and 5; the second names a missing end and goes, so the arc
    // that joins it goes too and the first effect link keeps no arc.
    Symbol e1 = link(9, {2, 1});
    e1.c.figureId = 4;
    Symbol e2 = link(9, {2, 8});
    e2.c.figureId = 5;
    Symbol e3 = link(8, {1, 2});
    e3.c.figureId = 6;
    load(oneScheme({link(15, {4, 5}), thing("CVyxObj", 19, 1), thing("CProcess", 20, 2, 300),
                    e1, e2, e3, link(15, {4, 6}), link(15, {4, 1})},
                   9, true));
    ASSERT_EQ(scheme().symbols.size(), 5u);
    auto& first = static_cast<const CLink&>(at(2));
    auto& third = static_cast<const CLink&>(at(3));
    auto& arc = static_cast<const CLink&>(at(4));
    EXPECT_EQ(arc.type, FigureType::XorArc);
    EXPECT_EQ(arc.StartSymbol(), &first);
    EXPECT_EQ(arc.EndSymbol(), &third);
    ASSERT_EQ(first.GetAttachedArray().size(), 3u);
    EXPECT_EQ(first.GetAttachedArray()[2], &arc);
    EXPECT_EQ(third.GetAttachedArray().size(), 3u);
    EXPECT_EQ(at(0).GetAttachedArray().size(), 2u);

    // Saved, a link with an arc attached still names its two ends only.
    const Bytes saved = archive::SaveToBytes(doc);
    const Bytes firstTail{0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0};  // floating, 2 ids
    EXPECT_NE(std::search(saved.begin(), saved.end(), firstTail.begin(), firstTail.end()),
              saved.end());
}

// A count is refused where it is read when the rest of the file cannot hold that many of
// the list's smallest entries, though it could hold as many references.
TEST_F(ReadRules, ACountTheRestCannotHoldIsRefusedAtOnce) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"schemes", Builder{}.u16(4).b});
    {
        IndexedFile d;  // an empty scheme, then things
        d.f.u16(1);
        d.newObject("VIEW_DATA");
        d.f.u16(0).i32(0).i32(1).i32(1);
        d.f.u16(4);
        cases.push_back({"things", d.f.b});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.bytes.resize(c.bytes.size() + 60);  // room for 4 references, not for 4 entries
        try {
            load(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const ArchiveError& e) {
            EXPECT_STREQ(e.what(), "count beyond the end of file");
        }
    }
}

// A 1.7 file's strings are 8-bit text when one thing text or one symbol name the document
// keeps is not UTF-8; a name that went with a link the binding removed does not count.
TEST_F(ReadRules, TheEncodingFollowsTheTextsTheDocumentKeeps) {
    const std::string eightBit = "Caf\xE9";
    const std::string utf8 = "Caf\xC3\xA9";
    auto named = [](Symbol s, const std::string& name) {
        s.c.name = name;
        return s;
    };
    struct Case {
        const char* what;
        std::vector<Symbol> symbols;
        std::vector<std::string> things;
        TextEncoding expected;
    };
    const Case cases[] = {
        {"all UTF-8", {named(thing("CVyxObj", 19, 1), utf8), thing("CProcess", 20, 2, 300)}, {utf8},
         TextEncoding::Utf8},
        {"a thing's name", {thing("CVyxObj", 19, 1)}, {utf8, eightBit}, TextEncoding::EightBit},
        {"a symbol's name", {thing("CVyxObj", 19, 1), named(thing("CProcess", 20, 2, 300), eightBit)},
         {utf8}, TextEncoding::EightBit},
        {"a kept link's name", {thing("CVyxObj", 19, 1), thing("CProcess", 20, 2, 300),
                                named(link(1, {1, 2}), eightBit)},
         {}, TextEncoding::EightBit},
        {"a removed link's name", {thing("CVyxObj", 19, 1), thing("CProcess", 20, 2, 300),
                                   named(link(1, {1, 7}), eightBit), link(1, {1, 2})},
         {utf8}, TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(oneScheme(c.symbols, 4, true, c.things));
        EXPECT_EQ(doc.textEncoding, c.expected);
    }
}

// Links are bound while the reading goes where their ends are settled by then; what the
// rest of the file says (a later symbol with an end id, the counter at its end) binds them
// all as one pass over the whole list would.
TEST_F(ReadRules, LinksBindAsOnePassOverTheWholeListWouldBindThem) {
    auto ends = [this](std::size_t k) { return at(k).GetAttachedArray(); };
    auto symbol = [this](std::size_t k) { return const_cast<Figure*>(&at(k)); };
    {
        SCOPED_TRACE("an end read after its link, then a link whose ends came before");
        load(oneScheme({thing("CVyxObj", 19, 1), link(1, {1, 3}), thing("CProcess", 20, 3, 300),
                        link(1, {1, 3})},
                       4, true));
        ASSERT_EQ(scheme().symbols.size(), 4u);
        EXPECT_EQ(ends(0), (std::vector<Figure*>{symbol(1), symbol(3)}));
        EXPECT_EQ(ends(2), (std::vector<Figure*>{symbol(1), symbol(3)}));
    }
    {
        SCOPED_TRACE("one id named twice, its second symbol read after the link");
        load(oneScheme({thing("CVyxObj", 19, 1), link(1, {1, 1}), thing("CProcess", 20, 1, 300)}, 2,
                       true));
        ASSERT_EQ(scheme().symbols.size(), 3u);
        auto& l = static_cast<const CLink&>(at(1));
        EXPECT_EQ(l.StartSymbol(), &at(0));
        EXPECT_EQ(l.EndSymbol(), &at(2));
    }
    {
        SCOPED_TRACE("an end id beyond the counter read after the symbols");
        load(oneScheme({thing("CVyxObj", 19, 1), thing("CProcess", 20, 2, 300), thing("CVyxObj", 19, 5, 600),
                        link(1, {1, 2}), link(1, {5, 2}), link(1, {2, 1})},
                       4, true));
        ASSERT_EQ(scheme().symbols.size(), 5u);
        EXPECT_EQ(ends(0), (std::vector<Figure*>{symbol(3), symbol(4)}));
        EXPECT_EQ(ends(1), (std::vector<Figure*>{symbol(3), symbol(4)}));
        EXPECT_TRUE(ends(2).empty());
        auto& last = static_cast<const CLink&>(at(4));
        EXPECT_EQ(last.StartSymbol(), &at(1));
        EXPECT_EQ(last.EndSymbol(), &at(0));
    }
}
