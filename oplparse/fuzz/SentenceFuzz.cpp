// Feeds arbitrary text to sentence execution on a diagram window over a scratch database.
// Any input must end in sentences applied or refused, never a crash; a refused sentence
// must leave every row as it was.
#include "diagram/DiagramWindow.h"
#include "oplparse/ParseText.h"
#include "oplparse/SentenceExecution.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/ModelDatabase.h"
#include "tests/support/AnswerAll.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

int gArgc = 1;
char gName[] = "tq_sentence_fuzz";
char* gArgv[] = {gName, nullptr};

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(gArgc, gArgv);
    static testsupport::AnswerAll answers;
    ui::setPrompts(&answers);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tq_sentence_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string problem = ModelDatabase::OpenModelDatabase(TheSession(), folder.string());
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
}

long long RowCount() {
    db::Recordset rs;
    rs.setActiveConnection(&gConnection);
    rs.setSource("SELECT (SELECT COUNT(*) FROM tblShape) + (SELECT COUNT(*) FROM tblConnector) AS N");
    if (!rs.open() || rs.eof()) return -1;
    return rs.field("N").toInt();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    ResetGlobals();
    // The fuzz entry is a root: it takes the one session and hands it on.
    SystemSession& session = TheSession();
    session.name = "System1";
    session.diagrams = {{0, "0", 1}};
    session.lastDiagram = 0;
    session.currentDiagram = 0;
    // Each input starts from an empty system: its rows are rolled back afterwards.
    gConnection.beginTransaction();
    session.windows = {DiagramWindow::Create(session)};
    const std::string text(reinterpret_cast<const char*>(data), size);
    int executed = 0;
    for (const std::string& sentence : parsetext::SplitSentences(text)) {
        if (++executed > 8) break;
        const long long before = RowCount();
        if (!sentenceexecution::Execute(session, sentence) && RowCount() != before) {
            std::fprintf(stderr, "refused sentence changed the rows: %s\n", sentence.c_str());
            std::abort();
        }
    }
    DiagramWindow::DestroyAll(session);
    session.windows.clear();
    gConnection.rollback();
    return 0;
}
