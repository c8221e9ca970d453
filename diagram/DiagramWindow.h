#pragma once
// The diagram window: one per system diagram of the open system, held in the session's windows by
// the diagram's index. It owns its working drawing (the page the modeller edits) and its
// master drawing (the 24 masters every drop takes by name), routes their events to the
// handlers below, and offers the public operations through which the rest of the program
// reads and changes the diagram.
//
// The logic works without any window: the drawings live in the object. When the main
// window has installed its MDI area (SetHostArea) and the window is shown, a Qt child
// window hosting the page view is created as well. Geometry is kept in twips, as the main
// window lays its children out in twips.
#include "diagram/PendingDrop.h"
#include "platform/drawing/Drawing.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QMdiArea;
#include <QMdiSubWindow>
class QWidget;
struct SystemSession;
namespace pagelookup { struct LinkEnds; }

// Which table a row identifier belongs to. Shape rows (things, states, relation symbols,
// forks) and link rows (links and pipes) are counted separately, so an identifier alone
// does not name a page shape.
enum class RowKind { Shape, Link };

// A row identifier with its table.
struct RowRef {
    RowId id = kNoRow;
    RowKind kind = RowKind::Shape;
    bool operator==(const RowRef&) const = default;
};

// What AddShape drops: its type; the text a new thing or state takes (empty: the modeller is
// asked), or a link's cardinalities; and the shapes it goes on, first named first (the
// container of a thing or state, the pipe of a mark, a link's ends); the page's selection is
// not read. A thing dropped in no container goes next to the shape row `near` when one is
// named and the page has room there (the thing a sentence links it to), `room` away from it.
// What the free place of a new thing on the page keeps clear of: the stored boxes and the
// links' lines, or the boxes alone, for a thing the command moves at once (no line need be
// routed to tell whether it runs where the thing only passes).
enum class FreePlace { ClearOfBoxesAndLines, ClearOfBoxes };

struct DropRequest {
    OPMType type = OPMType::None;
    std::string name;
    std::vector<RowRef> on;
    RowId near = kNoRow;
    double room = 0;
    FreePlace place = FreePlace::ClearOfBoxesAndLines;
};

// The kind of row a shape of that type has; false for types without rows (the
// Non-Comprehensive mark, unknown types).
bool RowKindOfType(OPMType type, RowKind& kind);

class DiagramWindow {
public:
    // Created, not loaded: the drawings are made when the window is first shown or used.
    // The window works on `session`, the open system it draws a diagram of.
    explicit DiagramWindow(SystemSession& session);
    ~DiagramWindow();
    DiagramWindow(const DiagramWindow&) = delete;
    DiagramWindow& operator=(const DiagramWindow&) = delete;

    // ---- Windows of the program ----------------------------------------------------------
    // A new window of that session, owned by the program (see the session's windows); it lives
    // until DestroyUnused finds it in no slot of the session's windows, or until DestroyAll.
    static DiagramWindow* Create(SystemSession& session);
    // Deletes the windows that no slot of the session's windows holds (they are unloaded first).
    static void DestroyUnused(const SystemSession& session);
    // Deletes every window and empties the session's slots (tests, program end).
    static void DestroyAll(SystemSession& session);
    // The open system this window belongs to.
    SystemSession& Session() const { return session_; }
    // The MDI area that hosts the Qt windows; none (the default) keeps every window headless.
    static void SetHostArea(QMdiArea* area);
    static QMdiArea* HostArea();

    // ---- Window properties (twips) ---------------------------------------------------------
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);   // runs Form_Resize
    void SetHeight(int twips);  // runs Form_Resize
    bool Visible() const { return visible_; }
    // Showing a window loads it first.
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLoaded() const { return loaded_; }
    // Every load of every window gets a number of its own (0 while unloaded), so that code
    // which waited can tell whether the page it began on is still there.
    uint64_t LoadSerial() const { return loadSerial_; }
    // The window whose current load has that number; null once it was unloaded or deleted.
    static DiagramWindow* WithLoadSerial(uint64_t serial);
    // The Qt child window while the window is shown in the host area; null otherwise.
    QMdiSubWindow* SubWindow() const { return subWindow_; }

    // ---- Form events -----------------------------------------------------------------------
    // Loads the window once: makes its two drawings, routes their events, runs Resize.
    void Form_Load();
    // The page is set back to 13 by 10.5 inches at every resize.
    void Form_Resize();
    // Releases the page and closes both drawings; nothing is saved (every diagram is drawn
    // again from the database). Cannot be refused.
    void Form_Unload();

    // ---- Drawings (loading the window when needed) -----------------------------------------
    drawing::Document& ThisDocument();
    drawing::Document& MasterDocument();
    drawing::Page& myPage();

    // ---- Page and document events ----------------------------------------------------------
    void myPage_CellChanged(const drawing::Cell& Cell);
    void myPage_ConnectionsAdded(const drawing::Connects& Connects);
    void myPage_ConnectionsDeleted(const drawing::Connects& Connects);
    void myPage_BeforeShapeDelete(const drawing::Shape& Shape);
    // Answers true to cancel the deletion.
    bool myPage_QueryCancelSelectionDelete(const drawing::Selection& Selection);
    void ThisDocument_ShapeAdded(const drawing::Shape& Shape);
    void ThisDocument_BeforeShapeTextEdit(const drawing::Shape& Shape);

    // The part of ShapeAdded that runs while page events are suppressed (the program
    // draws): a shape of no known master is removed; a thing, state, relation symbol or fork
    // without text is named from the pending drop's name without asking; no row is stored.
    // The full ShapeAdded handler calls this whenever gSuppressPageEvents is not 0.
    void ShapeAddedWhileSuppressed(const drawing::Shape& Shape);

    // ---- The drop under way ------------------------------------------------------------------
    // What the handlers of this window's page take of the drop that raised them; empty
    // between drops.
    const PendingDrop& pendingDrop() const { return pendingDrop_; }
    // While one lives, `drop` is the window's pending drop; the one it covered comes back at
    // its end (drops nest: a Boolean object's states are dropped inside its own drop).
    class PendingDropScope {
    public:
        PendingDropScope(DiagramWindow& w, PendingDrop drop)
            : window_(w), was_(std::move(w.pendingDrop_)) {
            w.pendingDrop_ = std::move(drop);
        }
        ~PendingDropScope() { window_.pendingDrop_ = std::move(was_); }
        PendingDropScope(const PendingDropScope&) = delete;
        PendingDropScope& operator=(const PendingDropScope&) = delete;

    private:
        DiagramWindow& window_;
        PendingDrop was_;
    };
    // The loaded window whose page that is; null for a page of no window.
    static DiagramWindow* OfPage(const drawing::Page& page);

    // ---- Placement beside the OPL window ---------------------------------------------------
    // stripTiled: a strip of tiled diagram windows lies under the OPL window.
    void Resize(bool stripTiled);

    // ---- Selection and page clearing -------------------------------------------------------
    bool IsOriginSelected();  // exactly one shape selected
    bool IsEndSelected();     // exactly two shapes selected
    void SelectAll();
    // Selects all and deletes the selection as the program (the deletion events remove the
    // rows; no deletion query).
    void DeleteAll();
    void DisSelectAll();
    // Deletes every shape, last first, and empties the OPL text box.
    void ClearPage();

    // ---- Look-up and selection -------------------------------------------------------------
    // Adds the first shape named strName to the selection: things and states by their text
    // (inside a container whose stored name is strParent, when given), links, pipes,
    // relation symbols and forks by their drawing name.
    void FindShape(const std::string& strName, const std::string& strParent);
    // Adds the first shape of that table whose User.ID is iID to the selection.
    void FindShapeID(RowId iID, RowKind kind);
    // The selected shape when exactly one is selected; otherwise nothing.
    drawing::Shape SingleSelected();
    // Deletes the selection when it holds exactly one shape.
    void DeleteSelected();
    // Unloads the window.
    void UnloadForm();
    // Draws diagram `diagramId` from the database onto the page, as the current diagram.
    void OpenDocument(const std::string& diagramId);
    // Sets the consolidating `thing` around its inner shapes (its name at the top, the frame on
    // the page, stored with its parts' places), or with none in the page's middle.
    void ResizeShape(const drawing::Shape& thing);
    // Pulls the selected things and states a quarter page towards the centre and answers
    // their row identifiers, with one slot more, and 0 for a shape without a row.
    std::vector<int> InsertSelectionIntoArray();

    // Origin and end of the next link from the selection, into `ends`, ordered by `kind`
    // (which may turn from Yielder to Consumer; None orders nothing). `ends.rows` receives
    // the collected shapes' identifiers with their tables, the first selected shape first;
    // true when it holds two or more. With fewer than two selected, the ends are nothing and
    // `ends.rows` is left alone.
    bool SelectedLinkEnds(OPMType& kind, pagelookup::LinkEnds& ends);

    // ---- Diagram-wide shape updates ----------------------------------------------------------
    void UpdateShapeName(const std::string& oldName, const std::string& strNew, int iCounter);
    void UpdateShapeType(const std::string& strName, OPMType iNewType, OPMType iOldType);
    void UpdateConnectorData(const drawing::Shape& objConn, RowId iID);
    // The shape of row iShapeID on this page gets the heavier outline of a refined thing.
    void IncreaseShapeWeight(RowId iShapeID);
    // Inner line of every object and process (not the physical kinds) in its normal colour.
    void ShowInnerLine();
    // Inner line of every object and process in colour 1 (hidden).
    void HideInnerLine();
    void SwapShapeID();

    // ---- Drawing and storing shapes and links ------------------------------------------------
    // Drops what the request names, storing its rows under this window's diagram; nothing
    // of the request outlives the call.
    void AddShape(const DropRequest& request);
    // True when the link may join origin to end; otherwise it is deleted, with the message.
    bool ValidConnection(const drawing::Shape& objShape, const drawing::Shape& origin,
                         const drawing::Shape& end);
    void AddNonComp(const std::string& strName, const std::string& strStruct, int diagramIndex,
                    int zoomedDiagram);
    // Lays the ends of a parsed structure out in rows within the page's width, below each
    // other when a row is full; the moves are stored but never taken for embedding. A new
    // whole over parts that stood already (`newWholeOverStandingParts`) may go where its
    // symbol finds a place between it and them all.
    void RePositionShapes(const std::string& strOrigin,
                          const std::vector<std::string>& EndConnectorArray,
                          OPMType structureType, bool newWholeOverStandingParts = false);
    // While one lives, the program itself places shapes (a layout, an undone move): the cell
    // events the moves raise store the geometry but never ask about embedding, so that they
    // cannot re-enter the placing through a question's answer.
    class PlacingScope {
    public:
        explicit PlacingScope(DiagramWindow& w) : window_(w), was_(w.placingShapes_) {
            w.placingShapes_ = true;
        }
        ~PlacingScope() { window_.placingShapes_ = was_; }
        PlacingScope(const PlacingScope&) = delete;
        PlacingScope& operator=(const PlacingScope&) = delete;

    private:
        DiagramWindow& window_;
        bool was_;
    };
    // The row of the thing of this window's diagram that encloses the given box, -1 for none.
    RowId GetNewParentID(RowId iShapeID, double PinX, double PinY, double Width, double Height);

    // ---- Views, highlighting and printing ----------------------------------------------------
    void PrintDiagram();
    // The views answer the link rows they leave out, in page order.
    std::vector<RowId> MakeUseCaseDiagram();
    std::vector<RowId> MakeStructureDiagram();
    // The shape of that row and table: for a state with blnHighlightParent its object and
    // the object's states instead.
    void HighlightShape(RowId iShapeID, RowKind kind, bool blnHighlightParent);
    void HighlightStates(RowId iParentID);
    // The thing and all its states.
    void HighlightShapeAndStates(RowId iThingID);
    void ResetColors();
    void HideShapes();
    void UMLShapes(const drawing::Shape& objConn);

private:
    void ensureLoaded();
    void routeEvents();
    void showSubWindow();
    void destroySubWindow();
    void applyGeometry();
    // Page shapes in page order, loading the window when needed.
    std::vector<drawing::Shape> shapesInOrder();

    // The command of the modeller's gesture on the page while it runs.
    struct GestureCommand;
    std::unique_ptr<GestureCommand> gesture_;

    SystemSession& session_;

    std::unique_ptr<drawing::Document> thisDocument_;
    std::unique_ptr<drawing::Document> masterDocument_;
    drawing::Page* page_ = nullptr;
    bool loaded_ = false;
    bool loading_ = false;
    bool placingShapes_ = false;
    PendingDrop pendingDrop_;
    uint64_t loadSerial_ = 0;

    std::string caption_ = "SD";
    int left_ = 0;
    int top_ = 0;
    int width_ = 6000;
    int height_ = 4500;
    bool visible_ = false;
    bool enabled_ = true;

    QPointer<QMdiSubWindow> subWindow_;
};

