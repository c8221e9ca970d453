#pragma once
// What the open system is, as one object: the file it lives in, its name, its diagrams and
// which of them is current, the windows that draw them, and the OPL text last shown. Code
// that works on the open system is handed this object (a window keeps the one it was made
// for); nothing else holds these values.
#include <string>
#include <vector>

class DiagramWindow;  // made, drawn and closed by the diagram layer; only held here

struct DiagramTableRow {
    int index = 0;        // column 0: the diagram's iSD
    std::string id;       // column 1: "0", "0.1", "0.1.2" ...
    int loaded = 0;       // column 2: 1 once drawn from the database since the system opened
};

struct SystemSession {
    std::string file;                        // the model database's path
    std::string name;                        // the system's Project
    std::vector<DiagramTableRow> diagrams;   // one row per diagram index
    int lastDiagram = 0;                     // highest diagram index
    int currentDiagram = 0;                  // index of the current diagram
    // The window of each diagram index; null where none is loaded. Sized with `diagrams`.
    std::vector<DiagramWindow*> windows;
    // The OPL text as last generated and shown (CR LF line ends), and the same flattened.
    std::string oplSnapshot;
    std::string oplSnapshotFlat;

    // The SD id of the current diagram; "" when there is no such row.
    std::string CurrentDiagramId() const;
    // The current diagram's window; null when it has none.
    DiagramWindow* CurrentWindow() const;
    // Back to a closed system: every value to its start (the windows are the diagram
    // layer's to destroy first).
    void Clear();
};

// The one open system of this run. Only a root takes it from here (the program's start,
// a test's fixture, a benchmark); everything below it is handed the session.
SystemSession& TheSession();
