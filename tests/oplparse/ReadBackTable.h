#pragma once
// A table of sentence sequences read both ways: each row's sentences are typed with real
// keys into the running program's OPL box, the rows and the text they give are checked,
// the text is written to a file as the modeller exports it, and System > Import > From
// File reads that file into a new, empty system, which must hold the same rows and show
// the same text.
#include "mainwindow/MainWindow.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/TypingFixture.h"

#include <QAction>
#include <QFile>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// One sentence typed; a refused one names the message it is refused with.
struct TypedStep {
    TypedStep(std::string typed, std::string refusedWith = "")
        : sentence(std::move(typed)), refusal(std::move(refusedWith)) {}
    std::string sentence;
    std::string refusal;  // empty: the sentence is read without a word
};

struct ReadBackRow {
    std::string name;  // letters and digits: the row's test name
    std::vector<TypedStep> typed;
    std::vector<std::string> says;    // sentences the text holds after the typing
    std::vector<std::string> shapes;  // "parent/name:Type", in any order
    std::vector<std::string> links;   // "origin>end Type [origin card|tag|end card]"
};

inline void PrintTo(const ReadBackRow& row, std::ostream* out) { *out << row.name; }

class SentenceReadBack : public TypingTest {
protected:
    using Names = std::vector<std::string>;

    static Names Sorted(Names names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    // The open system's shapes as "parent/name:Type".
    Names storedShapes() {
        return column(
            "SELECT IFNULL(p.Name || '/', '') || s.Name || ':' || s.VisioName FROM tblShape s "
            "LEFT JOIN tblShape p ON p.ID = s.ParentID WHERE s.Project = " +
            db::SqlText(TheSession().name) + " ORDER BY s.ID");
    }
    // The open system's links with their data, and the structures marked not comprehensive.
    Names storedLinks() {
        Names out = column(
            "SELECT o.Name || '>' || e.Name || ' ' || c.VisioName || ' [' || "
            "IFNULL(c.OriginCardinality, '') || '|' || IFNULL(c.ConnectorText, '') || "
            "IFNULL(c.Probability, '') || '|' || IFNULL(c.EndCardinality, '') || ']' FROM "
            "tblConnector c JOIN tblShape o ON o.ID = c.OriginID JOIN tblShape e ON e.ID = "
            "c.EndID WHERE c.Project = " +
            db::SqlText(TheSession().name) + " ORDER BY c.ID");
        for (const std::string& mark :
             column("SELECT Name || ' not comprehensive' FROM tblShape WHERE IFNULL("
                    "Non_Comprehensive, 0) <> 0 AND Project = " +
                    db::SqlText(TheSession().name) + " ORDER BY ID"))
            out.push_back(mark);
        return out;
    }

    // The box's text written to a file, line by line, as the modeller exports it.
    std::string exportText(const std::string& fileName) {
        const std::string path = db.folder() + "/" + fileName;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const std::string& sentence : sentences()) file.write((sentence + "\r\n").c_str());
        return path;
    }

    // System > New, then System > Import > From File with the exported file.
    void importIntoNewSystem(const std::string& path) {
        prompts.expectInput("name of the system", "Read Back");
        main->Item("mnuNew")->trigger();
        ASSERT_EQ(TheSession().name, "Read Back");
        ASSERT_TRUE(storedShapes().empty());
        prompts.expectOpenFile(path);
        main->Item("mnuImportFromFile")->trigger();
    }

    void readBack(const ReadBackRow& row) {
        for (const TypedStep& step : row.typed) {
            if (!step.refusal.empty()) prompts.expectMessage(step.refusal);
            const size_t said = prompts.messages.size();
            type(step.sentence);
            // A refused sentence is refused with one message, and a read one without a word.
            ASSERT_TRUE(prompts.finished()) << step.sentence;
            ASSERT_EQ(prompts.messages.size(), said + (step.refusal.empty() ? 0u : 1u))
                << step.sentence;
        }
        const Names typedShapes = storedShapes();
        const Names typedLinks = storedLinks();
        const Names typedText = sentences();
        EXPECT_EQ(Sorted(typedShapes), Sorted(row.shapes)) << allText();
        EXPECT_EQ(Sorted(typedLinks), Sorted(row.links)) << allText();
        for (const std::string& sentence : row.says)
            EXPECT_TRUE(saysSentence(sentence)) << sentence << "\n" << allText();

        const size_t said = prompts.messages.size();
        importIntoNewSystem(exportText(row.name + ".txt"));
        EXPECT_EQ(prompts.messages.size(), said) << "the exported text is read without a word";
        EXPECT_EQ(Sorted(storedShapes()), Sorted(typedShapes));
        EXPECT_EQ(Sorted(storedLinks()), Sorted(typedLinks));
        EXPECT_EQ(sentences(), typedText);
        EXPECT_TRUE(prompts.finished());
    }

private:
    static Names column(const std::string& sql) {
        Names out;
        const auto rows = queryRows(sql);
        if (!rows.empty())
            for (const db::Value& v : rows[0]) out.push_back(v.toString());
        return out;
    }
};

}  // namespace testsupport
