#pragma once
// The titles and captions of system diagrams, named for the thing each refines.
#include <string>
#include <vector>

struct SystemSession;

namespace ZoomingIn {

// The title of diagram diagramIndex: "Zooming into " or "Unfolding " and the name of the thing it
// refines, or "" for a diagram that refines nothing.
std::string GetDiagramTitle(const SystemSession& session, int diagramIndex);

// The caption of diagram diagramIndex, for its window and its Window-menu item: "SD", its short id
// (OPLRead::DiagramLabel), a blank and its title.
std::string DiagramCaption(const SystemSession& session, int diagramIndex);
// The captions of every diagram of the system diagram table, by index, from one read of the
// titles: what DiagramCaption answers for each, for a system's thousand diagrams at once.
std::vector<std::string> DiagramCaptions(const SystemSession& session);

}  // namespace ZoomingIn
