/*
 * Turns a link shape and its two end shapes into a proposal of kinds, rows and names, and checks
 * it against the connection rules. Accept shows the single refusal message and records it on the
 * current command. When any of the three shapes cannot be read, there is no proposal, and Refusal
 * refuses it just like an illegal link.
 */
#include "diagram/LinkAcceptance.h"

#include "diagram/LinkRules.h"
#include "diagram/PageLookup.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Command.h"
#include "store/UserCells.h"

#include <cmath>

namespace LinkAcceptance {

namespace {

// Unlike pagelookup::TypeOf, a missing type cell throws: such a shape joins nothing.
OPMType KindCell(const drawing::Shape& shape) {
    return OpmTypes::TypeFromStored(std::lround(shape.Cells(usercell::kType).ResultIU()));
}

LinkEnd EndOnPage(const drawing::Shape& shape) {
    return {KindCell(shape), pagelookup::RowIdOf(shape), pagelookup::TextOf(shape)};
}

// A proposal given AsDrawn is checked only in its drawn direction. An EitherWay proposal also
// passes when the rules allow its ends swapped.
bool Legal(const Proposal& p) {
    if (LinkRules::IsLegalConnection(p.link, p.origin.type, p.end.type)) return true;
    return p.ends == Ends::EitherWay &&
           LinkRules::IsLegalConnection(p.link, p.end.type, p.origin.type);
}

}  // namespace

std::optional<Proposal> OnPage(const drawing::Shape& link, const drawing::Shape& origin,
                               const drawing::Shape& end) {
    // Every drawing::Error raised while reading the link or either end, not only a missing type
    // cell, yields no proposal.
    try {
        return Proposal{KindCell(link), EndOnPage(origin), EndOnPage(end), Ends::AsDrawn};
    } catch (const drawing::Error&) {
        return std::nullopt;  // an end or the link has gone, or has no kind
    }
}

std::optional<std::string> Refusal(const std::optional<Proposal>& proposal) {
    if (!proposal || !Legal(*proposal)) return std::string(LinkRules::kIllegalConnectionMessage);
    return std::nullopt;
}

bool Accept(const std::optional<Proposal>& proposal) {
    const std::optional<std::string> refusal = Refusal(proposal);
    if (!refusal) return true;
    ui::MsgBox(*refusal, ui::Buttons::OK, ui::Icon::Exclamation);
    Command::NoteRefusalSaid();
    return false;
}

}  // namespace LinkAcceptance
