#include "platform/drawing/MasterTable.h"

#include <cmath>

namespace drawing::detail {
namespace {

enum class Kind { Thing, State, Link, Symbol, Fork, Mark };

// One row per master. Colours are indexes: 0 black, 1 white, 2 red, 3 and 4 the inner lines
// of physical objects and processes. innerLine is the preset colour of sub-shape 2 (-1: the
// master is no group); thick outlines are a LineWeight preset on sub-shape 1.
struct Row {
    const char* name;
    int type;
    Kind kind;
    Outline outline;
    double width, height;
    double charSize;
    int innerLine;
    double outlineWeight;
    double arrowSize;
};

const Row kRows[] = {
    {"Object", 1, Kind::Thing, Outline::Box, 1.5, 0.75, 0.25, 1, 0.01, 0},
    {"Boolean Object", 2, Kind::Thing, Outline::Box, 2.2, 1.1, 0.25, 1, 0.01, 0},
    {"Process", 3, Kind::Thing, Outline::Ellipse, 1.5, 0.75, 0.25, 1, 0.01, 0},
    {"State", 4, Kind::State, Outline::RoundedBox, 0.6, 0.25, 0.2, 1, 0.01, 0},
    {"Initial State", 5, Kind::State, Outline::RoundedBox, 0.6, 0.25, 0.2, 1, 0.03, 0},
    {"Ultimate State", 6, Kind::State, Outline::RoundedBox, 0.6, 0.25, 0.2, 0, 0.01, 0},
    {"Yielder", 7, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 4},
    {"Consumer", 8, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 4},
    {"Effect", 9, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 4},
    {"Instrument", 10, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 5},
    {"Agent", 11, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 5},
    {"Mutual Relation", 12, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 5},
    {"Invocation", 13, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 4},
    {"Relation", 14, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 4},
    {"Pipe", 15, Kind::Link, Outline::Line, 1.0, 0, 0.2, -1, 0.01, 0},
    {"Specialization", 16, Kind::Symbol, Outline::Triangle, 0.5, 0.45, 0.2, 1, 0.01, 0},
    {"Aggregation", 17, Kind::Symbol, Outline::Triangle, 0.5, 0.45, 0.2, 1, 0.01, 0},
    {"Exhibition", 18, Kind::Symbol, Outline::Triangle, 0.5, 0.45, 0.2, 0, 0.01, 0},
    {"Instantiation", 19, Kind::Symbol, Outline::Triangle, 0.5, 0.45, 0.2, 0, 0.01, 0},
    {"Boolean State", 20, Kind::State, Outline::RoundedBox, 0.6, 0.25, 0.2, 1, 0.01, 0},
    {"Physical Object", 21, Kind::Thing, Outline::Box, 1.5, 0.75, 0.25, 3, 0.01, 0},
    {"Physical Process", 22, Kind::Thing, Outline::Ellipse, 1.5, 0.75, 0.25, 4, 0.01, 0},
    {"Non-Comprehensive", 23, Kind::Mark, Outline::Box, 0.25, 0.1, 0.2, -1, 0.01, 0},
    {"Fork", 24, Kind::Fork, Outline::Ellipse, 0.3, 0.3, 0.2, -1, 0.01, 0},
};

// Default tags of the two tagged relations: a typed tag found inside them is not shown.
const char* DefaultTag(int type) {
    if (type == 14) return "relates to";
    if (type == 12) return "are related";
    return nullptr;
}

CellPreset Num(const char* name, double v) { return CellPreset{name, CellValue{v, {}, false}}; }
CellPreset Text(const char* name, const std::string& v) {
    return CellPreset{name, CellValue{0, v, true}};
}

// Five points per side, numbered clockwise from the top left: 1-5 top (left to right),
// 6-10 right (top to bottom), 11-15 bottom (right to left), 16-20 left (bottom to top).
std::vector<std::pair<double, double>> TwentyPoints() {
    std::vector<std::pair<double, double>> p;
    for (int i = 1; i <= 5; ++i) p.emplace_back(i / 6.0, 1.0);
    for (int i = 1; i <= 5; ++i) p.emplace_back(1.0, 1.0 - i / 6.0);
    for (int i = 1; i <= 5; ++i) p.emplace_back(1.0 - i / 6.0, 0.0);
    for (int i = 1; i <= 5; ++i) p.emplace_back(0.0, i / 6.0);
    return p;
}

// The same points moved onto an ellipse inscribed in the frame, each along its side's normal.
std::vector<std::pair<double, double>> TwentyPointsOnEllipse() {
    auto p = TwentyPoints();
    for (std::size_t i = 0; i < p.size(); ++i) {
        auto& [x, y] = p[i];
        int side = static_cast<int>(i / 5);  // 0 top, 1 right, 2 bottom, 3 left
        if (side % 2 == 0) {
            double h = 0.5 * std::sqrt(1 - (2 * x - 1) * (2 * x - 1));
            y = side == 0 ? 0.5 + h : 0.5 - h;
        } else {
            double w = 0.5 * std::sqrt(1 - (2 * y - 1) * (2 * y - 1));
            x = side == 1 ? 0.5 + w : 0.5 - w;
        }
    }
    return p;
}

std::shared_ptr<const MasterData> Build(const Row& r) {
    auto m = std::make_shared<MasterData>();
    m->name = r.name;
    m->is1D = r.kind == Kind::Link;
    m->outline = r.outline;
    m->width = r.width;
    m->height = r.height;
    switch (r.kind) {
    case Kind::Thing:
    case Kind::State:
        m->points = r.outline == Outline::Ellipse ? TwentyPointsOnEllipse() : TwentyPoints();
        break;
    case Kind::Symbol:  // 1 apex (pipe from the whole), 2 base centre (legs), 3 and 4 corners
        m->points = {{0.5, 1.0}, {0.5, 0.0}, {0.0, 0.0}, {1.0, 0.0}};
        break;
    case Kind::Fork: m->points = {{0.5, 1.0}, {0.5, 0.0}, {0.5, 0.5}}; break;
    case Kind::Mark: m->points = {{0.5, 0.5}}; break;
    case Kind::Link: break;  // begin, end and middle follow from the ends
    }
    auto& c = m->cells;
    c.push_back(Num("Char.Size", r.charSize));
    c.push_back(Num("Char.Color", 0));
    c.push_back(Num("VerticalAlign", 1));
    c.push_back(Num("Para.HorzAlign", 1));
    for (const char* margin : {"TopMargin", "BottomMargin", "LeftMargin", "RightMargin"})
        c.push_back(Num(margin, 0.01));
    c.push_back(Num("LineColor", 0));
    c.push_back(Num("LinePattern", 1));
    c.push_back(Num("FillPattern", 1));
    c.push_back(Num("LineWeight", 0.01));
    if (m->is1D) {
        c.push_back(Num("BeginArrowSize", r.arrowSize));
        c.push_back(Num("EndArrowSize", r.arrowSize));
        c.push_back(Num("ShapeRouteStyle", 1));
    }
    c.push_back(Num("User.Type", r.type));
    c.push_back(Num("User.ID", -1));
    c.push_back(Num("User.Parent", -1));
    c.push_back(Text("User.OPDType", r.name));
    c.push_back(Num("User.LineColor", 0));
    if (const char* tag = DefaultTag(r.type)) c.push_back(Text("User.Default", tag));
    if (r.type == 15) c.push_back(Num("User.NonComp", 0));
    if (r.innerLine >= 0) {
        m->subShapes.push_back({Num("LineWeight", r.outlineWeight)});
        m->subShapes.push_back({Num("LineColor", r.innerLine), Num("LineWeight", 0.01)});
    }
    return m;
}

}  // namespace

const std::vector<std::shared_ptr<const MasterData>>& AllMasters() {
    static const std::vector<std::shared_ptr<const MasterData>> all = [] {
        std::vector<std::shared_ptr<const MasterData>> v;
        for (const Row& r : kRows) v.push_back(Build(r));
        return v;
    }();
    return all;
}

}  // namespace drawing::detail
