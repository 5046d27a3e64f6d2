// What every grid report window shares, without widgets: the style a report grid gets before it
// is filled (InitGrid), the page setup before every preview and print (SetarePagina), the
// reading of a page number typed by the clerk, the ordering lists with the order clause they
// give (through a fixed map from list entry to column), the export file names, and the plain
// text of numbers that the reports write into cells.
#pragma once

#include "platform/db/Currency.h"
#include "platform/grid/ReportGrid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QObject;

namespace payments {

// How a window styles its grid.
struct GridStyle {
    bool fontNameFromSetting = false;          // false: "Arial"; true: FontName0
    std::optional<int> defaultRowHeight;       // set by InitGrid when given
};

// Clears the report area for a new report (texts, merges, lines, formats), switches the drawing
// off, gives the grid its report look and its font (FontSize0, bold FontB0) and, where the
// window has one, its default row height. Widths, heights and counts stay; the report builder
// switches the drawing on again when it is done.
void InitGrid(grid::ReportGrid& grid, const GridStyle& style);
// InitGrid for a report that lays out its own rows from the top: the rows go as well, so that
// no report inherits the row heights of the one before.
void InitGridRanduriNoi(grid::ReportGrid& grid, const GridStyle& style);

// A4 (or the window's paper), the orientation, and the margins 1.4, 0.5, 0.5, 1.0 cm (left,
// top, right, bottom).
void SetarePagina(grid::ReportGrid& grid, grid::Orientation orientation, grid::Paper paper = grid::Paper::A4);

// The page asked for in the print-one-page box: the leading number of the answer, halves to the
// even neighbour. Nothing for 0 (also an empty answer, Cancel, or text without a number).
struct PageAnswer {
    enum Kind { Nothing, Page, OutOfRange } kind = Nothing;
    int page = 0;
};
PageAnswer CitestePagina(const std::optional<QString>& answer);

// ---- Ordering ---------------------------------------------------------------------------------

// One entry of an ordering list: the text shown and the column it orders by.
struct OrderEntry {
    QString text;
    QString column;  // fixed in the code, never taken from the list's text
};

inline const QString OrdineIntroducere = QStringLiteral("Ordinea introducerii datelor");

// The entries after "Ordinea introducerii datelor" of the payment windows: NrCerere, Nume,
// Strada of the applications joined to their family and titular.
const std::vector<OrderEntry>& OrdonariCereri();

// The texts of both lists: "Ordinea introducerii datelor", then the entries.
QStringList TexteOrdonari(const std::vector<OrderEntry>& entries);

// The order clause for the positions chosen in the two lists (-1: nothing chosen; 0: the order
// of entry): "" when the first gives no order, " ORDER BY a" or " ORDER BY a, b".
QString ClauzaOrdonare(const std::vector<OrderEntry>& entries, int first, int second);

// ---- Exports ----------------------------------------------------------------------------------

// The folder that stands for "C:\" in the export names: the clerk's home folder.
QString FolderExport();
// A fixed export file in that folder ("StatPlata416.xlsx").
QString FisierExportFix(const QString& name);
// The name proposed by the save dialog: folder, stem, today's month as two digits, "_", the
// year, ".xlsx".
QString FisierExportPropus(const QString& stem, const QDate& today);
// Whether a fixed export may be written to `path`: yes when no file is there, else the clerk's
// answer to "Fisierul <path> exista deja. Il inlocuiti?" (the file there may hold what the clerk
// added to it in the spreadsheet program since).
bool InlocuireAcceptata(const QString& path, QObject* parent);
inline const QString FiltruExcel = QStringLiteral("Fisier excel (*.xlsx)");
inline const QString TitluExport = QStringLiteral("Export Excel ...");

// ---- Cell texts -------------------------------------------------------------------------------

// Plain number text: no thousands separator, only the decimals the value has, the regional
// decimal separator ("12", "1,62" under a Romanian locale).
QString TextNumar(double value);
QString TextSuma(db::Currency value);
// The number of hours or days as stored (single precision), to at most 7 significant digits.
QString TextOre(double hours);

// Hours / 8 rounded to two decimals, halves to the even neighbour (13 h: 1.62; 11 h: 1.38).
db::Currency ZileDinOre(db::Currency hours);
db::Currency Rotunjire2Par(db::Currency value);

// The family's address as the lists write it: the street when there is one, then ", nr. ",
// ", sc. ", ", ap. " with each value that is there (so without a street it begins ", nr. ").
QString Adresa(const QString& strada, const QString& nr, const QString& sc, const QString& ap);

// The working month's line: "Luna Martie anul 2009" (prefix "Luna " or "in luna ").
QString LinieLuna(const QString& prefix, int luna, int an);

// The message channel of the report builders (the window passes the prompt service).
using Mesaj = std::function<void(const QString& text)>;

}  // namespace payments
