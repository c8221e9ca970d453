/*
 * Decides from type codes alone whether a link may join two shapes, and which OPL verb it carries.
 * IsLegalConnection lets every non-link code through and then asks IsRefusedOrigin and
 * IsRefusedEnd, each of which picks a refusal list by link code. ConnectorVerb picks its words by
 * link code and then by the end's or origin's code. Pipe links (15) get their own branch in each
 * function, driven by whether each end is on the thing side or is a relation symbol or fork.
 */
#include "diagram/mdlLinkRules.h"

#include "store/mdlOPMHelpers.h"

#include <algorithm>
#include <initializer_list>

namespace mdlLinkRules {

namespace {

// Linear search of a short literal list.
bool In(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A thing or state at a pipe's thing side (Physical Object and Physical Process included).
bool IsPipeThingSide(int code) { return (code >= 1 && code <= 6) || (code >= 20 && code <= 22); }
// Relation symbols 16 to 19 and forks 24, the codes StructureName names.
bool IsSymbolOrFork(int code) { return In(code, {16, 17, 18, 19, 24}); }

// The exact refusal lists; their near values (State refused where Initial State is not,
// Process where Physical Process is not) are part of the rules as modellers know them.
constexpr std::initializer_list<int> kProcessSideRefused = {1, 2, 4, 16, 17, 18, 19, 20, 21, 24};
constexpr std::initializer_list<int> kRelationOriginRefused = {3, 16, 17, 18, 19};
constexpr std::initializer_list<int> kObjectEndRefused = {3, 16, 17, 18, 19, 24};
constexpr std::initializer_list<int> kEffectEndRefused = {3, 4, 16, 17, 18, 19, 20, 22, 24};

// Any other code gives "", which ConnectorVerb passes on as no verb.
std::string StructureName(int code) {
    switch (code) {
    case 16: return "specialization";
    case 17: return "aggregation";
    case 18: return "exhibition";
    case 19: return "instantiation";
    case 24: return "fork";
    default: return "";
    }
}

}  // namespace

bool IsRefusedOrigin(int link, int origin) {
    switch (link) {
    case 7: case 8: case 9: case 10: case 13: return In(origin, kProcessSideRefused);
    case 11: case 12: case 14: return In(origin, kRelationOriginRefused);
    // A pipe may start only on the thing side or at a relation symbol, so a fork (24) or any other
    // code is refused as its origin.
    case 15: return !(IsPipeThingSide(origin) || (origin >= 16 && origin <= 19));
    default: return false;
    }
}

bool IsRefusedEnd(int link, int origin, int end) {
    switch (link) {
    case 7: case 8: case 10: case 12: case 14: return In(end, kObjectEndRefused);
    case 9: return In(end, kEffectEndRefused);
    case 11: case 13: return In(end, kProcessSideRefused);
    case 15:
        if (IsPipeThingSide(origin)) return IsPipeThingSide(end);
        // From a relation symbol, a symbol or fork end is refused; a symbol's far end must be
        // something else.
        if (origin >= 16 && origin <= 19) return IsSymbolOrFork(end);
        return false;
    default: return false;
    }
}

bool IsLegalConnection(int link, int origin, int end) {
    // Codes that IsLink rejects skip both checks.
    if (!mdlOPMHelpers::IsLink(link)) return true;
    return !IsRefusedOrigin(link, origin) && !IsRefusedEnd(link, origin, end);
}

std::string ConnectorVerb(int link, int origin, int end, const std::string& data3) {
    const bool fromProcess = mdlOPMHelpers::IsProcess(origin);
    switch (link) {
    case 7:
        if (!fromProcess) return "";
        // Example: link 7 from a process to code 2 reads "determines whether". An end in none of
        // the three lists, or a non-process origin, gives "".
        if (In(end, {1, 4, 5, 6, 21})) return "yields";
        if (end == 2) return "determines whether";
        if (end == 20) return "determines that";
        return "";
    case 8: return fromProcess && In(end, {1, 2, 4, 5, 6, 20, 21}) ? "consumes" : "";
    case 9: return "affects";
    case 10:
        if (In(end, {4, 5, 6, 20})) return "occurs if";
        if (In(end, {1, 2, 21})) return "requires";
        return "";
    case 11: return "handles";
    case 12: return "are related";
    case 13: return "invokes";
    case 14: return "relates to";
    case 15:
        if (IsPipeThingSide(origin)) {
            if (IsSymbolOrFork(end)) return StructureName(end);
            if ((end >= 1 && end <= 6) || end == 20) return data3;
            return "";
        }
        // A symbol-to-thing pipe is named after its origin symbol, and a thing-to-symbol pipe
        // after its end.
        if (IsSymbolOrFork(origin) && IsPipeThingSide(end)) return StructureName(origin);
        return "";
    default: return "";
    }
}

}  // namespace mdlLinkRules
