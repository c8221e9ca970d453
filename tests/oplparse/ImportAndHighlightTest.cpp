// Importing a text file of sentences through the open-file dialog, and highlighting between
// the OPL text and the diagram.
#include "mainwindow/MainWindow_OPLCommands.h"
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "platform/db/Connection.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "tests/oplparse/SentenceFixture.h"
#include "tests/support/QtTestApp.h"
#include "store/OpmTypes.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::countRows;
using testsupport::queryRows;
using Names = std::vector<std::string>;

// The fixture runs each test from the temporary folder and adds a file writer and a reader for the
// red text of the OPL box.
class ImportAndHighlight : public testsupport::SentenceWindow {
protected:
    // Saved in SetUp and restored in TearDown so later tests start in their own folder.
    QString previousFolder;

    void SetUp() override {
        // The base fixture is set up first, because the helpers below rely on its window and
        // database.
        SentenceWindow::SetUp();
        // The program may be started from any folder: the import works beside the database.
        previousFolder = QDir::currentPath();
        // Running from the temporary folder shows that import paths follow the database folder and
        // not the current one; the first test checks that no sample appears under the temporary
        // folder.
        QDir::setCurrent(QDir::tempPath());
    }
    void TearDown() override {
        // The folder is restored before the base fixture is torn down, reversing the order of
        // SetUp.
        QDir::setCurrent(previousFolder);
        SentenceWindow::TearDown();
    }

    // Files go into the database folder. The byte count is given explicitly, so embedded NUL bytes
    // and CR LF pairs reach the file unchanged.
    std::string writeFile(const std::string& name, const std::string& content) {
        const std::string path = db.folder() + "/" + name;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path;
    }

    // The red runs of the box's text.
    std::vector<std::string> redRuns() {
        std::vector<std::string> runs;
        // Consecutive fragments with the pure red foreground are joined into one run, and any
        // other fragment closes the open run. A run still open at the end of a block is closed
        // there, so no run spans two blocks.
        for (QTextBlock b = form->txtOPL->document()->begin(); b.isValid(); b = b.next()) {
            QString run;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().foreground().color() == QColor(255, 0, 0)) {
                    run += it.fragment().text();
                } else if (!run.isEmpty()) {
                    runs.push_back(run.toStdString());
                    run.clear();
                }
            }
            if (!run.isEmpty()) runs.push_back(run.toStdString());
        }
        return runs;
    }
};

// With no Systems folder yet, the first import writes a sample file there, opens the dialog in
// that folder and executes the sample's sentences.
TEST_F(ImportAndHighlight, FirstImportWritesTheSampleAndExecutesItsSentences) {
    prompts.expectOpenFile(db.folder() + "/Systems/Systems100.txt");
    oplcommands::mnuImportFromFile_Click(TheSession());
    ASSERT_EQ(prompts.files.size(), 1u);
    EXPECT_EQ(prompts.files[0].startFolder, db.folder() + "/Systems");
    EXPECT_FALSE(QDir(QDir::tempPath() + "/Systems").exists("Systems100.txt"));
    EXPECT_EQ(prompts.files[0].filter, "Text Files (*.txt)|*.txt");

    QFile sample(QString::fromStdString(db.folder() + "/Systems/Systems100.txt"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // The sample holds four quoted sentences, each ending in CR LF.
    EXPECT_EQ(sample.readAll().toStdString(),
              "\"A handles Bing.\"\r\n\"A can be in or out.\"\r\n\"Bing requires C.\"\r\n"
              "\"A relates to C.\"\r\n");

    EXPECT_EQ(links(OPMType::Agent), (Names{"A>Bing:handles"}));
    EXPECT_EQ(links(OPMType::Instrument).size(), 1u);
    EXPECT_EQ(links(OPMType::Relation).size(), 1u);
    // The first column of the query result holds one value per row, so a size of 2 means "A can be
    // in or out" stored two states.
    const auto states = queryRows("SELECT Name FROM tblShape WHERE Type = " +
                                      OpmTypes::Sql(OPMType::State) + " ORDER BY ID");
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0].size(), 2u);
    EXPECT_NE(text().find("A handles Bing."), std::string::npos) << text();
}

// The first sentence is refused with one message, but the import goes on; the line breaks inside
// "Cooking yields Soup." read as blanks, and "Heating yields Steam" counts even without a final
// period.
TEST_F(ImportAndHighlight, ImportGoesOnAfterAnInvalidSentenceAndReadsLineBreaksAsBlanks) {
    // Creating the Systems folder beforehand leads the import to write an empty sample file,
    // checked below.
    QDir(QString::fromStdString(db.folder())).mkdir("Systems");
    const std::string path = writeFile("model.txt",
                                       "Car Handles Driver.\r\nCooking yields\r\nSoup.  \r\n"
                                       "Tank 2.0.1 can be full.\rHeating yields\nSteam");
    prompts.expectOpenFile(path);
    prompts.expectMessage("Not a valid OPM sentence.");
    oplcommands::mnuImportFromFile_Click(TheSession());
    EXPECT_EQ(links(OPMType::Yielder),
              (Names{"Cooking>Soup:yields", "Heating>Steam:yields"}));
    // The dotted name stays whole; the lone CR ends the sentence like a blank.
    const auto tank = queryRows(
        "SELECT s.Name FROM tblShape s JOIN tblShape t ON t.ID = s.ParentID WHERE t.Name = "
        "'Tank 2.0.1'");
    ASSERT_FALSE(tank.empty());
    EXPECT_EQ(tank[0].size(), 1u);
    // An existing Systems folder gets an empty sample file.
    EXPECT_EQ(QFile(QString::fromStdString(db.folder() + "/Systems/Systems100.txt")).size(), 0);
    // Only the accepted sentences are shown, each followed by an empty line, in the order they
    // were imported.
    EXPECT_EQ(text(),
              "Cooking yields Soup.\r\n\r\nTank 2.0.1 can be full.\r\n\r\n"
              "Heating yields Steam.\r\n\r\n");
}

TEST_F(ImportAndHighlight, Latin1FilesAreReadAsLatin1AndUtf8AsUtf8) {
    QDir(QString::fromStdString(db.folder())).mkdir("Systems");
    // The first file holds one byte that is not valid UTF-8 and is read as Latin-1; the second
    // holds valid UTF-8. The expected names show both stored in UTF-8.
    prompts.expectOpenFile(writeFile("latin1.txt", "Caf\xE9 handles Cooking."));
    oplcommands::mnuImportFromFile_Click(TheSession());
    prompts.expectOpenFile(writeFile("utf8.txt", "Na\xC3\xAFve Cook handles Baking."));
    oplcommands::mnuImportFromFile_Click(TheSession());
    EXPECT_EQ(links(OPMType::Agent),
              (Names{"Caf\xC3\xA9>Cooking:handles", "Na\xC3\xAFve Cook>Baking:handles"}));
}

TEST_F(ImportAndHighlight, CancelExecutesNothingAndAnUnreadableFileIsReported) {
    // An empty path is a cancelled dialog: no message is expected and nothing is executed.
    prompts.expectOpenFile("");
    oplcommands::mnuImportFromFile_Click(TheSession());
    const std::string missing = db.folder() + "/missing.txt";
    // An unreadable path is reported with a message containing that path.
    prompts.expectOpenFile(missing).expectMessage(missing);
    oplcommands::mnuImportFromFile_Click(TheSession());
    // A folder chosen in the file's place cannot be read as text either.
    prompts.expectOpenFile(db.folder()).expectMessage(db.folder());
    oplcommands::mnuImportFromFile_Click(TheSession());
    // None of the three attempts stored a shape.
    EXPECT_EQ(countRows("tblShape"), 0);
}

// A file holding NUL bytes is no text file: it is refused whole, with one message, before
// any of its sentences is executed. A control character in one sentence refuses that one.
TEST_F(ImportAndHighlight, AFileWithNulBytesIsRefusedWholeWithOneMessage) {
    QDir(QString::fromStdString(db.folder())).mkdir("Systems");
    // The length 47 is given so the NUL byte is kept: 25 characters before it, the NUL itself,
    // then 21 after.
    const std::string path =
        writeFile("binary.txt",
                  std::string("Car handles Washing.\r\nBus\0Stop handles Waiting.", 47));
    // Nothing is stored or drawn, not even the valid first sentence.
    prompts.expectOpenFile(path).expectMessage("NUL");
    oplcommands::mnuImportFromFile_Click(TheSession());
    EXPECT_EQ(countRows("tblShape"), 0);
    EXPECT_EQ(countRows("tblConnector"), 0);
    EXPECT_EQ(page().ShapeCount(), 0);

    // A tab inside one sentence refuses only that sentence; the first sentence of the file is
    // still executed.
    prompts
        .expectOpenFile(
            writeFile("tabs.txt", "Car handles Washing.\r\nBus\tStop handles Waiting."))
        .expectMessage("control characters");
    oplcommands::mnuImportFromFile_Click(TheSession());
    EXPECT_EQ(links(OPMType::Agent), (Names{"Car>Washing:handles"}));
}

// A binary file without a NUL byte is no text file either: refused whole with one message,
// never sentence by sentence.
TEST_F(ImportAndHighlight, ABinaryFileWithoutNulBytesIsRefusedWholeWithOneMessage) {
    QDir(QString::fromStdString(db.folder())).mkdir("Systems");
    std::string bytes;
    // A fixed seed gives the same bytes on every run.
    unsigned state = 12345;
    // About 200 KiB of bytes; NUL bytes are skipped, so the refusal cannot come from the NUL
    // check.
    while (bytes.size() < 200 * 1024) {
        state = state * 1103515245u + 12345u;
        const char byte = static_cast<char>((state >> 16) & 0xff);
        if (byte != '\0') bytes += byte;
    }
    // Sentences among the bytes, as a file of another program may hold them.
    bytes.insert(1000, ". Car handles Washing. Water can be hot or cold. ");
    const std::string path = writeFile("picture.txt", bytes);
    // The message names the file and says nothing was imported.
    prompts.expectOpenFile(path).expectMessage(path + " holds control characters and is not a "
                                               "text file\r\nNothing was imported");
    oplcommands::mnuImportFromFile_Click(TheSession());
    // One message for the whole file, not one per bad sentence.
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(countRows("tblShape"), 0);
    EXPECT_EQ(countRows("tblConnector"), 0);
    EXPECT_EQ(page().ShapeCount(), 0);
    // Every expected prompt was used and none is left over.
    EXPECT_TRUE(prompts.finished());

    // An escape in a text is no text either.
    prompts.expectOpenFile(writeFile("coloured.txt", "Bus handles Waiting.\r\nCar handles "
                                                     "\x1b[1mWashing.\r\n"))
        .expectMessage("control characters and is not a text file");
    oplcommands::mnuImportFromFile_Click(TheSession());
    EXPECT_EQ(countRows("tblShape"), 0);
    // The second refusal adds exactly one more message.
    EXPECT_EQ(prompts.messages.size(), 2u);
}

// A sentence whose name would hold a character that changes how it reads unseen (a Latin-1
// next-line byte, a UTF-8 direction mark or line separator) is refused alone, once.
TEST_F(ImportAndHighlight, ASentenceWithAnInvisibleLayoutCharacterIsRefusedAlone) {
    QDir(QString::fromStdString(db.folder())).mkdir("Systems");
    struct Case {
        const char* what;
        std::string content;
    };
    // Each file puts a valid "Car handles Washing." after the refused sentence.
    const Case cases[] = {
        {"Latin-1 next line", "Car\x85" "Wash handles Washing.\r\nCar handles Washing.\r\n"},
        {"UTF-8 right-to-left override",
         "Invoice\xE2\x80\xAE" "fdp.exe handles Paying.\r\nCar handles Washing.\r\n"},
        {"UTF-8 line separator",
         "Wash\xE2\x80\xA8" "Bay handles Washing.\r\nCar handles Washing.\r\n"},
    };
    // The same file name is overwritten for each case; since the valid sentence repeats, the
    // counts staying at one link and two shapes show that importing it again adds no rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.expectOpenFile(writeFile("marks.txt", c.content))
            .expectMessage("control characters");
        oplcommands::mnuImportFromFile_Click(TheSession());
        // Exactly one message per file.
        EXPECT_TRUE(prompts.finished());
        EXPECT_EQ(links(OPMType::Agent), (Names{"Car>Washing:handles"}));
        EXPECT_EQ(countRows("tblShape"), 2);
    }
}

TEST_F(ImportAndHighlight, SelectedLinkPaintsItsSentenceRed) {
    // ImportSentences executes the text without the file dialog.
    oplcommands::ImportSentences(TheSession(), "Operator handles Processing.");
    const std::string shown = text();
    // The link alone, and its two things in either order, find the same phrase.
    for (int variant = 0; variant < 3; ++variant) {
        // Clearing and refilling the box removes the red from the previous variant, so each
        // variant starts from plain text.
        form->TextBox().SetText("");
        form->TextBox().SetText(shown);
        page().DeselectAll();
        const drawing::Shape op = shapeNamed("Operator");
        const drawing::Shape pr = shapeNamed("Processing");
        if (variant == 0) {
            for (const drawing::Shape& s : page().ShapesInOrder())
                if (s.Is1D()) page().Select(s);
        } else {
            page().Select(variant == 1 ? op : pr);
            page().Select(variant == 1 ? pr : op);
        }
        oplcommands::mnuHighlightSentence_Click(TheSession());
        EXPECT_EQ(redRuns(), (Names{"Operator handles Processing"})) << variant;
        // Highlighting leaves the text cursor at the start of the box.
        EXPECT_EQ(form->txtOPL->textCursor().position(), 0);
    }
}

TEST_F(ImportAndHighlight, HighlightSentenceRefusesOtherSelections) {
    oplcommands::ImportSentences(TheSession(), "A handles Bing. Cooking yields Soup.");
    // The red runs before the refused clicks are kept to show later that nothing was repainted.
    const Names redBefore = redRuns();  // the sentence generation marked new
    // Two things not joined by a selected link are an invalid selection.
    page().Select(shapeNamed("A"));
    page().Select(shapeNamed("Soup"));
    prompts.expectMessage("Invalid selection\r\nPlease try again");
    oplcommands::mnuHighlightSentence_Click(TheSession());
    page().DeselectAll();
    page().Select(shapeNamed("A"));
    prompts.expectMessage("You must select one shape before selecting 'Highlight'");
    oplcommands::mnuHighlightSentence_Click(TheSession());
    // A second click with the same single selection is refused the same way.
    prompts.expectMessage("You must select one shape before selecting 'Highlight'");
    oplcommands::mnuHighlightSentence_Click(TheSession());
    EXPECT_EQ(redRuns(), redBefore);
}

// Selecting the text of one sentence in the box outlines the shapes it names on the diagram.
TEST_F(ImportAndHighlight, SelectedSentencePaintsItsShapes) {
    oplcommands::ImportSentences(TheSession(),
                                 "Car consists of Wheel and Engine. Cooking yields Soup.");
    const std::string shown = text();
    const size_t at = shown.find("Car consists of");
    ASSERT_NE(at, std::string::npos) << shown;
    QTextCursor cursor = form->txtOPL->textCursor();
    // Offsets found in text() are converted with BoxPosition before they are used as cursor
    // positions in the box.
    cursor.setPosition(static_cast<int>(form->TextBox().BoxPosition(at)));
    cursor.setPosition(static_cast<int>(form->TextBox().BoxPosition(shown.find('.', at))),
                       QTextCursor::KeepAnchor);
    form->txtOPL->setTextCursor(cursor);
    oplcommands::mnuHighlightDiagram_Click(TheSession());
    for (const char* name : {"Car", "Wheel", "Engine"})
        EXPECT_EQ(cell(shapeNamed(name), "LineColor"), 2) << name;
    EXPECT_NE(cell(shapeNamed("Soup"), "LineColor"), 2);
    // The diagram selection is left empty afterwards.
    EXPECT_EQ(page().Selection().Count(), 0);

    // Text that is no sentence changes nothing.
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    form->txtOPL->setTextCursor(cursor);
    oplcommands::mnuHighlightDiagram_Click(TheSession());
    EXPECT_NE(cell(shapeNamed("Soup"), "LineColor"), 2);
}

}  // namespace

namespace {

TEST_F(ImportAndHighlight, ImportAsksNoEmbedQuestion) {
    // A large thing covers the page where new things are placed: they are not nested in it,
    // and nothing asks.
    const drawing::Shape room = drop(OPMType::Object, "Room");
    // The pin sits at half the width and half the height, so the shape covers the area from 0 to
    // 11 across and from 0 to 8.5 up.
    room.SetCells({{"PinX", 5.5}, {"PinY", 4.25}, {"Width", 11}, {"Height", 8.5}});
    const int before = countRows("tblShape");
    oplcommands::ImportSentences(TheSession(),
        "A handles Bing. Cooking yields Soup. Car consists of Wheel, Engine and Door.");
    EXPECT_EQ(countRows("tblShape"), before + 9);
    // No row, Room included, has a parent, so nothing was placed inside Room.
    EXPECT_EQ(countRows("tblShape", "ParentID <> -1"), 0);
    EXPECT_TRUE(prompts.finished());
}

}  // namespace

namespace {

// Every stored shape and link of the system in a form that leaves out row numbers.
std::vector<std::string> StoredModel() {
    // Both queries join names in place of row IDs and order by ID, so two runs compare equal only
    // when they make the same rows in the same order.
    std::vector<std::string> out;
    for (const char* sql :
         {"SELECT s.Name || ':' || s.Type || ':' || IFNULL(p.Name, '') FROM tblShape s LEFT "
          "JOIN tblShape p ON p.ID = s.ParentID ORDER BY s.ID",
          "SELECT o.Name || '>' || e.Name || ':' || c.Type || ':' || IFNULL(c.Name, '') FROM "
          "tblConnector c JOIN tblShape o ON o.ID = c.OriginID JOIN tblShape e ON e.ID = "
          "c.EndID ORDER BY c.ID"}) {
        // Each query returns one column; its values are appended in row order.
        const auto rows = queryRows(sql);
        if (!rows.empty())
            for (const db::Value& v : rows[0]) out.push_back(v.toString());
    }
    return out;
}

TEST_F(ImportAndHighlight, ImportingGivesTheRowsThatTypingGives) {
    const char* const kNames[] = {"Pump", "Valve", "Tank", "Pipe", "Filter", "Motor", "Gauge",
                                  "Hose", "Seal", "Nozzle"};
    std::vector<std::string> sentences;
    // Two hundred sentences cycle through the four kinds. For example, i = 5 gives the case 1
    // sentence "Valve Making yields Seal 0.", since 5 % 10 picks Valve, (5 + 3) % 10 picks Seal
    // and 5 / 10 is 0.
    for (int i = 0; sentences.size() < 200; ++i) {
        const std::string a = std::string(kNames[i % 10]) + " " + std::to_string(i / 10);
        const std::string b = std::string(kNames[(i + 3) % 10]) + " " + std::to_string(i / 10);
        const std::string making = std::string(kNames[i % 10]) + " Making";
        switch (i % 4) {
            case 0: sentences.push_back(a + " handles " + making + "."); break;
            case 1: sentences.push_back(making + " yields " + b + "."); break;
            case 2: sentences.push_back(a + " can be new or old."); break;
            case 3: sentences.push_back(a + " relates to " + b + "."); break;
        }
    }
    std::string file;
    // One sentence per line, each line ending in CR LF, as in an imported file.
    for (const std::string& s : sentences) file += s + "\r\n";
    oplcommands::ImportSentences(TheSession(), file);
    const std::vector<std::string> imported = StoredModel();
    const std::string importedText = text();
    // Over 300 stored names and links show that the sentences were executed.
    ASSERT_GT(imported.size(), 300u);

    // The old window is destroyed before the system restarts empty, and a new window is opened on
    // it.
    form.reset();
    restartOnEmptySystem();
    form = std::make_unique<OplWindow>(TheSession());
    form->show();
    clickIntoBox();
    // The same sentences are then typed one by one, each confirmed with Enter.
    for (const std::string& s : sentences) {
        typeOnly(s);
        enter();
    }
    // Typing must give the same rows and the same OPL text as the import, with no prompt.
    EXPECT_EQ(StoredModel(), imported);
    EXPECT_EQ(text(), importedText);
    EXPECT_TRUE(prompts.finished());
}

}  // namespace
