#pragma once
// The main window's commands between the OPL text and the diagrams: System > Import > From
// File (a text file of OPL sentences executed one by one as if typed), and View > Highlight
// OPL Sentence and Highlight OPD Sentence (red in the text for a selected link, red on the
// page for the shapes of the selected sentence).
#include "store/OpmTypes.h"

#include <string>

class QByteArray;
class QString;

class MainWindow;
struct SystemSession;

namespace oplcommands {

// Connects the three items to their handlers, enables them, lets the OPL window's right
// button run Highlight OPD Sentence and its zoom and fold sentences the zoom commands.
void Wire(MainWindow& main);

// ---- Import ------------------------------------------------------------------------------
void mnuImportFromFile_Click(SystemSession& session);
// The folder "Systems" beside the database file, where the import looks first.
QString SystemsFolder(const std::string& databaseFile);
// Makes sure a sample of four sentences exists: nothing when "Systems100.txt" lies beside
// the database; an empty "Systems/Systems100.txt" when the folder exists without it; the
// folder and the four quoted sentences when the folder is missing.
void EnsureSampleSystemsFile(const std::string& databaseFile);
// A file's bytes as text: UTF-8, or Latin-1 when they are not valid UTF-8.
std::string DecodeImportedText(const QByteArray& bytes);
// Executes the sentences of a text (double quotes ignored, a line break read as a blank),
// each as if typed, all or nothing; the OPL text is rebuilt once at the end.
void ImportSentences(SystemSession& session, const std::string& text);

// ---- Highlighting ------------------------------------------------------------------------
// Diagram to text: the sentence of the selected link (or of the link between two selected
// shapes) painted red where the OPL text first holds it.
void mnuHighlightSentence_Click(SystemSession& session);
// Text to diagram: the shapes named by the sentence selected in the OPL text painted red.
void mnuHighlightDiagram_Click(SystemSession& session);
// One sentence of a given kind (the OPM type it states; none for the commands) and keyword.
void HighlightSentence(SystemSession& session, std::string strSentence, OPMType kind,
                       std::string strVerb);

}  // namespace oplcommands
