#pragma once
// The printing behind drawing::Document::Print: the page fitted to one sheet on the default
// printer, or, where there is none, to a PDF file. No dialog, no report.
#include "platform/drawing/Document.h"

#include <QString>

class QPainter;
class QPrinter;

namespace drawing::qt::PagePrinter {

// Installs the document print hook; calling it again changes nothing.
void Install();

// Where the page goes when no default printer exists: "Thornquistal-print.pdf" in the
// user's home folder (overwritten by each print).
QString PdfFallbackPath();

// Prints the document's page on the default printer or to the PDF fallback.
void PrintDocument(drawing::Document& document);

// Fits the page to one sheet of `printer`, centred, turning the sheet to match the page.
// Answers false when the printer could not be opened.
bool PrintPage(const drawing::Page& page, QPrinter& printer);
// Turns the sheets of `printer` to match the page; call before the painter begins.
void OrientFor(const drawing::Page& page, QPrinter& printer);
// Paints the page fitted and centred on the current sheet of `painter`, which paints on
// `printer`.
void PaintPage(const drawing::Page& page, QPrinter& printer, QPainter& painter);

}  // namespace drawing::qt::PagePrinter
