/*
 * Paints a report grid's cells, texts, merged blocks and border lines, either on screen at the
 * grid's own pixel sizes or on paper, and splits the grid into pages. paginate fixes the printable
 * rectangle, one shrink factor and the rows of each page. paintPageMm maps grid pixels to
 * millimetres inside that rectangle and calls paintArea. printGrid and renderPage give it a
 * painter measured in millimetres from the sheet's corner.
 */
#include "platform/grid/GridPaint.h"

#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace grid {

namespace {

// Grid pixels per millimetre at 96 per inch, about 3.78.
constexpr double PxPerMm = 96.0 / 25.4;
constexpr double Padding = 2.0;

Qt::Alignment qtAlign(Align a)
{
    switch (a) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::CenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

double lineWidth(Line line, PaintMode mode)
{
    if (line == Line::Thick)
        return 2.0;
    // Widths are in grid pixels and scale with the page; paper gets thinner thin lines than the
    // screen.
    return mode == PaintMode::Screen ? 1.0 : 0.75;
}

}  // namespace

QFont pixelFont(const QFont& font)
{
    QFont f(font);
    // The size becomes whole pixels at 96 per inch, so text scales with the painter as the cells
    // do: 10 pt gives 13.33 + 0.5, so 13 px. A font with no point size counts as 10 pt.
    const double pt = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    f.setPixelSize(std::max(1, int(pt * 96.0 / 72.0 + 0.5)));
    return f;
}

void paintArea(QPainter& painter, const ReportGrid& grid, const CellArea& area, PaintMode mode)
{
    if (area.empty())
        return;
    const int nRows = area.lastRow - area.firstRow + 1;
    const int nCols = area.lastCol - area.firstCol + 1;

    // Edges of the rows and columns of the area.
    std::vector<double> xs(size_t(nCols) + 1, 0.0), ys(size_t(nRows) + 1, 0.0);
    // The edges are running sums, so a hidden column or row is a zero-width step and is skipped
    // below.
    for (int i = 0; i < nCols; ++i)
        xs[size_t(i) + 1] = xs[size_t(i)] + grid.colWidth(area.firstCol + i);
    for (int i = 0; i < nRows; ++i)
        ys[size_t(i) + 1] = ys[size_t(i)] + grid.rowHeight(area.firstRow + i);

    // Which merge, if any, holds each cell of the area (index into grid.merges(), or -1).
    std::vector<int> mergeOf(size_t(nRows) * size_t(nCols), -1);
    const QRect areaRect(QPoint(area.firstCol, area.firstRow), QPoint(area.lastCol, area.lastRow));
    const auto& merges = grid.merges();
    // A merge holds columns in x and rows in y, both ends inclusive. Where merges overlap, the
    // later one wins, and a merge outside the area intersects to nothing.
    for (size_t m = 0; m < merges.size(); ++m) {
        const QRect hit = merges[m].intersected(areaRect);
        for (int r = hit.top(); r <= hit.bottom(); ++r)
            for (int c = hit.left(); c <= hit.right(); ++c)
                mergeOf[size_t(r - area.firstRow) * size_t(nCols) + size_t(c - area.firstCol)] = int(m);
    }
    auto mergeAt = [&](int r, int c) {  // area-relative
        if (r < 0 || c < 0 || r >= nRows || c >= nCols)
            return -2;
        return mergeOf[size_t(r) * size_t(nCols) + size_t(c)];
    };

    painter.save();
    const ReportGrid::Palette& pal = grid.palette();
    // Paper keeps its own white; only the screen gets the background.
    if (mode == PaintMode::Screen)
        painter.fillRect(QRectF(0, 0, xs.back(), ys.back()), pal.background);

    // Texts: a merged block once, from its top-left cell, over its whole extent.
    QHash<uint16_t, QFont> fonts;
    for (int r = 0; r < nRows; ++r) {
        const int row = area.firstRow + r;
        if (ys[size_t(r) + 1] <= ys[size_t(r)])
            continue;
        for (int c = 0; c < nCols; ++c) {
            const int col = area.firstCol + c;
            QRectF box(xs[size_t(c)], ys[size_t(r)], xs[size_t(c) + 1] - xs[size_t(c)], ys[size_t(r) + 1] - ys[size_t(r)]);
            int textRow = row, textCol = col;
            const int m = mergeAt(r, c);
            // A block that starts above or left of the area is drawn once, from its first visible
            // cell. It uses the top-left cell's text and a box over the whole block, shifted back
            // by the block's earlier widths and heights. The clip keeps whatever lies outside the
            // area unpainted.
            if (m >= 0) {
                const QRect& mr = merges[size_t(m)];
                // Drawn at the first cell of the block inside the area.
                if (row != std::max(mr.top(), area.firstRow) || col != std::max(mr.left(), area.firstCol))
                    continue;
                textRow = mr.top();
                textCol = mr.left();
                const double left = xs[size_t(c)] - grid.widthOf(mr.left(), col - 1);
                const double top = ys[size_t(r)] - grid.heightOf(mr.top(), row - 1);
                box = QRectF(left, top, grid.widthOf(mr.left(), mr.right()), grid.heightOf(mr.top(), mr.bottom()));
            }
            if (box.width() <= 0 || box.height() <= 0)
                continue;
            // Row 0 and column 0 are header cells: fixed colours on screen, black on white on
            // paper.
            const bool fixed = textRow == 0 || textCol == 0;
            if (mode == PaintMode::Screen && fixed)
                painter.fillRect(box.intersected(QRectF(0, 0, xs.back(), ys.back())), pal.fixed);
            QString text = grid.text(textRow, textCol);
            if (text.isEmpty())
                continue;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const uint16_t fid = grid.formatId(textRow, textCol);
            // One converted font is kept per format id.
            auto f = fonts.find(fid);
            if (f == fonts.end())
                f = fonts.insert(fid, pixelFont(grid.effectiveFont(textRow, textCol)));
            painter.setFont(*f);
            painter.setPen(mode == PaintMode::Screen && fixed ? pal.fixedText : QColor(Qt::black));
            const QRectF inner = box.adjusted(Padding, 0, -Padding, 0);
            Qt::Alignment align = qtAlign(grid.effectiveAlignment(textRow, textCol));
            int flags = int(align);
            if (grid.wraps(textRow, textCol))
                flags |= Qt::TextWordWrap;
            painter.save();
            // Long text stays within its box and within the area.
            painter.setClipRect(box.intersected(QRectF(0, 0, xs.back(), ys.back())));
            painter.drawText(inner, flags, text);
            painter.restore();
        }
    }

    // The light lines of the view between cells (not inside merged blocks).
    if (mode == PaintMode::Screen) {
        // Width 0 is a cosmetic pen: one device pixel at any scale.
        painter.setPen(QPen(pal.gridLines, 0));
        // An edge is drawn unless the cells on both sides of it share a merge.
        for (int r = 0; r <= nRows; ++r)
            for (int c = 0; c < nCols; ++c)
                if (r == 0 || r == nRows || mergeAt(r - 1, c) < 0 || mergeAt(r - 1, c) != mergeAt(r, c))
                    painter.drawLine(QPointF(xs[size_t(c)], ys[size_t(r)]), QPointF(xs[size_t(c) + 1], ys[size_t(r)]));
        for (int c = 0; c <= nCols; ++c)
            for (int r = 0; r < nRows; ++r)
                if (c == 0 || c == nCols || mergeAt(r, c - 1) < 0 || mergeAt(r, c - 1) != mergeAt(r, c))
                    painter.drawLine(QPointF(xs[size_t(c)], ys[size_t(r)]), QPointF(xs[size_t(c)], ys[size_t(r) + 1]));
    }

    // The report's own lines. A hidden column or row draws none.
    auto pen = [&](Line line) {
        QPen p(Qt::black);
        p.setWidthF(lineWidth(line, mode));
        // Square caps let thick segments meet at corners without gaps.
        p.setCapStyle(Qt::SquareCap);
        return p;
    };
    for (int r = 0; r <= nRows; ++r) {
        const int row = area.firstRow + r;
        for (int c = 0; c < nCols; ++c) {
            const int col = area.firstCol + c;
            if (xs[size_t(c) + 1] <= xs[size_t(c)])
                continue;
            // Inside the area, an edge takes the top border of the cell below it. Only the last
            // edge takes the last row's bottom border, which closes the page.
            const Line line = r < nRows ? grid.border(row, col, Edge::Top) : grid.border(row - 1, col, Edge::Bottom);
            if (line == Line::None)
                continue;
            // No line crosses the inside of a merged block.
            if (r > 0 && r < nRows && mergeAt(r - 1, c) >= 0 && mergeAt(r - 1, c) == mergeAt(r, c))
                continue;
            painter.setPen(pen(line));
            painter.drawLine(QPointF(xs[size_t(c)], ys[size_t(r)]), QPointF(xs[size_t(c) + 1], ys[size_t(r)]));
        }
    }
    for (int c = 0; c <= nCols; ++c) {
        const int col = area.firstCol + c;
        for (int r = 0; r < nRows; ++r) {
            const int row = area.firstRow + r;
            if (ys[size_t(r) + 1] <= ys[size_t(r)])
                continue;
            // Columns work the same way: only the last edge uses a Right border.
            const Line line = c < nCols ? grid.border(row, col, Edge::Left) : grid.border(row, col - 1, Edge::Right);
            if (line == Line::None)
                continue;
            if (c > 0 && c < nCols && mergeAt(r, c - 1) >= 0 && mergeAt(r, c - 1) == mergeAt(r, c))
                continue;
            painter.setPen(pen(line));
            painter.drawLine(QPointF(xs[size_t(c)], ys[size_t(r)]), QPointF(xs[size_t(c)], ys[size_t(r) + 1]));
        }
    }
    painter.restore();
}

QSizeF paperSizeMm(const PageSetup& setup)
{
    QSizeF size;
    // Any other paper is A4; landscape swaps the sides.
    switch (setup.paper) {
    case Paper::A3: size = QSizeF(297, 420); break;
    case Paper::A5: size = QSizeF(148, 210); break;
    default: size = QSizeF(210, 297); break;
    }
    return setup.orientation == Orientation::Landscape ? size.transposed() : size;
}

QPageLayout qtPageLayout(const PageSetup& setup)
{
    QPageSize::PageSizeId id = QPageSize::A4;
    if (setup.paper == Paper::A3) id = QPageSize::A3;
    if (setup.paper == Paper::A5) id = QPageSize::A5;
    // No margins are set here: paginate places the printable rectangle itself.
    return QPageLayout(QPageSize(id),
                       setup.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PageLayout paginate(const ReportGrid& grid)
{
    return paginate(grid, grid.pageSetup());
}

PageLayout paginate(const ReportGrid& grid, const PageSetup& setup)
{
    PageLayout layout;
    layout.paperMm = paperSizeMm(setup);
    // Margins times ten give millimetres: margins of 2 on A4 portrait leave 170 by 257 mm. Neither
    // side of the printable area goes below 10 mm.
    const double l = setup.marginLeft * 10, t = setup.marginTop * 10, r = setup.marginRight * 10, b = setup.marginBottom * 10;
    layout.printableMm = QRectF(l, t, std::max(10.0, layout.paperMm.width() - l - r), std::max(10.0, layout.paperMm.height() - t - b));

    const int lastCol = grid.Cols() - 1;
    const int lastRow = grid.Rows() - 1;
    const double widthPx = grid.widthOf(1, lastCol);
    const double printableWidthPx = layout.printableMm.width() * PxPerMm;
    // The grid only shrinks: a 1000 px grid against 170 mm (642.5 px) gets scale 0.6425.
    layout.scale = widthPx > printableWidthPx ? printableWidthPx / widthPx : 1.0;
    // Page height is counted in unscaled grid pixels: 257 mm is 971.3 px, which over 0.6425 is
    // about 1512 px of rows.
    const double pageHeightPx = layout.printableMm.height() * PxPerMm / layout.scale;

    // Vertical merged blocks, by their first row, for keeping a block on one page.
    const auto& merges = grid.merges();
    // Pages start at row 1 and column 1, so the header row and column are not printed.
    int first = 1;
    while (first <= lastRow) {
        double used = 0;
        int row = first;
        while (row <= lastRow) {
            const double h = grid.rowHeight(row);
            // A page always takes its first row, even a row taller than the page.
            if (row > first && used + h > pageHeightPx)
                break;
            used += h;
            ++row;
        }
        // `row` starts the next page; pull it back to the start of a block it would cut.
        if (row <= lastRow)
            for (const QRect& m : merges)
                if (m.top() < row && m.bottom() >= row && m.top() > first)
                    row = std::min(row, m.top());
        // The page ends before row. The pull-back only reached blocks starting after first, so a
        // block taller than a page is cut rather than leaving an empty page.
        layout.pages.push_back(Page{CellArea{first, row - 1, 1, lastCol}});
        first = row;
    }
    // A grid with no data rows still gets one page with no rows: a blank sheet.
    if (layout.pages.empty())
        layout.pages.push_back(Page{CellArea{1, 0, 1, lastCol}});
    return layout;
}

void paintPageMm(QPainter& painter, const ReportGrid& grid, const PageLayout& layout, int index)
{
    if (index < 0 || index >= int(layout.pages.size()))
        return;
    painter.save();
    painter.translate(layout.printableMm.topLeft());
    // At scale 1, one grid pixel is 0.265 mm.
    painter.scale(layout.scale / PxPerMm, layout.scale / PxPerMm);
    paintArea(painter, grid, layout.pages[size_t(index)].cells, PaintMode::Paper);
    painter.restore();
}

PrintResult printGrid(QPagedPaintDevice& device, const ReportGrid& grid, const PageLayout& layout, int page)
{
    const int count = int(layout.pages.size());
    // Page 0 means every page; 1 to count means that page alone.
    if (page < 0 || page > count)
        return PrintResult::NoSuchPage;
    device.setPageLayout(qtPageLayout(grid.pageSetup()));
    QPainter painter;
    // A device that will not start painting prints nothing.
    if (!painter.begin(&device))
        return PrintResult::Failed;
    // Millimetres from the sheet's corner, whatever the device's own printable area.
    const QPageLayout pl = device.pageLayout();
    const double dpmm = device.logicalDpiX() / 25.4;
    const QRectF paint = pl.paintRect(QPageLayout::Millimeter);
    // Scaling comes first, so the translation that follows is in millimetres.
    painter.scale(dpmm, device.logicalDpiY() / 25.4);
    painter.translate(-paint.left(), -paint.top());
    const int from = page == 0 ? 0 : page - 1;
    const int to = page == 0 ? count - 1 : page - 1;
    for (int i = from; i <= to; ++i) {
        // A new sheet starts before each page after the first.
        if (i > from)
            device.newPage();
        paintPageMm(painter, grid, layout, i);
    }
    painter.end();
    return PrintResult::Printed;
}

QImage renderPage(const ReportGrid& grid, const PageLayout& layout, int index, double dpi)
{
    const double dpmm = dpi / 25.4;
    // The image covers the whole sheet: A4 at 96 dpi is 794 by 1123 pixels.
    QImage image(QSize(int(layout.paperMm.width() * dpmm + 0.5), int(layout.paperMm.height() * dpmm + 0.5)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Lines are drawn without smoothing; only text is antialiased.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(dpmm, dpmm);
    // An index outside the layout leaves a blank white sheet.
    paintPageMm(painter, grid, layout, index);
    return image;
}

}  // namespace grid
