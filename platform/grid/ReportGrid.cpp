/*
 * Stores the report as a flat cell array with one spare row and column past the last. That way
 * each cell's bottom and right border lives as the top and left line of the next cell down or
 * across. A cell keeps its text, an index into a list of shared formats (index 0 is the plain
 * look) and two 2-bit line fields. Widths, alignments, row heights and non-overlapping merge
 * rectangles sit beside it. Every change ends in notify, which calls the listener at once or,
 * while redraw is off, keeps it pending.
 */
#include "platform/grid/ReportGrid.h"

#include <QStringView>
#include <algorithm>

namespace grid {

// ---- Range ------------------------------------------------------------------------------------

Range::Range(ReportGrid& grid, int top, int left, int bottom, int right)
    : grid_(grid),
      top_(std::max(0, std::min(top, bottom))),
      left_(std::max(0, std::min(left, right))),
      bottom_(std::min(grid.Rows() - 1, std::max(top, bottom))),
      right_(std::min(grid.Cols() - 1, std::max(left, right)))
{
}

// Cells are reached unchecked because the constructor clamped the block to the grid. The single
// closing notify, sent even for an empty block, announces edits made straight on the cells, as
// clear does; setters going through setFormat also notify per cell.
template <typename F>
Range& Range::forEachCell(F&& f)
{
    for (int r = top_; r <= bottom_; ++r)
        for (int c = left_; c <= right_; ++c)
            f(r, c);
    grid_.notify();
    return *this;
}

Range& Range::clear()
{
    return forEachCell([&](int r, int c) { grid_.cell(r, c)->text.clear(); });
}

Range& Range::merge()
{
    if (bottom_ >= top_ && right_ >= left_)
        grid_.addMerge(top_, left_, bottom_, right_);
    return *this;
}

Range& Range::setBold(bool on)
{
    // Each setter copies the cell's format, changes one field and lets setFormat find or add the
    // matching shared entry, so the other fields are kept.
    return forEachCell([&](int r, int c) { CellFormat f = grid_.format(r, c); f.bold = on; grid_.setFormat(r, c, f); });
}

Range& Range::setItalic(bool on)
{
    return forEachCell([&](int r, int c) { CellFormat f = grid_.format(r, c); f.italic = on; grid_.setFormat(r, c, f); });
}

Range& Range::setUnderline(bool on)
{
    return forEachCell([&](int r, int c) { CellFormat f = grid_.format(r, c); f.underline = on; grid_.setFormat(r, c, f); });
}

Range& Range::setFontSize(double points)
{
    return forEachCell([&](int r, int c) { CellFormat f = grid_.format(r, c); f.fontSize = points; grid_.setFormat(r, c, f); });
}

Range& Range::setWrap(bool on)
{
    return forEachCell([&](int r, int c) { CellFormat f = grid_.format(r, c); f.wrap = on; grid_.setFormat(r, c, f); });
}

Range& Range::setAlignment(Align align)
{
    return forEachCell([&](int r, int c) { grid_.setCellAlignment(r, c, align); });
}

// Right and bottom edges are stored as the left line of the column after the block and the top
// line of the row after it. For columns 2..4, Right sets the left line of column 5, which may be
// the spare column.
Range& Range::setBorder(Edge edge, Line line)
{
    if (bottom_ < top_ || right_ < left_)
        return *this;
    switch (edge) {
    case Edge::Left:
        for (int r = top_; r <= bottom_; ++r) grid_.setLeftLine(r, left_, line);
        break;
    case Edge::Right:
        for (int r = top_; r <= bottom_; ++r) grid_.setLeftLine(r, right_ + 1, line);
        break;
    case Edge::Top:
        for (int c = left_; c <= right_; ++c) grid_.setTopLine(top_, c, line);
        break;
    case Edge::Bottom:
        for (int c = left_; c <= right_; ++c) grid_.setTopLine(bottom_ + 1, c, line);
        break;
    case Edge::InsideVertical:
        for (int r = top_; r <= bottom_; ++r)
            for (int c = left_ + 1; c <= right_; ++c) grid_.setLeftLine(r, c, line);
        break;
    case Edge::InsideHorizontal:
        for (int r = top_ + 1; r <= bottom_; ++r)
            for (int c = left_; c <= right_; ++c) grid_.setTopLine(r, c, line);
        break;
    }
    grid_.notify();
    return *this;
}

// ---- ReportGrid -------------------------------------------------------------------------------

ReportGrid::ReportGrid()
{
    // Format 0 must exist from the start: out-of-range cells read it and cleared cells point to
    // it.
    formats_.push_back(CellFormat{});
    resize(DesignRows, DesignCols);
}

void ReportGrid::resize(int rows, int cols)
{
    rows = std::max(1, rows);
    cols = std::max(1, cols);
    // A new column count changes the stride, so kept cells, the old spare row and column included
    // where they fit, are copied into a new array. The first call finds cells_ empty and copies
    // nothing. A change of rows alone keeps the layout and just grows or cuts the vector.
    if (cols + 1 != stride_) {
        std::vector<Cell> cells(size_t(rows + 1) * size_t(cols + 1));
        for (int r = 0; !cells_.empty() && r <= std::min(rows, rows_); ++r)
            for (int c = 0; c <= std::min(cols, cols_); ++c)
                cells[size_t(r) * size_t(cols + 1) + size_t(c)] = std::move(cells_[size_t(r) * size_t(stride_) + size_t(c)]);
        cells_ = std::move(cells);
        stride_ = cols + 1;
    } else {
        cells_.resize(size_t(rows + 1) * size_t(stride_));
    }
    // What lay beyond the new edge is gone; the spare row and column start without lines
    // except those the kept cells set on their shared edge.
    if (rows < rows_)
        for (int c = 0; c < stride_; ++c) {
            Cell& spare = cells_[size_t(rows) * size_t(stride_) + size_t(c)];
            spare.text.clear();
            spare.format = 0;
            spare.lines &= 0x3;  // keeps the bottom line of the new last row
        }
    if (cols < cols_)
        for (int r = 0; r <= rows; ++r) {
            Cell& spare = cells_[size_t(r) * size_t(stride_) + size_t(cols)];
            spare.text.clear();
            spare.format = 0;
            spare.lines &= 0xC;  // keeps the right line of the new last column
        }
    // New rows get -1, which rowHeight reads as the grid's default height.
    colWidths_.resize(size_t(cols), DefaultColWidth);
    colAligns_.resize(size_t(cols), Align::General);
    rowHeights_.resize(size_t(rows), -1);
    rows_ = rows;
    cols_ = cols;
    // QRect's right() and bottom() are inclusive, so a merge reaching past the new edge is
    // dropped, not cut.
    std::erase_if(merges_, [&](const QRect& m) { return m.bottom() >= rows_ || m.right() >= cols_; });
}

void ReportGrid::setRows(int rows)
{
    resize(rows, cols_);
    notify();
}

void ReportGrid::setCols(int cols)
{
    resize(rows_, cols);
    notify();
}

ReportGrid::Cell* ReportGrid::cell(int row, int col)
{
    // No bounds check; indices must already lie in 0..rows_ by 0..cols_.
    return &cells_[size_t(row) * size_t(stride_) + size_t(col)];
}

const ReportGrid::Cell* ReportGrid::cell(int row, int col) const
{
    return &cells_[size_t(row) * size_t(stride_) + size_t(col)];
}

QString ReportGrid::text(int row, int col) const
{
    return inside(row, col) ? cell(row, col)->text : QString();
}

void ReportGrid::setText(int row, int col, const QString& text)
{
    if (!inside(row, col))
        return;
    cell(row, col)->text = text;
    notify();
}

// The new last row, rows_ - 1 after resize, gets the TAB-separated pieces in columns 1, 2, ... up
// to the last. Extra pieces are ignored, and empty ones leave their cell alone. "a\t\tb" puts "a"
// in column 1 and "b" in column 3.
void ReportGrid::addRow(const QString& tabbed)
{
    resize(rows_ + 1, cols_);
    const int row = rows_ - 1;
    // Pieces between TABs, without building a list of them.
    qsizetype from = 0;
    for (int col = 1; col < cols_ && from <= tabbed.size(); ++col) {
        qsizetype to = tabbed.indexOf(u'\t', from);
        if (to < 0)
            to = tabbed.size();
        if (to > from)
            cell(row, col)->text = tabbed.mid(from, to - from);
        from = to + 1;
    }
    notify();
}

int ReportGrid::colWidth(int col) const
{
    return col >= 0 && col < cols_ ? colWidths_[size_t(col)] : 0;
}

void ReportGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= cols_)
        return;
    colWidths_[size_t(col)] = std::max(0, width);
    notify();
}

Align ReportGrid::colAlignment(int col) const
{
    return col >= 0 && col < cols_ ? colAligns_[size_t(col)] : Align::General;
}

void ReportGrid::setColAlignment(int col, Align align)
{
    if (col < 0 || col >= cols_)
        return;
    colAligns_[size_t(col)] = align;
    notify();
}

int ReportGrid::rowHeight(int row) const
{
    if (row < 0 || row >= rows_)
        return 0;
    const int h = rowHeights_[size_t(row)];
    // Rows without their own height (-1) follow the default. setRowHeight stores at least 0, so a
    // row once set never follows the default again.
    return h >= 0 ? h : defaultRowHeight_;
}

void ReportGrid::setRowHeight(int row, int height)
{
    if (row < 0 || row >= rows_)
        return;
    rowHeights_[size_t(row)] = std::max(0, height);
    notify();
}

void ReportGrid::setDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(0, height);
    notify();
}

void ReportGrid::setFont(const GridFont& font)
{
    font_ = font;
    notify();
}

const CellFormat& ReportGrid::format(int row, int col) const
{
    // The reference points into formats_ and dies when formatIndex appends, which is why callers
    // copy it before calling setFormat.
    return inside(row, col) ? formats_[cell(row, col)->format] : formats_[0];
}

// Equal formats are searched linearly so cells with the same look share one entry. The 16-bit
// index caps the list at 0xFFFF entries.
uint16_t ReportGrid::formatIndex(const CellFormat& format)
{
    for (size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == format)
            return uint16_t(i);
    if (formats_.size() >= 0xFFFF)
        return 0;  // no room for another look: the cell keeps the plain one
    formats_.push_back(format);
    return uint16_t(formats_.size() - 1);
}

void ReportGrid::setFormat(int row, int col, const CellFormat& format)
{
    if (!inside(row, col))
        return;
    cell(row, col)->format = formatIndex(format);
    notify();
}

void ReportGrid::setCellAlignment(int row, int col, Align align)
{
    CellFormat f = format(row, col);
    f.align = align;
    setFormat(row, col, f);
}

void ReportGrid::setCellFont(int row, int col, const QString& name, double size, bool bold, bool italic, bool underline)
{
    CellFormat f = format(row, col);
    f.fontName = name;
    f.fontSize = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    setFormat(row, col, f);
}

QFont ReportGrid::effectiveFont(int row, int col) const
{
    const CellFormat& f = format(row, col);
    // Unset name, size and bold fall back to the grid font, but italic and underline fall back to
    // off.
    QFont font(f.fontName.value_or(font_.name));
    font.setPointSizeF(f.fontSize.value_or(font_.size));
    font.setBold(f.bold.value_or(font_.bold));
    font.setItalic(f.italic.value_or(false));
    font.setUnderline(f.underline.value_or(false));
    return font;
}

Align ReportGrid::effectiveAlignment(int row, int col) const
{
    const Align own = format(row, col).align;
    return own != Align::General ? own : colAlignment(col);
}

bool ReportGrid::wraps(int row, int col) const
{
    return format(row, col).wrap;
}

Line ReportGrid::topLine(int row, int col) const
{
    // lines holds the top line in bits 0-1 and the left line in bits 2-3. No bounds check: valid
    // for rows 0..rows_ and columns 0..cols_.
    return Line(cells_[size_t(row) * size_t(stride_) + size_t(col)].lines & 0x3);
}

Line ReportGrid::leftLine(int row, int col) const
{
    return Line((cells_[size_t(row) * size_t(stride_) + size_t(col)].lines >> 2) & 0x3);
}

void ReportGrid::setTopLine(int row, int col, Line line)
{
    // Rows run to rows_ so the spare row can carry the last row's bottom border, while columns
    // stop before cols_; setLeftLine mirrors this. Neither notifies; callers do.
    if (row < 0 || col < 0 || row > rows_ || col >= cols_)
        return;
    uint8_t& l = cells_[size_t(row) * size_t(stride_) + size_t(col)].lines;
    l = uint8_t((l & ~0x3) | uint8_t(line));
}

void ReportGrid::setLeftLine(int row, int col, Line line)
{
    if (row < 0 || col < 0 || row >= rows_ || col > cols_)
        return;
    uint8_t& l = cells_[size_t(row) * size_t(stride_) + size_t(col)].lines;
    l = uint8_t((l & ~0xC) | (uint8_t(line) << 2));
}

void ReportGrid::setCellBorder(int row, int col, Edge edge, Line line)
{
    if (!inside(row, col))
        return;
    switch (edge) {
    case Edge::Left: setLeftLine(row, col, line); break;
    case Edge::Right: setLeftLine(row, col + 1, line); break;
    case Edge::Top: setTopLine(row, col, line); break;
    case Edge::Bottom: setTopLine(row + 1, col, line); break;
    default: return;  // a single cell has no inner lines
    }
    notify();
}

Line ReportGrid::border(int row, int col, Edge edge) const
{
    if (!inside(row, col))
        return Line::None;
    switch (edge) {
    case Edge::Left: return leftLine(row, col);
    case Edge::Right: return leftLine(row, col + 1);
    case Edge::Top: return topLine(row, col);
    case Edge::Bottom: return topLine(row + 1, col);
    default: return Line::None;
    }
}

QRect ReportGrid::mergedArea(int row, int col) const
{
    // QRect's x is the column and y the row. Merges never overlap, so the first match is the only
    // one. A cell outside any merge gives a 1 by 1 rectangle at itself.
    for (const QRect& m : merges_)
        if (m.contains(col, row))
            return m;
    return QRect(col, row, 1, 1);
}

void ReportGrid::addMerge(int top, int left, int bottom, int right)
{
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    // Any merge the area touches is removed whole; a one-cell area then adds nothing, which
    // unmerges the block around it.
    std::erase_if(merges_, [&](const QRect& m) { return m.intersects(area); });
    if (area.width() > 1 || area.height() > 1)
        merges_.push_back(area);
    notify();
}

void ReportGrid::clearForNewReport(int top, int left, int bottom, int right)
{
    top = std::max(0, top);
    left = std::max(0, left);
    bottom = std::min(rows_ - 1, bottom);
    right = std::min(cols_ - 1, right);
    if (bottom < top || right < left)
        return;
    // The loop runs one row and one column past the block. Inside cells are reset. The row below
    // loses its top line (the block's bottom border), and the column to the right loses its left
    // line (the block's right border). The corner past both is untouched.
    for (int r = top; r <= bottom + 1; ++r)
        for (int c = left; c <= right + 1; ++c) {
            Cell* x = &cells_[size_t(r) * size_t(stride_) + size_t(c)];
            if (r <= bottom && c <= right) {
                x->text.clear();
                x->format = 0;
                x->lines = 0;
            } else if (r > bottom && c <= right) {
                x->lines &= 0xC;  // the bottom line of the last row
            } else if (c > right && r <= bottom) {
                x->lines &= 0x3;  // the right line of the last column
            }
        }
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    std::erase_if(merges_, [&](const QRect& m) { return m.intersects(area); });
    // A new report starts from the plain look: formats no cell uses any more are forgotten.
    if (top <= 1 && left <= 1 && bottom == rows_ - 1 && right == cols_ - 1) {
        bool used = false;
        for (int c = 0; c < cols_ && !used; ++c) used = cell(0, c)->format != 0;
        for (int r = 0; r < rows_ && !used; ++r) used = cell(r, 0)->format != 0;
        if (!used)
            formats_.resize(1);
    }
    notify();
}

// While redraw is off, changes only set pending_; turning it on sends one notification for all of
// them.
void ReportGrid::setRedraw(bool on)
{
    redraw_ = on;
    if (on && pending_)
        notify();
}

void ReportGrid::refresh()
{
    pending_ = false;
    if (listener_)
        listener_();
}

void ReportGrid::setChangeListener(std::function<void()> listener)
{
    listener_ = std::move(listener);
}

void ReportGrid::notify()
{
    if (!redraw_) {
        pending_ = true;
        return;
    }
    pending_ = false;
    if (listener_)
        listener_();
}

// Sums the inclusive column range clamped to the grid: widthOf(2, 4) adds columns 2, 3 and 4, and
// a reversed range gives 0.
int ReportGrid::widthOf(int fromCol, int toCol) const
{
    int w = 0;
    for (int c = std::max(0, fromCol); c <= std::min(cols_ - 1, toCol); ++c)
        w += colWidths_[size_t(c)];
    return w;
}

int ReportGrid::heightOf(int fromRow, int toRow) const
{
    int h = 0;
    for (int r = std::max(0, fromRow); r <= std::min(rows_ - 1, toRow); ++r)
        h += rowHeight(r);
    return h;
}

// Vectors count by capacity, not size. Each non-empty text adds 16 bytes plus its capacity in
// QChars.
size_t ReportGrid::approximateBytes() const
{
    size_t bytes = cells_.capacity() * sizeof(Cell) + rowHeights_.capacity() * sizeof(int)
        + colWidths_.capacity() * sizeof(int) + formats_.capacity() * sizeof(CellFormat);
    for (const Cell& c : cells_)
        if (!c.text.isEmpty())
            bytes += 16 + size_t(c.text.capacity()) * sizeof(QChar);
    return bytes;
}

}  // namespace grid
