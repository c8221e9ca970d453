#pragma once
// Printing a scheme: the page (1600 by 2600) cut into printer pages row by row, each
// drawn at the view's zoom scaled from screen to printer resolution, without the page
// border and the selection handles.
#include <QPoint>
#include <QPrintDialog>

namespace vyx {

class CVyxView;

struct PrintLayout {
    int columns = 1, rows = 1;
    int pageWidth = 1, pageHeight = 1;  // printer pixels
    int PageCount() const { return rows * columns; }
    // Device offset of page p (1-based): pages run left to right, top to bottom.
    QPoint Origin(int page) const;
};
PrintLayout ComputePrintLayout(int pageWidth, int pageHeight);

// The print dialog the view uses; nothing of its own.
class CMyPrintDlg : public QPrintDialog {
    Q_OBJECT
public:
    using QPrintDialog::QPrintDialog;
};

// Draws the pages of the printer's range (all pages when none is set).
void PrintScheme(CVyxView& view, QPrinter& printer);
// File > Print: the print dialog, then the pages. File > Print Preview: a preview window.
void OnFilePrint(CVyxView& view, QPrinter& printer);
void OnFilePrintPreview(CVyxView& view, QPrinter& printer);

}  // namespace vyx
