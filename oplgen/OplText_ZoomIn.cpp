/*
 * Tells what an object or process zooms into, in one sentence: the inner things of the holder's
 * own kind are listed first, then those of the other kind after "as well as". When the holder has
 * both a zoomed and a shown diagram, the sentence names both.
 */
#include "oplgen/OPLRead.h"
#include "store/OplRows.h"
#include "oplgen/OplText.h"
#include "oplgen/OplPhrases.h"

namespace OplText {

using namespace OPLRead;

void WriteZoomInSentence(const SystemSession& session, std::string& written, RowId holderID,
                         const std::string& name, const ViewHiddenLinks& view) {
    using enum OPMType;
    bool (*const kObjects)(OPMType) = OpmTypes::IsObject;
    bool (*const kProcesses)(OPMType) = OpmTypes::IsProcess;
    const OPMType holderType = ShapeType(holderID);
    bool (*passes[2])(OPMType);
    // Only Object and PhysicalObject holders open with objects; any process type opens with
    // processes; a holder of any other type writes nothing.
    if (holderType == Object || holderType == PhysicalObject) {
        passes[0] = kObjects;
        passes[1] = kProcesses;
    } else if (OpmTypes::IsProcess(holderType)) {
        passes[0] = kProcesses;
        passes[1] = kObjects;
    } else {
        return;
    }

    std::string sentence;
    for (bool (*kind)(OPMType) : passes) {
        std::optional<Rows> cached = DiagramChildren(holderID, kind);
        Rows rows = cached ? std::move(*cached)
                           : OplRows::ChildrenInCurrentDiagram(session, holderID, kind);
        size_t count = RowCount(rows);
        // When view tests true no pass adds anything, so no sentence is written.
        if (count == 0 || view) continue;
        for (size_t i = 0; i < count; ++i) {
            std::string item = Text(rows, 1, i);
            if (Type(rows, 2, i) == BooleanObject) item = "'" + item + "'";
            // The first item of the first pass that has items opens the sentence; the diagrams are
            // looked up only then.
            if (i == 0 && sentence.empty()) {
                int zoomedDiagram = -1;
                int shownDiagram = -1;
                OplPhrases::GetZoomDiagrams(session, holderID, zoomedDiagram, shownDiagram);
                if (zoomedDiagram == -1 && shownDiagram == -1) {
                    sentence = name + " zooms into " + item;
                } else if (zoomedDiagram != -1 && shownDiagram != -1) {
                    // Only the diagram ids are shortened; names are written as they are.
                    sentence = name + " from SD" + DiagramLabel(DiagramId(session, zoomedDiagram)) +
                               " zooms in SD" + DiagramLabel(DiagramId(session, shownDiagram)) +
                               " into " + item;
                } else {
                    // With only one of the two diagrams known nothing is written, even though
                    // items were found.
                    return;
                }
            } else if (i == 0) {
                // Object O with inner objects A and B and process P gives "O zooms into A and B,
                // as well as P"; three items in a pass read "A, B, and C".
                sentence += ", as well as " + item;
            } else if (i + 1 == count) {
                sentence += (i == 1 ? " and " : ", and ") + item;
            } else {
                sentence += ", " + item;
            }
        }
    }
    if (!sentence.empty()) AppendSentence(written, sentence);
}

}  // namespace OplText
