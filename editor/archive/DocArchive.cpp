#include "editor/archive/DocArchive.h"

#include "editor/archive/LinkBinding.h"
#include "editor/archive/Records.h"
#include "editor/model/Instance.h"
#include "editor/model/TextEncoding.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"

namespace vyx::archive {

using Cause = ArchiveError::Cause;
using Kind = ArchiveReader::Reference::Kind;

namespace {

// A generous guess of a record's size, for reserving room: a symbol's record is about
// 100 bytes of numbers and a font besides its texts, a link's adds its points. Room
// never written costs no memory pages.
constexpr std::size_t kSymbolBytes = 320;
constexpr std::size_t kThingBytes = 96;

// The fewest bytes a list entry can take, for refusing a count the rest of the file cannot
// hold: a scheme's reference, empty symbol list and three ids; a thing's reference, eight
// ids and six empty texts.
constexpr std::size_t kLeastSchemeBytes = 2 + 2 + 3 * 4;
constexpr std::size_t kLeastThingBytes = 2 + 8 * 4 + 6;

}  // namespace

void SerializeContents(VyxDocument& doc, ArchiveWriter& ar) {
    doc.PrepareGeometry();
    std::size_t symbols = 0;
    for (const auto& scheme : doc.schemes)
        symbols += scheme->symbols.size();
    ar.reserve(symbols * kSymbolBytes + doc.things.size() * kThingBytes);
    ar.writeCount(doc.schemes.size());
    for (const auto& scheme : doc.schemes)
        if (ar.writeSoleReference(scheme.get(), "VIEW_DATA"))
            WriteScheme(ar, *scheme);
    ar.writeCount(doc.things.size());
    for (const auto& thing : doc.things)
        if (ar.writeSoleReference(thing.get(), "CBaseFigure"))
            WriteThing(ar, *thing);
    ar.writeInt(doc.nextSchemeId);
    ar.writeInt(doc.nextId);
}

std::vector<std::uint8_t> SaveToBytes(VyxDocument& doc) {
    ArchiveWriter ar;
    SerializeContents(doc, ar);
    return ar.take();
}

namespace {

// A list entry that must be a new record of exactly this class: a scheme or a thing
// appears once in its list and nowhere else.
ArchiveReader::Reference ReadOwnedEntry(ArchiveReader& ar, const char* className) {
    ArchiveReader::Reference ref = ar.readReference();
    if (ref.kind == Kind::Null)
        throw ArchiveError(Cause::Generic, "an empty reference in a list");
    if (ref.className != className)
        throw ArchiveError(Cause::BadClass, std::string("expected ") + className);
    if (ref.kind == Kind::Existing)
        throw ArchiveError(Cause::Generic, std::string("a ") + className + " owned twice");
    return ref;
}

// The encoding of a 1.7 file's strings (StringEncoding), from what the reading noted.
TextEncoding EncodingRead(const LoadState& st, const VyxDocument& doc) {
    if (st.thingTextNotUtf8)
        return TextEncoding::EightBit;
    if (!st.symbolNameNotUtf8)
        return TextEncoding::Utf8;
    // The name may have gone with a link the binding removed: the document tells.
    return StringEncoding(doc);
}

}  // namespace

void SerializeContents(VyxDocument& doc, ArchiveReader& ar, int formatFlag) {
    doc.DeleteContents();
    LoadState st(ar, formatFlag, doc.app());

    std::vector<std::unique_ptr<VIEW_DATA>> schemes;
    const std::size_t schemeCount = ar.readCount(kLeastSchemeBytes);
    for (std::size_t i = 0; i < schemeCount; ++i) {
        auto ref = ReadOwnedEntry(ar, "VIEW_DATA");
        schemes.push_back(std::make_unique<VIEW_DATA>());
        ar.bindNew(ref, schemes.back().get());
        ReadScheme(st, *schemes.back());
    }
    std::vector<std::unique_ptr<CBaseFigure>> things;
    const std::size_t thingCount = ar.readCount(kLeastThingBytes);
    // The count is one the rest of the file can hold: room for all at once.
    things.reserve(thingCount);
    ar.reserveObjects(thingCount);
    for (std::size_t i = 0; i < thingCount; ++i) {
        auto ref = ReadOwnedEntry(ar, "CBaseFigure");
        things.push_back(std::make_unique<CBaseFigure>());
        ar.bindNew(ref, things.back().get());
        ReadThing(ar, *things.back());
        if (!st.thingTextNotUtf8 && !ThingTextsAreUtf8(*things.back()))
            st.thingTextNotUtf8 = true;
    }
    const std::int32_t nextSchemeId = ar.readInt();
    const std::int32_t nextId = ar.readInt();
    // Counters keep growing while the document is edited (and while 1.5 instances get
    // their objects); a value near the top of the range comes only from damage.
    constexpr std::int32_t kCounterLimit = 0x3FFFFFFF;
    if (nextSchemeId > kCounterLimit || nextId > kCounterLimit)
        throw ArchiveError(Cause::Generic, "counter out of range");
    // The document is the whole file: bytes after it show a file that is not one (the
    // first twelve of a file of zeros read as an empty document).
    if (!ar.atEnd())
        throw ArchiveError(Cause::Generic, "bytes after the document");

    // The whole record is read; only the range of converted 1.5 geometry is left to check.
    for (auto& scheme : schemes)
        doc.AppendScheme(std::move(scheme));
    doc.things.reserve(doc.things.size() + things.size());
    for (auto& thing : things)
        doc.AddThing(std::move(thing));
    doc.nextSchemeId = nextSchemeId;
    doc.nextId = nextId;
    for (auto& [object, instances] : st.instanceLists)
        for (CInstance* instance : instances)
            object->AddInstance(instance);
    if (formatFlag <= 0) {
        std::vector<CVyxObj*> made;
        for (auto& scheme : doc.schemes) {
            const std::vector<CVyxObj*> madeHere = scheme->Convert15Instances(doc);
            made.insert(made.end(), madeHere.begin(), madeHere.end());
        }
        // The objects made around loose instances reach beyond them: they too must stay
        // in range, or the document would save a file that no reading accepts. Every
        // symbol read was checked as it was read.
        try {
            for (const CVyxObj* object : made)
                CheckGeometryRange(*object);
        } catch (const ArchiveError&) {
            doc.DeleteContents();
            throw;
        }
        for (auto& scheme : doc.schemes)
            scheme->RelinkObjects();
    } else {
        // Here only the objects read with an instance list have instances, and adding them
        // made each object their owner: these alone are laid out, without another walk
        // over every symbol of a large scheme.
        for (auto& [object, instances] : st.instanceLists)
            object->DistributeInstances();
    }
    for (std::size_t i = 0; i < doc.schemes.size(); ++i) {
        VIEW_DATA& scheme = *doc.schemes[i];
        // Making objects around 1.5 instances changed the lists the reading noted.
        if (st.is17())
            BindLinks(scheme, st.surveys[i], doc.nextId, st.shortEndIds);
        else
            BindLinks(scheme, BindingSurvey(scheme), doc.nextId, st.shortEndIds);
    }
    // The older generation wrote nothing but 8-bit text, whatever its first strings hold.
    doc.textEncoding = formatFlag <= 0 ? TextEncoding::EightBit : EncodingRead(st, doc);
    doc.SetModifiedFlag(false);
}

}  // namespace vyx::archive
