#pragma once
// Documents built through the model's own constructors, for round trips and measures.
#include "editor/model/VyxDocument.h"

namespace samples {

// A top scheme with every stored class: an object holding two instances, a process, a
// label, the five relation triangles, an agent, a relation link to a triangle, two effect
// links joined by an XOR arc, and a blow-up scheme of the process with a copy of it;
// thing texts filled in. With `longTexts` a label of 300 characters and a comment of
// 0xFFFE take the longer string forms; without, every text is short (a small file).
void FillRich(vyx::VyxDocument& doc, bool longTexts = true);

// One scheme of `symbols` symbols: objects and processes in rows, each process joined to
// the object before it by an effect link, so that about a third of the symbols are links.
void FillLarge(vyx::VyxDocument& doc, int symbols);

}  // namespace samples
