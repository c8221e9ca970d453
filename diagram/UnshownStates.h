#pragma once
// The states of an object on a diagram no page shows, kept as that diagram's page will draw
// them.
#include "store/RowId.h"

#include <string>

struct SystemSession;

namespace UnshownStates {

// Lays the states of object `object` of diagram `diagramId` out as the page lays them out
// when it draws the diagram from its rows, and stores each state that its row places
// elsewhere, with the points of the links that end on it chosen again for where it stands: a
// change made to the object's states on a diagram not shown (a deletion cascaded from above)
// leaves the rows saying what that diagram's page will show.
void StoreAsTheyWillBeDrawn(const SystemSession& session, const std::string& diagramId,
                            RowId object);

}  // namespace UnshownStates
