/*
 * Maps both ways between type codes and stored class names: ClassNameOfType from type to name, and
 * CreateFigureByClassName from name to an empty symbol. All nineteen link codes share one class,
 * while every other known type has its own. A class name alone therefore does not fix a link's
 * type, and TypeMatchesClass checks a stored type code against its class name.
 */
#include "editor/model/FigureFactory.h"

#include "editor/model/Instance.h"
#include "editor/model/Label.h"
#include "editor/model/Link.h"
#include "editor/model/Process.h"
#include "editor/model/Relation.h"
#include "editor/model/VyxObj.h"

namespace vyx {

std::string_view ClassNameOfType(FigureType type) {
    // Tested before the switch because every link code maps to the same name.
    if (IsLinkType(type)) return "CLink";
    switch (type) {
    case FigureType::Object: return "CVyxObj";
    case FigureType::Process: return "CProcess";
    case FigureType::Instance: return "CInstance";
    case FigureType::Generalization: return "CRelation";
    case FigureType::Aggregation: return "CRelaAgre";
    case FigureType::Fractalization: return "CRelaFrac";
    case FigureType::SelectiveInheritance: return "CRelaMultIn";
    case FigureType::Characterization: return "CRelaChar";
    case FigureType::Label: return "CLabel";
    // None, codes beyond Label and any other damaged code get the empty view.
    default: return {};
    }
}

std::unique_ptr<Figure> CreateFigureByClassName(std::string_view n) {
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
    // An unknown name gives null rather than a default symbol, so the result must be tested before
    // use.
    return nullptr;
}

bool TypeMatchesClass(FigureType type, std::string_view className) {
    const std::string_view expected = ClassNameOfType(type);
    // The empty check keeps an unknown type from matching an empty class name.
    return !expected.empty() && expected == className;
}

}  // namespace vyx
