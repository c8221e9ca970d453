#include "oplgen/OplText.h"
#include "store/OplRows.h"

#include "oplgen/OPLRead.h"
#include "oplgen/OPLLinkRows.h"
#include "oplgen/OplFormatting.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/StructureSentences.h"
#include "store/Command.h"
#include "store/CommandChanges.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"

#include <optional>
#include <utility>

namespace OplText {

using namespace OPLRead;

namespace {

// Ends the read transaction of a generation. Its commit cannot lose anything, as it wrote
// nothing: a failed one has ended the transaction as well, and the text read stands.
void EndReading(db::Transaction& reading) {
    static_cast<void>(reading.commit());
}

OPLTextBox* gBox = nullptr;

// Generation is not re-entrant: a request during a run waits for the run to end.
bool gGenerating = false;
bool gRequestPending = false;
ViewHiddenLinks gPendingView;

// Deferred generation: requests made meanwhile are served by one run at the end.
int gDeferred = 0;
bool gDeferredRequest = false;
ViewHiddenLinks gDeferredView;
SystemSession* gDeferredSession = nullptr;  // the session the deferred request was for

// A request made inside a command: served once, when the command tells what it changed.
SystemSession* gCommandSession = nullptr;
ViewHiddenLinks gCommandView;

void FollowCommand(const CommandChanges::Changes& changes) {
    if (!changes.text || !gCommandSession) return;
    SystemSession& session = *std::exchange(gCommandSession, nullptr);
    GenerateOPL(session, std::exchange(gCommandView, std::nullopt));
}

const bool kFollowing = (CommandChanges::Follow(FollowCommand), true);

const StateReset kReset{[] {
    gCommandSession = nullptr;
    gCommandView.reset();
    gBox = nullptr;
    gGenerating = false;
    gRequestPending = false;
    gPendingView.reset();
    gDeferred = 0;
    gDeferredRequest = false;
    gDeferredView.reset();
    gDeferredSession = nullptr;
    ResetGenerationMarks();
}};

// The sentences of one thing or state, in their fixed order.
void WriteThingSentences(const SystemSession& session, std::string& written, RowId id, OPMType type,
                         const ViewHiddenLinks& view) {
    std::string name;
    try {
        name = ShapeName(id);
    } catch (const SkipSentence&) {
        return;  // its row has gone: the thing has no sentences
    }
    StructureSentences::StructureSentences(session, written, id, name, view);
    WriteLinkSentences(written, id, type, 1, view);
    WriteLinkSentences(written, id, type, 2, view);
    if (view) return;
    // A Boolean object tells its value in its own sentences, not in these.
    const bool boolean = type == OPMType::BooleanObject;
    if (OpmTypes::IsThing(type) && !boolean) WriteZoomInSentence(session, written, id, name, view);
    if (OpmTypes::IsObject(type) && !boolean) WriteStatesSentence(session, written, id, name);
}

void ShowText(const SystemSession& session, OPLTextBox& box, const std::string& text) {
    box.SetText("");
    OplFormatting::ShowFormatted(box, text, session.oplSnapshot);
}

void GenerateOnce(SystemSession& session, const ViewHiddenLinks& view) {
    std::string written;
    ResetGenerationMarks();
    // One read transaction for the many small queries: the database is locked and
    // unlocked once instead of once per statement. Generation writes nothing. A text whose
    // reads fail says so once, not once per sentence.
    const StatementChannel::OneFailureReport failedReads;
    db::Transaction reading(gConnection);
    // Let go of before the text is shown, so that showing it takes the memory the rows held
    // rather than new memory, each new page of which costs more than its rows' sentences.
    std::optional<DiagramShapeRows> shapeRows(std::in_place, session);
    const Rows things = shapeRows->Told();
    if (RowCount(things) == 0) {
        EndReading(reading);
        session.oplSnapshot.clear();
        if (gBox) {
            gBox->SetText("");
            gBox->SetWholeBold(false);
        }
        return;
    }

    // The sentences of the physical things lead the text: written first, so that the long
    // rest is not copied behind them.
    if (!view) {
        std::string physicalProcesses;
        WritePhysicalThingsSentence(session, physicalProcesses, OPMType::PhysicalProcess);
        WritePhysicalThingsSentence(session, written, OPMType::PhysicalObject);
        written += physicalProcesses;
    }
    for (size_t i = 0; i < RowCount(things); ++i)
        WriteThingSentences(session, written, Id(things, 0, i), Type(things, 1, i), view);
    shapeRows.reset();

    if (gBox && written != text::Trim(gBox->Text())) ShowText(session, *gBox, written);
    session.oplSnapshot = std::move(written);
    EndReading(reading);
}

}  // namespace

void AttachTextBox(OPLTextBox* box) { gBox = box; }

OPLTextBox* AttachedTextBox() { return gBox; }

DeferredGeneration::DeferredGeneration() { ++gDeferred; }

DeferredGeneration::~DeferredGeneration() {
    if (--gDeferred > 0 || !gDeferredRequest || !gDeferredSession) return;
    gDeferredRequest = false;
    GenerateOPL(*gDeferredSession, gDeferredView);
}

void GenerateOPL(SystemSession& session, const ViewHiddenLinks& view) {
    if (kFollowing && Command::Running()) {
        gCommandSession = &session;
        gCommandView = view;
        CommandChanges::NoteText();
        return;
    }
    if (gDeferred > 0) {
        gDeferredRequest = true;
        gDeferredView = view;
        gDeferredSession = &session;
        return;
    }
    if (gGenerating) {
        gRequestPending = true;
        gPendingView = view;
        return;
    }
    gGenerating = true;
    ViewHiddenLinks request = view;
    for (;;) {
        // No failure leaves generation: a statement that fails is skipped, and anything
        // else ends this run with the box as it was.
        try {
            GenerateOnce(session, request);
        } catch (...) {
            // As said above: this run ends and the box keeps its text.
        }
        if (!gRequestPending) break;
        gRequestPending = false;
        request = gPendingView;
    }
    gGenerating = false;
}

void WriteLinkSentences(std::string& written, RowId thingID, OPMType thingType, int direction,
                        const ViewHiddenLinks& view) {
    const char* column = direction == 1 ? "OriginID" : "EndID";
    const auto write = [&](const std::string& name, const std::string& tag) {
        if (direction == 1)
            WriteOutgoingLinkSentence(written, thingID, name, tag, thingType);
        else
            WriteIncomingLinkSentence(written, thingID, name, tag, thingType);
    };
    // Groups of links of one verb and tag, in the order of their first link.
    if (const auto cached = OPLRead::LinkRows::Kinds(column, thingID, view)) {
        for (const OPLRead::LinkRows::Kind* kind : *cached) write(kind->first, kind->second);
        return;
    }
    const Rows groups = OplRows::LinkKindsAt(
        direction == 1 ? OplRows::Side::Origin : OplRows::Side::End, thingID, view);
    for (size_t i = 0; i < RowCount(groups); ++i) write(Text(groups, 0, i), Text(groups, 1, i));
}

}  // namespace OplText
