/*
 * Answers whether a link may join two kinds, and what OPL verb it carries, from the link
 * vocabulary tables. The first connection rule that matches the link kind and origin kind decides
 * legality. A verb comes from fixed text, from the name of a structure symbol at one end, or from
 * the pipe's own text.
 */
#include "diagram/LinkRules.h"

#include "store/LinkVocabulary.h"

namespace LinkRules {

namespace {

using enum OPMType;

std::string StructureName(OPMType symbol) {
    switch (symbol) {
    case Specialization: return "specialization";
    case Aggregation: return "aggregation";
    case Exhibition: return "exhibition";
    case Instantiation: return "instantiation";
    case Fork: return "fork";
    default: return "";
    }
}

}  // namespace

bool IsLegalConnection(OPMType link, OPMType origin, OPMType end) {
    if (!OpmTypes::IsLink(link)) return true;
    // A link's row names the two shapes it joins: a link never ends on another link.
    if (OpmTypes::IsLink(origin) || OpmTypes::IsLink(end)) return false;
    for (const LinkVocabulary::ConnectionRule& rule : LinkVocabulary::ConnectionRules()) {
        // Only the first rule whose links and origins both match is used; later rules for the same
        // pair are never consulted, and no match refuses the link.
        if (rule.links.Has(link) && rule.origins.Has(origin)) return !rule.refusedEnds.Has(end);
    }
    return false;
}

std::string ConnectorVerb(OPMType link, OPMType origin, OPMType end, const std::string& data3) {
    const LinkVocabulary::LinkVerb* row = LinkVocabulary::VerbOf(link, origin, end);
    if (!row) return "";
    switch (row->source) {
    case LinkVocabulary::VerbSource::Text: return std::string(row->verb);
    case LinkVocabulary::VerbSource::EndSymbol: return StructureName(end);
    case LinkVocabulary::VerbSource::OriginSymbol: return StructureName(origin);
    case LinkVocabulary::VerbSource::PipeText: return data3;
    }
    return "";
}

}  // namespace LinkRules
