#pragma once
// Printing a scheme: the page (1600 by 2600) drawn at the view's zoom scaled from screen
// to printer resolution, and cut into printer pages row by row in those same scaled
// units, without the page border and the selection handles.
#include <QPoint>
#include <QPrintDialog>

namespace vyx {

class SchemeWindow;
struct Profile;

struct PrintLayout {
    int columns = 1, rows = 1;
    int pageWidth = 1, pageHeight = 1;  // printer pixels
    double scaleX = 1.0, scaleY = 1.0;  // printer pixels per page unit
    int PageCount() const { return rows * columns; }
    // Device offset of page p (1-based): pages run left to right, top to bottom.
    QPoint Origin(int page) const;
};
// The pages that hold the whole scheme page drawn at that scale.
PrintLayout ComputePrintLayout(int pageWidth, int pageHeight, double scaleX = 1.0, double scaleY = 1.0);
// The layout for the printer's paper, resolution and the view's zoom.
PrintLayout PrinterLayout(const SchemeWindow& view, QPrinter& printer);

// The print dialog the view uses; nothing of its own.
class MyPrintDlg : public QPrintDialog {
    Q_OBJECT
public:
    using QPrintDialog::QPrintDialog;
};

// Draws page p of the layout with a painter on the printer's page.
void PrintPage(SchemeWindow& view, QPainter& painter, const PrintLayout& layout, int page);
// Draws the pages of the printer's range (all pages when none is set).
void PrintScheme(SchemeWindow& view, QPrinter& printer);
// File > Print: the print dialog, then the pages.
void OnFilePrint(SchemeWindow& view, QPrinter& printer);
// File > Print Preview: a preview window showing one or two pages as the profile's
// PreviewPages says; the choice made in it is stored back.
void OnFilePrintPreview(SchemeWindow& view, QPrinter& printer, Profile& profile);

}  // namespace vyx
