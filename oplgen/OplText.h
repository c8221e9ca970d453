#pragma once
// OPL generation: the whole OPL text of the current system diagram, rebuilt from the
// database after every change and shown in the OPL window's text box.
#include "oplgen/OPLTextBox.h"
#include "oplgen/ViewHiddenLinks.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <string>

namespace OplText {

// The box generation writes to (not owned); nullptr for none. The OPL window attaches its
// box when it is created.
void AttachTextBox(OPLTextBox* box);
OPLTextBox* AttachedTextBox();

// Rebuilds the text (inside a command: once, when it ends and tells what it changed, for the
// last view asked); rewrites the box only when the text differs from the one shown; for a
// view, without its hidden links and sentences. A call during a generation gets one after it.
void GenerateOPL(SystemSession& session, const ViewHiddenLinks& view = std::nullopt);

// While one lives, GenerateOPL only notes the request; when the last one ends, the
// text is rebuilt once if any rebuild was asked for meanwhile (an import of many sentences
// costs one rebuild, not one per sentence).
class DeferredGeneration {
public:
    DeferredGeneration();
    ~DeferredGeneration();
    DeferredGeneration(const DeferredGeneration&) = delete;
    DeferredGeneration& operator=(const DeferredGeneration&) = delete;
};

// The sentences of a thing's link groups (one per distinct verb and tag) as origin
// (direction 1) or as end (direction 2).
void WriteLinkSentences(std::string& written, RowId thingID, OPMType thingType, int direction,
                        const ViewHiddenLinks& view);
// The sentence of one link group seen from its origin: fan-outs, and the single
// condition and determination links.
void WriteOutgoingLinkSentence(std::string& written, RowId originID, const std::string& name,
                               const std::string& connectorText, OPMType originType);
// The sentence of one link group seen from its end: fan-ins and 1:1 sentences.
void WriteIncomingLinkSentence(std::string& written, RowId endID, const std::string& name,
                               const std::string& connectorText, OPMType endType);

// What an object can be, its values and its initial and ultimate states.
void WriteStatesSentence(const SystemSession& session, std::string& written, RowId thingID,
                         const std::string& name);
// "<A>, <B>, and <C> are physical objects." (Physical Object) or processes, with two CR LF;
// `text` is left unchanged when the diagram has none.
void WritePhysicalThingsSentence(const SystemSession& session, std::string& text,
                                 OPMType physicalType);
// "<holder> zooms into <things of its kind>, as well as <the others>."
void WriteZoomInSentence(const SystemSession& session, std::string& written, RowId holderID,
                         const std::string& name, const ViewHiddenLinks& view);

}  // namespace OplText
