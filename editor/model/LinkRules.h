#pragma once
// The connection rules: which symbols a link of each kind may join.
#include <cstdint>

namespace vyx {

enum LinkRuleResult : int { Refused = 0, Allowed = 1, AllowedAuto = 2 };

// Source type a, target type b, link kind k (a link type 0 to 18 or a link tool's
// command id). A refusal of a known kind first shows "This is not allowed in OPD".
int CheckLinkRule(std::int32_t a, std::int32_t b, std::int32_t k);
// The same judgement with no message; reportRefusal tells whether a refusal would speak.
int JudgeLinkRule(std::int32_t a, std::int32_t b, std::int32_t k, bool* reportRefusal = nullptr);

}  // namespace vyx
