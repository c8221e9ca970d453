#include "editor/archive/Records.h"
#include "editor/model/FigureFactory.h"
#include "editor/model/Instance.h"
#include "editor/model/VyxObj.h"
#include "editor/model/ViewData.h"

#include <unordered_set>

namespace vyx::archive {

using Cause = ArchiveError::Cause;
using Kind = ArchiveReader::Reference::Kind;

void Fail(Cause cause, const std::string& what) { throw ArchiveError(cause, what); }

CFigure* ReadSymbolReference(LoadState& st, bool instanceOnly) {
    const ArchiveReader::Reference ref = st.ar.readReference();
    if (ref.kind == Kind::Null)
        Fail(Cause::Generic, "an empty reference in a list");
    if (instanceOnly && ref.className != "CInstance")
        Fail(Cause::BadClass, "an instance list holds a " + ref.className);
    if (ref.kind == Kind::Existing) {
        if (!CreateFigureByClassName(ref.className))
            Fail(Cause::BadClass, "a symbol list holds a " + ref.className);
        return static_cast<CFigure*>(ref.object);
    }
    std::unique_ptr<CFigure> symbol = CreateFigureByClassName(ref.className);
    if (!symbol)
        Fail(Cause::BadClass, "no symbol class " + ref.className);
    CFigure* raw = symbol.get();
    st.ar.bindNew(ref, raw);
    st.unowned.emplace(raw, std::move(symbol));
    ReadSymbol(st, *raw, ref.className);
    return raw;
}

void WriteScheme(ArchiveWriter& ar, const VIEW_DATA& scheme) {
    ar.writeCount(scheme.symbols.size());
    for (const auto& symbol : scheme.symbols)
        if (ar.writeReference(symbol.get(), std::string(symbol->ClassName())))
            WriteSymbol(ar, *symbol);
    ar.writeInt(scheme.ownerThingId);
    ar.writeInt(scheme.parentSchemeId);
    ar.writeInt(scheme.schemeId);
}

void ReadScheme(LoadState& st, VIEW_DATA& scheme) {
    const std::size_t count = st.ar.readCount(2);
    std::unordered_set<const CFigure*> mine;
    for (std::size_t i = 0; i < count; ++i) {
        CFigure* symbol = ReadSymbolReference(st, false);
        auto owned = st.unowned.find(symbol);
        if (owned == st.unowned.end())
            Fail(Cause::Generic, "a symbol owned twice");
        scheme.Append(std::move(owned->second));
        st.unowned.erase(owned);
        mine.insert(symbol);
    }
    // An instance belongs to the scheme of its object, and to no list outside a scheme.
    if (!st.unowned.empty())
        Fail(Cause::Generic, "an instance outside its object's scheme");
    for (; st.checkedLists < st.instanceLists.size(); ++st.checkedLists)
        for (const CInstance* instance : st.instanceLists[st.checkedLists].second)
            if (!mine.count(instance))
                Fail(Cause::Generic, "an instance outside its object's scheme");
    scheme.ownerThingId = st.ar.readInt();
    scheme.parentSchemeId = st.ar.readInt();
    scheme.schemeId = st.ar.readInt();
}

}  // namespace vyx::archive
