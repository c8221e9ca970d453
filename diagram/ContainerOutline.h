#pragma once
// The outline an inner thing must lie inside: the ellipse of a process, the box of any other
// container. A box that fits a process's bounding box may still cross its ellipse.
#include "diagram/PageLayout_Placement.h"
#include "store/OpmTypes.h"
#include "store/RowId.h"

#include <vector>

struct SystemSession;

namespace drawing { class Page; class Shape; }

namespace ContainerOutline {

// True when `inner` lies inside the outline of a container of `type` drawn in `container`.
bool Holds(OPMType type, const PageLayout::PageBox& container, const PageLayout::PageBox& inner);

// Boxes covering the parts of `container` that lie outside the outline of a container of
// `type` (none for a box outline), so that a search for a free place inside the box keeps
// clear of them.
std::vector<PageLayout::PageBox> Outside(OPMType type, const PageLayout::PageBox& container);

// The inner thing `inner` (row `id`) of `container`, moved by the modeller to where it
// crosses the outline, goes to the nearest free place inside it (clear of the name at the
// top and of the other shapes), or, when there is none, to a place of its own that the
// container grows to hold.
void KeepInside(const SystemSession& session, drawing::Page& page, const drawing::Shape& container,
                const drawing::Shape& inner, RowId id);

}  // namespace ContainerOutline
