#pragma once
// The names of the shape cells the program reads and writes, so that a misspelt name does not
// build. Connection points are "Connections.X<n>" and "Connections.Y<n>".
namespace cellname {

inline constexpr char kPinX[] = "PinX";
inline constexpr char kPinY[] = "PinY";
inline constexpr char kWidth[] = "Width";
inline constexpr char kHeight[] = "Height";
inline constexpr char kBeginX[] = "BeginX";
inline constexpr char kBeginY[] = "BeginY";
inline constexpr char kEndX[] = "EndX";
inline constexpr char kEndY[] = "EndY";
inline constexpr char kCharSize[] = "Char.Size";
inline constexpr char kCharColor[] = "Char.Color";
inline constexpr char kLineColor[] = "LineColor";
inline constexpr char kLineWeight[] = "LineWeight";
inline constexpr char kLinePattern[] = "LinePattern";
inline constexpr char kFillPattern[] = "FillPattern";
inline constexpr char kVerticalAlign[] = "VerticalAlign";
inline constexpr char kHorzAlign[] = "Para.HorzAlign";
inline constexpr char kPageWidth[] = "PageWidth";
inline constexpr char kPageHeight[] = "PageHeight";
inline constexpr char kTxtPinX[] = "TxtPinX";
inline constexpr char kTxtPinY[] = "TxtPinY";
inline constexpr char kBeginArrowSize[] = "BeginArrowSize";
inline constexpr char kEndArrowSize[] = "EndArrowSize";
inline constexpr char kShapeRouteStyle[] = "ShapeRouteStyle";
// Quarter turns (0 to 3, counterclockwise) of a figure, its outline and its connection
// points inside its box, which stays as its width and height say.
inline constexpr char kFigureTurn[] = "FigureTurn";

}  // namespace cellname
