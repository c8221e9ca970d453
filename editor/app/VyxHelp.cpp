#include "editor/app/VyxHelp.h"

#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vyx {

namespace {
const char* kHelpText = R"(<h2>Vyx Help Topics</h2>
<h3>Schemes and windows</h3>
<p>Each window shows one scheme of the document. <b>File &gt; New</b> starts a document with its
top scheme; <b>Open</b> reads a .vyx file, <b>Open 1.5</b> a file of the older generation.</p>
<h3>Drawing</h3>
<p>Choose a tool from the Symbol menu or the symbol toolbar on the left, then click on the page:
Object, Process, Instance (inside an object) and Label ask for a name. Relation tools place a
triangle. Link tools draw a link by dragging from one symbol to another; the link is checked
against the connection rules. After each symbol the tool returns to Arrow.</p>
<p>With the Arrow tool, click to select, drag to move, drag a handle to resize, drag on the empty
page to select with a band, and double-click a symbol to edit its texts.</p>
<h3>Refining</h3>
<p>Select one thing and choose <b>Scaling &gt; Blow-Up</b>, <b>Explosion</b> or
<b>Unfolding</b>: its refining scheme opens in a window of its own. <b>Down Scaling</b> goes back
to the parent scheme.</p>
<h3>Bitmaps and printing</h3>
<p><b>File &gt; Save As Bitmap</b>, then drag a rectangle: it is saved as a 16-colour bitmap.
<b>File &gt; Print</b> prints the scheme over as many pages as it needs.</p>)";
}  // namespace

void ShowHelpTopics(QWidget* parent) {
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Vyx Help");
    auto* layout = new QVBoxLayout(window);
    auto* text = new QTextBrowser(window);
    text->setHtml(kHelpText);
    layout->addWidget(text);
    window->resize(560, 480);
    window->show();
}

}  // namespace vyx
