#include "oplparse/ParsedLinks.h"

#include "diagram/DiagramWindow.h"
#include "diagram/PageLookup.h"
#include "diagram/PageRowUpdates_Links.h"
#include "oplgen/OplText.h"
#include "oplparse/ParseText.h"
#include "oplparse/ParsedNameLists.h"
#include "platform/db/Value.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/MasterTable.h"
#include "store/Globals.h"
#include "store/LinkVocabulary.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/LinkRows.h"
#include "store/ShapeRows.h"
#include "store/StructureRows.h"
#include "store/RowUpdates.h"
#include "store/UserCells.h"

#include <set>
#include <string_view>

namespace ParsedLinks {

namespace {

// Connection points come in four sides of five.
constexpr int kPointsPerSide = 5;
constexpr int kPointCount = 20;

// The stored thing of that name and type code in the current diagram; -1 for none.
RowId ThingInDiagram(const SystemSession& session, const std::string& name, OPMType code) {
    return ShapeRows::ShapeNamedOfKindInCurrentDiagram(session, name, code);
}

int SideStart(int point) { return (point - 1) / kPointsPerSide * kPointsPerSide + 1; }

// A point of the same side as `point` that no other link of the fan uses; `point` itself
// when the side is full.
int FreePointBeside(int point, const std::set<int>& used) {
    const int start = SideStart(point);
    for (int k = start; k < start + kPointsPerSide; ++k)
        if (!used.count(k)) return k;
    for (int k = 1; k <= kPointCount; ++k)
        if (!used.count(k)) return k;
    return point;
}

}  // namespace

std::string LinkDataText(OPMType linkType, const LinkWords& words) {
    // The relation's own verb ("relates to") is no tag of its own.
    const std::string keyword = parsetext::Trim(words.keyword);
    const LinkVocabulary::KeyPhrase* phrase = LinkVocabulary::PhraseOf(linkType, keyword);
    const bool tagged =
        OpmTypes::IsTaggedRelation(linkType) && (!phrase || phrase->keywordIsTag);
    return parsetext::Trim(words.originCardinality) + "," + (tagged ? keyword : "") + "," +
           parsetext::Trim(words.endCardinality);
}

OPMType StoredThingType(const SystemSession& session, const std::string& name, OPMType type) {
    OPMType physical = OPMType::None;
    if (type == OPMType::Object) physical = OPMType::PhysicalObject;
    if (type == OPMType::Process) physical = OPMType::PhysicalProcess;
    if (physical == OPMType::None) return type;
    // A thing of this diagram is the one meant, whatever kind a namesake elsewhere has.
    if (ThingInDiagram(session, name, type) != kNoRow) return type;
    if (ThingInDiagram(session, name, physical) != kNoRow) return physical;
    return ShapeRows::AnyShapeNamedOfKindInOpenSystem(session, name, physical) ? physical : type;
}

bool IsAlternativeList(const std::string& sentence) {
    return parsetext::Contains(sentence, "either ") || parsetext::Contains(sentence, "Either ");
}

void GlueFan(SystemSession& session, const std::string& sharedName, OPMType sharedType,
             const std::vector<ParsedNameLists::ListMember>& others, OPMType linkType,
             bool sharedIsOrigin, bool alternatives) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w || others.size() < 2) return;
    const RowId shared = ThingInDiagram(session, sharedName, sharedType);
    if (shared == kNoRow) return;
    std::vector<std::pair<RowId, int>> links;  // link row, point at the shared thing
    for (const ParsedNameLists::ListMember& other : others) {
        // A member's state is the state of that name inside the thing of the member's name.
        const auto link = LinkRows::OldestLinkToNamed(
            shared, sharedIsOrigin ? LinkRows::End::Origin : LinkRows::End::End, other.name,
            other.state, linkType);
        if (link) links.push_back(*link);
    }
    if (links.size() < 2) return;
    // Shapes lying over each other give a link no point of its own: the fan then starts
    // from the first point.
    const int first = links[0].second < 1 ? 1 : links[0].second;
    std::set<int> used;
    for (const auto& [link, point] : links) {
        int wanted = point;
        if (alternatives) {
            wanted = first;
        } else if (used.count(point) || point < 1) {
            wanted = FreePointBeside(point < 1 ? first : point, used);
        }
        used.insert(wanted);
        if (wanted == point) continue;
        if (sharedIsOrigin)
            PageRowUpdates::GlueLinkAtPoints(w->myPage(), link, wanted, 0);
        else
            PageRowUpdates::GlueLinkAtPoints(w->myPage(), link, 0, wanted);
    }
}

bool MarkStoredState(SystemSession& session, const std::string& objectName,
                     const std::string& stateName, OPMType kind) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w || kind == OPMType::None) return false;
    const std::string label = OpmTypes::TypeName(kind);
    OPMType type = OPMType::None;
    const RowId state = ParsedNameLists::FindObjectState(session, objectName, stateName, type);
    if (state == kNoRow || type == kind) return false;
    if (!RowUpdates::UpdateField(state, "tblShape", "Type", OpmTypes::StoredType(kind),
                                RowUpdates::kBareValue) ||
        !RowUpdates::UpdateField(state, "tblShape", "VisioName", db::Value(label),
                                RowUpdates::kTextValue))
        return true;  // reported
    // The shape takes the kind's outline from its master.
    const drawing::Shape shape = pagelookup::ShapeByRow(w->myPage(), state, RowKind::Shape);
    try {
        const drawing::detail::MasterData& master = w->MasterDocument().Masters(label).Data();
        shape.Cells(usercell::kType).SetResultIU(OpmTypes::StoredType(kind));
        shape.Cells(usercell::kOPDType).SetResultStr(label);
        for (size_t i = 0; i < master.subShapes.size(); ++i)
            for (const drawing::detail::CellPreset& cell : master.subShapes[i])
                if (!cell.value.isText)
                    shape.Shapes(static_cast<int>(i) + 1).Cells(cell.name).SetResultIU(cell.value.num);
    } catch (const drawing::Error&) {
        // The page does not show the state (or a handler deleted it): its row changed alone.
    }
    OplText::GenerateOPL(session);
    return true;
}

bool TakeNotComprehensiveWording(std::string& sentence) {
    for (std::string_view more : {"parts.", "features."}) {
        for (std::string_view join : {", and additional ", " and additional "}) {
            const std::string ending = std::string(join) + std::string(more);
            if (sentence.size() > ending.size() &&
                sentence.compare(sentence.size() - ending.size(), ending.size(), ending) == 0) {
                sentence.replace(sentence.size() - ending.size(), ending.size(), ".");
                return true;
            }
        }
    }
    for (std::string_view others : {", and others are ", " and others are "}) {
        const size_t at = sentence.find(others);
        if (at == std::string::npos) continue;
        // The names before it stay a comma list, which the parse reads as one.
        sentence.replace(at, others.size(), " are ");
        return true;
    }
    return false;
}

void MarkNotComprehensive(SystemSession& session, const std::string& wholeName,
                          OPMType structureKind) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w) return;
    const RowId pipe = StructureRows::ComprehensivePipeOf(session, wholeName, structureKind);
    if (pipe == kNoRow) return;
    w->AddShape({OPMType::NonComprehensive, "", {{pipe, RowKind::Link}}});
    w->DisSelectAll();
}

void SetPartCardinality(SystemSession& session, const std::string& wholeName,
                        const std::string& partName, OPMType structureKind,
                        const std::string& cardinality) {
    DiagramWindow* w = session.CurrentWindow();
    if (!w) return;
    const RowId id = StructureRows::LegToPart(session, wholeName, partName, structureKind);
    if (id == kNoRow) return;
    RowUpdates::UpdateField(id, "tblConnector", "EndCardinality", db::Value(cardinality),
                           RowUpdates::kTextValue);
    const drawing::Shape shape = pagelookup::ShapeByRow(w->myPage(), id, RowKind::Link);
    if (shape.Exists()) shape.SetData3(cardinality);  // a diagram may not show the link
    OplText::GenerateOPL(session);
}

}  // namespace ParsedLinks
