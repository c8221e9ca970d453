#pragma once
// How the shapes of a master are drawn. The look is part of the master's row, so the view
// draws any master from its row alone and knows no master by name.

namespace drawing {

// The geometric outline of a master: glue and the exit points of links follow it.
enum class Outline { Box, Ellipse, RoundedBox, Triangle, Line };

// What the view draws for a shape; a figure without a closed outline is previewed as its box.
enum class Figure {
    Rectangle,
    Ellipse,
    RoundedBox,
    Triangle,    // apex at the top centre, base along the bottom
    StemAndDot,  // a vertical line through the centre with a dot on it, and no outline
    Line,        // a link from its begin to its end
};

// What fills a closed figure: the paper, or the shape's own line colour.
enum class Fill { Paper, Ink };

// What a closed figure holds inside its outline, in the style of sub-shape 2 where the
// master has one.
enum class Inside {
    None,
    InnerLine,      // the figure again, just inside the outline
    SmallTriangle,  // a filled triangle around the centroid of a triangle
    Dot,            // a filled circle on the centroid of a triangle
};

// The decoration of one end of a link.
enum class LineEnd { None, Arrow, OpenArrow, Harpoon, FilledCircle, HollowCircle };

struct MasterLook {
    Figure figure = Figure::Rectangle;
    Fill fill = Fill::Paper;
    Inside inside = Inside::None;
    bool solidOutline = false;  // the outline ignores the LinePattern cell's dashes
    LineEnd begin = LineEnd::None;
    LineEnd end = LineEnd::None;
    bool zigzag = false;  // a zigzag in the line just before its end
};

}  // namespace drawing
