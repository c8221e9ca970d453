#include "editor/model/LinkRules.h"

#include "editor/model/Commands.h"
#include "editor/model/FigureType.h"
#include "platform/ui/Prompt.h"

namespace vyx {

namespace {
constexpr std::int32_t O = 19, P = 20, I = 21;
bool ObjectLike(std::int32_t t) { return t == O || t == I; }
bool Effect(std::int32_t t) { return t == 8 || t == 9; }
}  // namespace

int JudgeLinkRule(std::int32_t a, std::int32_t b, std::int32_t k, bool* report) {
    const std::int32_t t = IsLinkType(k) ? k : LinkTypeOfTool(k);
    bool speaks = true;
    int result = Refused;
    switch (t) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6:
        if (ObjectLike(a) && b == P) result = Allowed;
        break;
    case 7:
        if ((IsThingType(a) && IsTriangleType(b)) || (IsTriangleType(a) && IsThingType(b)))
            result = AllowedAuto;
        break;
    case 8: case 9:
        if ((ObjectLike(a) && b == P) || (a == P && ObjectLike(b))) result = Allowed;
        break;
    case 10: case 11: case 12:
        if (ObjectLike(a) && ObjectLike(b)) result = Allowed;
        break;
    case 13: case 14: case 17: case 18:
        if (a == P && b == P) result = Allowed;
        break;
    case 15:
        if (Effect(a) && Effect(b)) result = Allowed;
        break;
    default:  // type 16 and any kind that is no link: refused without a word
        speaks = false;
        break;
    }
    if (report) *report = result == Refused && speaks;
    return result;
}

int CheckLinkRule(std::int32_t a, std::int32_t b, std::int32_t k) {
    bool report = false;
    const int result = JudgeLinkRule(a, b, k, &report);
    if (report) ui::MsgBox("This is not allowed in OPD", ui::Buttons::OK, ui::Icon::Critical);
    return result;
}

}  // namespace vyx
