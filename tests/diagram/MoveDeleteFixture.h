#pragma once
// A model database with diagram windows drawn from its rows, for the tests of moving,
// embedding and deleting shapes. Every question goes through `script`; an unexpected one
// fails the test. The OPL box counts the rebuilds of the OPL text.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "oplgen/OPLTextBox.h"
#include "oplgen/OplText.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "tests/support/PromptScript.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace movedelete {

// Each rebuild of the OPL text reads the box's text once; a rebuild inside a deletion or a
// batch (gBatchDepth above 0) is counted apart, since there must be none.
class CountingBox : public OPLTextBox {
public:
    mutable int rebuilds = 0;
    mutable int rebuildsInsideBatch = 0;
    std::string text;

    std::string Text() const override {
        ++rebuilds;
        if (gBatchDepth != 0) ++rebuildsInsideBatch;
        return text;
    }
    void SetText(const std::string& t) override { text = t; }
    void SetWholeBold(bool) override {}
    void SetBold(size_t, size_t) override {}
    void SetColor(size_t, size_t, OPLColor) override {}
    void SetCaretColor(OPLColor) override {}
    size_t Find(const std::string& what, size_t from) const override {
        const size_t at = text.find(what, from);
        return at == std::string::npos ? npos : at;
    }
};

class DiagramTest : public ::testing::Test {
protected:
    testsupport::TempDatabase db;
    testsupport::PromptScript script;
    CountingBox box;

    DiagramTest() { OplText::AttachTextBox(&box); }
    ~DiagramTest() override {
        DiagramWindow::DestroyAll(TheSession());
        OplText::AttachTextBox(nullptr);
    }

    // Draws diagram `index` from its rows on a window of its own, as opening it does.
    DiagramWindow& open(int index) {
        const auto slot = static_cast<size_t>(index);
        if (TheSession().windows.size() <= slot) TheSession().windows.resize(slot + 1, nullptr);
        if (!TheSession().windows[slot])
            TheSession().windows[slot] = DiagramWindow::Create(TheSession());
        DiagramWindow& window = *TheSession().windows[slot];
        const int saved = TheSession().currentDiagram;
        TheSession().currentDiagram = index;
        window.OpenDocument(TheSession().diagrams[slot].id);
        gSuppressPageEvents = 0;
        TheSession().currentDiagram = saved;
        box.rebuilds = 0;
        return window;
    }

    drawing::Page& page(int index = 0) {
        return TheSession().windows[static_cast<size_t>(index)]->myPage();
    }

    drawing::Shape onPage(RowId id, RowKind kind = RowKind::Shape, int index = 0) {
        return pagelookup::ShapeByRow(page(index), id, kind);
    }

    static bool hasRow(const std::string& table, RowId id) {
        return testsupport::countRows(table, "ID = " + std::to_string(id)) == 1;
    }
    static double stored(RowId id, const std::string& column) {
        return testsupport::cellOf("tblShape", id, column).toDouble();
    }

    static RowId shape(const std::string& name, OPMType type, double x, double y, double w,
                       double h, RowId parent = kNoRow, const std::string& diagram = "0") {
        testsupport::ShapeSpec s = testsupport::shapeSpecAt(name, type, x, y, w, h);
        s.parent = parent;
        s.diagram = diagram;
        return testsupport::insertShape(s);
    }
    // A pipe from a whole to its symbol (side 1 of the whole) or a leg from the symbol to
    // a part, glued at the symbol's points 1 and 2.
    static RowId pipe(RowId origin, RowId end, bool toSymbol, const std::string& diagram = "0") {
        testsupport::LinkSpec l;
        l.origin = origin;
        l.end = end;
        l.type = OPMType::Pipe;
        l.diagram = diagram;
        l.originConnectionsXY = toSymbol ? 11 : 2;
        l.endConnectionsXY = 1;
        return testsupport::insertLink(l);
    }
};

}  // namespace movedelete
