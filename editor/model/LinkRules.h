#pragma once
// The connection rules: which symbols a link of each kind may join.
#include "editor/model/FigureType.h"

#include <cstdint>

namespace vyx {

enum LinkRuleResult : int { Refused = 0, Allowed = 1, AllowedAuto = 2 };

// Source type a, target type b (None for a missing end), link kind k: a link type's code
// (re-attaching a link) or a link tool's command id (drawing a new one). A refusal the
// rules mark as spoken first shows "This is not allowed in OPD".
int CheckLinkRule(FigureType a, FigureType b, std::int32_t k);
// The same judgement with no message; reportRefusal tells whether a refusal would speak.
int JudgeLinkRule(FigureType a, FigureType b, std::int32_t k, bool* reportRefusal = nullptr);

}  // namespace vyx
