// Writes a report grid as an Excel workbook (.xlsx): one sheet, every cell as text (a personal
// numeric code or an amount stays exactly as the report wrote it), merged blocks, column widths
// and row heights, hidden columns, fonts, alignment, wrap, lines and the page setup (paper,
// orientation, margins). A line break (CR LF) becomes the workbook's line feed. Grid cell (r, c) becomes sheet cell (r - 1, c - 1): the fixed row and
// column are not written.
//
// Numbers inside the file (widths, margins) are written with a decimal point whatever the
// process's numeric locale is. The file is written whole or not at all (files::WorkbookFile): a
// failure keeps the file there before byte for byte.
#pragma once

#include "platform/grid/ReportGrid.h"

#include <QString>

namespace grid {

struct ExportError {
    int number = 0;       // the writer's error code
    QString description;  // its text
};

// Replaces `path` when it exists, once the new workbook is complete. False with `error` filled
// (its description names the file and the reason, or the cell the library refused) when the file
// cannot be written; `path` is then as it was.
bool exportXlsx(const ReportGrid& grid, const QString& path, ExportError* error = nullptr);

}  // namespace grid
