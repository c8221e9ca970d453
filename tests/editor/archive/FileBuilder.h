#pragma once
// Hand-made document files for the reader tests: every field written by hand in the
// stored order, so the tests do not lean on the writer they check.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace filebuilder {

using Bytes = std::vector<std::uint8_t>;

struct Builder {
    Bytes b;
    Builder& i32(std::int32_t v) {
        for (int k = 0; k < 4; ++k)
            b.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
        return *this;
    }
    Builder& u16(std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    Builder& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Builder& str(const std::string& s) {  // 8-bit text, its length in the shortest form
        if (s.size() < 0xFF) {
            u8(static_cast<std::uint8_t>(s.size()));
        } else if (s.size() < 0xFFFF) {
            u8(0xFF).u16(static_cast<std::uint16_t>(s.size()));
        } else {
            u8(0xFF).u16(0xFFFF).i32(static_cast<std::int32_t>(s.size()));
        }
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Builder& newClass(const std::string& name) {
        u16(0xFFFF).u16(1).u16(static_cast<std::uint16_t>(name.size()));
        b.insert(b.end(), name.begin(), name.end());
        return *this;
    }
    Builder& classRef(std::uint16_t index) { return u16(static_cast<std::uint16_t>(0x8000 | index)); }
    Builder& objRef(std::uint16_t index) { return u16(index); }
    Builder& point(std::int32_t x, std::int32_t y) { return i32(x).i32(y); }
};

struct Common {
    std::int32_t l = 0, t = 0, r = 150, b = 60;
    std::string name;
    std::int32_t pen = 1, size = 3, baseW = 50, baseH = 20;
    std::int32_t color = 0, textColor = 0;
    std::int32_t type = 19;
    std::int32_t marker = 0, figureId = 0, thingId = 0, deletable = 1;
    std::int32_t textPos = 4;
};

// The common record; `gen17` false leaves out the deletable field.
inline void common(Builder& f, const Common& c, bool gen17) {
    f.i32(c.l).i32(c.t).i32(c.r).i32(c.b).str(c.name);
    f.i32(c.pen).i32(c.size).i32(c.size).i32(c.baseW).i32(c.baseH);
    f.i32(c.color).i32(c.textColor).i32(c.type).i32(c.marker).i32(c.figureId).i32(c.thingId);
    if (gen17)
        f.i32(c.deletable);
    f.i32(-12).i32(0).i32(0).i32(0).i32(400);
    for (int k = 0; k < 8; ++k)
        f.u8(0);
    f.str("Arial");
    f.i32(c.textPos);
}

inline void texts(Builder& f) {
    for (int k = 0; k < 5; ++k)
        f.str("");
}

// A link tail with the given end ids (as many as given, preceded by their count).
inline void linkTail(Builder& f, bool gen17, const std::vector<std::int32_t>& ids,
                     std::int32_t routing = 0, std::int32_t startIndex = 1,
                     std::int32_t endIndex = 3) {
    for (int k = 0; k < 14; ++k)
        f.point(0, 0);
    f.i32(routing).i32(startIndex).i32(endIndex);
    if (gen17)
        f.i32(0).i32(0);
    f.i32(static_cast<std::int32_t>(ids.size()));
    for (std::int32_t id : ids)
        f.i32(id);
}

// Keeps the class and object indexes of a hand-made file, as a reader counts them.
struct IndexedFile {
    Builder f;
    std::map<std::string, std::uint16_t> classes;
    std::uint16_t next = 1;

    // A class record or class index, then the new object's index is answered.
    std::uint16_t newObject(const std::string& cls) {
        auto found = classes.find(cls);
        if (found == classes.end()) {
            f.newClass(cls);
            classes[cls] = next++;
        } else {
            f.classRef(found->second);
        }
        return next++;
    }
};

// One symbol of a hand-made scheme: its class, common record and, for a link, end ids.
struct Symbol {
    std::string cls;
    Common c;
    std::vector<std::int32_t> ids;  // links only
};

// The record of a symbol (an object with an empty instance list in 1.7).
inline void symbolRecord(IndexedFile& d, const Symbol& s, bool gen17) {
    common(d.f, s.c, gen17);
    if (s.cls == "CVyxObj" && gen17)
        d.f.u16(0);
    if (s.cls == "CVyxObj" || s.cls == "CProcess" || s.cls == "CInstance")
        texts(d.f);
    if (s.cls == "CLink")
        linkTail(d.f, gen17, s.ids);
}

// A whole document of one scheme (id 1) holding these symbols, a thing record of each of
// `thingNames` (thing ids from 1, other texts empty), and the counter.
inline Bytes oneScheme(const std::vector<Symbol>& symbols, std::int32_t nextId, bool gen17,
                       const std::vector<std::string>& thingNames = {}) {
    IndexedFile d;
    d.f.u16(1);
    d.newObject("VIEW_DATA");
    d.f.u16(static_cast<std::uint16_t>(symbols.size()));
    for (const Symbol& s : symbols) {
        d.newObject(s.cls);
        symbolRecord(d, s, gen17);
    }
    d.f.i32(0).i32(1).i32(1);
    d.f.u16(static_cast<std::uint16_t>(thingNames.size()));
    std::int32_t thingId = 0;
    for (const std::string& name : thingNames) {
        d.newObject("CBaseFigure");
        d.f.i32(++thingId).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
        d.f.str(name).str("").str("").i32(1).str("").str("").str("");
    }
    d.f.i32(2).i32(nextId);
    return d.f.b;
}

inline Symbol thing(const std::string& cls, std::int32_t type, std::int32_t figureId,
                    std::int32_t x = 0) {
    Symbol s{cls, {}, {}};
    s.c.type = type;
    s.c.figureId = figureId;
    s.c.l = x;
    s.c.r = x + 150;
    return s;
}

inline Symbol link(std::int32_t type, std::vector<std::int32_t> ids) {
    Symbol s{"CLink", {}, std::move(ids)};
    s.c.type = type;
    s.c.r = 100;
    s.c.b = 0;
    return s;
}

}  // namespace filebuilder
