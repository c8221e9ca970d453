#pragma once
// Whether a link may join two shapes, and what the modeller is told when it may not: the
// one acceptance asked by the link tools, a link end dragged onto a shape, and a typed or
// imported sentence, so that a rule added here holds for all three.
#include "store/OpmTypes.h"
#include "store/RowId.h"

#include <optional>
#include <string>

namespace drawing { class Shape; }

namespace LinkAcceptance {

// One end of a proposed link: its kind, and which thing it is (its row, or before it is
// stored its name), so that a link from a thing to itself can be told.
struct LinkEnd {
    OPMType type = OPMType::None;
    RowId row = kNoRow;
    std::string name;
};

// How the ends are given: as the link is drawn, or as a sentence names them, where the
// link drawn for it may run either way (a state's link from either end of the pair).
enum class Ends { AsDrawn, EitherWay };

// A link of kind `link` proposed between two ends.
struct Proposal {
    OPMType link = OPMType::None;
    LinkEnd origin;
    LinkEnd end;
    Ends ends = Ends::AsDrawn;
};

// The proposal a link shape glued, or about to be glued, between two page shapes makes;
// nothing when one of them has gone or carries no kind.
std::optional<Proposal> OnPage(const drawing::Shape& link, const drawing::Shape& origin,
                               const drawing::Shape& end);

// What the modeller is told when the link may not join its ends; nothing when it may. A
// proposal that is nothing joins nothing.
std::optional<std::string> Refusal(const std::optional<Proposal>& proposal);

// Asks Refusal; a refused link is told to the modeller (as the command's one refusal) and
// answers false.
bool Accept(const std::optional<Proposal>& proposal);

}  // namespace LinkAcceptance
