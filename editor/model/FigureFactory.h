#pragma once
// Creating empty symbols by their stored class name, as the file code does.
#include "editor/model/Figure.h"

#include <memory>
#include <string_view>

namespace vyx {

// "CVyxObj", "CProcess", "CInstance", "CLabel", "CLink", "CRelation", "CRelaAgre",
// "CRelaFrac", "CRelaMultIn", "CRelaChar": a default-constructed symbol of that class;
// none for any other name (including "VIEW_DATA" and "CBaseFigure", which are not symbols).
std::unique_ptr<Figure> CreateFigureByClassName(std::string_view className);
// Whether a type belongs to the class (ClassNameOfType(type) == className).
bool TypeMatchesClass(FigureType type, std::string_view className);

}  // namespace vyx
