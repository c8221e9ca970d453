#pragma once
// The main window's commands between the OPL text and the diagrams: System > Import > From
// File (a text file of OPL sentences executed one by one as if typed), and View > Highlight
// OPL Sentence and Highlight OPD Sentence (red in the text for a selected link, red on the
// page for the shapes of the selected sentence).
#include <string>

class MDIForm1;

namespace oplcommands {

// Connects the three items to their handlers, enables them, lets the OPL window's right
// button run Highlight OPD Sentence and its zoom and fold sentences the zoom commands.
void Wire(MDIForm1& main);

// ---- Import ------------------------------------------------------------------------------
void mnuImportFromFile_Click();
// Makes sure a sample of four sentences exists: nothing when "Systems100.txt" lies in the
// current folder; an empty "Systems/Systems100.txt" when the folder exists without it; the
// folder and the four quoted sentences when the folder is missing.
void EnsureSampleSystemsFile();
// Executes the sentences of a text (double quotes ignored, a sentence ends at each "."),
// each appended to the OPL text as if typed at its end.
void ImportSentences(const std::string& text);

// ---- Highlighting ------------------------------------------------------------------------
// Diagram to text: the sentence of the selected link (or of the link between two selected
// shapes) painted red where the OPL text first holds it.
void mnuHighlightSentence_Click();
// Text to diagram: the shapes named by the sentence selected in the OPL text painted red.
void mnuHighlightOPD_Click();
// One sentence of a given kind and keyword.
void HighlightSentence(std::string strSentence, std::string strConn, std::string strVerb);

}  // namespace oplcommands
