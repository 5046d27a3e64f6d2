/*
 * Draws the owned ReportGrid on screen through paintArea in screen mode. Running sums of row
 * heights and column widths are rebuilt when the model reports a change or the viewport is
 * resized; they set the scroll ranges and turn the scroll position into the first and last rows
 * and columns to paint.
 */
#include "platform/grid/ReportGridView.h"

#include "platform/grid/GridPaint.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace grid {

ReportGridView::ReportGridView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    model_.setChangeListener([this] { modelChanged(); });
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(pal);
}

ReportGridView::~ReportGridView()
{
    // Drops the model's callback into this view before the view's members, the model included, are
    // destroyed.
    model_.setChangeListener({});
}

QSize ReportGridView::sizeHint() const
{
    return QSize(640, 400);
}

void ReportGridView::modelChanged()
{
    offsetsDirty_ = true;
    updateOffsets();
    viewport()->update();
}

void ReportGridView::updateOffsets()
{
    if (!offsetsDirty_)
        return;
    offsetsDirty_ = false;
    // rowTops_[r] is the top of row r and the last entry the total height: heights 20, 20, 30 give
    // 0, 20, 40, 70.
    rowTops_.assign(size_t(model_.Rows()) + 1, 0);
    for (int r = 0; r < model_.Rows(); ++r)
        rowTops_[size_t(r) + 1] = rowTops_[size_t(r)] + model_.rowHeight(r);
    colLefts_.assign(size_t(model_.Cols()) + 1, 0);
    for (int c = 0; c < model_.Cols(); ++c)
        colLefts_[size_t(c) + 1] = colLefts_[size_t(c)] + model_.colWidth(c);
    // The range is how far the content is wider than the viewport, 0 when it all fits.
    horizontalScrollBar()->setRange(0, std::max(0, colLefts_.back() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, rowTops_.back() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(ReportGrid::DefaultRowHeight);
}

int ReportGridView::rowAt(int y) const
{
    // The first top beyond y, minus one, is the row holding y: with tops 0, 20, 40, 70, y = 25
    // gives row 1, and a y past the end is clamped to the last row.
    auto it = std::upper_bound(rowTops_.begin(), rowTops_.end(), y);
    return std::clamp(int(it - rowTops_.begin()) - 1, 0, model_.Rows() - 1);
}

int ReportGridView::colAt(int x) const
{
    // A hidden column shares its left with the next one, so it is never found: widths 64, 0, 64
    // give lefts 0, 64, 64, 128, and x = 64 gives column 2.
    auto it = std::upper_bound(colLefts_.begin(), colLefts_.end(), x);
    return std::clamp(int(it - colLefts_.begin()) - 1, 0, model_.Cols() - 1);
}

void ReportGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    offsetsDirty_ = true;
    updateOffsets();
}

void ReportGridView::paintEvent(QPaintEvent*)
{
    updateOffsets();
    QPainter painter(viewport());
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    CellArea area;
    area.firstRow = rowAt(dy);
    area.lastRow = rowAt(dy + viewport()->height());
    area.firstCol = colAt(dx);
    area.lastCol = colAt(dx + viewport()->width());
    // Puts the origin at the first visible cell's corner in viewport terms: with dy = 30 and tops
    // 0, 20, 40, row 1 starts at y = -10, its top 10 pixels scrolled off.
    painter.translate(colLefts_[size_t(area.firstCol)] - dx, rowTops_[size_t(area.firstRow)] - dy);
    paintArea(painter, model_, area, PaintMode::Screen);
}

}  // namespace grid
