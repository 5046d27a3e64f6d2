// The report grid as the library's abstract grid, for its grid-to-text methods
// (TransformFlexToString, TransformFlexToFile): counts with the fixed row and column, cell
// texts and column widths.
#pragma once

#include "kelbrix/Kelbrix.h"
#include "platform/grid/ReportGrid.h"

namespace payments {

class FlexGrid final : public kelbrix::IFlexGrid {
public:
    explicit FlexGrid(const grid::ReportGrid& grid) : grid_(grid) {}
    ~FlexGrid() override = default;
    int Rows() const override { return grid_.Rows(); }
    int Cols() const override { return grid_.Cols(); }
    QString CellText(int row, int col) const override { return grid_.text(row, col); }
    double ColumnWidth(int col) const override { return grid_.colWidth(col); }

private:
    const grid::ReportGrid& grid_;
};

}  // namespace payments
