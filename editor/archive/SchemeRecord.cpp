#include "editor/archive/Records.h"
#include "editor/model/FigureFactory.h"
#include "editor/model/Instance.h"
#include "editor/model/VyxObj.h"
#include "editor/model/ViewData.h"

#include <algorithm>
#include <unordered_set>

namespace vyx::archive {

using Cause = ArchiveError::Cause;
using Kind = ArchiveReader::Reference::Kind;

void Fail(Cause cause, const std::string& what) { throw ArchiveError(cause, what); }

namespace {

// One reference to a symbol, read: a new symbol comes back owned, an existing one found.
struct SymbolRead {
    std::unique_ptr<Figure> created;
    Figure* existing = nullptr;
    bool isInstance = false;
};

SymbolRead ReadAnySymbol(LoadState& st, bool instanceOnly) {
    const ArchiveReader::Reference ref = st.ar.readReference();
    if (ref.kind == Kind::Null)
        Fail(Cause::Generic, "an empty reference in a list");
    SymbolRead read;
    read.isInstance = ref.className == kInstanceClass;
    if (instanceOnly && !read.isInstance)
        Fail(Cause::BadClass, "an instance list holds a " + std::string(ref.className));
    if (ref.kind == Kind::Existing) {
        if (!CreateFigureByClassName(ref.className))
            Fail(Cause::BadClass, "a symbol list holds a " + std::string(ref.className));
        read.existing = static_cast<Figure*>(ref.object);
        return read;
    }
    read.created = CreateFigureByClassName(ref.className);
    if (!read.created)
        Fail(Cause::BadClass, "no symbol class " + std::string(ref.className));
    st.ar.bindNew(ref, read.created.get());
    try {
        ReadSymbol(st, *read.created, ref.className);
    } catch (ArchiveError& error) {
        // The innermost symbol is named: an instance read inside its object's record.
        if (!error.InSymbol()) error.SetSymbolName(read.created->name);
        throw;
    }
    return read;
}

}  // namespace

Figure* ReadSymbolReference(LoadState& st, bool instanceOnly) {
    SymbolRead read = ReadAnySymbol(st, instanceOnly);
    if (!read.created)
        return read.existing;
    Figure* raw = read.created.get();
    st.unowned.emplace(raw, std::move(read.created));
    return raw;
}

void WriteScheme(ArchiveWriter& ar, const VIEW_DATA& scheme) {
    ar.writeCount(scheme.symbols.size());
    for (const auto& symbol : scheme.symbols) {
        const std::string_view className = symbol->ClassName();
        const bool written = className == kInstanceClass
                                 ? ar.writeReference(symbol.get(), className)
                                 : ar.writeSoleReference(symbol.get(), className);
        if (written)
            WriteSymbol(ar, *symbol);
    }
    ar.writeInt(scheme.ownerThingId);
    ar.writeInt(scheme.parentSchemeId);
    ar.writeInt(scheme.schemeId);
}

void ReadScheme(LoadState& st, VIEW_DATA& scheme) {
    const std::size_t count = st.ar.readCount(2);
    // A symbol met first in this list is owned at once; only instances read inside their
    // object's list wait in `unowned` for their place here.
    std::unordered_set<const Figure*> instances;
    // A new symbol's record takes more than this many bytes: room is made for no more
    // symbols than the rest of the file can hold, whatever count a damaged file claims.
    constexpr std::size_t kLeastSymbolBytes = 64;
    const std::size_t room = std::min(count, st.ar.remaining() / kLeastSymbolBytes);
    BindingSurvey& survey = st.surveys.emplace_back(room, st.is17() ? &st.shortEndIds : nullptr);
    scheme.symbols.reserve(scheme.symbols.size() + room);
    st.ar.reserveObjects(room);
    for (std::size_t i = 0; i < count; ++i) {
        SymbolRead read = ReadAnySymbol(st, false);
        if (!read.created) {
            auto owned = st.unowned.find(read.existing);
            if (owned == st.unowned.end())
                Fail(Cause::Generic, "a symbol owned twice");
            read.created = std::move(owned->second);
            st.unowned.erase(owned);
        }
        Figure* symbol = scheme.Append(std::move(read.created));
        survey.Note(symbol, scheme.symbols.size() - 1);
        if (read.isInstance)
            instances.insert(symbol);
    }
    // An instance belongs to the scheme of its object, and to no list outside a scheme.
    if (!st.unowned.empty())
        Fail(Cause::Generic, "an instance outside its object's scheme");
    for (; st.checkedLists < st.instanceLists.size(); ++st.checkedLists)
        for (const CInstance* instance : st.instanceLists[st.checkedLists].second)
            if (!instances.count(instance))
                Fail(Cause::Generic, "an instance outside its object's scheme");
    scheme.ownerThingId = st.ar.readInt();
    scheme.parentSchemeId = st.ar.readInt();
    scheme.schemeId = st.ar.readInt();
}

}  // namespace vyx::archive
