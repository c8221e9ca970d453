// One origin and end pair of a parsed sentence made visible: the missing shapes are added
// through the diagram window's AddShape, then the two are joined by a link or a relation
// symbol, or the end is dropped inside the origin.
#include "oplparse/SentenceDrawing.h"

#include "diagram/DiagramWindow.h"
#include "diagram/ThingNaming.h"
#include "oplgen/OplText.h"
#include "oplparse/SentenceExecution.h"
#include "diagram/LinkAcceptance.h"
#include "diagram/PageLayout_LinkedPlace.h"
#include "diagram/PageLookup.h"
#include "oplgen/StructureSentences.h"
#include "oplparse/ParsedLinks.h"
#include "oplparse/ParsedNameLists.h"
#include "platform/Text.h"
#include "platform/drawing/CellNames.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/OpmTypes.h"
#include "store/Command.h"
#include "store/StatementChannel.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace {


// The refused inside-drops: the message, the text rebuilt, the action ended.
void Refuse(SystemSession& session, const std::string& message) {
    // A refusal that follows from a failed read or write, or from a rule that said why, was
    // said already.
    if (!Command::RefusalSaid()) ui::MsgBox(message, ui::Buttons::OK, ui::Icon::Critical);
    sentenceexecution::Refuse();
    OplText::GenerateOPL(session);
}

// A drawing that did not come about: refused with the message, unless a failed write was
// the cause, which was reported where it failed.
void RefuseUndrawn(SystemSession& session) {
    const StatementChannel::OneFailureReport writes;
    if (writes.failed()) {
        sentenceexecution::Refuse();
        return;
    }
    Refuse(session, "Not a valid OPM sentence.");
}

// A name read from a sentence holds no list (a comma), and a question mark only as the
// end of a Boolean object's name.
bool IsReadName(const std::string& name, OPMType type) {
    if (name.find(',') != std::string::npos) return false;
    const size_t question = name.find('?');
    return question == std::string::npos ||
           (type == OPMType::BooleanObject && question + 1 == name.size());
}

// One origin and end pair of a sentence drawn: the missing shapes, then what joins them,
// as the pair's kind asks (inside the origin, a structure's symbol, or a link).
class PairDrawing {
public:
    PairDrawing(SystemSession& session, DiagramWindow* w, std::string strOriginName,
                OPMType originType, std::string strEndName, OPMType endType,
                std::string strParent, const LinkWords& words, OPMType kind, std::string linkedTo)
        : session(session), w(w), strOriginName(std::move(strOriginName)), originType(originType),
          strEndName(std::move(strEndName)), endType(endType), strParent(std::move(strParent)),
          words(words), kind(kind), linkedTo(std::move(linkedTo)) {}

    // A sentence names two things (or a thing and its state) by names of their kinds, each
    // stored in this diagram if anywhere: anything else adds nothing, with the message.
    bool IsDrawable() const {
        if (!IsReadName(strOriginName, originType) || !IsReadName(strEndName, endType) ||
            !IsReadName(strParent, OPMType::BooleanObject) || strOriginName.empty() ||
            strEndName.empty() ||
            ((inside || structural) && (originType == OPMType::None || endType == OPMType::None))) {
            Refuse(session, "Not a valid OPM sentence.");
            return false;
        }
        for (const auto& [name, type] : {std::pair{strOriginName, originType},
                                         std::pair{strEndName, endType}}) {
            if (OpmTypes::IsState(type) || type == OPMType::None || zoomsInto) continue;
            if (!ThingNaming::IsShapeNameFree(session, name, type, "") &&
                ThingNaming::IsShapeNameFreeInDiagram(session, name, type, "")) {
                Refuse(session, name + " is not in this diagram.");
                return false;
            }
        }
        return true;
    }

    void Draw() {
        // Which of the two are stored in the open system already.
        originNew = ThingNaming::IsShapeNameFree(session, strOriginName, originType, "");
        container = strParent;
        if (container.empty()) container = OpmTypes::IsState(endType) ? strOriginName : "";
        if (originNew && zoomsInto) container = strOriginName;
        endNew = ThingNaming::IsShapeNameFree(session, strEndName, endType, container);
        if (inside) return DrawInside();
        if (structural) return DrawStructure();
        DrawLink();
    }

private:
    // A new thing goes next to the one the sentence links it to (a new part next to the
    // whole's symbol when there is one, with room for a symbol when there is none).
    DropRequest nextTo(DropRequest request, const std::string& name) const {
        drawing::Shape anchor = pagelookup::ShapeByName(w->myPage(), name, "");
        request.room = structural ? PageLayout::kStructureRoom : PageLayout::kLinkRoom;
        std::string symbolName;
        if (structural && name == strOriginName &&
            StructureSentences::FindRelationSymbolName(pagelookup::RowIdOf(anchor), kind,
                                                       symbolName)) {
            const drawing::Shape symbol = pagelookup::ShapeByName(w->myPage(), symbolName, "");
            if (!symbol.IsNothing()) {
                anchor = symbol;
                request.room = PageLayout::kLinkRoom;
            }
        }
        request.near = pagelookup::RowIdOf(anchor);
        return request;
    }
    // A Boolean state comes with its Boolean object, which the container names.
    DropRequest newEnd() const {
        return endType == OPMType::BooleanState
                   ? DropRequest{OPMType::BooleanObject, container, {}}
                   : end;
    }
    bool pair() const {
        // The pair is ordered as for the end's kind: in the order selected.
        OPMType asEnd = end.type;
        pagelookup::LinkEnds ends;
        return w->SelectedLinkEnds(asEnd, ends);
    }
    // `ends`: the pair a link joins (none when the sentence draws no link).
    void closing(const std::vector<RowRef>& ends) const {
        if (OpmTypes::IsProceduralLink(kind) || OpmTypes::IsTaggedRelation(kind))
            w->AddShape({kind, ParsedLinks::LinkDataText(kind, words), ends});
        w->DisSelectAll();
    }
    void dropInside() const {
        w->FindShape(strOriginName, "");
        if (w->SingleSelected().IsNothing()) {
            w->DisSelectAll();
            return RefuseUndrawn(session);
        }
        DropRequest inOrigin = end;
        inOrigin.on = pagelookup::RowsByName(w->myPage(), {{strOriginName, ""}});
        w->AddShape(inOrigin);
        w->DisSelectAll();
        closing({});
    }
    void dropStructure() const {
        // The symbol is dropped under its type's name.
        w->AddShape({kind, OpmTypes::TypeName(kind),
                     pagelookup::RowsByName(w->myPage(), {{strOriginName, ""}, {strEndName, ""}})});
        closing({});
    }

    // The walk puts a new thing a row below the other end of its structure, too near for the
    // symbol between them: the new thing goes further down until the symbol with its pipe
    // and legs fits. A new whole the walk put beside its new part, where the symbol finds no
    // place between them, goes above the part instead where there is room.
    void keepRoomForSymbol(const std::string& newName, const std::string& otherName,
                           bool partOfNewWhole = false) const {
        const drawing::Shape moved = pagelookup::ShapeByName(w->myPage(), newName, "");
        const drawing::Shape other = pagelookup::ShapeByName(w->myPage(), otherName, "");
        if (moved.IsNothing() || other.IsNothing()) return;
        drawing::Shape shifted = moved;
        auto p = PageLayout::PlaceApartWithRoomForSymbol(session, w->myPage(), moved, other);
        if (!p && partOfNewWhole) {
            shifted = other;
            p = PageLayout::PlaceWholeAbovePart(session, w->myPage(), other, moved);
        }
        if (!p) return;
        const DiagramWindow::PlacingScope placing(*w);
        try {
            shifted.SetCells({{cellname::kPinX, p->X}, {cellname::kPinY, p->Y}});
        } catch (const drawing::ShapeGone&) {
            // Deleted by a handler of its move: the structure then says what is missing.
        }
    }

    // A state or a zoomed-into part, inside its thing.
    void DrawInside() const {
        if (originNew && endNew) {
            const bool linked =
                !linkedTo.empty() && !pagelookup::ShapeByName(w->myPage(), linkedTo, "").IsNothing();
            w->AddShape(linked ? nextTo(origin, linkedTo) : origin);
            dropInside();
        } else if (originNew) {
            Refuse(session, "Not a valid OPM sentence");
        } else if (endNew) {
            dropInside();
        } else if (zoomsInto) {
            // The part is a thing of the model already, not inside this one (a part it
            // holds never comes here): it is not drawn a second time.
            Refuse(session, "Shape already exists");
        }
        // A state stored already: the sentence is in the model, and says nothing new.
    }

    // A whole and a part joined through the structure's symbol.
    void DrawStructure() const {
        // A whole and its first part, both new, keep the walk's column, which the layout of
        // the structure then arranges.
        if (originNew) {
            w->AddShape(endNew ? origin : nextTo(origin, strEndName));
            w->DisSelectAll();
            if (!endNew) keepRoomForSymbol(strOriginName, strEndName);
        }
        if (endNew) {
            w->AddShape(originNew ? end : nextTo(end, strOriginName));
            w->DisSelectAll();
            if (originNew) keepRoomForSymbol(strEndName, strOriginName, true);
        }
        dropStructure();
        // A structure that did not come about leaves nothing of the sentence behind.
        if (sentenceexecution::Going() &&
            ParsedNameLists::IsStructureLegMissing(session, strOriginName, strEndName, kind))
            RefuseUndrawn(session);
    }

    // A link between the two: one the link's acceptance refuses adds nothing at all.
    void DrawLink() const {
        const LinkAcceptance::Proposal proposal{kind,
                                                {originType, kNoRow, strOriginName},
                                                {endType, kNoRow, strEndName},
                                                LinkAcceptance::Ends::EitherWay};
        if (!LinkAcceptance::Accept(proposal)) return sentenceexecution::Refuse();
        if (originType == OPMType::None || endType == OPMType::None)
            return Refuse(session, "Not a valid OPM sentence.");
        std::string endContainer = container;
        if (originNew && endNew) {
            w->AddShape(origin);
            w->DisSelectAll();
            w->AddShape(nextTo(newEnd(), strOriginName));
            w->DisSelectAll();
        } else if (originNew) {
            w->AddShape(nextTo(origin, strEndName));
            const bool single = !w->SingleSelected().IsNothing();
            w->DisSelectAll();
            if (!single) return RefuseUndrawn(session);
        } else if (endNew) {
            w->AddShape(nextTo(newEnd(), strOriginName));
            // The drop leaves the new end selected: it must not be taken for the origin.
            w->DisSelectAll();
            // A new thing is then taken by its name alone; a Boolean state only inside its
            // own Boolean object.
            if (endType != OPMType::BooleanState) endContainer.clear();
        }
        w->FindShape(strOriginName, "");
        w->FindShape(strEndName, endContainer);
        if (!pair()) return RefuseUndrawn(session);
        closing(pagelookup::RowsByName(w->myPage(),
                                       {{strOriginName, ""}, {strEndName, endContainer}}));
        // A link that did not come about leaves nothing of the sentence behind.
        if (sentenceexecution::Going() &&
            ParsedNameLists::IsDrawnLinkMissing(session, strOriginName, originType, strEndName,
                                                endType, strParent, kind))
            RefuseUndrawn(session);
    }

    SystemSession& session;
    DiagramWindow* const w;
    const std::string strOriginName;
    const OPMType originType;
    const std::string strEndName;
    const OPMType endType;
    const std::string strParent;
    const LinkWords& words;
    const OPMType kind;
    const std::string linkedTo;
    // A zoom sentence draws its parts inside the thing, as a state sentence draws its states.
    const bool zoomsInto = words.keyword == "zooms into";
    const bool inside = OpmTypes::IsState(kind) || zoomsInto;
    const bool structural = OpmTypes::IsStructureSymbol(kind);
    const DropRequest origin{originType, strOriginName, {}};
    const DropRequest end{endType, strEndName, {}};
    bool originNew = false;
    bool endNew = false;
    std::string container;
};

}  // namespace

void SentenceDrawing::DropShapes(SystemSession& session, std::string strOriginName,
                                 OPMType originType, std::string strEndName, OPMType endType,
                                 std::string strParent, const LinkWords& words, OPMType kind,
                                 const std::string& linkedTo) {
    // A sentence an earlier pair refused draws nothing more: its refusal has been said.
    if (!sentenceexecution::Going()) return;
    DiagramWindow* w = session.CurrentWindow();
    if (!w) return;
    originType = ParsedLinks::StoredThingType(session, strOriginName, originType);
    endType = ParsedLinks::StoredThingType(session, strEndName, endType);
    PairDrawing drawing(session, w, strOriginName, originType, strEndName, endType, strParent,
                        words, kind, linkedTo);
    if (drawing.IsDrawable()) drawing.Draw();
}
