#include "store/OpmMasters.h"

#include "platform/drawing/CellNames.h"
#include "store/LinkVocabulary.h"
#include "store/OpmTypes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace OpmMasters {
namespace {

using drawing::Figure;
using drawing::Fill;
using drawing::Inside;
using drawing::LineEnd;
using drawing::Outline;
using drawing::detail::CellPreset;
using drawing::detail::CellValue;
using drawing::detail::MasterData;

constexpr int kBlack = OpmTypes::kBlackLine;
constexpr int kWhite = OpmTypes::kWhiteLine;

constexpr double kThinLine = 0.01;  // inches
constexpr double kThingText = 0.25;
constexpr double kSmallText = 0.2;

// Things: the outline is sub-shape 1, the inner line that shows the essence
// (OpmTypes::EssenceLineColour) sub-shape 2.
struct ThingRow {
    OPMType type;
    Outline outline;
    double width, height;
};
const ThingRow kThings[] = {
    {OPMType::Object, Outline::Box, 1.5, 0.75},
    {OPMType::BooleanObject, Outline::Box, 2.2, 1.1},
    {OPMType::Process, Outline::Ellipse, 1.5, 0.75},
    {OPMType::PhysicalObject, Outline::Box, 1.5, 0.75},
    {OPMType::PhysicalProcess, Outline::Ellipse, 1.5, 0.75},
};

// States: rounded boxes; an initial state has a thick outline, an ultimate one a double one.
struct StateRow {
    OPMType type;
    double outlineWeight;
    int innerLine;
};
const StateRow kStates[] = {
    {OPMType::State, kThinLine, kWhite},
    {OPMType::InitialState, 0.03, kWhite},
    {OPMType::UltimateState, kThinLine, kBlack},
    {OPMType::BooleanState, kThinLine, kWhite},
};

// Links run from their origin (begin) to their end. The process is the origin of result,
// consumption, effect and instrument links and the end of agent links, so a consumption
// head and an instrument circle sit at the begin, and a result head and an agent circle at
// the end. The arrow size is the preset of both ends' size cells.
struct LinkRow {
    OPMType type;
    int arrowSize;
    LineEnd begin, end;
    bool zigzag;
};
const LinkRow kLinks[] = {
    {OPMType::Yielder, 4, LineEnd::None, LineEnd::Arrow, false},
    {OPMType::Consumer, 4, LineEnd::Arrow, LineEnd::None, false},
    {OPMType::Effect, 4, LineEnd::Arrow, LineEnd::Arrow, false},
    {OPMType::Instrument, 5, LineEnd::HollowCircle, LineEnd::None, false},
    {OPMType::Agent, 5, LineEnd::None, LineEnd::FilledCircle, false},
    {OPMType::MutualRelation, 5, LineEnd::Harpoon, LineEnd::Harpoon, false},
    {OPMType::Invocation, 4, LineEnd::None, LineEnd::Arrow, true},
    {OPMType::Relation, 4, LineEnd::None, LineEnd::OpenArrow, false},
    {OPMType::Pipe, 0, LineEnd::None, LineEnd::None, false},
};

// Relation symbols: triangles whose sub-shape 2 styles what they hold inside.
struct SymbolRow {
    OPMType type;
    Fill fill;
    Inside inside;
    int innerLine;
};
const SymbolRow kSymbols[] = {
    {OPMType::Specialization, Fill::Paper, Inside::None, kWhite},
    {OPMType::Aggregation, Fill::Ink, Inside::None, kWhite},
    {OPMType::Exhibition, Fill::Paper, Inside::SmallTriangle, kBlack},
    {OPMType::Instantiation, Fill::Paper, Inside::Dot, kBlack},
};

// Default tags of the two tagged relations: a typed tag found inside them is not shown.
std::optional<std::string> DefaultTag(OPMType type) {
    if (!OpmTypes::IsTaggedRelation(type)) return std::nullopt;
    return LinkVocabulary::StoredVerb(type);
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

// A master of the type with the cells every master presets: its text and line style, and the
// cells that tie a shape to its model row (User.ID and User.Parent -1: no row yet).
MasterData Preset(OPMType type, Outline outline, double width, double height, double charSize) {
    MasterData m;
    m.name = OpmTypes::TypeName(type);
    m.outline = outline;
    m.width = width;
    m.height = height;
    auto& c = m.cells;
    c.push_back(Num("Char.Size", charSize));
    c.push_back(Num("Char.Color", kBlack));
    c.push_back(Num("VerticalAlign", 1));
    c.push_back(Num("Para.HorzAlign", 1));
    for (const char* margin : {"TopMargin", "BottomMargin", "LeftMargin", "RightMargin"})
        c.push_back(Num(margin, 0.01));
    c.push_back(Num("LineColor", kBlack));
    c.push_back(Num("LinePattern", 1));
    c.push_back(Num("FillPattern", 1));
    c.push_back(Num("LineWeight", kThinLine));
    c.push_back(Num("User.Type", OpmTypes::StoredType(type)));
    c.push_back(Num("User.ID", -1));
    c.push_back(Num("User.Parent", -1));
    c.push_back(Text("User.OPDType", m.name));
    c.push_back(Num("User.LineColor", kBlack));
    return m;
}

// A closed outline drawn as itself, with sub-shape 1 for the outline's weight and sub-shape 2
// for the inner line's colour.
MasterData Group(OPMType type, Outline outline, double width, double height, double charSize,
                 double outlineWeight, int innerLine) {
    MasterData m = Preset(type, outline, width, height, charSize);
    m.look.figure = outline == Outline::Ellipse      ? Figure::Ellipse
                    : outline == Outline::RoundedBox ? Figure::RoundedBox
                    : outline == Outline::Triangle   ? Figure::Triangle
                                                     : Figure::Rectangle;
    m.subShapes.push_back({Num("LineWeight", outlineWeight)});
    m.subShapes.push_back({Num("LineColor", innerLine), Num("LineWeight", kThinLine)});
    return m;
}

MasterData Thing(const ThingRow& r) {
    MasterData m = Group(r.type, r.outline, r.width, r.height, kThingText, kThinLine,
                         OpmTypes::EssenceLineColour(r.type));
    m.look.inside = Inside::InnerLine;
    m.points = r.outline == Outline::Ellipse ? TwentyPointsOnEllipse() : TwentyPoints();
    return m;
}

MasterData State(const StateRow& r) {
    MasterData m = Group(r.type, Outline::RoundedBox, 0.6, 0.25, kSmallText, r.outlineWeight, r.innerLine);
    m.look.inside = Inside::InnerLine;
    m.points = TwentyPoints();
    return m;
}

MasterData Link(const LinkRow& r) {
    MasterData m = Preset(r.type, Outline::Line, 1.0, 0, kSmallText);
    m.is1D = true;
    m.look = {Figure::Line, Fill::Paper, Inside::None, false, r.begin, r.end, r.zigzag};
    m.cells.push_back(Num("BeginArrowSize", r.arrowSize));
    m.cells.push_back(Num("EndArrowSize", r.arrowSize));
    m.cells.push_back(Num("ShapeRouteStyle", 1));
    if (const auto tag = DefaultTag(r.type)) m.cells.push_back(Text("User.Default", *tag));
    if (r.type == OPMType::Pipe) m.cells.push_back(Num("User.NonComp", 0));
    return m;  // begin, end and middle points follow from the ends
}

MasterData Symbol(const SymbolRow& r) {
    MasterData m = Group(r.type, Outline::Triangle, 0.5, 0.45, kSmallText, kThinLine, r.innerLine);
    m.look.fill = r.fill;
    m.look.inside = r.inside;
    // 1 apex (the pipe from the whole), 2 base centre (the legs), 3 and 4 the corners; the
    // figure is turned to point its apex at the whole.
    m.points = {{0.5, 1.0}, {0.5, 0.0}, {0.0, 0.0}, {1.0, 0.0}};
    m.cells.push_back(Num(cellname::kFigureTurn, 0));
    return m;
}

// The Non-Comprehensive mark: a small solid bar glued by its centre onto a pipe.
MasterData Mark() {
    MasterData m = Preset(OPMType::NonComprehensive, Outline::Box, 0.25, 0.1, kSmallText);
    m.look.fill = Fill::Ink;
    m.look.solidOutline = true;
    m.points = {{0.5, 0.5}};
    return m;
}

// The fork of a structure: 1 top and 2 bottom of its stem, 3 its dot.
MasterData Fork() {
    MasterData m = Preset(OPMType::Fork, Outline::Ellipse, 0.3, 0.3, kSmallText);
    m.look.figure = Figure::StemAndDot;
    m.points = {{0.5, 1.0}, {0.5, 0.0}, {0.5, 0.5}};
    return m;
}

drawing::MasterList Build() {
    std::vector<std::pair<OPMType, MasterData>> rows;
    for (const ThingRow& r : kThings) rows.emplace_back(r.type, Thing(r));
    for (const StateRow& r : kStates) rows.emplace_back(r.type, State(r));
    for (const LinkRow& r : kLinks) rows.emplace_back(r.type, Link(r));
    for (const SymbolRow& r : kSymbols) rows.emplace_back(r.type, Symbol(r));
    rows.emplace_back(OPMType::NonComprehensive, Mark());
    rows.emplace_back(OPMType::Fork, Fork());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    drawing::MasterList list;
    for (auto& [type, m] : rows) list.push_back(std::make_shared<const MasterData>(std::move(m)));
    return list;
}

}  // namespace

const drawing::MasterList& ForDiagram() {
    static const drawing::MasterList all = Build();
    return all;
}

const drawing::MasterList& ForConnectedShapes() {
    static const drawing::MasterList all = [] {
        const std::string fork = OpmTypes::TypeName(OPMType::Fork);
        drawing::MasterList list;
        for (const auto& m : ForDiagram())
            if (m->name != fork) list.push_back(m);
        return list;
    }();
    return all;
}

}  // namespace OpmMasters
