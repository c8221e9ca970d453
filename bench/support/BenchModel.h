#pragma once
// A new user's model as it grows, for the benchmarks: one system ("Bench") whose top diagram
// holds N things, N/3 states and about 2N links of mixed kinds (procedural links, tagged
// relations, conditions, state changes, aggregations with their symbol and pipes), with
// every column a drawn diagram has. Models are built once per size into a pristine file
// and copied for each measure that changes the database.
#include <string>

namespace benchmodel {

inline const std::string kSystem = "Bench";

// What else the file holds beside the model: nothing, or kCrowdThings more things (other
// than the model's, "Crowd <k> ..." in place k) with their states and links, in
// kCrowdDiagrams refined diagrams of the model's system (each with the enlarged copy of a
// thing) or in the top diagrams of kCrowdSystems other systems. The model is stored after
// them: it is the system the program opens.
enum class Crowd { None, SameSystem, OtherSystems };
inline constexpr int kCrowdThings = 100000;
inline constexpr int kCrowdDiagrams = 1000;
inline constexpr int kCrowdSystems = 100;

// Opens a fresh copy of the model of `things` things as gConnection in its own folder
// (answered), with the open system and diagram set as the program sets them.
std::string OpenFreshModel(int things, Crowd crowd = Crowd::None);
// Closes gConnection and resets the shared state.
void CloseModel();

// The floors: one read of the current diagram's rows (both tables, every column, each value
// taken as a number or a text), and one copy of them (inserted and rolled back).
void ScanDiagramRows();
void CopyDiagramRows();

// Rows of the current diagram in both tables.
int DiagramRowCount();

// The name of the model's thing number `i` (0 to N-1): processes and objects in turn.
std::string ThingName(int i);
// Whether thing number `i` is a process.
bool IsProcessThing(int i);
// Gives the object named `whole` an aggregation with `parts` objects of the open model as
// its parts (one symbol, a pipe to it and one from it to each part), in the current diagram.
void GiveParts(const std::string& whole, int parts);

}  // namespace benchmodel
