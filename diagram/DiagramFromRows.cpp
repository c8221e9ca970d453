// Drawing a diagram from its stored rows: its things, states, relation symbols and forks,
// then its links and the non-comprehensive marks of its pipes.
#include "diagram/DiagramFromRows.h"

#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "diagram/PageLayout_Arrange.h"
#include "diagram/PageLayout_StructureLinks.h"
#include "diagram/ThingNaming.h"
#include "oplgen/OplText.h"
#include "platform/Text.h"
#include "platform/drawing/Drawing.h"
#include "platform/ui/LongCommand.h"
#include "store/Globals.h"
#include "store/StateGuards.h"
#include "store/RowId.h"
#include "store/IdLookups.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/DrawnDiagramRows.h"
#include "store/RowUpdates.h"
#include "store/ModelDatabase.h"
#include "platform/drawing/CellNames.h"
#include "store/TableDescriptions.h"
#include "store/UserCells.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace SystemDiagrams {

namespace {

// Where each column stands in the rows read, which name every column of the table in its
// described order (store/TableStatements.h).
size_t ShapeColumn(std::string_view name) {
    return TableDescriptions::PositionOf(*TableDescriptions::Find("tblShape"), name);
}
size_t LinkColumn(std::string_view name) {
    return TableDescriptions::PositionOf(*TableDescriptions::Find("tblConnector"), name);
}

const size_t kShapeID = ShapeColumn("ID"), kShapeName = ShapeColumn("Name"),
             kShapeVisioName = ShapeColumn("VisioName"), kShapeType = ShapeColumn("Type"),
             kShapeParentID = ShapeColumn("ParentID"), kShapePinX = ShapeColumn("PinX"),
             kShapePinY = ShapeColumn("PinY"), kShapeWidth = ShapeColumn("Width"),
             kShapeHeight = ShapeColumn("Height"), kShapeCharSize = ShapeColumn("CharSize"),
             kShapeISD = ShapeColumn("iSD"), kShapeIZoomedSD = ShapeColumn("iZoomedSD"),
             kShapeZoomStatus = ShapeColumn("ZoomStatus"), kShapeVertical = ShapeColumn("Vertical"),
             kShapeHorizontal = ShapeColumn("Horizontal"),
             kShapeColumns = TableDescriptions::Find("tblShape")->columns.size();

const size_t kLinkID = LinkColumn("ID"), kLinkOriginID = LinkColumn("OriginID"),
             kLinkEndID = LinkColumn("EndID"), kLinkConnectorText = LinkColumn("ConnectorText"),
             kLinkType = LinkColumn("Type"),
             kLinkOriginCardinality = LinkColumn("OriginCardinality"),
             kLinkEndCardinality = LinkColumn("EndCardinality"),
             kLinkOriginXY = LinkColumn("OriginConnectionsXY"),
             kLinkEndXY = LinkColumn("EndConnectionsXY"), kLinkBeginX = LinkColumn("BeginX"),
             kLinkBeginY = LinkColumn("BeginY"), kLinkEndX = LinkColumn("EndX"),
             kLinkEndY = LinkColumn("EndY"), kLinkBeginArrowSize = LinkColumn("BeginArrowSize"),
             kLinkEndArrowSize = LinkColumn("EndArrowSize"),
             kLinkNonComprehensive = LinkColumn("Non_Comprehensive"),
             kLinkProbability = LinkColumn("Probability"),
             kLinkColumns = TableDescriptions::Find("tblConnector")->columns.size();

// Runs one step of a row; a failing step is skipped and the row goes on.
void Step(const std::function<void()>& body) {
    try {
        body();
    } catch (const drawing::Error&) {
        // A stored value the cell refuses (a negative size), or a shape gone: skipped.
    }
}

// A cell the shape lacks is left out without a word, as is a shape gone meanwhile.
void SetCell(const drawing::Shape& s, const std::string& cell, double value) {
    Step([&] { s.SetCellIfPresent(cell, value); });
}

double Cell(const drawing::Shape& s, const std::string& cell) {
    return s.Cells(cell).ResultIU();
}

// The master a shape row names (its VisioName, which is its type's label); a row whose
// label is not a master falls back to the master of its type code.
drawing::Master ShapeMaster(drawing::Document& master, const std::string& label, OPMType type) {
    try {
        return master.Masters(label);
    } catch (const drawing::Error&) {
        // Not a master's name: the type's master below.
    }
    return master.Masters(OpmTypes::TypeName(type));
}

// While a row's master is dropped, gives the dropped shape its drawing name before the
// document's own shape-added handler sees it. Only the first shape added is renamed: shapes
// the handler itself drops keep their names. An empty name, or one another shape already
// has, leaves the drop's own name.
class NameOnArrival {
public:
    NameOnArrival(drawing::Document& document, const std::string& name)
        : document_(document), handler_(document.Events.ShapeAdded) {
        if (name.empty()) return;
        document.Events.ShapeAdded = [this, name](const drawing::Shape& shape) {
            if (!named_) {
                named_ = true;
                // A name another shape holds (a state's "yes" on a second object) is usual.
                Step([&] {
                    if (shape.ContainingPage().ShapeByName(name).IsNothing()) shape.SetName(name);
                });
            }
            if (handler_) handler_(shape);
        };
    }
    ~NameOnArrival() { document_.Events.ShapeAdded = handler_; }
    NameOnArrival(const NameOnArrival&) = delete;
    NameOnArrival& operator=(const NameOnArrival&) = delete;

private:
    drawing::Document& document_;
    std::function<void(const drawing::Shape&)> handler_;
    bool named_ = false;
};

// `drawn` knows the shapes dropped so far; none for the pattern variant, whose shape-added
// handler may drop and reorder shapes of its own.
void DropShapeRow(const SystemSession& session, const StatementChannel::Rows& rows, size_t r,
                  drawing::Page& page, drawing::Document& master, PageLayout::DrawnShapes* drawn) {
    const bool pattern = drawn == nullptr;
    auto col = [&](int c) -> const db::Value& { return rows[static_cast<size_t>(c)][r]; };
    const std::string label = text::Trim(col(kShapeVisioName).toString());
    const std::string name = text::Trim(col(kShapeName).toString());
    const OPMType rowType = OpmTypes::TypeFromStored(col(kShapeType).toInt());

    // Relation symbols are found again by their drawing name, things and states carry
    // their label. The name is given on arrival, before the shape-added handler stores the
    // row (pattern variant), so the row holds the name the page knows the symbol by.
    std::string drawingName;
    if (OpmTypes::IsRelationSymbol(rowType)) {
        drawingName = name;
    } else if (OpmTypes::IsThingOrState(rowType)) {
        drawingName = label;
    }

    drawing::Shape s;
    DiagramWindow* window = DiagramWindow::OfPage(page);
    try {
        const NameOnArrival naming(page.ContainingDocument(), drawingName);
        // The shape-added handler takes the row's name instead of asking for one.
        std::optional<DiagramWindow::PendingDropScope> pending;
        if (window) pending.emplace(*window, PendingDrop{name, {}});
        s = page.Drop(ShapeMaster(master, label, rowType), col(kShapePinX).toDouble(),
                      col(kShapePinY).toDouble());
    } catch (const drawing::Error&) {
        return;  // no master, no shape: nothing of this row may reach another shape
    }
    // The naming step may have removed a shape it could not name.
    if (!s.Exists()) return;
    // A page no window shows (one drawn to lay a diagram out unseen) names its shapes as the
    // window's page would: states are fitted to their names, and end marks kept off names.
    if (!window && !pattern && !name.empty() && s.Text().empty())
        Step([&] { ThingNaming::ValidateNewShapeName(session, s, PendingDrop{name, {}}); });

    if (!pattern) SetCell(s, usercell::kID, static_cast<double>(ToRowId(col(kShapeID))));
    RowId parent = ToRowId(col(kShapeParentID));
    if (pattern && parent != kNoRow) parent = IdLookups::FindPatternShapeCopyID(session, parent);
    SetCell(s, usercell::kParent, static_cast<double>(parent));
    if (drawn) drawn->Add(s);
    if (parent != kNoRow) {
        if (pattern) {
            RowUpdates::UpdateField(pagelookup::RowIdOf(s), "tblShape", "ParentID",
                                   db::Value(static_cast<int64_t>(parent)),
                                   RowUpdates::kBareValue);
        }
        Step([&] {
            if (drawn) {
                drawn->RaiseInnerShapes(parent);
            } else {
                PageLayout::RaiseInnerShapes(parent, page.ContainingDocument());
            }
        });
    }

    // Text placement as the modeller chose it in the shape dialog.
    if (!col(kShapeVertical).isNull()) {
        SetCell(s, cellname::kVerticalAlign, col(kShapeVertical).toDouble());
    }
    if (!col(kShapeHorizontal).isNull()) {
        SetCell(s, cellname::kHorzAlign, col(kShapeHorizontal).toDouble());
    }
    if (OpmTypes::IsProcess(rowType) &&
        ChildRows::CountInnerShapes(pagelookup::RowIdOf(s)) > 0) {
        for (const char* margin : {"TopMargin", "BottomMargin", "RightMargin", "LeftMargin"}) {
            SetCell(s, margin, 0.5);
        }
    }

    const double charSize = col(kShapeCharSize).toDouble();
    SetCell(s, cellname::kCharSize, charSize);
    const double width = col(kShapeWidth).toDouble();
    const double height = col(kShapeHeight).toDouble();
    // Drawn at the size its row holds (an enclosing copy's row holds its larger frame).
    SetCell(s, cellname::kWidth, width);
    SetCell(s, cellname::kHeight, height);
    if (col(kShapeZoomStatus).toBool()) return;
    if (text::Trim(col(kShapeISD).toString()) != text::Trim(col(kShapeIZoomedSD).toString())) {
        // A thing refined in another diagram has a bold outline.
        Step([&] { s.Shapes(1).Cells(cellname::kLineWeight).SetResultIU(0.03); });
    }
    const OPMType type = pagelookup::TypeOf(s);
    if (OpmTypes::IsThing(type)) {
        Step([&] {
            if (Cell(s, cellname::kCharSize) < 0.25) s.Cells(cellname::kCharSize).SetResultIU(0.25);
        });
    } else if (OpmTypes::IsState(type)) {
        Step([&] {
            if (Cell(s, cellname::kCharSize) < 0.2) s.Cells(cellname::kCharSize).SetResultIU(0.2);
        });
        // The states of one object come one after another, left to right: they are laid out
        // once the last has come, so that none is laid out among the others at a place of
        // its own first (which a pattern's states, stored as they go, would keep).
        const bool moreStatesFollow =
            r + 1 < rows[0].size() &&
            OpmTypes::IsState(OpmTypes::TypeFromStored(rows[kShapeType][r + 1].toInt())) &&
            rows[kShapeParentID][r + 1] == col(kShapeParentID);
        if (!moreStatesFollow) Step([&] {
            const RowId container = static_cast<RowId>(std::lround(Cell(s, usercell::kParent)));
            if (drawn) {
                drawn->ArrangeStatesByID(container);
            } else {
                PageLayout::ArrangeStatesByID(container, page);
            }
        });
    } else {
        SetCell(s, cellname::kCharSize, charSize);
    }
}

// The stored name of a pattern shape row and the stored name of its container ("" for none).
void PatternEndNames(RowId id, std::string& name, std::string& parentName) {
    name = StoreQueries::GetStoredName("tblAlgorithmShape", id);
    parentName.clear();
    const db::Value parent = StoreQueries::GetFieldByID("tblAlgorithmShape", id, "ParentID");
    const RowId parentId = ToRowId(parent);
    if (parent.kind() != db::Value::Kind::Boolean && parentId != kNoRow) {
        parentName = StoreQueries::GetStoredName("tblAlgorithmShape", parentId);
    }
}

// Glues a link end (BeginX or EndX) to its shape: to the stored point, or to the shape as a
// whole for point 0. The whole-shape glue comes first, so a point the shape lacks leaves
// the end glued to the shape as a whole. With `once` (no handler needs to see the steps),
// the end is glued straight to where it stays: each glue places the line again, and a long
// line costs the cells along it each time.
void GlueEnd(const drawing::Shape& link, const char* endCell, const drawing::Shape& target,
             int point, bool once) {
    const std::string pointCell = "Connections.X" + std::to_string(point);
    if (once && (point == 0 || target.CellExists(pointCell))) {
        Step([&] {
            link.Cells(endCell).GlueTo(target.Cells(point == 0 ? cellname::kPinX : pointCell));
        });
        return;
    }
    if (point == 0) {
        Step([&] { link.Cells(endCell).GlueTo(target.Cells("Connections.X1")); });
        Step([&] { link.Cells(endCell).GlueTo(target.Cells(cellname::kPinX)); });
        return;
    }
    Step([&] { link.Cells(endCell).GlueTo(target.Cells(cellname::kPinX)); });
    Step([&] { link.Cells(endCell).GlueTo(target.Cells(pointCell)); });
}

void CentreLinkText(const drawing::Shape& link) {
    Step([&] {
        link.Cells(cellname::kTxtPinX).SetResultIU(Cell(link, cellname::kWidth) * 0.5);
        link.Cells(cellname::kTxtPinY).SetResultIU(Cell(link, cellname::kHeight) * 0.5);
    });
}

// Structure links with the shape each goes beneath, moved there all at once when every
// link is drawn.
using Lowering = std::vector<std::pair<drawing::Shape, drawing::Shape>>;

// `ends` finds the shapes of link ends by their rows, and `lowering` takes the structure
// links; none for the pattern variant, which finds the ends by name and lowers each link
// as it is drawn.
void DropLinkRow(const StatementChannel::Rows& rows, size_t r, drawing::Page& page,
                 drawing::Document& master, const pagelookup::ShapeIndex* ends,
                 Lowering* lowering) {
    const bool pattern = ends == nullptr;
    auto col = [&](int c) -> const db::Value& { return rows[static_cast<size_t>(c)][r]; };
    const OPMType rowType = OpmTypes::TypeFromStored(col(kLinkType).toInt());

    drawing::Shape link;
    try {
        link = page.Drop(master.Masters(OpmTypes::TypeName(rowType)),
                         col(kLinkBeginX).toDouble(), col(kLinkBeginY).toDouble());
    } catch (const drawing::Error&) {
        return;  // no master for the row's type: the link is not drawn
    }
    if (!link.Exists()) return;

    SetCell(link, usercell::kID, static_cast<double>(ToRowId(col(kLinkID))));
    // A link of a drawn diagram lies where its glue puts it, which its stored ends have no
    // say in: they are written only if it stays unglued, so that its line is placed once.
    // A pattern's handlers see each write as it comes.
    const auto writeStoredEnds = [&] {
        SetCell(link, cellname::kBeginX, col(kLinkBeginX).toDouble());
        SetCell(link, cellname::kBeginY, col(kLinkBeginY).toDouble());
        SetCell(link, cellname::kEndX, col(kLinkEndX).toDouble());
        SetCell(link, cellname::kEndY, col(kLinkEndY).toDouble());
    };
    if (pattern) writeStoredEnds();
    SetCell(link, cellname::kBeginArrowSize, col(kLinkBeginArrowSize).toDouble());
    SetCell(link, cellname::kEndArrowSize, col(kLinkEndArrowSize).toDouble());

    const OPMType type = pagelookup::TypeOf(link);
    const bool routed = type == OPMType::MutualRelation || type == OPMType::Relation ||
                        type == OPMType::Pipe;
    if (routed) SetCell(link, cellname::kShapeRouteStyle, 2);
    if (type == OPMType::Instrument || type == OPMType::Agent ||
        type == OPMType::MutualRelation) {
        SetCell(link, cellname::kBeginArrowSize, 5);
        SetCell(link, cellname::kEndArrowSize, 5);
    } else if (type == OPMType::Yielder || type == OPMType::Consumer ||
               type == OPMType::Effect || type == OPMType::Invocation ||
               type == OPMType::Relation) {
        SetCell(link, cellname::kBeginArrowSize, 4);
        SetCell(link, cellname::kEndArrowSize, 4);
    }

    page.DeselectAll();
    const RowId originId = ToRowId(col(kLinkOriginID));
    const RowId endId = ToRowId(col(kLinkEndID));
    if (pattern) {
        std::string name, parentName;
        PatternEndNames(originId, name, parentName);
        pagelookup::SelectByName(page, name, parentName);
        PatternEndNames(endId, name, parentName);
        pagelookup::SelectByName(page, name, parentName);
    } else {
        // Link ends are shape rows: a link row with the same number is never taken.
        for (const RowId id : {originId, endId}) {
            const drawing::Shape s = ends->Find(id);
            if (!s.IsNothing()) page.Select(s);
        }
    }
    // An end that is missing, or a link from a shape to itself, leaves the link unglued.
    OPMType asPicked = OPMType::None;
    pagelookup::LinkEnds picked;
    if (!pagelookup::OrderLinkEnds(pagelookup::SelectedShapes(page), asPicked, picked)) {
        if (!pattern) writeStoredEnds();
        return;
    }
    const drawing::Shape origin = picked.origin;
    const drawing::Shape end = picked.end;

    CentreLinkText(link);

    // Cardinalities, tag and mark flag go into the shape before the glue: in the pattern
    // variant the second glue stores the link row from them.
    const std::string first = text::Trim(col(kLinkOriginCardinality).toString());
    const std::string third = text::Trim(col(kLinkEndCardinality).toString());
    Step([&] { link.SetData1(first); });
    if (OpmTypes::IsTaggedRelation(type)) {
        Step([&] { link.SetData2(text::Trim(col(kLinkConnectorText).toString())); });
    } else if (OpmTypes::IsProceduralLink(type)) {
        if (!col(kLinkProbability).isNull()) {
            Step([&] { link.SetData2(text::Trim(col(kLinkProbability).toString())); });
        }
    } else if (type == OPMType::Pipe && pagelookup::TypeOf(end) == OPMType::Fork) {
        Step([&] { link.SetData2(text::Trim(col(kLinkConnectorText).toString())); });
    }
    Step([&] { link.SetData3(third); });
    const bool nonComp = col(kLinkNonComprehensive).toBool();
    SetCell(link, usercell::kNonComp, nonComp ? -1 : 0);

    // The visible text: the cardinalities of a procedural link, the tag of a mutual
    // relation, all three of a relation, the end cardinality of a pipe.
    Step([&] {
        auto join = [](std::string text, const std::string& part) {
            if (part.empty()) return text;
            return text.empty() ? part : text + "\n" + part;
        };
        std::string text;
        if (OpmTypes::IsProceduralLink(type) || type == OPMType::Relation) {
            text = link.Data1();
        }
        if (OpmTypes::IsTaggedRelation(type)) text = join(text, link.Data2());
        if (OpmTypes::IsProceduralLink(type) || type == OPMType::Relation ||
            type == OPMType::Pipe) {
            text = join(text, link.Data3());
        }
        link.SetText(text);
    });
    SetCell(link, cellname::kCharSize, 0.2);

    GlueEnd(link, cellname::kBeginX, origin, static_cast<int>(col(kLinkOriginXY).toInt()),
            !pattern);
    GlueEnd(link, cellname::kEndX, end, static_cast<int>(col(kLinkEndXY).toInt()), !pattern);
    if (!pattern && link.Exists() && link.Connects().Count() < 2) writeStoredEnds();
    Step([&] {
        if (!PageLayout::IsStructureLink(link)) return;
        PageLayout::PointSymbolFromWhole(link);
        if (!lowering) {
            PageLayout::LowerBeneathEnds(link);
        } else if (const drawing::Shape lower = PageLayout::LowerEnd(link); !lower.IsNothing()) {
            lowering->emplace_back(link, lower);
        }
    });

    if (nonComp) {
        Step([&] {
            const drawing::Shape mark =
                page.Drop(master.Masters(OpmTypes::TypeName(OPMType::NonComprehensive)),
                          Cell(link, "Connections.X3"), Cell(link, "Connections.Y3"));
            mark.Cells("Connections.X1").GlueTo(link.Cells("Connections.X3"));
            mark.Cells(usercell::kParent).SetResultIU(Cell(link, usercell::kID));
        });
    }
    CentreLinkText(link);
    if (routed) SetCell(link, cellname::kShapeRouteStyle, 1);
    page.DeselectAll();
}

bool HasColumns(const StatementChannel::Rows& rows, size_t columns) {
    return rows.size() >= columns && !rows[0].empty();
}

}  // namespace

void DropShapesFromRows(const SystemSession& session, const StatementChannel::Rows& rows,
                        drawing::Page& page, drawing::Document& master, bool pattern) {
    if (!HasColumns(rows, kShapeColumns)) return;
    std::optional<PageLayout::DrawnShapes> drawn;
    if (!pattern) drawn.emplace(page);
    for (size_t r = 0; r < rows[0].size(); ++r) {
        try {
            DropShapeRow(session, rows, r, page, master, drawn ? &*drawn : nullptr);
        } catch (const drawing::ShapeGone&) {
            // The row's shape went under a handler: the other rows are still drawn.
        }
        ui::LongCommand::Step();
    }
}

void DropConnectorsFromRows(const StatementChannel::Rows& rows, drawing::Page& page,
                            drawing::Document& master, bool pattern) {
    if (!HasColumns(rows, kLinkColumns)) return;
    // Links add no shape rows to the page: the shapes of their ends are read once.
    std::optional<pagelookup::ShapeIndex> ends;
    Lowering lowering;
    if (!pattern) ends.emplace(page, RowKind::Shape);
    for (size_t r = 0; r < rows[0].size(); ++r) {
        try {
            DropLinkRow(rows, r, page, master, ends ? &*ends : nullptr,
                        pattern ? nullptr : &lowering);
        } catch (const drawing::ShapeGone&) {
            // The row's link went under a handler: the other rows are still drawn.
        }
        ui::LongCommand::Step();
    }
    // Links gone meanwhile are not moved; the others lie beneath their ends as if lowered
    // one by one.
    std::erase_if(lowering, [](const auto& move) {
        return !move.first.Exists() || !move.second.Exists();
    });
    Step([&] { page.SendEachBehind(lowering); });
}

bool DrawUnseen(const SystemSession& session, const std::string& diagramId, drawing::Document& master,
                drawing::Page& page) {
    StatementChannel::Rows shapes, links;
    if (!DrawnDiagramRows::ShapesToDraw(session, diagramId, shapes) || shapes.empty() || shapes[0].empty())
        return false;
    const PageEventsSuppressed drawing;
    DropShapesFromRows(session, shapes, page, master, false);
    if (DrawnDiagramRows::LinksToDraw(session, diagramId, links) && !links.empty())
        DropConnectorsFromRows(links, page, master, false);
    return true;
}

void LoadDiagram(SystemSession& session, int diagramIndex, const std::string& diagramId,
                 drawing::Document& master, drawing::Page& page,
                 const std::function<void()>& beforeDrawing) {
    DiagramTableRow* row =
        diagramIndex >= 0 && static_cast<size_t>(diagramIndex) < session.diagrams.size()
            ? &session.diagrams[static_cast<size_t>(diagramIndex)]
            : nullptr;
    const int wasLoaded = row ? row->loaded : 0;
    if (row) row->loaded = 1;
    const PageEventsSuppressed drawing;

    // Both are read before anything is drawn: rows the database refused to hand over (a lock
    // held by another program) are no empty diagram. The failure has been reported; the
    // diagram stays unloaded, so that the next visit reads it again.
    StatementChannel::Rows shapes, links;
    // Rows marked deleted wait for Purge: they are never drawn.
    if (!DrawnDiagramRows::ShapesToDraw(session, diagramId, shapes) ||
        !DrawnDiagramRows::LinksToDraw(session, row ? row->id : std::string(), links)) {
        if (row) row->loaded = wasLoaded;
        return;
    }
    if (beforeDrawing) beforeDrawing();
    if (!shapes.empty()) DropShapesFromRows(session, shapes, page, master, false);
    if (!links.empty()) DropConnectorsFromRows(links, page, master, false);

    page.DeselectAll();
    OplText::GenerateOPL(session);
}

}  // namespace SystemDiagrams
