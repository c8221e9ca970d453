#pragma once
// Stored patterns: drawing one onto a diagram's page (every shape and link stored as the
// modeller's own drops are) and deleting one. Both commands let the modeller choose the
// pattern in the Pattern List first.
#include "store/SystemSession.h"

#include <string>

class DiagramWindow;
namespace drawing {
class Document;
class Page;
}  // namespace drawing

namespace Patterns {

// Awaits the modeller's choice in the Pattern List: the chosen name, or "" when the
// modeller declined.
std::string ChoosePattern(const SystemSession& session);

// Draws pattern `name` on `page`: its shapes (containers before what they hold), then its
// links, each stored through the page events as a new row of the current diagram. A name
// without shape rows is reported and nothing is drawn.
void DrawPattern(SystemSession& session, const std::string& name, drawing::Page& page,
                 drawing::Document& master);
// Deletes the shape and link rows of pattern `name`, both or neither.
void DeletePatternRows(const std::string& name);

// The pattern commands of a diagram window. Open lets the modeller choose a pattern, then
// draws it on the window's page. The modeller may go on working while the Pattern List
// waits: when the page is gone by then, or no longer the current diagram's, the choice
// draws nothing. Delete lets the modeller choose a pattern and deletes its rows.
void OpenPreWrittenPatterns(SystemSession& session, DiagramWindow& window);
void DeletePreWrittenPatterns(const SystemSession& session);

}  // namespace Patterns
