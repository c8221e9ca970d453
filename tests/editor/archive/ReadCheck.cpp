/*
 * Reads a byte buffer as a document and, when the reader accepts it, checks every scheme's links,
 * attached lists and instances. It then saves that document, reads the saved bytes with format
 * flag 1, and runs the same checks on the copy. An archive error on the first read returns an
 * Outcome with read still false and an empty problem. Every later finding is a message in problem,
 * and the first failing check ends the run. CheckScheme does the per-scheme work, and CheckDoc
 * runs it over the schemes in order.
 */
#include "ReadCheck.h"

#include "editor/archive/DocArchive.h"
#include "editor/model/Instance.h"
#include "editor/model/Link.h"
#include "editor/model/VyxDocument.h"
#include "editor/model/VyxObj.h"

#include <algorithm>
#include <unordered_set>

namespace readcheck {

using namespace vyx;

namespace {

bool Holds(const std::vector<Figure*>& list, const Figure* f) {
    return std::find(list.begin(), list.end(), f) != list.end();
}

// The scheme's own symbols are gathered first, so every later membership test means inside this
// scheme; a null attached entry, or one from another scheme, fails at once.
std::string CheckScheme(const VIEW_DATA& scheme) {
    std::unordered_set<const Figure*> mine;
    for (const auto& s : scheme.symbols)
        mine.insert(s.get());
    for (const auto& s : scheme.symbols) {
        const auto& attached = s->GetAttachedArray();
        for (const Figure* a : attached)
            if (!a || !mine.count(a))
                return "an attached entry outside the scheme";
        if (auto* link = dynamic_cast<const CLink*>(s.get())) {
            if (!link->HasBothEnds())
                return "a link without both ends";
            // A link's attached entries are its ends, and each end must list the link in its own
            // attached list.
            for (std::size_t k = 0; k < attached.size(); ++k)
                if (!Holds(attached[k]->GetAttachedArray(), link))
                    return "a link end that does not know the link";
        } else {
            // A symbol that is not a link may only have links attached, and each of them must
            // start or end at that symbol.
            for (const Figure* a : attached) {
                auto* l = dynamic_cast<const CLink*>(a);
                if (!l || (l->StartSymbol() != s.get() && l->EndSymbol() != s.get()))
                    return "a symbol attached to a link that does not end at it";
            }
        }
        // Each instance an object lists must be a symbol of the same scheme whose parent object is
        // this object.
        if (auto* object = dynamic_cast<const CVyxObj*>(s.get()))
            for (const CInstance* i : object->Instances())
                if (!mine.count(i) || i->GetParentObject() != object)
                    return "an instance outside its object's scheme";
    }
    return {};
}

std::string CheckDoc(const VyxDocument& doc) {
    for (const auto& scheme : doc.schemes) {
        std::string problem = CheckScheme(*scheme);
        if (!problem.empty())
            return problem;
    }
    return {};
}

}  // namespace

Outcome ReadAndCheck(const std::uint8_t* data, std::size_t size, int formatFlag) {
    Outcome out;
    VyxDocument doc;
    try {
        archive::ArchiveReader ar(data, size);
        archive::SerializeContents(doc, ar, formatFlag);
    } catch (const archive::ArchiveError&) {
        return out;
    }
    out.read = true;
    out.problem = CheckDoc(doc);
    if (!out.problem.empty())
        return out;
    const std::vector<std::uint8_t> saved = archive::SaveToBytes(doc);
    VyxDocument copy;
    try {
        archive::ArchiveReader ar(saved);
        archive::SerializeContents(copy, ar, 1);
    } catch (const archive::ArchiveError& e) {
        out.problem = std::string("the saved copy does not read: ") + e.what();
        return out;
    }
    // The copy is compared only by counts: schemes, things and symbols per scheme. A count
    // mismatch is reported instead of running the structural checks on the copy.
    bool alike = copy.schemes.size() == doc.schemes.size() && copy.things.size() == doc.things.size();
    for (std::size_t k = 0; alike && k < doc.schemes.size(); ++k)
        alike = copy.schemes[k]->symbols.size() == doc.schemes[k]->symbols.size();
    if (!alike)
        out.problem = "the saved copy reads back with other contents";
    else
        out.problem = CheckDoc(copy);
    return out;
}

}  // namespace readcheck
