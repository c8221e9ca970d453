#pragma once
// What a link may join, and what it says: the connection rules checked when a link is
// drawn and again when it is stored, and the OPL verb stored with the link row. Both work
// on OPMType codes alone, so they can be asked without a page.
#include <string>

namespace mdlLinkRules {

// The message shown (exclamation icon, OK, no title of its own) when a link breaks the rules.
inline constexpr const char* kIllegalConnectionMessage =
    "You are trying to perform an illigal connection.\r\nPlease try again.";

// True when `origin` may not start a link of type `link`.
bool IsRefusedOrigin(int link, int origin);
// True when `end` may not finish a link of type `link` that starts at `origin`.
bool IsRefusedEnd(int link, int origin, int end);
// True when a link of type `link` may join `origin` to `end`. Types other than links
// (7 to 15) always pass; codes outside 1 to 24 are accepted wherever the table does not
// refuse them.
bool IsLegalConnection(int link, int origin, int end);

// The OPL verb of a link of type `link` from `origin` to `end`; "" for combinations that
// have none. A pipe between two things or states says its own `data3` text.
std::string ConnectorVerb(int link, int origin, int end, const std::string& data3);

}  // namespace mdlLinkRules
