/*
 * Writes and reads each symbol's record: a common part (bounds, name, pen, sizes, colours, type
 * code, ids, font, text position), then a tail chosen by the symbol's dynamic class. An object's
 * tail is its instance list and texts, a process's or instance's tail its texts, a link's tail its
 * route, arrow and disc points and end ids. ReadCommon converts generation 1.5 type codes and
 * colours, checks the geometry and that the type fits the class, then has the symbol compute its
 * connection points. Links that stored fewer than two end ids, and each object's non-empty
 * instance list, are kept in the LoadState for the repairs after the reading.
 */
#include "editor/archive/RecordFields.h"
#include "editor/archive/Records.h"
#include "editor/model/FigureFactory.h"
#include "editor/model/Instance.h"
#include "editor/model/Link.h"
#include "editor/model/Process.h"
#include "editor/model/TextEncoding.h"
#include "editor/model/VyxObj.h"

namespace vyx::archive {

namespace {

constexpr Color kWhite = 0xFFFFFF;
using Cause = ArchiveError::Cause;

// Both bounds are inclusive: with low 0 and high kCoordinateLimit, both 0 and the limit pass,
// while -1 fails with an OutOfRange error naming `what`.
void CheckRange(std::int32_t v, std::int32_t low, std::int32_t high, const char* what) {
    if (v < low || v > high)
        Fail(Cause::OutOfRange, std::string(what) + " out of range");
}

}  // namespace

// The four edges may lie anywhere from the negated limit to the limit, but the base sizes must not
// be negative.
void CheckGeometryRange(const Figure& s) {
    for (std::int32_t v : {s.left, s.top, s.right, s.bottom})
        CheckRange(v, -kCoordinateLimit, kCoordinateLimit, "coordinate");
    CheckRange(s.baseWidth, 0, kCoordinateLimit, "base width");
    CheckRange(s.baseHeight, 0, kCoordinateLimit, "base height");
}

namespace {

void WritePoint(ArchiveWriter& ar, Point p) {
    ar.writeInt(p.x);
    ar.writeInt(p.y);
}

Point ReadPoint(ArchiveReader& ar) {
    Point p;
    p.x = ar.readInt();
    p.y = ar.readInt();
    return p;
}

// The font's fields in their stored order (Font is LogFont, const or not).
template <class Io, class Font>
void FontFields(const Io& io, Font& f) {
    io(f.height); io(f.width); io(f.escapement); io(f.orientation); io(f.weight);
    io(f.italic); io(f.underline); io(f.strikeOut); io(f.charSet);
    io(f.outPrecision); io(f.clipPrecision); io(f.quality); io(f.pitchAndFamily);
    io(f.faceName);
}

void WriteFont(ArchiveWriter& ar, const LogFont& f) { FontFields(FieldWriter{ar}, f); }

void ReadFont(ArchiveReader& ar, LogFont& f) { FontFields(FieldReader{ar}, f); }

void WriteTexts(ArchiveWriter& ar, const std::array<std::string, 5>& texts) {
    for (const std::string& s : texts)
        ar.writeString(s);
}

void ReadTexts(ArchiveReader& ar, std::array<std::string, 5>& texts) {
    for (std::string& s : texts)
        s = ar.readString();
}

// Generation 1.5 numbered the types 0 to 24; from 4 on they moved up by three.
FigureType TypeOf15(std::int32_t old) {
    if (old < 0 || old > 24)
        Fail(Cause::Generic, "type outside the 1.5 range");
    // Example: old code 3 stays 3, old code 4 becomes 7 and old code 24 becomes 27, so a 1.5 file
    // never yields codes 4 to 6.
    return TypeOfCode(old < 4 ? old : old + 3);
}

// The size factor is written twice to keep the layout ReadCommon expects, which reads both values
// and keeps the second; deletable is always written because writers write generation 1.7.
void WriteCommon(ArchiveWriter& ar, const Figure& s) {
    ar.writeInt(s.left);
    ar.writeInt(s.top);
    ar.writeInt(s.right);
    ar.writeInt(s.bottom);
    ar.writeString(s.name);
    ar.writeInt(s.penWidth);
    ar.writeInt(s.sizeFactor);
    ar.writeInt(s.sizeFactor);
    ar.writeInt(s.baseWidth);
    ar.writeInt(s.baseHeight);
    ar.writeInt(static_cast<std::int32_t>(s.color));
    ar.writeInt(static_cast<std::int32_t>(s.textColor));
    ar.writeInt(Code(s.type));
    ar.writeInt(s.marker);
    ar.writeInt(s.figureId);
    ar.writeInt(s.thingId);
    ar.writeInt(s.deletable);
    WriteFont(ar, s.font);
    ar.writeInt(s.textPosition);
}

void ReadCommon(LoadState& st, Figure& s, std::string_view className) {
    ArchiveReader& ar = st.ar;
    s.left = ar.readInt();
    s.top = ar.readInt();
    s.right = ar.readInt();
    s.bottom = ar.readInt();
    s.name = ar.readString();
    // Once the flag is set, the short-circuit skips the UTF-8 check for every later name.
    if (!st.symbolNameNotUtf8 && !IsUtf8(s.name))
        st.symbolNameNotUtf8 = true;
    s.penWidth = ar.readInt();
    s.sizeFactor = ar.readInt();
    s.sizeFactor = ar.readInt();  // the second of the two stored values is the one kept
    s.baseWidth = ar.readInt();
    s.baseHeight = ar.readInt();
    s.color = static_cast<Color>(ar.readInt());
    s.textColor = static_cast<Color>(ar.readInt());
    s.type = TypeOfCode(ar.readInt());
    s.marker = ar.readInt();
    s.figureId = ar.readInt();
    s.thingId = ar.readInt();
    // Generation 1.5 stores no deletable field, so every 1.5 symbol gets 1 here and the next read
    // is the font.
    s.deletable = st.is17() ? ar.readInt() : 1;
    ReadFont(ar, s.font);
    s.textPosition = ar.readInt();

    // For a 1.5 file the colours read above are discarded: the type is renumbered first, and the
    // line colour is then taken from the settings for the renumbered type.
    if (!st.is17()) {
        s.type = TypeOf15(Code(s.type));
        s.color = ColorForType(st.app, s.type);
        s.textColor = st.app.textColor;
    }
    // This runs after the 1.5 renumbering, so the type compared with the class is the converted
    // one; an out-of-range edge or size fails before the type is checked.
    CheckGeometryRange(s);
    if (!TypeMatchesClass(s.type, className))
        Fail(Cause::Generic, "type " + std::to_string(Code(s.type)) + " does not match class " + std::string(className));
    // White text would be invisible on the page; white lines take the text colour.
    if (s.textColor == kWhite) {
        if (s.color == kWhite)
            s.color = 0;
        s.textColor = s.color;
    } else if (s.color == kWhite) {
        s.color = s.textColor;
    }
    // Called last, once the bounds, type and colours read above are final.
    s.CalcConnectionPoints();
}

// Neither side stores the lengths of the point arrays, so the four route points and the arrow and
// disc-box arrays must be walked in exactly the order ReadLinkTail walks them.
void WriteLinkTail(ArchiveWriter& ar, const CLink& l) {
    for (int i = 0; i < 4; ++i)
        WritePoint(ar, l.route[i]);
    for (Point p : l.startArrow)
        WritePoint(ar, p);
    for (Point p : l.endArrow)
        WritePoint(ar, p);
    for (Point p : l.startDiscBox)
        WritePoint(ar, p);
    for (Point p : l.endDiscBox)
        WritePoint(ar, p);
    ar.writeInt(l.routing);
    ar.writeInt(l.startIndex);
    ar.writeInt(l.endIndex);
    ar.writeInt(l.startFloating);
    ar.writeInt(l.endFloating);
    // XOR arcs attached to the link are not ends: only the two end ids are stored.
    const auto ids = l.GetEndIds();
    // The count 2 precedes the ids because the reader accepts other counts and needs to know how
    // many to read.
    ar.writeInt(2);
    ar.writeInt(ids[0]);
    ar.writeInt(ids[1]);
}

void ReadLinkTail(LoadState& st, CLink& l) {
    ArchiveReader& ar = st.ar;
    for (int i = 0; i < 4; ++i)
        l.route[i] = ReadPoint(ar);
    for (Point& p : l.startArrow)
        p = ReadPoint(ar);
    for (Point& p : l.endArrow)
        p = ReadPoint(ar);
    for (Point& p : l.startDiscBox)
        p = ReadPoint(ar);
    for (Point& p : l.endDiscBox)
        p = ReadPoint(ar);
    l.routing = ar.readInt();
    l.startIndex = ar.readInt();
    l.endIndex = ar.readInt();
    // Generation 1.5 has no floating flags, so both are 0 there and nothing is read for them.
    l.startFloating = st.is17() ? ar.readInt() : 0;
    l.endFloating = st.is17() ? ar.readInt() : 0;
    // Every stored id is read; the first two are the ends, further ones are dropped.
    const std::size_t count = ar.readIntCount(4);
    // The ids are zeroed first so that missing ends stay 0: a count of 1 with id 7 gives endIds
    // {7, 0}, and the link is recorded as short.
    l.endIds = {0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t id = ar.readInt();
        if (i < 2)
            l.endIds[i] = id;
    }
    // BindLinks removes the links left in this set.
    if (count < 2)
        st.shortEndIds.insert(&l);
    l.UpdateArrowGeometry();
}

// Each entry must be of the instance class; a new instance waits in st.unowned until ReadScheme
// meets it in the scheme's list. st.listedInstances spans the whole reading, so an instance named
// in two objects' lists fails just as one named twice in a single list does.
void ReadInstanceList(LoadState& st, CVyxObj& object) {
    const std::size_t count = st.ar.readCount(2);
    std::vector<CInstance*> list;
    for (std::size_t i = 0; i < count; ++i) {
        // The cast relies on ReadSymbolReference having already failed for any class other than
        // the instance class.
        auto* instance = static_cast<CInstance*>(ReadSymbolReference(st, true));
        if (!st.listedInstances.insert(instance).second)
            Fail(Cause::Generic, "an instance listed twice");
        list.push_back(instance);
    }
    // Most objects have no instances: an empty list has nothing to apply or check.
    if (!list.empty())
        st.instanceLists.emplace_back(&object, std::move(list));
}

}  // namespace

// The tail follows the common record in an order fixed by the dynamic class. An instance's record
// follows its reference only when writeReference answers true; WriteScheme uses the same call for
// instances, so an instance stands in both lists but its record is written only once.
void WriteSymbol(ArchiveWriter& ar, const Figure& s) {
    WriteCommon(ar, s);
    if (auto* object = dynamic_cast<const CVyxObj*>(&s)) {
        ar.writeCount(object->Instances().size());
        for (const CInstance* instance : object->Instances())
            if (ar.writeReference(instance, kInstanceClass))
                WriteSymbol(ar, *instance);
        WriteTexts(ar, object->texts);
    } else if (auto* process = dynamic_cast<const CProcess*>(&s)) {
        WriteTexts(ar, process->texts);
    } else if (auto* instance = dynamic_cast<const CInstance*>(&s)) {
        WriteTexts(ar, instance->texts);
    } else if (auto* link = dynamic_cast<const CLink*>(&s)) {
        WriteLinkTail(ar, *link);
    }
}

// Mirrors WriteSymbol's dispatch; a 1.5 object has no instance list, so only its texts follow the
// common record.
void ReadSymbol(LoadState& st, Figure& s, std::string_view className) {
    ReadCommon(st, s, className);
    if (auto* object = dynamic_cast<CVyxObj*>(&s)) {
        if (st.is17())
            ReadInstanceList(st, *object);
        ReadTexts(st.ar, object->texts);
    } else if (auto* process = dynamic_cast<CProcess*>(&s)) {
        ReadTexts(st.ar, process->texts);
    } else if (auto* instance = dynamic_cast<CInstance*>(&s)) {
        ReadTexts(st.ar, instance->texts);
        // An instance has no parent until the instance lists are applied, after the whole file has
        // been read.
        instance->SetParentObject(nullptr);
        instance->MarkUnplaced();
    } else if (auto* link = dynamic_cast<CLink*>(&s)) {
        ReadLinkTail(st, *link);
    }
}

}  // namespace vyx::archive
