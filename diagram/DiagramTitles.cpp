/*
 * Turns the enlarged-copy rows of the open system into diagram titles and captions. TitlesBySd
 * maps each diagram id to its title; GetDiagramTitle reads only one diagram's rows, while
 * DiagramCaptions reads all rows once and walks the session's diagram table by index.
 */
#include "diagram/DiagramTitles.h"

#include "oplgen/OPLRead.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/DiagramTitleRows.h"

#include <map>
#include <optional>

namespace ZoomingIn {

namespace {

// The titles of the open system's diagrams, or of the diagram `diagramId` alone, by
// diagram id.
std::map<std::string, std::string> TitlesBySd(const SystemSession& session,
                                              const std::optional<std::string>& diagramId) {
    std::map<std::string, std::string> titles;
    for (const DiagramTitleRows::EnlargedCopy& copy :
         DiagramTitleRows::EnlargedCopies(session, diagramId)) {
        // A copy that holds things is titled as zooming even when it is also unfolded.
        const bool unfolding = !copy.holdsThings && copy.unfolded;
        // When several copies share one diagram id, the last one read wins.
        titles[copy.diagramId] = (unfolding ? "Unfolding " : "Zooming into ") + copy.name;
    }
    return titles;
}

std::string Caption(const std::string& diagramId, const std::string& title) {
    return "SD" + OPLRead::DiagramLabel(diagramId) + " " + title;
}

}  // namespace

std::string GetDiagramTitle(const SystemSession& session, int diagramIndex) {
    const std::string id = OPLRead::DiagramId(session, diagramIndex);
    const auto titles = TitlesBySd(session, id);
    const auto found = titles.find(id);
    // A diagram with no copy row gets an empty title.
    return found == titles.end() ? "" : found->second;
}

std::string DiagramCaption(const SystemSession& session, int diagramIndex) {
    return Caption(OPLRead::DiagramId(session, diagramIndex),
                   GetDiagramTitle(session, diagramIndex));
}

std::vector<std::string> DiagramCaptions(const SystemSession& session) {
    const auto titles = TitlesBySd(session, std::nullopt);
    std::vector<std::string> captions;
    captions.reserve(session.diagrams.size());
    for (const DiagramTableRow& row : session.diagrams) {
        const auto found = titles.find(row.id);
        // Without a title the caption still ends with the blank, as in "SD" plus the label plus "
        // ".
        captions.push_back(Caption(row.id, found == titles.end() ? "" : found->second));
    }
    return captions;
}

}  // namespace ZoomingIn
