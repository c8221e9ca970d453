// Zooming out of a thing: the outer diagram's shapes, copied from the inner diagram, and
// its links, lifted onto the thing's copy.
#include "sysdiagrams/ZoomingOut.h"

#include "platform/db/Value.h"
#include "platform/ui/LongCommand.h"
#include "store/Globals.h"
#include "store/IdLookups.h"
#include "store/LinkRows.h"
#include "store/ShapeRows.h"
#include "store/StructureRows.h"
#include "sysdiagrams/ContainersFirst.h"
#include "sysdiagrams/CoveredByContainer.h"
#include "store/ZoomRows.h"
#include "sysdiagrams/ZoomTransaction.h"
#include "sysdiagrams/ZoomedOutPlace.h"
#include "sysdiagrams/ZoomingIn.h"
#include "store/OpmTypes.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ZoomingOut {

using namespace OpmTypes;

namespace {

// Parent chains are as deep as the nesting of things; a deeper one is a cycle in a damaged
// file.
constexpr int kMaxDepth = 256;


// A set of rows looked up once per link or shape: a search through a list each time would
// grow with the square of the diagram.
using RowSet = std::unordered_set<RowId>;

bool Contains(const RowSet& ids, RowId id) { return ids.count(id) > 0; }

bool IsObjectOrState(OPMType t) { return IsObject(t) || IsState(t); }

enum class Lift { Copy, RemoveFarShape, Drop };

// Which links a pair of shape kinds admits after lifting.
Lift LiftRule(OPMType originType, OPMType endType, OPMType linkType) {
    using enum OPMType;
    const bool procedural = IsProceduralLink(linkType) && linkType != Invocation;
    if (IsProcess(originType) && IsProcess(endType))
        return linkType == Invocation ? Lift::Copy : Lift::RemoveFarShape;
    if (IsProcess(originType) && IsObjectOrState(endType))
        return procedural ? Lift::Copy : Lift::RemoveFarShape;
    if (IsObjectOrState(originType) && IsProcess(endType))
        return procedural ? Lift::Copy : Lift::RemoveFarShape;
    if (IsObjectOrState(originType) && IsObjectOrState(endType))
        return IsTaggedRelation(linkType) ? Lift::Copy : Lift::RemoveFarShape;
    if (IsObjectOrState(originType) && endType == Fork)
        return linkType == Pipe ? Lift::Copy : Lift::Drop;
    if (originType == Fork && IsObject(endType))
        return linkType == Relation ? Lift::Copy : Lift::Drop;
    return Lift::Drop;
}

OPMType TypeOf(RowId id) {
    ZoomShapeRow row;
    return ReadZoomShapeRow(id, row) ? row.type : OPMType::None;
}

// `lookUp`'s answer for the row, asked once and then kept in `known`.
template <typename Answer, typename LookUp>
Answer LookedUpOnce(std::unordered_map<RowId, Answer>& known, RowId id, LookUp&& lookUp) {
    const auto found = known.find(id);
    if (found != known.end()) return found->second;
    return known.emplace(id, lookUp(id)).first->second;
}

// A shape of the outer diagram with the shapes inside it, at any depth.
std::vector<RowId> ShapeWithContents(const SystemSession& session, RowId shape) {
    std::vector<RowId> shapes{shape};
    RowSet found{shape};
    std::vector<RowId> level{shape};
    for (int depth = 0; !level.empty() && depth < kMaxDepth; ++depth) {
        level = ShapeRows::ShapesInsideInCurrentDiagram(session, level);
        std::erase_if(level, [&](RowId id) { return !found.insert(id).second; });
        shapes.insert(shapes.end(), level.begin(), level.end());
    }
    return shapes;
}

// Removes a far shape whose lifted link was refused, with the shapes inside it, unless a
// link of the outer diagram still reaches one of them: then the shape stays for that link.
void RemoveUnreachedShape(const SystemSession& session, RowId shape) {
    const std::vector<RowId> shapes = ShapeWithContents(session, shape);
    if (LinkRows::AnyLinkTouchesInCurrentDiagram(session, shapes)) return;
    ZoomTransaction::Write([&] { return ShapeRows::DeleteShapes(shapes); });
}

}  // namespace

ZoomedOutRows ZoomOutOfThing(SystemSession& session, int innerDiagram, RowId iThingID) {
    std::vector<RowId> inner;
    std::vector<RowId> copied{iThingID};
    std::unordered_map<RowId, RowId> copies;
    ZoomShapeRow thing;
    ReadZoomShapeRow(iThingID, thing);

    const RowId thingCopy = ZoomingIn::CopyShapeRow(session, "tblShape", iThingID, 1.25, false);
    copies[iThingID] = thingCopy;
    ZoomingIn::SetZoomStatus(session, iThingID, innerDiagram, true);
    ZoomTransaction::Write(
        [&] { return ZoomRows::SetZoomedDiagramIndex(iThingID, session.currentDiagram); });

    // Containers are copied before their contents, so that each content finds its
    // container's copy.
    constexpr size_t kIdColumn = 0;
    constexpr size_t kParentColumn = 2;
    const auto rows =
        ContainersFirst(ZoomRows::ZoomColumnsOfDiagram(session, innerDiagram, iThingID),
                        kIdColumn, kParentColumn);
    if (rows.size() < 5 || rows[0].empty()) return {};

    std::map<RowId, RowId> parentOf;
    for (size_t r = 0; r < rows[0].size(); ++r) parentOf[ToRowId(rows[0][r])] = ToRowId(rows[2][r]);
    // Inside the thing, at any depth: a state of an object drawn inside the thing stays with
    // its object instead of standing alone outside.
    const auto insideThing = [&](RowId id) {
        RowId parent = parentOf[id];
        for (int depth = 0; parent != kNoRow && depth < kMaxDepth; ++depth) {
            if (parent == iThingID) return true;
            auto it = parentOf.find(parent);
            if (it == parentOf.end()) return false;
            parent = it->second;
        }
        return false;
    };

    // Rows that go into the thing; the shapes inside one of them (the states of a part)
    // go with it, read after it since containers come first.
    RowSet absorbed;
    const RowSet parts = StructuralPartsOf(iThingID);
    for (size_t r = 0; r < rows[0].size(); ++r) {
        const RowId id = ToRowId(rows[0][r]);
        const OPMType type = OpmTypes::TypeFromStored(rows[1][r].toInt());
        if (insideThing(id) || Contains(absorbed, parentOf[id])) {
            inner.push_back(id);
            absorbed.insert(id);
        } else if (OpmTypes::IsStructureSymbol(type)) {
            // A symbol the thing heads goes with it; one of which it is a part is left out.
            if (IsDirectlyLinked(id, iThingID)) inner.push_back(id);
        } else if (Contains(parts, id)) {
            inner.push_back(id);
            absorbed.insert(id);
        } else {
            // A container copied here is the one its contents go into, not a namesake.
            const auto container = copies.find(parentOf[id]);
            const RowId copy =
                container == copies.end()
                    ? ZoomingIn::CopyShapeRow(session, "tblShape", id, 1.0, false)
                    : ZoomingIn::CopyShapeRowUnder(session, "tblShape", id, container->second,
                                                   1.0, false);
            copies[id] = copy;
            copied.push_back(id);
            if (rows[3][r].toBool()) {
                // The inner diagram's enclosing thing: its copy takes the role over.
                if (copy != kNoRow)
                    ZoomingIn::SetZoomStatus(session, copy, static_cast<int>(rows[4][r].toInt()),
                                             true);
            }
        }
        ui::LongCommand::Step();
    }

    // The thing was copied before its container: it goes inside the container's copy now,
    // where FindCopyID looks for it.
    if (thingCopy != kNoRow && thing.parent != kNoRow) {
        const auto known = copies.find(thing.parent);
        const RowId containerCopy = known != copies.end()
                                        ? known->second
                                        : IdLookups::FindCopyID(session, "tblShape", thing.parent);
        if (containerCopy != kNoRow) {
            ZoomTransaction::Write(
                [&] { return ShapeRows::SetContainer(thingCopy, containerCopy); });
        }
    }
    if (thingCopy != kNoRow) PlaceClearOfNeighbours(session, thingCopy);
    // The thing grew where it stands on the inner diagram; its neighbours there step aside
    // once their copies here took the places they had.
    CoveredByContainer::MakeRoomAroundGrown(session, innerDiagram, iThingID);
    return {std::move(inner), std::move(copied), std::move(copies)};
}

void LiftLinksToOuterDiagram(SystemSession& session, const ZoomedOutRows& moved,
                             int innerDiagram, RowId iThingID) {
    const RowId thingCopy = IdLookups::FindCopyID(session, "tblShape", iThingID);
    const RowSet inner(moved.inner.begin(), moved.inner.end());
    const RowSet copied(moved.copied.begin(), moved.copied.end());
    const RowSet parts = StructuralPartsOf(iThingID);
    // The copies and the types are looked up once per shape, not once per link end: no
    // shape row changes while the links are lifted.
    std::unordered_map<RowId, RowId> copies;
    const auto copyOf = [&](RowId id) {
        const auto made = moved.copies.find(id);
        if (made != moved.copies.end() && made->second != kNoRow) return made->second;
        return LookedUpOnce(copies, id, [&session](RowId shape) {
            return IdLookups::FindCopyID(session, "tblShape", shape);
        });
    };
    std::unordered_map<RowId, OPMType> types;
    const auto typeOf = [&](RowId id) { return LookedUpOnce(types, id, TypeOf); };

    // An inner shape stands for the nearest shape up its container chain that has a copy
    // here; a part hanging off the thing stands for the thing.
    const auto resolveInner = [&](RowId id) {
        RowId current = id;
        for (int depth = 0; current != kNoRow && depth < kMaxDepth; ++depth) {
            if (current != id && Contains(copied, current)) return copyOf(current);
            if (Contains(parts, current)) return thingCopy;
            ZoomShapeRow row;
            if (!ReadZoomShapeRow(current, row)) break;
            current = row.parent;
        }
        return kNoRow;
    };
    const auto resolve = [&](RowId id) {
        if (Contains(copied, id)) return copyOf(id);
        if (Contains(inner, id)) return resolveInner(id);
        return kNoRow;
    };

    const std::vector<LinkRows::LinkEnds> links =
        LinkRows::LinksOfDiagramIndex(session, innerDiagram);
    if (links.empty()) return;
    // Far shapes whose lifted link was refused; each goes once every link has been lifted,
    // when no other link reaches it.
    std::vector<RowId> refused;
    RowSet refusedSet;
    for (const LinkRows::LinkEnds& row : links) {
        const RowId link = row.id;
        const OPMType type = row.type;
        const RowId origin = resolve(row.origin);
        if (origin == kNoRow) continue;
        const RowId end = resolve(row.end);
        if (end == kNoRow || end == origin) continue;  // a link within the thing vanishes

        RowId existing = kNoRow;
        const OPMType existingType = GetConnectorBetween(existing, origin, end);
        if ((type == OPMType::Yielder && existingType == OPMType::Consumer) ||
            (type == OPMType::Consumer && existingType == OPMType::Yielder)) {
            // What the thing yields and consumes at once, it affects.
            ZoomTransaction::Write([&] { return LinkRows::MakeEffect(existing); });
            continue;
        }
        if (type >= existingType) continue;  // the lower type wins, the link there a tie

        const Lift rule = LiftRule(typeOf(origin), typeOf(end), type);
        if (rule == Lift::Drop) continue;
        if (rule == Lift::RemoveFarShape) {
            const RowId far = origin == thingCopy ? end : origin;
            if (refusedSet.insert(far).second) refused.push_back(far);
            continue;
        }
        // The weaker link goes only once the lifted one is certain to take its place.
        if (existing != kNoRow) {
            ZoomTransaction::Write([&] { return LinkRows::DeleteLink(existing); });
        }
        ZoomingIn::CopyConnectorRow(session, "tblConnector", link, origin, end, true);
        ui::LongCommand::Step();
    }
    for (const RowId far : refused) RemoveUnreachedShape(session, far);
}

OPMType GetConnectorBetween(RowId& iLinkID, RowId iOriginID, RowId iEndID) {
    for (const auto& [a, b] : {std::pair{iOriginID, iEndID}, std::pair{iEndID, iOriginID}}) {
        if (const auto link = LinkRows::OldestLinkFromTo(a, b)) {
            iLinkID = link->id;
            return link->type;
        }
    }
    iLinkID = kNoRow;
    return kNoLinkType;
}

bool IsDirectlyLinked(RowId iEndID, RowId iOriginID) {
    return LinkRows::AnyLinkFromTo(iOriginID, iEndID);
}

std::unordered_set<RowId> StructuralPartsOf(RowId iThingID) {
    // The thing's symbols are the shapes it links into; their parts are the ends of their
    // pipes. Every whole counts, not only the first found: a part may have several.
    const std::vector<RowId> ids = StructureRows::PartsOf(iThingID);
    return {ids.begin(), ids.end()};
}

}  // namespace ZoomingOut
