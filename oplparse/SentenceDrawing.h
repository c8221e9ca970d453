#pragma once
// A classified sentence drawn into the current diagram: what it states and the diagram lacks
// is added through the diagram window, whose events store it.
#include "oplparse/ParsedSentence.h"
#include "store/OpmTypes.h"
#include "store/SystemSession.h"

#include <functional>
#include <string>

namespace SentenceDrawing {

// Draws what a classified sentence states and the current diagram lacks.
void ParseAndDrop(SystemSession& session, std::string& strSentence, OPMType kind,
                  const std::string& keyword);
// Draws one origin and end pair: what is missing, then the link, symbol or inside-drop. A
// new origin that the end goes inside is set next to the thing named `linkedTo` when the
// page shows it (the process a state change links it to).
void DropShapes(SystemSession& session, std::string strOriginName, OPMType originType,
                std::string strEndName, OPMType endType, std::string strParent,
                const LinkWords& words, OPMType kind, const std::string& linkedTo = {});

// The main window's zoom commands on the selected shape, which the zoom and fold sentences
// run; the main window installs them (none: the sentence selects and stops there).
void SetZoomCommands(std::function<void()> zoomIn, std::function<void()> zoomOut);

}  // namespace SentenceDrawing
