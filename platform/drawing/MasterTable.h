#pragma once
// The row of a master: its preset values (sizes, cells, connection points, sub-shapes) and
// its look. The drawing layer holds no masters of its own: a program builds its rows and
// hands them to each master drawing it opens.
#include "platform/drawing/MasterLook.h"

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

// Cells by name, sorted.
using SortedCells = std::vector<std::pair<std::string, CellValue>>;

struct MasterData {
    std::string name;
    bool is1D = false;
    Outline outline = Outline::Box;
    MasterLook look;
    double width = 1, height = 1;  // a link's dropped length is `width`, horizontal
    // Connection points of a 2D master as fractions of its width and height, from the left
    // and bottom edges (so they scale with the shape). Links compute theirs from their ends.
    std::vector<std::pair<double, double>> points;
    std::vector<CellPreset> cells;                 // every other cell with its preset value
    std::vector<std::vector<CellPreset>> subShapes;  // own cells of sub-shapes 1, 2, ...
    // `cells` and `subShapes` sorted, built by the first drop (a master is made by filling
    // in its fields) and shared by every shape dropped from the master.
    mutable std::shared_ptr<const SortedCells> sortedCells;
    mutable std::vector<std::shared_ptr<const SortedCells>> sortedSubShapes;
};

}  // namespace drawing::detail

namespace drawing {

// The masters of one master drawing, in the order it lists them.
using MasterList = std::vector<std::shared_ptr<const detail::MasterData>>;

}  // namespace drawing
