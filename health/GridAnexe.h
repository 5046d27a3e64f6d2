// The three annexes laid out on the report grid, for preview, printing and the workbook: 2a
// and 2b from the application database with the selections of the files, 2c from the filled
// working copy, and saved 2a and 2b files read back into the same layouts. The month line, the
// tax code and the representative always come from the current data. Each layout starts with
// the pattern's InitGrid and ends with the grid refreshed and drawing again; a failure throws
// (db::DbException, dbf::DbfError, core::SumaPreaMare for a total past the range of an amount)
// and leaves what was laid so far.
#pragma once

#include "payments/GridReport.h"
#include "platform/db/Database.h"
#include "platform/grid/ReportGrid.h"

#include <QString>

namespace health {

// The window's row of the pattern: "Arial", no default row height; A4 in the grid's own
// orientation (portrait).
inline payments::GridStyle StilGridSanatate() { return {}; }
inline constexpr grid::Orientation OrientareSanatate = grid::Orientation::Portrait;

// `ordine`: the clause of the window's two ordering lists (payments::ClauzaOrdonare).
void AfisAnexa2a(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal, const QString& ordine = {});
void AfisAnexa2b(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal);
// `copieLucru`: the path of the filled working copy; its first row gives the amounts.
void AfisAnexa2c(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal, const QString& copieLucru);

// A saved annex file, read where it is, every record in stored order.
void LoadAnexa2a(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal, const QString& fisier);
void LoadAnexa2b(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal, const QString& fisier);

}  // namespace health
