#pragma once
// The masters' preset values (sizes, cells, connection points, sub-shapes), kept in one
// table in MasterTable.cpp.
#include "platform/drawing/Shape.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drawing::detail {

struct CellValue {
    double num = 0;
    std::string text;
    bool isText = false;
};

struct CellPreset {
    std::string name;
    CellValue value;
};

struct MasterData {
    std::string name;
    bool is1D = false;
    Outline outline = Outline::Box;
    double width = 1, height = 1;  // a link's dropped length is `width`, horizontal
    // Connection points of a 2D master as fractions of its width and height, from the left
    // and bottom edges (so they scale with the shape). Links compute theirs from their ends.
    std::vector<std::pair<double, double>> points;
    std::vector<CellPreset> cells;                 // every other cell with its preset value
    std::vector<std::vector<CellPreset>> subShapes;  // own cells of sub-shapes 1, 2, ...
};

// Every master, in the order of their type codes ("Object" first, "Fork" last).
const std::vector<std::shared_ptr<const MasterData>>& AllMasters();

}  // namespace drawing::detail
