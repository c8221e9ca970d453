#pragma once
// Diagrams as rows of a temporary database, and the whole OPL text they generate.
#include "oplgen/OplText.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "tests/oplgen/RecordingTextBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// Sentences as the text holds them: each followed by two CR LF pairs.
inline std::string Opl(std::initializer_list<std::string> sentences) {
    std::string text;
    for (const std::string& s : sentences) text += s + "\r\n\r\n";
    return text;
}

struct LinkOpts {
    std::string tag{};
    std::string originCard{};
    std::string endCard{};
    std::string probability{};
    int originPoint = 0;  // 0: a glue point of its own (no XOR fan)
    int endPoint = 0;
    std::string diagram = "0";
};

class OplTest : public ::testing::Test {
protected:
    void SetUp() override { OplText::AttachTextBox(&box); }
    void TearDown() override { OplText::AttachTextBox(nullptr); }

    RowId Thing(const std::string& name, OPMType type = OPMType::Object, RowId parent = kNoRow,
                std::string diagram = "0") {
        return testsupport::insertShape(name, type, diagram, "", parent);
    }
    RowId Process(const std::string& name, RowId parent = kNoRow) {
        return Thing(name, OPMType::Process, parent);
    }
    RowId State(const std::string& name, RowId object, OPMType type = OPMType::State) {
        return testsupport::insertShape(name, type, "0", "", object);
    }
    RowId Shape(testsupport::ShapeSpec spec) { return testsupport::insertShape(spec); }

    RowId Link(RowId origin, RowId end, OPMType type, const std::string& verb, LinkOpts o = {}) {
        testsupport::LinkSpec spec = testsupport::linkSpec(origin, end, type, verb);
        spec.diagram = o.diagram;
        spec.connectorText = o.tag;
        spec.originCardinality = o.originCard;
        spec.endCardinality = o.endCard;
        spec.probability = o.probability;
        spec.originConnectionsXY = o.originPoint ? o.originPoint : ++points_;
        spec.endConnectionsXY = o.endPoint ? o.endPoint : ++points_;
        return testsupport::insertLink(spec);
    }

    // A relation symbol or fork of `symbolType` headed by `head`, with one leg to
    // each part; `cards` are the parts' cardinalities. Answers the symbol.
    RowId Relate(RowId head, OPMType symbolType, std::vector<RowId> parts,
                 std::vector<std::string> cards = {}, bool nonComprehensive = false,
                 const std::string& diagram = "0") {
        std::string kind = symbolType == OPMType::Fork ? "fork" : OpmTypes::TypeName(symbolType);
        for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        testsupport::ShapeSpec s;
        s.name = OpmTypes::TypeName(symbolType) + "." + std::to_string(++symbols_);
        s.type = symbolType;
        s.diagram = diagram;
        s.nonComprehensive = nonComprehensive;
        RowId symbol = testsupport::insertShape(s);
        Pipe(head, symbol, kind, "", diagram);
        for (size_t i = 0; i < parts.size(); ++i)
            Pipe(symbol, parts[i], kind, i < cards.size() ? cards[i] : "", diagram);
        return symbol;
    }
    RowId Pipe(RowId origin, RowId end, const std::string& kind, const std::string& card = "",
               const std::string& diagram = "0") {
        testsupport::LinkSpec spec = testsupport::linkSpec(origin, end, OPMType::Pipe, kind);
        spec.diagram = diagram;
        spec.endCardinality = card;
        return testsupport::insertLink(spec);
    }

    // Empties the diagram, for tables of cases in one test.
    void ClearRows() {
        EXPECT_TRUE(gConnection.execute("DELETE FROM tblShape"));
        EXPECT_TRUE(gConnection.execute("DELETE FROM tblConnector"));
        EXPECT_TRUE(gConnection.execute("DELETE FROM tblNoun"));
    }

    // The text generation leaves in the box and in the snapshot.
    std::string Generate(const ViewHiddenLinks& view = std::nullopt) {
        OplText::GenerateOPL(TheSession(), view);
        EXPECT_EQ(TheSession().oplSnapshot, box.text);
        return box.text;
    }

    testsupport::TempDatabase db;
    RecordingTextBox box;

private:
    int points_ = 100;
    int symbols_ = 0;
};
