#pragma once
// The side and route operations of links: plain functions of points and side codes.
#include "editor/model/FigureType.h"
#include "editor/model/Geometry.h"

#include <vector>

namespace vyx::route {

std::int32_t OppositeSide(std::int32_t side);
std::int32_t TurnSide(std::int32_t side);
Point SideOffset(std::int32_t side, std::int32_t n);
std::int32_t SideOfPoint(std::int32_t index);
bool IsHorizontal(std::int32_t side);
// (H, V): the horizontal and vertical direction from s toward e.
std::pair<std::int32_t, std::int32_t> CompareEndPoints(Point s, Point e);
std::int32_t ChooseSide(std::int32_t h, std::int32_t v, std::int32_t side);
bool SimpleRouteFits(std::int32_t dx, std::int32_t dy, bool startHorizontal, bool endHorizontal);
std::vector<Point> MiddleBend(Point p, Point q, std::int32_t a, std::int32_t b);
std::vector<Point> RouteSegments(Point p, Point q, std::int32_t a, std::int32_t b);
// The orthogonal route from s (leaving the side of startIndex) to e (entering the side of
// endIndex), first and last point included; at most 8 points.
std::vector<Point> RouteAuto(Point s, Point e, std::int32_t startIndex, std::int32_t endIndex);

}  // namespace vyx::route
