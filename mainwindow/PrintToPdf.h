#pragma once
// Print where there is no printer: the diagram page and then the OPL text, in one PDF file
// (drawing::qt::PagePrinter::PdfFallbackPath), replaced by each print.
class QTextDocument;
namespace drawing {
class Page;
}  // namespace drawing

namespace printing {

// Either part may be missing (null); a page that cannot be read prints nothing.
void PrintToPdf(const drawing::Page* page, const QTextDocument* oplText);

}  // namespace printing
