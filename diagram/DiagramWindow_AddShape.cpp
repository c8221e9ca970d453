// AddShape: the one way the program puts a new model shape on the page. What to drop, and on
// which shapes, is the request alone. The page events raised by each drop and glue store the
// rows before the drop returns; they take the name and the container of a new shape from the
// window's pending drop.
#include "diagram/PageLookup.h"
#include "diagram/CascadingDeletion.h"
#include "diagram/ContainerLook.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageLayout_Arrange.h"
#include "diagram/PageLayout_LinkedPlace.h"
#include "diagram/PageLayout_Placement.h"
#include "diagram/PageLayout_Room.h"
#include "diagram/PageRowUpdates_Geometry.h"
#include "diagram/ProcessNameFit.h"
#include "oplgen/OplText.h"
#include "oplgen/StructureSentences.h"
#include "platform/Text.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/RowUpdates.h"
#include "store/Command.h"
#include "store/StatementChannel.h"
#include "platform/drawing/CellNames.h"
#include "store/UserCells.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The size a new thing gets (a Boolean object is larger: it holds its two states).
constexpr double kThingWidth = 1.5;
constexpr double kThingHeight = 0.75;
constexpr double kBooleanWidth = 2.2;
constexpr double kBooleanHeight = 1.1;
// The type a new thing's name is drawn in, inches.
constexpr double kThingType = 0.25;

// The size of a new thing named `name`: a process grows where its name would run over its
// ellipse.
PageLayout::BoxSize NewThingSize(OPMType code, const std::string& name) {
    if (code == OPMType::BooleanObject) return {kBooleanWidth, kBooleanHeight};
    if (OpmTypes::IsProcess(code))
        return PageLayout::ProcessSizeForName(name, kThingType, {kThingWidth, kThingHeight});
    return {kThingWidth, kThingHeight};
}

void DropFailed(const drawing::Shape& shape) {
    // A drop that failed by a refused write or a failed read was said by that failure.
    if (!Command::FailureSaid())
        ui::MsgBox("Action failed - Shape deleted\r\nPlease try again", ui::Buttons::OK,
                   ui::Icon::Critical);
    if (shape.Exists()) shape.Delete();
}

double CellOf(const drawing::Shape& s, const char* cell) { return s.Cells(cell).ResultIU(); }

// The visible text of a link from its three data fields.
std::string LinkText(const drawing::Shape& link, OPMType type) {
    auto append = [](std::string text, const std::string& part) {
        if (part.empty()) return text;
        return text.empty() ? part : text + "\n" + part;
    };
    const bool tagged = type == OPMType::MutualRelation || type == OPMType::Relation;
    std::string text;
    if (type != OPMType::MutualRelation) text = link.Data1();
    if (tagged) {
        const std::string fallback = link.CellTextOr(usercell::kDefault);
        if (fallback.find(link.Data2()) == std::string::npos) text = append(text, link.Data2());
    }
    if (type != OPMType::MutualRelation) text = append(text, link.Data3());
    return text;
}

// Origin cardinality, tag and end cardinality from a LinkCardinalityText; a missing part
// leaves the master's field.
void WriteLinkData(const drawing::Shape& link, const std::string& cardinalities) {
    if (cardinalities.empty()) return;
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() < 3) {
        const size_t comma = cardinalities.find(',', start);
        parts.push_back(text::Trim(cardinalities.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    link.SetData1(parts[0]);
    if (parts.size() > 1) link.SetData2(parts[1]);
    if (parts.size() > 2) link.SetData3(parts[2]);
}


// The shapes of those rows on the window's page, each once and first named first, as a
// selection of them would hold them.
std::vector<drawing::Shape> ShapesOf(DiagramWindow& w, const std::vector<RowRef>& rows) {
    std::vector<drawing::Shape> shapes;
    for (const RowRef& ref : rows) {
        const drawing::Shape s = pagelookup::ShapeByRow(w.myPage(), ref.id, ref.kind);
        if (s.IsNothing() || std::find(shapes.begin(), shapes.end(), s) != shapes.end()) continue;
        shapes.push_back(s);
    }
    return shapes;
}

// The page shows what a drop goes on selected, first named first.
void ShowSelected(DiagramWindow& w, const std::vector<drawing::Shape>& shapes) {
    w.DisSelectAll();
    for (const drawing::Shape& s : shapes) w.myPage().Select(s);
}

// Selects the first shape and one more, and orders them into `ends` as a link of `kind`
// joins them; the kind stays the kind of the next shape whatever the ordering makes of it.
bool SelectAndOrderPair(DiagramWindow& w, const RowRef& first, const RowRef& other, OPMType kind,
                        pagelookup::LinkEnds& ends) {
    const std::vector<drawing::Shape> pair = ShapesOf(w, {first, other});
    ShowSelected(w, pair);
    return pagelookup::OrderLinkEnds(pair, kind, ends);
}

// Where a thing dropped in no container goes: next to the shape it is to be linked to when
// the page has room there, else the first free place of the walk.
PageLayout::PagePoint FreePlaceFor(DiagramWindow& w, const DropRequest& request, double width,
                                   double height) {
    if (request.near != kNoRow) {
        const drawing::Shape anchor =
            pagelookup::ShapeByRow(w.myPage(), request.near, RowKind::Shape);
        if (!anchor.IsNothing())
            if (const auto p = PageLayout::FreePlaceLinkedTo(w.Session(), w.myPage(), anchor, width,
                                                             height, request.room))
                return *p;
    }
    const double limit = w.myPage().PageSheet().Cells(cellname::kPageWidth).ResultIU();
    const bool clearOfLines = request.place == FreePlace::ClearOfBoxesAndLines;
    return PageLayout::FindFreePosition(w.Session(), limit, width, height,
                                        clearOfLines ? &w.myPage() : nullptr);
}

void AddThingOrState(DiagramWindow& w, const DropRequest& request,
                     const std::vector<drawing::Shape>& on) {
    const OPMType code = request.type;
    const bool inContainer = on.size() == 1;
    const drawing::Shape container = inContainer ? on.front() : drawing::Shape();
    // The page's handlers name the new shape and find its container here.
    const DiagramWindow::PendingDropScope pending(w, {request.name, container});
    const bool isState = OpmTypes::IsState(code);
    if (isState && !OpmTypes::IsObject(pagelookup::TypeOf(container))) {
        ui::MsgBox("Operation not allowed.", ui::Buttons::OK, ui::Icon::Exclamation);
        return;
    }

    double x = 0, y = 0;
    if (inContainer) {
        x = CellOf(container, cellname::kPinX);
        // A new state comes after the object's others, which are laid out left to right.
        if (isState) x += CellOf(container, cellname::kWidth) / 2;
        y = CellOf(container, cellname::kPinY) - CellOf(container, cellname::kHeight) / 4;
        const RowId containerId = pagelookup::RowIdOf(container);
        if (isState) {
            ContainerLook::NameAtTop(container, containerId);
        } else {
            ContainerLook::HoldingThings(container, containerId);
        }
    } else {
        const PageLayout::BoxSize size = NewThingSize(code, request.name);
        const PageLayout::PagePoint p = FreePlaceFor(w, request, size.width, size.height);
        x = p.X;
        y = p.Y;
        // The free place was not read (reported): nothing is dropped.
        if (StatementChannel::ReadFailedInCommand()) return;
    }

    drawing::Shape shape;
    try {
        shape = w.myPage().Drop(w.MasterDocument().Masters(OpmTypes::TypeName(code)), x, y);
    } catch (const drawing::Error&) {
        return;  // no master for the kind: nothing to drop
    }
    if (!shape.Exists()) return;  // the name was refused and the shape is gone
    if (shape.Name().empty()) {
        DropFailed(shape);
        return;
    }

    try {
        // A new inner thing is sized and placed by the program, which frees no container
        // on the way.
        std::optional<DiagramWindow::PlacingScope> placing;
        if (inContainer && !isState) placing.emplace(w);
        if (isState) {
            const double w = CellOf(container, cellname::kWidth);
            const double h = CellOf(container, cellname::kHeight);
            const int n = ChildRows::CountStates(pagelookup::RowIdOf(container));
            shape.Cells(cellname::kWidth).SetResultIU(0.9 * w / (n + 1));
            shape.Cells(cellname::kHeight).SetResultIU(h / 3);
            shape.Cells(cellname::kCharSize).SetResultIU(0.2);
        } else {
            const PageLayout::BoxSize size = NewThingSize(code, shape.Text());
            shape.Cells(cellname::kWidth).SetResultIU(size.width);
            shape.Cells(cellname::kHeight).SetResultIU(size.height);
            shape.Cells(cellname::kCharSize).SetResultIU(kThingType);
            shape.Cells(cellname::kVerticalAlign).SetResultIU(1);
            // Each inner thing gets a place of its own, the container growing to hold it (and
            // its containers in turn).
            if (inContainer)
                PageLayout::PlaceInsideContainer(w.Session(), w.myPage(), container, shape,
                                                 pagelookup::RowIdOf(shape));
        }
    } catch (const drawing::ShapeGone&) {
        // A handler of the new shape deleted it (its name refused): reported below.
    }

    if (code == OPMType::PhysicalObject || code == OPMType::PhysicalProcess) {
        OplText::GenerateOPL(w.Session());
    } else if (code == OPMType::BooleanObject) {
        const RowId object = pagelookup::RowIdOf(shape);
        // Each state goes into the object, selected alone.
        for (const char* state : {"no", "yes"})
            w.AddShape({OPMType::BooleanState, state, {{object, RowKind::Shape}}});
    } else if (isState) {
        try {
            PageLayout::ArrangeStates(container);
        } catch (const drawing::ShapeGone&) {
            // The object went with the refused state: nothing to arrange.
        }
    }

    if (pagelookup::RowIdOf(shape) < 1) {
        DropFailed(shape);
        return;
    }
    if (inContainer) OplText::GenerateOPL(w.Session());
}

void AddLinks(DiagramWindow& w, const DropRequest& request,
              const std::vector<drawing::Shape>& on) {
    // The kind as the first ordering settles it; every pair of the fan is ordered by it.
    OPMType kind = request.type;
    pagelookup::LinkEnds all;
    if (!pagelookup::OrderLinkEnds(on, kind, all)) {
        ui::MsgBox("You must select two shapes first.", ui::Buttons::OK, ui::Icon::Critical);
        return;
    }
    const std::vector<RowRef>& shapes = all.rows;
    const std::string& cardinalities = request.name;
    for (size_t i = 1; i < shapes.size(); ++i) {
        // The glue below stores the link (storing one disarms it for the next).
        const LinkStoringArmed armed;
        pagelookup::LinkEnds ends;
        const bool ordered = SelectAndOrderPair(w, shapes[0], shapes[i], kind, ends);
        if (ordered) {
            try {
                const drawing::Shape origin = ends.origin;
                const drawing::Shape end = ends.end;
                const drawing::Shape link = w.myPage().Drop(
                    w.MasterDocument().Masters(OpmTypes::TypeName(kind)),
                    CellOf(origin, cellname::kPinX), CellOf(origin, cellname::kPinY));
                if (w.ValidConnection(link, origin, end)) {
                    WriteLinkData(link, cardinalities);
                    link.SetText("");
                    link.SetText(LinkText(link, kind));
                    const bool fromFork = kind == OPMType::Relation &&
                                          pagelookup::TypeOf(origin) == OPMType::Fork;
                    link.Cells(cellname::kBeginX)
                        .GlueTo(origin.Cells(fromFork ? "Connections.X2" : cellname::kPinX));
                    link.Cells(cellname::kEndX).GlueTo(end.Cells(cellname::kPinX));
                    if (link.Exists()) {
                        const bool large = kind == OPMType::Instrument ||
                                           kind == OPMType::Agent ||
                                           kind == OPMType::MutualRelation;
                        link.Cells(cellname::kBeginArrowSize).SetResultIU(large ? 5 : 4);
                        link.Cells(cellname::kEndArrowSize).SetResultIU(large ? 5 : 4);
                        link.Cells(cellname::kCharSize).SetResultIU(0.2);
                    }
                }
            } catch (const drawing::ShapeGone&) {
                // The link went meanwhile (its handlers refused it): the fan goes on.
            }
        }
    }
}

void AddPipe(DiagramWindow& w, const std::vector<drawing::Shape>& on) {
    OPMType kind = OPMType::Pipe;
    pagelookup::LinkEnds ends;
    if (!pagelookup::OrderLinkEnds(on, kind, ends)) {
        ui::MsgBox("You must select two shapes first.", ui::Buttons::OK, ui::Icon::Critical);
        return;
    }
    const drawing::Shape origin = ends.origin;
    const drawing::Shape end = ends.end;
    const LinkStoringArmed armed;  // the glue below stores the pipe
    try {
        const drawing::Shape pipe =
            w.myPage().Drop(w.MasterDocument().Masters("Pipe"), CellOf(origin, cellname::kPinX),
                            CellOf(origin, cellname::kPinY));
        if (!w.ValidConnection(pipe, origin, end)) return;
        if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(origin))) {
            pipe.SetText(pipe.Data3());
            pipe.Cells(cellname::kBeginX).GlueTo(origin.Cells("Connections.X2"));
            {
                // The pipe is whole once both ends hold: the text is told then.
                const OplUnbatched told;
                pipe.Cells(cellname::kEndX).GlueTo(end.Cells(cellname::kPinX));
            }
            if (pipe.Exists()) pipe.SetText(pipe.Data3());
        } else {
            pipe.Cells(cellname::kBeginX).GlueTo(origin.Cells(cellname::kPinX));
            const OplUnbatched told;
            pipe.Cells(cellname::kEndX).GlueTo(end.Cells("Connections.X1"));
        }
        if (pipe.Exists()) pipe.Cells(cellname::kCharSize).SetResultIU(0.2);
    } catch (const drawing::ShapeGone&) {
        // The pipe went meanwhile (its handlers refused it): nothing more to set.
    }
}

void MarkIfRefinedElsewhere(DiagramWindow& w, RowId wholeID, const std::string& symbolName,
                                    const std::string& kindName) {
    const std::string wholeName = StoreQueries::GetStoredName("tblShape", wholeID);
    const bool zoomed = StoreQueries::GetFieldByID("tblShape", wholeID, "ZoomStatus").toBool();
    const int zoomedDiagram =
        static_cast<int>(StoreQueries::GetFieldByID("tblShape", wholeID, "iZoomedSD").toInt());
    if (zoomed || zoomedDiagram == w.Session().currentDiagram ||
        !StoreQueries::HasLinkInOtherDiagram(w.Session(), wholeName, kindName))
        return;

    // The new pipe from the whole gets the mark here, and the structure in the diagram that
    // refines the whole gets it there.
    const drawing::Shape symbol = pagelookup::ShapeByName(w.myPage(), symbolName, "");
    int direction = 0;
    const RowId pipe =
        StoreQueries::FindConnectorID(wholeID, pagelookup::RowIdOf(symbol), direction);
    w.AddShape({OPMType::NonComprehensive, "", {{pipe, RowKind::Link}}});
    w.AddNonComp(wholeName, kindName, zoomedDiagram, w.Session().currentDiagram);
}

void AddStructure(DiagramWindow& w, const DropRequest& request,
                  const std::vector<drawing::Shape>& on) {
    OPMType kind = request.type;
    pagelookup::LinkEnds all;
    if (!pagelookup::OrderLinkEnds(on, kind, all)) return;
    const std::vector<RowRef>& shapes = all.rows;
    const std::string kindName = OpmTypes::TypeName(kind);

    for (size_t i = 1; i < shapes.size(); ++i) {
        pagelookup::LinkEnds ends;
        const bool ordered = SelectAndOrderPair(w, shapes[0], shapes[i], kind, ends);
        if (!ordered) continue;

        const drawing::Shape whole = ends.origin;
        const drawing::Shape part = ends.end;
        const RowId wholeID = pagelookup::RowIdOf(whole);
        const RowId partID = pagelookup::RowIdOf(part);
        // The symbol is found again by the name it was stored under.
        std::string symbolName = kindName;
        const bool isNew = !StructureSentences::FindRelationSymbolName(wholeID, kind, symbolName);
        if (isNew) {
            // Between the whole and the parts selected with it, pointing from the whole.
            std::vector<drawing::Shape> parts;
            for (size_t p = 1; p < shapes.size(); ++p) {
                const drawing::Shape s = pagelookup::ShapeByRow(w.myPage(), shapes[p].id, shapes[p].kind);
                if (!s.IsNothing()) parts.push_back(s);
            }
            std::vector<drawing::Shape> symbolEnds{whole};
            symbolEnds.insert(symbolEnds.end(), parts.begin(), parts.end());
            const PageLayout::PagePoint aim = PageLayout::SymbolAim(symbolEnds);
            drawing::Shape symbol;
            // The page's handlers put the symbol at the level of the whole it is drawn from.
            const DiagramWindow::PendingDropScope pending(w, {request.name, whole});
            try {
                symbol = w.myPage().Drop(w.MasterDocument().Masters(kindName), aim.X, aim.Y);
            } catch (const drawing::Error&) {
                // No master for the kind: reported below as a failed drop.
            }
            if (pagelookup::RowIdOf(symbol) < 1) {
                DropFailed(symbol);
                return;
            }
            try {
                symbol.Cells(cellname::kWidth).SetResultIU(CellOf(symbol, cellname::kWidth) * 2);
                symbol.Cells(cellname::kHeight).SetResultIU(CellOf(symbol, cellname::kHeight) * 2);
                // Between the whole and its parts, over none of them and crossed by no line.
                PageLayout::PlaceRelationSymbol(w.Session(), w.myPage(), symbol,
                                                pagelookup::RowIdOf(symbol), whole, parts);
                PageRowUpdates::UpdateShapeGeometry(symbol, "");
                symbolName = symbol.Name();
            } catch (const drawing::ShapeGone&) {
                // The symbol went while it was placed: reported as a failed drop.
                DropFailed(symbol);
                return;
            }
        }
        w.DisSelectAll();

        for (int leg = 0; leg < 2; ++leg) {
            const LinkStoringArmed armed;
            // The leg's ends, as the page finds them now.
            std::vector<RowRef> legEnds;
            const std::vector<RowRef> symbolRow =
                pagelookup::RowsByName(w.myPage(), {{symbolName, ""}});
            if (leg == 0 && isNew) {
                legEnds = {{wholeID, RowKind::Shape}};
                legEnds.insert(legEnds.end(), symbolRow.begin(), symbolRow.end());
            } else if (leg == 1 && !StoreQueries::HasRelationPath(wholeID, partID, kindName)) {
                legEnds = symbolRow;
                legEnds.push_back({partID, RowKind::Shape});
            } else {
                continue;
            }
            w.AddShape({leg == 1 && kind == OPMType::Fork ? OPMType::Relation : OPMType::Pipe,
                        "", legEnds});

            if (leg == 0) MarkIfRefinedElsewhere(w, wholeID, symbolName, kindName);
            w.DisSelectAll();
        }
    }
}

// Unless the pipe is missing because a read or write of the command failed, which was said.
void SayNoPipeSelected() {
    if (!Command::FailureSaid())
        ui::MsgBox("You must select a pipe link first.", ui::Buttons::OK, ui::Icon::Critical);
}

void AddMark(DiagramWindow& w, const std::vector<drawing::Shape>& on) {
    if (on.size() != 1) {
        SayNoPipeSelected();
        return;
    }
    const drawing::Shape pipe = on.front();
    if (pagelookup::TypeOf(pipe) == OPMType::Pipe) {
        try {
            const drawing::Shape mark =
                w.myPage().Drop(w.MasterDocument().Masters("Non-Comprehensive"),
                              CellOf(pipe, "Connections.X3"), CellOf(pipe, "Connections.Y3"));
            mark.Cells("Connections.X1").GlueTo(pipe.Cells("Connections.X3"));
            const drawing::Shape symbol = pipe.Connects().Item(2).ToSheet();
            RowUpdates::UpdateField(pagelookup::RowIdOf(symbol), "tblShape", "Non_Comprehensive",
                                   db::Value::boolean(true), RowUpdates::kBareValue);
            RowUpdates::UpdateField(pagelookup::RowIdOf(pipe), "tblConnector",
                                   "Non_Comprehensive", db::Value::boolean(true),
                                   RowUpdates::kBareValue);
            pipe.Cells(usercell::kNonComp).SetResultIU(kTrue);
            mark.Cells(usercell::kParent).SetResultIU(pagelookup::RowIdOf(pipe));
        } catch (const drawing::ShapeGone&) {
            // The mark or the pipe went meanwhile: the text is rebuilt from what stays.
        }
        OplText::GenerateOPL(w.Session());
    } else {
        SayNoPipeSelected();
    }
}

}  // namespace

void DiagramWindow::AddShape(const DropRequest& request) {
    const Command command;
    // The rows of what is dropped here belong to this window's diagram, current or not. A
    // mark (the one drop made into another diagram's window) is found and stored through
    // this window's page alone; the other drops still read the current diagram's rows, so
    // this window's diagram is made current for their time.
    std::optional<CascadingDeletion::WindowDiagramScope> diagram;
    if (request.type != OPMType::NonComprehensive) diagram.emplace(session_, this);
    const std::vector<drawing::Shape> on = ShapesOf(*this, request.on);
    if (!request.on.empty()) ShowSelected(*this, on);
    const OPMType code = request.type;
    if (OpmTypes::IsThingOrState(code)) {
        AddThingOrState(*this, request, on);
    } else if (OpmTypes::IsLink(code) && code != OPMType::Pipe) {
        AddLinks(*this, request, on);
    } else if (code == OPMType::Pipe) {
        AddPipe(*this, on);
    } else if (OpmTypes::IsRelationSymbol(code)) {
        AddStructure(*this, request, on);
    } else if (code == OPMType::NonComprehensive) {
        AddMark(*this, on);
    }
}
