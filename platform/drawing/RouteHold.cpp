#include "platform/drawing/RouteHold.h"

#include "platform/drawing/PageImpl.h"

#include <algorithm>
#include <vector>

namespace drawing {

namespace {

int gHolds = 0;
// The pages asked where their lines run while the hold lasted, in the order first asked.
std::vector<detail::PageImpl*> gPagesAsked;

}  // namespace

namespace detail {

bool RoutesHeld() { return gHolds > 0; }

void NoteAskedWhileHeld(PageImpl& page) {
    if (std::find(gPagesAsked.begin(), gPagesAsked.end(), &page) == gPagesAsked.end())
        gPagesAsked.push_back(&page);
}

void ForgetHeldPage(PageImpl& page) { std::erase(gPagesAsked, &page); }

}  // namespace detail

RouteHold::RouteHold() { ++gHolds; }

RouteHold::~RouteHold() {
    if (--gHolds > 0) return;
    // Making a route may place what sits on its middle, and a handler may ask again.
    while (!gPagesAsked.empty()) {
        detail::PageImpl* page = gPagesAsked.front();
        gPagesAsked.erase(gPagesAsked.begin());
        detail::RouteStale(*page);
    }
}

}  // namespace drawing
