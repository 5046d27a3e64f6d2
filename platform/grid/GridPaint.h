// The one painter of the report grid, and its layout on paper. The view on screen, the print
// preview, the printer and a PDF file all draw through paintArea, so what the clerk sees is what
// is printed.
//
// Coordinates are grid pixels (96 per inch); a caller that draws on another device scales its
// painter first (printGrid and renderPage do that themselves).
//
//   grid::PageLayout layout = grid::paginate(g);           // uses g.pageSetup()
//   QPdfWriter pdf(path);
//   grid::printGrid(pdf, g, layout, 0);                    // all pages
//   if (grid::printGrid(pdf, g, layout, 7) == grid::PrintResult::NoSuchPage) ...
#pragma once

#include "platform/grid/ReportGrid.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPageLayout;

namespace grid {

// A block of cells, inclusive bounds.
struct CellArea {
    int firstRow = 1, lastRow = 0, firstCol = 1, lastCol = 0;
    bool empty() const { return lastRow < firstRow || lastCol < firstCol; }
};

enum class PaintMode {
    Screen,  // the report look: coloured background, light cell lines, fixed row and column
    Paper,   // white paper: only the lines the report set, in black
};

// Draws `area` with its top-left corner at (0, 0). Merged cells are drawn once, clipped to the
// area; lines inside a merged cell are not drawn.
void paintArea(QPainter& painter, const ReportGrid& grid, const CellArea& area, PaintMode mode);

// One printed page: its rows and columns.
struct Page {
    CellArea cells;
};

struct PageLayout {
    QSizeF paperMm;          // the sheet as oriented
    QRectF printableMm;      // inside the margins
    double scale = 1.0;      // below 1 when the columns are wider than the printable width
    std::vector<Page> pages; // at least one page, also for an empty report
};

// Breaks the report (rows 1.., columns 1..) into pages by the grid's page setup: between rows,
// never inside a merged block when it can start the next page instead, and with the columns
// scaled down to the printable width when they are wider.
PageLayout paginate(const ReportGrid& grid);
PageLayout paginate(const ReportGrid& grid, const PageSetup& setup);

QSizeF paperSizeMm(const PageSetup& setup);
QPageLayout qtPageLayout(const PageSetup& setup);

enum class PrintResult { Printed, NoSuchPage, Failed };

// Prints every page (page 0) or page n (1-based) on a paged device (a QPdfWriter, a QPrinter).
// A page beyond the report gives NoSuchPage and touches the device not at all.
PrintResult printGrid(QPagedPaintDevice& device, const ReportGrid& grid, const PageLayout& layout, int page = 0);

// Draws page `index` (0-based) of the layout on a painter whose unit is the millimetre, from
// the sheet's top-left corner (white paper assumed).
void paintPageMm(QPainter& painter, const ReportGrid& grid, const PageLayout& layout, int index);

// Page `index` (0-based) as an image at `dpi`, on white paper (the preview and the tests).
QImage renderPage(const ReportGrid& grid, const PageLayout& layout, int index, double dpi = 96.0);

// Converts a font's point size to grid pixels, so painting scales with the painter.
QFont pixelFont(const QFont& font);

}  // namespace grid
