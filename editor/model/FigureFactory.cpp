#include "editor/model/FigureFactory.h"

#include "editor/model/Instance.h"
#include "editor/model/Label.h"
#include "editor/model/Link.h"
#include "editor/model/Process.h"
#include "editor/model/Relation.h"
#include "editor/model/VyxObj.h"

namespace vyx {

std::string_view ClassNameOfType(std::int32_t type) {
    if (IsLinkType(type)) return "CLink";
    switch (type) {
    case 19: return "CVyxObj";
    case 20: return "CProcess";
    case 21: return "CInstance";
    case 22: return "CRelation";
    case 23: return "CRelaAgre";
    case 24: return "CRelaFrac";
    case 25: return "CRelaMultIn";
    case 26: return "CRelaChar";
    case 27: return "CLabel";
    default: return {};
    }
}

std::unique_ptr<CFigure> CreateFigureByClassName(std::string_view n) {
    if (n == "CVyxObj") return std::make_unique<CVyxObj>();
    if (n == "CProcess") return std::make_unique<CProcess>();
    if (n == "CInstance") return std::make_unique<CInstance>();
    if (n == "CLabel") return std::make_unique<CLabel>();
    if (n == "CLink") return std::make_unique<CLink>();
    if (n == "CRelation") return std::make_unique<CRelation>();
    if (n == "CRelaAgre") return std::make_unique<CRelaAgre>();
    if (n == "CRelaFrac") return std::make_unique<CRelaFrac>();
    if (n == "CRelaMultIn") return std::make_unique<CRelaMultIn>();
    if (n == "CRelaChar") return std::make_unique<CRelaChar>();
    return nullptr;
}

bool TypeMatchesClass(std::int32_t type, std::string_view className) {
    const std::string_view expected = ClassNameOfType(type);
    return !expected.empty() && expected == className;
}

}  // namespace vyx
