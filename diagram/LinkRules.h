#pragma once
// What a link may join, and what it says: the connection rules checked when a link is
// drawn and again when it is stored, and the OPL verb stored with the link row. Both read
// the vocabulary of links (store/LinkVocabulary.h), so they can be asked without a page.
#include "store/OpmTypes.h"

#include <string>

namespace LinkRules {

// The message shown (exclamation icon, OK, no title of its own) when a link breaks the rules.
inline constexpr const char* kIllegalConnectionMessage =
    "You are trying to perform an illigal connection.\r\nPlease try again.";

// True when a link of type `link` may join `origin` to `end`. Types other than links
// always pass; a link or pipe at either end never does; numbers outside the type table are
// accepted wherever the table does not refuse them.
bool IsLegalConnection(OPMType link, OPMType origin, OPMType end);

// The OPL verb of a link of type `link` from `origin` to `end`; "" for combinations that
// have none. A pipe between two things or states says its own `data3` text.
std::string ConnectorVerb(OPMType link, OPMType origin, OPMType end, const std::string& data3);

}  // namespace LinkRules
