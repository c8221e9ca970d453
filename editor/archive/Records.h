#pragma once
// The record of each stored class, in the order its fields stand in the file. Writers
// always write generation 1.7; readers read the generation of their LoadState.
#include "editor/archive/ArchiveWriter.h"
#include "editor/archive/LoadState.h"

#include <string_view>

namespace vyx {
class CBaseFigure;
class VIEW_DATA;
}  // namespace vyx

namespace vyx::archive {

// The class of the one kind of symbol that stands in two lists: its scheme's and its
// object's instance list.
inline constexpr std::string_view kInstanceClass = "CInstance";

void WriteThing(ArchiveWriter& ar, const CBaseFigure& thing);
void ReadThing(ArchiveReader& ar, CBaseFigure& thing);

// The common record and the class's tail (an object's tail writes its instances).
void WriteSymbol(ArchiveWriter& ar, const Figure& symbol);
void ReadSymbol(LoadState& st, Figure& symbol, std::string_view className);

void WriteScheme(ArchiveWriter& ar, const VIEW_DATA& scheme);
void ReadScheme(LoadState& st, VIEW_DATA& scheme);

// Coordinates and base sizes within the range the geometry computes with (far beyond any
// page); an ArchiveError otherwise.
void CheckGeometryRange(const Figure& symbol);

// Reads one reference to a symbol: a new one is created, registered and read; an existing
// one is found. Empty references and non-symbol classes are errors.
Figure* ReadSymbolReference(LoadState& st, bool instanceOnly);

}  // namespace vyx::archive
