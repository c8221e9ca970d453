#pragma once
// Refinement of a thing into a new diagram: the row copiers and the zoom-in itself, on top
// of the diagram refining a thing and the diagrams' titles (diagram/RefiningDiagram.h,
// diagram/DiagramTitles.h).
#include "diagram/DiagramTitles.h"
#include "diagram/RefiningDiagram.h"
#include "store/RowId.h"
#include "store/SystemSession.h"

#include <string>

namespace ZoomingIn {

// ---- Row copiers ---------------------------------------------------------------------
// Each copy lands in the current diagram of the open system (its index and its id in the session's
// diagram table) and keeps the copy identity FindCopyID relies on: the same Name, VisioName and
// Type, a greater ID, and as ParentID the copy of the source's container there (-1 when it has
// none). Each answers the new row's ID, or -1 when nothing was written (no source row, a failed
// write, or a link end without a copy).

// Copies tblShape row iShapeID into strTable (tblShape or tblAlgorithmShape), at the
// source's place. dblScale exactly 1 keeps the stored size; any other scale gives the
// standard thing size, 1.5 by 0.75. blnKeepZoom keeps iZoomedSD and ZoomStatus; otherwise
// iZoomedSD is the diagram refining the thing (GetZoomedDiagram) and ZoomStatus False.
RowId CopyShapeRow(const SystemSession& session, const std::string& strTable, RowId iShapeID,
                   double dblScale, bool blnKeepZoom);
// CopyShapeRow with the copy's container given (-1 for none): a copier that knows which copy
// of a container it made need not look it up by name, which cannot tell two copies of one
// thing apart.
RowId CopyShapeRowUnder(const SystemSession& session, const std::string& strTable,
                        RowId iShapeID, RowId parentCopy, double dblScale, bool blnKeepZoom);
// Copies the states of iOldParentID (and the states nested in them, depth first) under
// iNewParentID, as states refined nowhere. fromDiagram is handed on to the nested calls.
void CopyStates(const SystemSession& session, RowId iNewParentID, RowId iOldParentID,
                int fromDiagram);
// The copy on the current diagram of shape row iShapeID: the one the zoom in under way made
// from it (ZoomCopies), else the one FindCopyID finds through its container's copy; -1 when
// there is none.
RowId CopyHereOf(const SystemSession& session, RowId iShapeID);
// Copies tblConnector row iConnectorID into strTable (tblConnector or
// tblAlgorithmConnector). blnKeepEnds: iOriginID and iEndID are the new ends. Otherwise
// they are ends on the source diagram, each mapped to its copy (CopyHereOf); an iOriginID
// other than the link's own origin (a fork's origin seen through the fork) gives the copy the
// tag and origin glue point of the link between it and the link's origin, when there is one.
RowId CopyConnectorRow(const SystemSession& session, const std::string& strTable,
                       RowId iConnectorID, RowId iOriginID, RowId iEndID, bool blnKeepEnds);

// ---- Zooming into a thing -------------------------------------------------------------
// Fills the current (new, empty) diagram with the refinement of the thing of row iThingID
// of diagram parentDiagram: its enclosing copy (ZoomStatus True) with its states, the things
// its links reach with their states and those links, what hangs below the relation symbols
// it heads, and the procedural links of its wholes and its container. Every other row of
// the thing then points at the new diagram. One transaction: false (nothing written) when
// a write failed.
bool ZoomIntoThing(SystemSession& session, RowId iThingID, int parentDiagram);
// Copies the links of shape iThingID of diagram parentDiagram that leave it (iDirection 1, pipes
// included) or arrive at it (2, pipes excluded) into the current diagram, with their far
// ends unless a shape of that name and container is there already.
void CopyThingLinks(SystemSession& session, RowId iThingID, int parentDiagram, int iDirection);
// Row iShapeID gets iZoomedSD = zoomDiagram and ZoomStatus = blnStatus; every other copy of
// its thing (samething) in the open system points at the row's own diagram with ZoomStatus
// False. Other drawn diagrams show that thing, and only it, with a heavier outline. A row
// set to frame its diagram (blnStatus) of a thing's standard size is stored a quarter larger.
void SetZoomStatus(SystemSession& session, RowId iShapeID, int zoomDiagram, bool blnStatus);
// True when the current diagram holds a shape named like row iShapeID whose container is
// named like row iParentID (or which, like it, has none).
bool IsOnCurrentDiagram(const SystemSession& session, RowId iShapeID, RowId iParentID);
// IsOnCurrentDiagram, or the current diagram holds the row's copy (CopyHereOf).
bool IsCopiedHere(const SystemSession& session, RowId iShapeID, RowId iParentID);
// The origin of the first link that ends at iShapeID; 0 when none.
void GetLinkOrigin(RowId iShapeID, RowId& iOriginID);

}  // namespace ZoomingIn
