/*
 * Colours, on the current diagram window, the shapes and links the stored model connects with a
 * chosen row. ShowConnectedShapes is the entry point: a chosen link colours only itself; a chosen
 * shape colours itself, its states when it is an object, and its links in both directions with
 * their far ends. Next it follows structure symbols to colour parts and the links of wholes.
 * Direction 1 means links out of the shape; any other value means links into it. Each step reads
 * the rows of the session's current diagram and does nothing when there is no current window.
 */
#include "views/ConnectedShapesHighlight.h"

#include "store/Globals.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/LinkRows.h"
#include "store/StructureRows.h"

#include <string>
#include <vector>

namespace ConnectedShapesHighlight {

// A far end that is a fork is replaced by the origin of the first link into that fork. A far end
// that is an object also gets its states coloured; for Car chosen, the outgoing pipe colours the
// symbol this way.
void HighlightLinks(const SystemSession& session, RowId iShapeID, int direction) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    const std::vector<LinkRows::LinkEnds> links =
        direction == 1
            ? LinkRows::LinksFrom(session, session.CurrentDiagramId(), iShapeID,
                                  LinkRows::Pipes::Included)
            : LinkRows::LinksInto(session, session.CurrentDiagramId(), iShapeID);
    for (const LinkRows::LinkEnds& link : links) {
        window->HighlightShape(link.id, RowKind::Link, true);
        const RowId far = direction == 1 ? link.end : link.origin;
        const OPMType farType = StoreQueries::GetShapeType(far);
        if (farType == OPMType::Fork) {
            window->HighlightShape(LinkRows::FirstOriginOfLinkInto(far), RowKind::Shape, true);
        } else {
            window->HighlightShape(far, RowKind::Shape, true);
        }
        if (OpmTypes::IsObject(farType)) window->HighlightStates(far);
    }
}

// For each symbol piped from the shape, its outgoing links colour the parts at its legs; for Car
// that is pipeOut and Wheel.
void HighlightParts(const SystemSession& session, RowId iShapeID) {
    for (RowId symbol : StructureRows::SymbolsPipedFrom(iShapeID)) HighlightLinks(session, symbol, 1);
}

// For a part, every whole of a symbol piped into it has its links coloured in both directions; the
// part's incoming pipe and the symbol are not coloured here.
void HighlightWholes(const SystemSession& session, RowId iShapeID) {
    for (RowId whole : StructureRows::WholesOfSymbolsPipedTo(iShapeID)) {
        HighlightWholeLinks(session, whole, 1);
        HighlightWholeLinks(session, whole, 2);
    }
}

void HighlightWholeLinks(const SystemSession& session, RowId iWholeID, int direction) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    const std::vector<LinkRows::LinkEnds> links =
        direction == 1
            ? LinkRows::LinksFrom(session, session.CurrentDiagramId(), iWholeID,
                                  LinkRows::Pipes::Left)
            : LinkRows::LinksInto(session, session.CurrentDiagramId(), iWholeID);
    // Every row alike: a link that ends at a state colours the link and the state's object.
    for (const LinkRows::LinkEnds& link : links) {
        const RowId far = direction == 1 ? link.end : link.origin;
        window->HighlightShape(link.id, RowKind::Link, true);
        // A state far end colours its parent object row in place of the state, and its states are
        // not coloured.
        if (StoreQueries::IsStateShape(far)) {
            window->HighlightShape(ToRowId(StoreQueries::GetFieldByID("tblShape", far, "ParentID")),
                                   RowKind::Shape, true);
        } else {
            window->HighlightShape(far, RowKind::Shape, true);
        }
    }
}

void ShowConnectedShapes(const SystemSession& session, RowRef chosen) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    // Returns early, so a shape row that shares the link's identifier is never coloured.
    if (chosen.kind == RowKind::Link) {
        window->HighlightShape(chosen.id, RowKind::Link, true);
        return;
    }
    const RowId id = chosen.id;
    window->HighlightShape(id, RowKind::Shape, true);
    // States are coloured before the links, so a state reached again through a link is simply
    // coloured again.
    if (OpmTypes::IsObject(StoreQueries::GetShapeType(id))) window->HighlightStates(id);
    HighlightLinks(session, id, 1);
    HighlightLinks(session, id, 2);
    HighlightParts(session, id);
    HighlightWholes(session, id);
}

}  // namespace ConnectedShapesHighlight
