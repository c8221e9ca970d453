#include "views/ConnectedShapesWindow.h"

#include "platform/Text.h"
#include "platform/drawing/qt/PageView.h"
#include "store/Globals.h"
#include "store/RowId.h"
#include "store/ShapeRows.h"
#include "store/StructureRows.h"
#include "store/OpmTypes.h"
#include "store/OpmMasters.h"
#include "platform/drawing/CellNames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <map>

namespace {

std::unique_ptr<ConnectedShapesWindow> gQuery;

constexpr double kThingWidth = 1.5;
constexpr double kThingHeight = 0.75;
constexpr double kThingCharSize = 0.25;

// The Qt window: its close box unloads the form.
class QueryWindow : public QWidget {
public:
    explicit QueryWindow(drawing::Page& page) {
        setWindowTitle(ConnectedShapesWindow::kCaption);
        setObjectName("ConnectedShapesWindow");
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new drawing::qt::PageView(page, this));
        resize(640, 520);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        // The instance goes after this event has been handled.
        QMetaObject::invokeMethod(qApp, [] { ConnectedShapesWindow::Destroy(); }, Qt::QueuedConnection);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (ConnectedShapesWindow* q = ConnectedShapesWindow::Existing()) q->Form_Resize();
    }
};

// A thing or far end as the window draws them: its master, its text, one size for all.
drawing::Shape DropThing(drawing::Document& masters, drawing::Page& page,
                         const std::string& master, const std::string& text, double x,
                         double y) {
    try {
        const drawing::Shape s = page.Drop(masters.Masters(master), x, y);
        s.SetText(text);
        s.SetCells({{cellname::kWidth, kThingWidth}, {cellname::kHeight, kThingHeight}});
        s.Cells(cellname::kCharSize).SetResultIU(kThingCharSize);
        return s;
    } catch (const drawing::Error&) {
        return drawing::Shape();  // no such master: nothing stands there
    }
}

// Glues one end of a pipe twice; the later glue replaces the earlier one, and either may
// fail on its own.
void GlueTwice(const drawing::Shape& pipe, const char* end, const drawing::Shape& to,
               const char* first, const char* second) {
    if (pipe.IsNothing() || to.IsNothing()) return;
    for (const char* cell : {first, second}) {
        try {
            pipe.Cells(end).GlueTo(to.Cells(cell));
        } catch (const drawing::Error&) {
            // That glue alone failed (a point the shape lacks): the other one stands.
        }
    }
}

drawing::Shape DropPipe(drawing::Document& masters, drawing::Page& page, double x, double y) {
    try {
        return page.Drop(masters.Masters("Pipe"), x, y);
    } catch (const drawing::Error&) {
        return drawing::Shape();  // no pipe master: nothing stands there
    }
}

}  // namespace

ConnectedShapesWindow& ConnectedShapesWindow::Instance(const SystemSession& session) {
    if (!gQuery) gQuery.reset(new ConnectedShapesWindow(session));
    return *gQuery;
}

ConnectedShapesWindow* ConnectedShapesWindow::Existing() { return gQuery.get(); }

void ConnectedShapesWindow::Destroy() {
    if (gQuery) gQuery->Form_Unload();
    gQuery.reset();
}

ConnectedShapesWindow::ConnectedShapesWindow(const SystemSession& session)
    : session_(session),
      thisDocument_(std::make_unique<drawing::Document>()),
      masterDocument_(std::make_unique<drawing::Document>(OpmMasters::ForConnectedShapes())) {
    Form_Resize();
}

ConnectedShapesWindow::~ConnectedShapesWindow() { Form_Unload(); }

void ConnectedShapesWindow::Form_Resize() {
    if (!thisDocument_ || thisDocument_->IsClosed()) return;
    const drawing::Shape sheet = myPage().PageSheet();
    sheet.Cells(cellname::kPageWidth).SetResultIU(13);
    sheet.Cells(cellname::kPageHeight).SetResultIU(10.5);
}

void ConnectedShapesWindow::Form_Unload() {
    // The view goes before the page it shows.
    if (window_ && qApp) {
        QWidget* w = window_;
        window_ = nullptr;
        w->hide();
        delete w;
    }
    if (thisDocument_ && !thisDocument_->IsClosed()) thisDocument_->Close();
    if (masterDocument_ && !masterDocument_->IsClosed()) masterDocument_->Close();
}

void ConnectedShapesWindow::showWindow() {
    if (window_ || !qApp) return;
    window_ = new QueryWindow(myPage());
    window_->show();
}

void ConnectedShapesWindow::DisSelectAll() { myPage().DeselectAll(); }

void ConnectedShapesWindow::LoadQuery(const std::string& strName, const std::string& strType) {
    if (thisDocument_->IsClosed()) return;
    showWindow();
    Form_Resize();
    for (auto& list : results_) list.clear();
    // A new picture replaces the last one instead of landing on top of it.
    for (const drawing::Shape& s : myPage().ShapesInOrder()) {
        if (s.Exists()) s.Delete();
    }
    OpenDiagram(strName, strType);
}

void ConnectedShapesWindow::OpenDiagram(const std::string& strName, const std::string& strType) {
    // A. The thing's rows, in every diagram of the open system.
    const std::vector<RowId> thingIds =
        ShapeRows::ShapesNamedInOpenSystem(session_, text::Trim(strName));
    if (thingIds.empty()) return;

    // C. The relation symbols piped from any copy of the thing, by kind, and their far ends.
    std::vector<RowId> symbols[4];
    for (RowId id : thingIds) {
        for (const auto& [symbol, visioName] : StructureRows::PipedShapesWithLabels(id)) {
            const std::string label = text::Trim(visioName);
            for (int k = 0; k < 4; ++k) {
                if (label == kKinds[k]) symbols[k].push_back(symbol);
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (symbols[k].empty()) continue;
        for (const auto& [name, label] : StructureRows::NamesAndLabelsPipedFrom(symbols[k]))
            results_[k].push_back(name + "," + label);
    }

    // B. The thing at the top centre.
    drawing::Page& page = myPage();
    drawing::Document& masters = MasterDocument();
    double W = 13, H = 10.5;
    auto readSize = [&] {
        W = page.PageSheet().CellOr(cellname::kPageWidth, W);
        H = page.PageSheet().CellOr(cellname::kPageHeight, H);
    };
    readSize();
    const drawing::Shape thing = DropThing(masters, page, text::Trim(strType), strName, W / 2, H - 1);

    // D. One row per kind that has symbols, the rows packed from the top.
    int p = 0;
    for (int k = 0; k < 4; ++k) {
        if (symbols[k].empty()) continue;
        readSize();
        const double triangleY = H - 2 - 2 * p;
        const double farY = H - 3 - 2 * p;
        ++p;
        drawing::Shape triangle;
        try {
            triangle = page.Drop(masters.Masters(kKinds[k]), W / 2, triangleY);
            const double h = triangle.Cells(cellname::kHeight).ResultIU();
            const double w = triangle.Cells(cellname::kWidth).ResultIU();
            triangle.SetCells({{cellname::kHeight, 2 * h}, {cellname::kWidth, 2 * w}});
        } catch (const drawing::Error&) {
            continue;  // no master of that kind: its structure is left out
        }
        const drawing::Shape top = DropPipe(masters, page, W / 2, triangleY);
        GlueTwice(top, cellname::kBeginX, thing, "Connections.X1", cellname::kPinX);
        GlueTwice(top, cellname::kEndX, triangle, "Connections.X3",
                  k == 0 ? "Connections.Y1" : "Connections.X1");

        const auto& farEnds = results_[k];
        const double n = static_cast<double>(farEnds.size());
        for (size_t m = 0; m < farEnds.size(); ++m) {
            const double x = W / 2 - (n - 1) + 2 * static_cast<double>(m);
            const auto comma = farEnds[m].rfind(',');
            const std::string name = text::Trim(farEnds[m].substr(0, comma));
            const std::string label = text::Trim(farEnds[m].substr(comma + 1));
            const drawing::Shape farEnd = DropThing(masters, page, label, name, x, farY);
            if (farEnd.IsNothing()) continue;
            const drawing::Shape leg = DropPipe(masters, page, x, farY);
            GlueTwice(leg, cellname::kBeginX, triangle, "Connections.X3", "Connections.X2");
            GlueTwice(leg, cellname::kEndX, farEnd, cellname::kPinX, "Connections.X2");
        }
    }
    DisSelectAll();
}
