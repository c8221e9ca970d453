#pragma once
// Integer page geometry (logical units, y downward) and the hit regions symbols answer.
#include <cstdint>
#include <vector>

namespace vyx {

using Color = std::uint32_t;  // 0x00BBGGRR

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    // Left not above right, top not above bottom.
    Rect Normalized() const;
    bool Intersects(const Rect& other) const;  // half-open, as pixels are counted
};

// The coordinates a stored document may hold: far beyond any page, yet small enough that
// the geometry's integer arithmetic (sums, quarters, percentages) cannot overflow.
inline constexpr std::int32_t kCoordinateLimit = 1000000;
// Shortens a move (dx, dy) of a symbol with these bounds so that none of its coordinates
// leaves the stored range; one already outside is not moved further out.
void KeepMoveInRange(const Rect& bounds, std::int32_t& dx, std::int32_t& dy);
// The move (dx, dy) that brings a symbol with these bounds back within the stored range,
// as far as its size allows; none for one inside it.
void StepIntoRange(const Rect& bounds, std::int32_t& dx, std::int32_t& dy);

// A real coordinate becomes an integer by adding 0.5 and truncating toward zero.
inline std::int32_t RoundHalf(double v) { return static_cast<std::int32_t>(v + 0.5); }
// Truncation toward zero with nothing added.
inline std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }

// A region as the symbols build it for hit tests: a rectangle, an ellipse in its box, or a
// polygon filled by the winding rule. A pixel (x, y) belongs to it when its centre
// (x + 0.5, y + 0.5) lies inside, so a rectangle covers [left, right) x [top, bottom) and a
// polygon whose points lie on one line covers nothing.
class HitRegion {
public:
    enum class Kind { Empty, Rectangle, Ellipse, Polygon };

    HitRegion() = default;
    static HitRegion MakeRect(const Rect& r);
    static HitRegion MakeEllipse(const Rect& r);
    static HitRegion MakePolygon(std::vector<Point> points);

    Kind kind() const { return kind_; }
    const Rect& box() const { return box_; }             // rectangle and ellipse
    const std::vector<Point>& points() const { return points_; }  // polygon
    bool Contains(Point p) const;
    bool Contains(std::int32_t x, std::int32_t y) const { return Contains(Point{x, y}); }
    Rect Bounds() const;                  // smallest rectangle holding the region
    bool Intersects(const Rect& r) const;  // any pixel of r in the region

private:
    Kind kind_ = Kind::Empty;
    Rect box_;
    std::vector<Point> points_;
};

}  // namespace vyx
