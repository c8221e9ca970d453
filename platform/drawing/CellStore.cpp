// Cell names and values of shapes: frame cells live in fields (links compute their frame
// from their ends), connection points scale with the shape, everything else is a named value.
#include "platform/drawing/CellNames.h"
#include "platform/drawing/DrawingError.h"
#include "platform/drawing/PageImpl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drawing::detail {
namespace {

// These are the only cells a sub-shape has (see HasCell); every other name is missing on it.
constexpr std::string_view kStyleCells[] = {"LineColor", "LinePattern", "FillPattern", "Char.Color",
                                            "LineWeight"};

bool IsStyleCell(std::string_view name) {
    return std::find(std::begin(kStyleCells), std::end(kStyleCells), name) != std::end(kStyleCells);
}

bool IsFrameCell(std::string_view n) {
    return n == "PinX" || n == "PinY" || n == "Width" || n == "Height";
}
bool IsEndCell(std::string_view n) {
    return n == "BeginX" || n == "BeginY" || n == "EndX" || n == "EndY";
}

// Which axis a connection point cell names: 'X', 'Y' or 0.
char PointAxis(std::string_view name) {
    constexpr std::string_view prefix = "Connections.";
    // The name needs at least one character after the axis letter, so "Connections.X" alone
    // answers 0.
    if (name.size() < prefix.size() + 2 || name.substr(0, prefix.size()) != prefix) return 0;
    char axis = name[prefix.size()];
    return axis == 'X' || axis == 'Y' ? axis : 0;
}

CellValue Number(double v) { return CellValue{v, {}, false}; }

// For a link the left edge is the smaller end x; for a 2D shape it is the pin minus half the
// width, e.g. PinX 3 and Width 2 give 2.
double Left(const ShapeImpl& s) { return s.is1D ? std::min(s.bx, s.ex) : s.pinX - s.width / 2; }
double Bottom(const ShapeImpl& s) { return s.is1D ? std::min(s.by, s.ey) : s.pinY - s.height / 2; }

[[noreturn]] void NoCell(const ShapeImpl& s, std::string_view name) {
    throw Error("The shape \"" + s.name + "\" has no cell \"" + std::string(name) + "\".");
}

// A zero or negative size gives 0.5, the middle, instead of dividing by it.
double Fraction(double value, double size) { return size > 0 ? value / size : 0.5; }

}  // namespace

// Only ordinary 2D shapes turn; the value is rounded, and a text that is no number counts as 0.
// The result is not limited to 0..3 here.
int QuarterTurnsOf(const ShapeImpl& s) {
    if (s.is1D || s.isSheet || s.isSub) return 0;
    const CellValue* turn = s.cells.Find(cellname::kFigureTurn);
    return turn ? static_cast<int>(std::lround(NumberOr(*turn, 0))) : 0;
}

// stable_sort keeps input order among equal names and unique keeps the first of each run, so the
// first preset of a name wins.
std::shared_ptr<const SortedCells> SortDefaults(const std::vector<CellPreset>& presets) {
    SortedCells sorted;
    sorted.reserve(presets.size());
    for (const CellPreset& preset : presets) sorted.emplace_back(preset.name, preset.value);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 sorted.end());
    return std::make_shared<const SortedCells>(std::move(sorted));
}

// "Connections.X" and "Connections.Y" have the same length, so the digits start at the same place
// for both axes: "Connections.Y12" gives 12, while "Connections.X0", "Connections.X3a" or a
// negative number give 0.
int PointOfCellName(std::string_view name) {
    if (!PointAxis(name)) return 0;
    std::string_view digits = name.substr(std::string_view("Connections.X").size());
    int k = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    if (ec != std::errc() || p != digits.data() + digits.size() || k < 1) return 0;
    return k;
}

// Fifteen significant digits in general format: 0.25 becomes "0.25", and a very large value uses
// an exponent.
std::string FormatNumber(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

// Named cells are the ones stored in the cell map, as opposed to those computed from the frame,
// the ends, the text pin or the connection points.
bool IsNamedCell(std::string_view name) {
    return !IsFrameCell(name) && !IsEndCell(name) && name != "TxtPinX" && name != "TxtPinY" &&
           PointOfCellName(name) == 0;
}

// Only spaces are trimmed, and one leading '+' is dropped because from_chars rejects it; " +2.5 "
// parses as 2.5, while "2.5in" and an empty text fail.
bool ParseNumber(std::string_view text, double& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Only an ordinary shape's stored cells count; sub-shapes, the page sheet and computed names
// answer null.
const CellValue* KeptCell(const ShapeImpl& s, std::string_view name) {
    if (s.isSub || s.isSheet || !IsNamedCell(name)) return nullptr;
    return s.cells.Find(name);
}

// A numeric cell answers its number; a text cell answers its parsed number, or the fallback when
// the text does not parse.
double NumberOr(const CellValue& value, double fallback) {
    double d = value.num;
    return !value.isText || ParseNumber(value.text, d) ? d : fallback;
}

// The checks run in order: a sub-shape has only style cells, the page sheet only its stored cells,
// every other shape its frame and text pin, a link also its ends, and points up to the shape's
// point count.
bool HasCell(const ShapeImpl& s, std::string_view name) {
    if (s.isSub) return IsStyleCell(name);
    if (s.isSheet) return s.cells.Has(name);
    if (IsFrameCell(name) || name == "TxtPinX" || name == "TxtPinY") return true;
    if (IsEndCell(name)) return s.is1D;
    if (int k = PointOfCellName(name)) return k <= s.PointCount();
    return s.cells.Has(name);
}

CellValue ReadCell(const ShapeImpl& s, std::string_view name) {
    if (!HasCell(s, name)) NoCell(s, name);
    // A sub-shape answers a style value written on itself, otherwise the value of its group; a
    // null group means the group was deleted.
    if (s.isSub) {
        if (const CellValue* own = s.cells.Find(name)) return *own;
        if (!s.group) throw ShapeGone("The shape was deleted.");
        return ReadCell(*s.group, name);
    }
    // HasCell has just confirmed the cell, so Find is not null here.
    if (s.isSheet) return *s.cells.Find(name);
    if (s.is1D) {
        if (name == "BeginX") return Number(s.bx);
        if (name == "BeginY") return Number(s.by);
        if (name == "EndX") return Number(s.ex);
        if (name == "EndY") return Number(s.ey);
        // A link's frame comes from its ends: ends at x 1 and 4 give PinX 2.5 and Width 3.
        if (name == "PinX") return Number((s.bx + s.ex) / 2);
        if (name == "PinY") return Number((s.by + s.ey) / 2);
        if (name == "Width") return Number(std::abs(s.ex - s.bx));
        if (name == "Height") return Number(std::abs(s.ey - s.by));
        if (name == "TxtPinX") return Number(s.txtFx * std::abs(s.ex - s.bx));
        if (name == "TxtPinY") return Number(s.txtFy * std::abs(s.ey - s.by));
    } else {
        if (IsFrameCell(name)) RouteWhatHolds(s);
        if (name == "PinX") return Number(s.pinX);
        if (name == "PinY") return Number(s.pinY);
        if (name == "Width") return Number(s.width);
        if (name == "Height") return Number(s.height);
        if (name == "TxtPinX") return Number(s.txtFx * s.width);
        if (name == "TxtPinY") return Number(s.txtFy * s.height);
    }
    if (int k = PointOfCellName(name)) {
        Point p = PointPosition(s, k);
        // Points are answered in inches from the shape's left and bottom edges, not in page
        // coordinates.
        return Number(PointAxis(name) == 'X' ? p.x - Left(s) : p.y - Bottom(s));
    }
    return *s.cells.Find(name);
}

namespace {

// One write without events; answers whether the shape's frame or points moved.
bool Put(ShapeImpl& s, const std::string& name, const CellValue& value) {
    // The page sheet and sub-shapes store the value directly, with no CellWriting call, and never
    // count as moved.
    if (s.isSub || s.isSheet) {
        s.cells.Writable(name) = value;
        return false;
    }
    bool geometric = IsFrameCell(name) || IsEndCell(name) || PointOfCellName(name) != 0 ||
                     name == "TxtPinX" || name == "TxtPinY";
    if (!geometric) {
        CellValue& cell = s.cells.Writable(name);
        // The page sees the old value in cell and the new one before it is assigned.
        if (s.page) s.page->CellWriting(s, name, cell, value);
        cell = value;
        // A turned figure carries its connection points, and what is glued to them, along.
        return name == cellname::kFigureTurn && !s.is1D;
    }
    // CheckWrite has ensured that every geometric cell receives a number, so the text part is
    // ignored.
    double v = value.num;
    if (s.is1D) {
        // The old width and height are taken before any write, so a resize scales from the old
        // size and text pins use the current size.
        double w = std::abs(s.ex - s.bx), h = std::abs(s.ey - s.by);
        if (name == "BeginX") s.bx = v;
        else if (name == "BeginY") s.by = v;
        else if (name == "EndX") s.ex = v;
        else if (name == "EndY") s.ey = v;
        else if (name == "PinX") { double d = v - (s.bx + s.ex) / 2; s.bx += d; s.ex += d; }
        else if (name == "PinY") { double d = v - (s.by + s.ey) / 2; s.by += d; s.ey += d; }
        else if (name == "Width") {
            // Width scales both ends about the midpoint and keeps the direction: ends 1 and 4 with
            // Width 6 become -0.5 and 5.5. A link with zero width is spread v/2 either side of the
            // midpoint.
            double c = (s.bx + s.ex) / 2;
            double sign = s.ex >= s.bx ? 1 : -1;
            if (w > 0) { s.bx = c + (s.bx - c) * v / w; s.ex = c + (s.ex - c) * v / w; }
            else { s.bx = c - sign * v / 2; s.ex = c + sign * v / 2; }
        } else if (name == "Height") {
            double c = (s.by + s.ey) / 2;
            double sign = s.ey >= s.by ? 1 : -1;
            if (h > 0) { s.by = c + (s.by - c) * v / h; s.ey = c + (s.ey - c) * v / h; }
            else { s.by = c - sign * v / 2; s.ey = c + sign * v / 2; }
        } else if (name == "TxtPinX") s.txtFx = Fraction(v, w);
        else if (name == "TxtPinY") s.txtFy = Fraction(v, h);
        else throw Error("The cell \"" + name + "\" of a link follows from its ends.");
        // Only text pin writes leave the frame as it was, so they alone do not make glued shapes
        // follow.
        return name != "TxtPinX" && name != "TxtPinY";
    }
    if (name == "PinX") s.pinX = v;
    else if (name == "PinY") s.pinY = v;
    else if (name == "Width") s.width = v;
    else if (name == "Height") s.height = v;
    else if (name == "TxtPinX") s.txtFx = Fraction(v, s.width);
    else if (name == "TxtPinY") s.txtFy = Fraction(v, s.height);
    else {
        // The point is written where it is seen; the shape keeps it unturned.
        const int turns = QuarterTurnsOf(s);
        // Point names count from 1, the stored points from 0.
        auto& p = s.WritablePoints()[static_cast<std::size_t>(PointOfCellName(name) - 1)];
        // The stored fraction is turned into the frame as seen, one axis is replaced by v over the
        // size, and the result is turned back; unturned, width 2 and v 0.5 store 0.25.
        PagePoint seen = TurnedFraction({p.first, p.second}, turns);
        if (PointAxis(name) == 'X') seen.x = Fraction(v, s.width);
        else seen.y = Fraction(v, s.height);
        const PagePoint kept = TurnedFraction(seen, -turns);
        p = {kept.x, kept.y};
    }
    return name != "TxtPinX" && name != "TxtPinY";
}

// CellChanged events go out for PinX, PinY, Width and Height first, in that order, then the rest;
// the stable sort keeps the rest in the order written.
int EventRank(const std::string& n) {
    if (n == "PinX") return 0;
    if (n == "PinY") return 1;
    if (n == "Width") return 2;
    if (n == "Height") return 3;
    return 4;
}

}  // namespace

namespace {

// Fails, before anything is written, for a value the cell cannot take.
void CheckWrite(const ShapeImpl& s, const std::string& name, const CellValue& value) {
    if (!HasCell(s, name)) NoCell(s, name);
    // Frame, end, text pin and point cells of ordinary shapes take only numbers; the page sheet
    // and sub-shapes take text in any cell they have.
    bool numericOnly = !s.isSub && !s.isSheet &&
                       (IsFrameCell(name) || IsEndCell(name) || PointOfCellName(name) ||
                        name == "TxtPinX" || name == "TxtPinY");
    if (numericOnly && value.isText) throw Error("The cell \"" + name + "\" takes a number.");
    // A size or position that is no number, or a negative size, could not be drawn or
    // stored; the shape keeps what it had.
    if (!value.isText && !std::isfinite(value.num))
        throw Error("The cell \"" + name + "\" takes a finite number.");
    if (!value.isText && (name == "Width" || name == "Height") && value.num < 0)
        throw Error("The cell \"" + name + "\" takes no negative size.");
    // A link's connection points are computed and cannot be written.
    if (s.is1D && PointOfCellName(name))
        throw Error("The cell \"" + name + "\" of a link follows from its ends.");
}

// What follows the writes: glued ends follow a moved shape, the page redraws.
void AfterWrites(ShapeImpl& s, bool moved) {
    // Glues are placed and the layout reflowed only after a move; the page is told of a change
    // after every write.
    if (moved) {
        PlaceGlues(s);
        Reflow(s);
    }
    if (PageImpl* page = s.page) page->Changed();
}

}  // namespace

// Checking first means a rejected value leaves the shape untouched and raises nothing.
void WriteCell(ShapeImpl& s, const std::string& name, const CellValue& value) {
    CheckWrite(s, name, value);
    AfterWrites(s, Put(s, name, value));
    if (s.isSub) return;  // sub-shapes raise nothing
    // keep holds the shape while the handler runs, so a handler that deletes the shape does not
    // destroy s under this call; Alive skips the event if it is already gone.
    auto keep = s.shared_from_this();
    if (s.Alive()) RaiseCellChanged(s, name);
}

void WriteCells(ShapeImpl& s, const std::vector<std::pair<std::string, CellValue>>& values) {
    // Every value is checked before any is written, so one bad value writes none of them.
    for (const auto& [name, value] : values) CheckWrite(s, name, value);
    bool moved = false;
    // Put comes first in the expression so that every write runs even after an earlier one has
    // moved the shape.
    for (const auto& [name, value] : values) moved = Put(s, name, value) || moved;
    AfterWrites(s, moved);
    if (s.isSub) return;  // sub-shapes raise nothing
    std::vector<const std::string*> names;
    names.reserve(values.size());
    for (const auto& v : values) names.push_back(&v.first);
    std::stable_sort(names.begin(), names.end(), [](const std::string* a, const std::string* b) {
        return EventRank(*a) < EventRank(*b);
    });
    auto keep = s.shared_from_this();
    for (const std::string* name : names) {
        // A handler that deletes the shape stops the remaining events.
        if (!s.Alive()) break;
        RaiseCellChanged(s, *name);
    }
}

void RaiseCellChanged(ShapeImpl& s, const std::string& name) {
    if (!s.page) return;
    // The handler is copied, so the call runs even if the handler replaces CellChanged while it
    // runs.
    auto handler = s.page->owner->Events.CellChanged;
    if (handler) handler(MakeCell(s.shared_from_this(), name));
}

}  // namespace drawing::detail
