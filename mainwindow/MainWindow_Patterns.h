#pragma once
// The Patterns menu (Open, Save, Delete) and System > Save As, which copy a system's rows
// under a new name: into the pattern tables, or into the system tables to go on working on
// the copy.
#include <string>

class MainWindow;
struct SystemSession;

namespace patterncommands {

// Connects the items to their handlers and enables them.
void Wire(MainWindow& main);

void mnuOpenPattern_Click(SystemSession& session);
void mnuDeletePattern_Click(SystemSession& session);
void mnuSavePattern_Click(MainWindow& main);
void mnuSaveAs_Click(MainWindow& main);

// Copies every row of system oldSystemName under newSystemName: into the pattern tables
// (isPattern), the open system staying as it was; or into the system tables, after
// which the open diagram windows show the copy and the open system is the copy. A name
// that stored systems (or patterns) already use, in any letter case, is refused.
void SaveSystem(MainWindow& main, const std::string& oldSystemName,
                 const std::string& newSystemName, bool isPattern);

}  // namespace patterncommands
