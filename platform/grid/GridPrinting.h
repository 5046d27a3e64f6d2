// The report grid on paper from a window: the print preview and printing on the default
// printer, with the clerk's messages for a missing printer and a page that does not exist.
// Both lay the grid out by its current page setup (grid::paginate) and draw with the grid's
// one painter.
#pragma once

#include "platform/grid/GridPaint.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace grid {

// Where printing goes. The default sends the pages to the system's default printer; tests put
// a PDF file or a recorder in its place. Returns what happened; a printer that fails with a
// reason (a spooler that refuses the job) throws its error.
using PrintSink = std::function<PrintResult(const ReportGrid& grid, const PageLayout& layout, int page)>;
PrintSink setPrintSink(PrintSink sink);  // empty restores the printer; returns the previous one

// Prints all pages (page 0) or page n. "Nu o fost gasita nici o imprimanta." when the system
// has no printer; "Pagina n nu exista. Raportul are k pagini." for a page beyond the report; a
// print that fails, the spooler's refusal included, as its error's number, description and
// source ("482 Printer error: <reason> Tarvolin"). True when the pages were printed.
bool printReport(QWidget* parent, const ReportGrid& grid, int page = 0);

// The pages of the report on screen, at `zoom` per cent, one under the other. Shown modally
// through ui::execDialog.
class GridPreview : public QDialog {
    Q_OBJECT
public:
    GridPreview(const ReportGrid& grid, int zoom, QWidget* parent = nullptr);
    int pageCount() const { return int(layout_.pages.size()); }
    const PageLayout& layout() const { return layout_; }

private:
    const ReportGrid& grid_;
    PageLayout layout_;
};

void showPreview(QWidget* parent, const ReportGrid& grid, int zoom = 100);

}  // namespace grid
