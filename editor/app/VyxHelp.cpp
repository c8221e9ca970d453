/*
 * Help is built from one HTML page held in the program. HelpSectionFor maps a help command, with
 * the window and tool state, to a section, and HelpAnchor maps that section to an anchor name in
 * the page. ShowHelp then opens a non-modal window with the whole page scrolled to that anchor.
 * The names HelpAnchor answers and the page's a name attributes must be kept in step.
 */
#include "editor/app/VyxHelp.h"

#include "editor/app/AppCommands.h"
#include "editor/model/Commands.h"

#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vyx {

namespace {
// The page has a "refining" section that no HelpSection names, so it is reached only through the
// links in the topics line.
const char* kHelpText = R"(<h2><a name="topics"></a>Vyx Help Topics</h2>
<p><a href="#using">Using Help</a> · <a href="#windows">Schemes and windows</a> ·
<a href="#drawing">Drawing</a> · <a href="#links">Links</a> · <a href="#editing">Editing</a> ·
<a href="#refining">Refining</a> · <a href="#bitmaps">Bitmaps and printing</a></p>
<h3><a name="using"></a>Using Help</h3>
<p>Help Topics opens this page at its contents; F1 opens it at the part about what you are
doing, and Shift+F1 at the part about the tool you have chosen. Click a topic above to go to it.</p>
<h3><a name="windows"></a>Schemes and windows</h3>
<p>Each window shows one scheme of the document. <b>File &gt; New</b> starts a document with its
top scheme; <b>Open</b> reads a .vyx file, <b>Open 1.5</b> a file of the older generation.</p>
<h3><a name="drawing"></a>Drawing</h3>
<p>Choose a tool from the Symbol menu or the symbol toolbar on the left, then click on the page:
Object, Process, Instance (inside an object) and Label ask for a name. Relation tools place a
triangle. After each symbol the tool returns to Arrow.</p>
<h3><a name="links"></a>Links</h3>
<p>Link tools draw a link by dragging from one symbol to another; the link is checked against
the connection rules. Link Style chooses Direct or Auto routing for the selected links.</p>
<h3><a name="editing"></a>Editing</h3>
<p>With the Arrow tool, click to select, drag to move, drag a handle to resize, drag on the empty
page to select with a band, and double-click a symbol to edit its texts.</p>
<h3><a name="refining"></a>Refining</h3>
<p>Select one thing and choose <b>Scaling &gt; Blow-Up</b>, <b>Explosion</b> or
<b>Unfolding</b>: its refining scheme opens in a window of its own. <b>Down Scaling</b> goes back
to the parent scheme.</p>
<h3><a name="bitmaps"></a>Bitmaps and printing</h3>
<p><b>File &gt; Save As Bitmap</b>, then drag a rectangle: it is saved as a 16-colour bitmap.
<b>File &gt; Print</b> prints the scheme over as many pages as it needs, to a printer or,
choosing Print to File (PDF) in the print dialog, to a PDF file.</p>)";

// Link tools are tested before symbol tools, so a command both predicates accept goes to Links.
// Any tool that neither predicate nor the bitmap command matches falls to Editing.
HelpSection SectionOfTool(std::int32_t tool) {
    if (IsLinkTool(tool)) return HelpSection::Links;
    if (IsSymbolTool(tool)) return HelpSection::Drawing;
    if (tool == ID_FILE_SAVE_BITMAP) return HelpSection::Bitmaps;
    return HelpSection::Editing;
}
}  // namespace

// Example: Shift+F1 with a scheme window open and the bitmap band tool chosen gives Bitmaps.
// Without a window, F1 and Shift+F1 both give Windows, and any other command, Help Topics
// included, gives the contents.
HelpSection HelpSectionFor(std::int32_t command, bool schemeWindowOpen, std::int32_t currentTool) {
    switch (command) {
    case ID_HELP_USING: return HelpSection::UsingHelp;
    case ID_HELP: return schemeWindowOpen ? HelpSection::Drawing : HelpSection::Windows;
    case ID_CONTEXT_HELP: return schemeWindowOpen ? SectionOfTool(currentTool) : HelpSection::Windows;
    default: return HelpSection::Topics;
    }
}

// Topics breaks out to the shared return, which also answers any value outside the enumerators.
const char* HelpAnchor(HelpSection section) {
    switch (section) {
    case HelpSection::UsingHelp: return "using";
    case HelpSection::Windows: return "windows";
    case HelpSection::Drawing: return "drawing";
    case HelpSection::Links: return "links";
    case HelpSection::Editing: return "editing";
    case HelpSection::Bitmaps: return "bitmaps";
    case HelpSection::Topics: break;
    }
    return "topics";
}

// The window is parented and deleted on close, so the caller must not use the returned pointer
// after the window has closed. The section's anchor is also kept in its helpSection property.
QDialog* ShowHelp(QWidget* parent, HelpSection section) {
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Vyx Help");
    window->setProperty("helpSection", QString(HelpAnchor(section)));
    auto* layout = new QVBoxLayout(window);
    auto* text = new QTextBrowser(window);
    text->setHtml(kHelpText);
    layout->addWidget(text);
    window->resize(560, 480);
    window->show();
    text->scrollToAnchor(HelpAnchor(section));
    return window;
}

}  // namespace vyx
