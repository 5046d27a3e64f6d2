// Writes a report grid as an Excel workbook (.xlsx): one sheet, every cell as text (a personal
// numeric code or an amount stays exactly as the report wrote it), merged blocks, column widths
// and row heights, hidden columns, fonts, alignment, wrap, lines and the page setup (paper,
// orientation, margins). A line break (CR LF) becomes the workbook's line feed. Grid cell (r, c) becomes sheet cell (r - 1, c - 1): the fixed row and
// column are not written.
//
// Numbers inside the file (widths, margins) are written with a decimal point whatever the
// process's numeric locale is.
#pragma once

#include "platform/grid/ReportGrid.h"

#include <QString>

namespace grid {

struct ExportError {
    int number = 0;       // the writer's error code
    QString description;  // its text
};

// Replaces `path` when it exists. False with `error` filled when the file cannot be written.
bool exportXlsx(const ReportGrid& grid, const QString& path, ExportError* error = nullptr);

}  // namespace grid
