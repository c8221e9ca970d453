#include "diagram/DropRows.h"

#include "diagram/PageLookup.h"
#include "diagram/PageRowUpdates_Links.h"
#include "diagram/ThingNaming.h"
#include "platform/Text.h"
#include "platform/db/Value.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/DropRowWrites.h"
#include "store/Globals.h"
#include "store/LinkRowWrites.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"
#include "diagram/RefiningDiagram.h"
#include "store/UserCells.h"
#include "platform/drawing/CellNames.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace DropRows {

namespace {

void DeleteFromPage(const drawing::Shape& S) {
    if (S.Exists()) S.Delete();
}

void SetParentCell(const drawing::Shape& s, RowId parent) {
    if (s.Exists()) s.Cells(usercell::kParent).SetResultIU(static_cast<double>(parent));
}

// The parent of a new shape (-1 for none); 0 when it lies on a container without a row.
RowId ParentOfNewShape(const drawing::Shape& S, OPMType t, const drawing::Shape& origin) {
    if (pagelookup::TextOf(origin).empty()) return kNoRow;

    const int relation = S.Exists() ? S.SpatialRelation(origin, 0.25) : 0;
    if (relation != 0) {
        const RowId container = pagelookup::RowIdOf(origin);
        if (container < 1) return 0;
        SetParentCell(S, container);
        return container;
    }
    if (!OpmTypes::IsRelationSymbol(t)) return kNoRow;

    // A symbol lives at the level of the thing it is drawn from.
    const OPMType g = pagelookup::TypeOf(origin);
    const RowId up = pagelookup::ParentOf(origin);
    if (up == kNoRow) return kNoRow;
    RowId parent = kNoRow;
    if (OpmTypes::IsThing(g)) {
        parent = up;
    } else if (OpmTypes::IsState(g)) {
        const std::optional<RowId> stored = DropRowWrites::StoredParentOf(up);
        if (!stored) return kNoRow;
        parent = *stored;
    } else {
        return kNoRow;
    }
    SetParentCell(S, parent);
    return parent;
}

}  // namespace

RowId InsertShape(const SystemSession& session, drawing::Shape& S, const drawing::Shape& origin) {
    const OPMType t = pagelookup::TypeOf(S);
    const RowId P = ParentOfNewShape(S, t, origin);
    if (P == 0) {
        DeleteFromPage(S);
        return 0;
    }

    // Reading the name is not guarded: a shape that is gone passes the failure on.
    const std::string N = OpmTypes::IsRelationSymbol(t) ? text::Trim(S.Name()) : S.Text();

    if (DropRowWrites::SameShapeInCurrentDiagram(session, N, P, t)) {
        DeleteFromPage(S);
        return kNoRow;
    }

    DropRowWrites::NewShapeRow row;
    try {
        auto real = [&](const char* cell) {
            return StatementChannel::RealAsWritten(S.Cells(cell).ResultIU());
        };
        row = {t,
               N,
               S.Cells(usercell::kOPDType).ResultStr(),
               P,
               ZoomingIn::GetZoomedDiagram(session, samething::Of(text::Trim(N), t, P)),
               real(cellname::kPinX),
               real(cellname::kPinY),
               real(cellname::kWidth),
               real(cellname::kHeight),
               real(cellname::kCharSize)};
    } catch (const drawing::ShapeGone&) {
        // Deleted by a handler meanwhile: it has no row to write. A cell it lacks is a fault
        // of this code and goes on up.
        DeleteFromPage(S);
        return kNoRow;
    }
    const RowId id = DropRowWrites::InsertShapeRow(session, std::move(row));
    if (id < 1) {
        DeleteFromPage(S);
        return kNoRow;
    }
    return id;
}

RowId InsertConnectorRow(const SystemSession& session, const std::string& verb, RowId origin,
                         RowId end) {
    // Another program on the file may have deleted an end since the page was drawn. The ends
    // are counted after the insert, inside its transaction: the write lock it holds keeps
    // them from going before the commit.
    db::Transaction transaction(gConnection);
    if (!transaction.active()) {
        StatementChannel::ReportFailedWrite(gConnection.lastError());
        return kNoRow;
    }
    const RowId id = DropRowWrites::InsertLinkRow(session, verb, origin, end);
    if (id < 1) return kNoRow;
    const std::optional<int64_t> ends = DropRowWrites::ShapeRowsAmong(origin, end);
    if (!ends) return kNoRow;  // the ends could not be read (reported): nothing is kept
    if (*ends != (origin == end ? 1 : 2)) {
        ui::MsgBox("This link cannot be added: a shape at one of its ends is no longer in the "
                   "model database (another program may have deleted it).",
                   ui::Buttons::OK, ui::Icon::Exclamation);
        return kNoRow;
    }
    return StatementChannel::CommitOrReport(transaction) ? id : kNoRow;
}

RowId InsertConnector(const SystemSession& session, RowId origin, RowId end, drawing::Shape& L,
                      bool* duplicate) {
    if (duplicate) *duplicate = false;
    if (!L.Exists()) return kNoRow;
    const std::string verb = ThingNaming::GetConnectorVerb(L);
    // A repeated link is refused before anything is written, so no row is ever deleted
    // in its place.
    if (DropRowWrites::LinkOfVerbInCurrentDiagram(session, verb, origin, end)) {
        if (duplicate) *duplicate = true;
        return kNoRow;
    }

    // Both statements or neither: nothing ever reads a half-written link row.
    db::Transaction transaction(gConnection);
    const RowId id = InsertConnectorRow(session, verb, origin, end);
    if (id < 1) return kNoRow;
    PageRowUpdates::ConnectorUpdate update;
    try {
        update = PageRowUpdates::BuildConnectorUpdate(L, id);
    } catch (const drawing::ShapeGone&) {
        return kNoRow;  // the link or an end went meanwhile: the transaction rolls back
    }
    if (!LinkRowWrites::CompleteLinkRow(update.link, std::move(update.fields))) return kNoRow;
    return StatementChannel::CommitOrReport(transaction) ? id : kNoRow;
}

}  // namespace DropRows
