#pragma once
// Drawing open pages again from their rows, after a rolled-back change left them showing
// shapes the database no longer holds (or lacking ones it holds again). The pages are
// cleared without their handlers, so nothing of it is written.
struct SystemSession;

namespace pageredraw {

// Every loaded diagram window's page, each drawn from its own diagram's rows; the current
// diagram stays current and its text is rebuilt.
void RedrawOpenPages(SystemSession& session);

}  // namespace pageredraw
