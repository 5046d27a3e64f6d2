/*
 * Builds one worksheet from a ReportGrid. Page setup, column widths and row heights come first,
 * then merged blocks, then every grid cell from (1, 1) is written with a format that Formats
 * creates once per distinct look and then reuses. Any files::WorkbookError thrown while writing or
 * closing ends the export, and exportXlsx turns it into an ExportError.
 */
#include "platform/grid/XlsxExport.h"

#include "platform/files/WorkbookFile.h"

#include <QHash>

namespace grid {

namespace {

// Thick maps to the workbook's medium line; None and any other value give no line.
uint8_t xlsxBorder(Line line)
{
    switch (line) {
    case Line::Thin: return LXW_BORDER_THIN;
    case Line::Thick: return LXW_BORDER_MEDIUM;
    default: return LXW_BORDER_NONE;
    }
}

// General sets no horizontal alignment, so the sheet keeps its own default; CenterTop centres
// horizontally here and its top placement is set apart.
uint8_t xlsxAlign(Align align)
{
    switch (align) {
    case Align::Left: return LXW_ALIGN_LEFT;
    case Align::Center:
    case Align::CenterTop: return LXW_ALIGN_CENTER;
    case Align::Right: return LXW_ALIGN_RIGHT;
    default: return LXW_ALIGN_NONE;
    }
}

// One workbook format per distinct look of a cell: its format and its four lines.
class Formats {
public:
    Formats(files::WorkbookFile& file, const ReportGrid& grid) : file_(file), grid_(grid) {}

    lxw_format* at(int row, int col)
    {
        // Two bits per edge: left in bits 0-1, right 2-3, top 4-5, bottom 6-7, so a thin left line
        // and a thick bottom one give 1 | 2 << 6 = 0x81.
        const uint8_t lines = uint8_t(grid_.border(row, col, Edge::Left)) | uint8_t(grid_.border(row, col, Edge::Right)) << 2
            | uint8_t(grid_.border(row, col, Edge::Top)) << 4 | uint8_t(grid_.border(row, col, Edge::Bottom)) << 6;
        // The alignment is part of the key because an unaligned cell takes its column's alignment,
        // so one formatId can need different workbook formats in different columns.
        const uint32_t alignKey = uint32_t(grid_.effectiveAlignment(row, col));
        // formatId in the high bits, alignment in bits 8-15, lines in the low byte; the grid font
        // is the same for the whole export, so it needs no place in the key.
        const uint64_t key = uint64_t(grid_.formatId(row, col)) << 16 | uint64_t(alignKey) << 8 | lines;
        auto it = cache_.find(key);
        if (it != cache_.end())
            return it.value();
        lxw_format* f = file_.addFormat();
        const QFont font = grid_.effectiveFont(row, col);
        fontNames_.push_back(font.family().toUtf8());
        format_set_font_name(f, fontNames_.back().constData());
        format_set_font_size(f, font.pointSizeF());
        if (font.bold()) format_set_bold(f);
        if (font.italic()) format_set_italic(f);
        if (font.underline()) format_set_underline(f, LXW_UNDERLINE_SINGLE);
        format_set_num_format(f, "@");  // text stays text
        if (const uint8_t a = xlsxAlign(grid_.effectiveAlignment(row, col)); a != LXW_ALIGN_NONE)
            format_set_align(f, a);
        // The same setter also takes the vertical setting, so this second call adds to the
        // horizontal one made just before it.
        format_set_align(f, grid_.effectiveAlignment(row, col) == Align::CenterTop ? LXW_ALIGN_VERTICAL_TOP
                                                                                    : LXW_ALIGN_VERTICAL_CENTER);
        if (grid_.wraps(row, col)) format_set_text_wrap(f);
        format_set_left(f, xlsxBorder(grid_.border(row, col, Edge::Left)));
        format_set_right(f, xlsxBorder(grid_.border(row, col, Edge::Right)));
        format_set_top(f, xlsxBorder(grid_.border(row, col, Edge::Top)));
        format_set_bottom(f, xlsxBorder(grid_.border(row, col, Edge::Bottom)));
        cache_.insert(key, f);
        return f;
    }

private:
    files::WorkbookFile& file_;
    const ReportGrid& grid_;
    QHash<uint64_t, lxw_format*> cache_;
    std::vector<QByteArray> fontNames_;  // the writer keeps the pointers until it closes
};

// The sheet: grid cell (r, c) is sheet cell (r - 1, c - 1).
void writeWorkbook(const ReportGrid& grid, files::WorkbookFile& file)
{
    lxw_worksheet* sheet = file.addWorksheet();
    Formats formats(file, grid);

    // Page setup.
    const PageSetup& page = grid.pageSetup();
    worksheet_set_paper(sheet, uint8_t(page.paper));
    if (page.orientation == Orientation::Landscape)
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    // The grid keeps margins in centimetres and the sheet takes inches: 1.0 cm becomes about 0.39.
    worksheet_set_margins(sheet, page.marginLeft / 2.54, page.marginRight / 2.54, page.marginTop / 2.54,
                          page.marginBottom / 2.54);
    // All columns on one page width, as the grid prints them (scaled down only when wider).
    worksheet_fit_to_pages(sheet, 1, 0);

    // Widths, hidden columns, heights.
    for (int c = 1; c < grid.Cols(); ++c) {
        const lxw_col_t col = lxw_col_t(c - 1);
        const int w = grid.colWidth(c);
        // A hidden column keeps the default width and gets the hidden flag.
        if (w == 0) {
            lxw_row_col_options hidden{};
            hidden.hidden = 1;
            file.check(worksheet_set_column_opt(sheet, col, col, LXW_DEF_COL_WIDTH, nullptr, &hidden));
        } else {
            file.check(worksheet_set_column_pixels(sheet, col, col, uint32_t(w), nullptr));
        }
    }
    // Pixels at 96 dpi to points: the default 20 pixels become 15 points.
    worksheet_set_default_row(sheet, grid.defaultRowHeight() * 0.75, LXW_FALSE);
    // Only rows whose height differs from the default get a height of their own.
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.rowHeight(r) != grid.defaultRowHeight())
            file.check(worksheet_set_row_pixels(sheet, lxw_row_t(r - 1), uint32_t(grid.rowHeight(r)), nullptr));

    // Merged blocks first; the cells below then write each cell's own look over the block.
    for (const QRect& m : grid.merges()) {
        // The fixed row and column have no sheet cell, so a block that touches them is left out.
        if (m.top() < 1 || m.left() < 1)
            continue;
        const QByteArray text = grid.text(m.top(), m.left()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
        const lxw_row_t row = lxw_row_t(m.top() - 1);
        const lxw_col_t col = lxw_col_t(m.left() - 1);
        file.checkCell(worksheet_merge_range(sheet, row, col, lxw_row_t(m.bottom() - 1), lxw_col_t(m.right() - 1),
                                             text.constData(), formats.at(m.top(), m.left())),
                       row, col);
    }
    // True for every cell of a merged block except its top-left one, which holds the block's text.
    auto mergedNotFirst = [&](int r, int c) {
        const QRect m = grid.mergedArea(r, c);
        return m.width() * m.height() > 1 && !(m.top() == r && m.left() == c);
    };

    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c) {
            const lxw_row_t row = lxw_row_t(r - 1);
            const lxw_col_t col = lxw_col_t(c - 1);
            const QString text = grid.text(r, c);
            const bool plain = grid.formatId(r, c) == 0 && grid.border(r, c, Edge::Left) == Line::None
                && grid.border(r, c, Edge::Right) == Line::None && grid.border(r, c, Edge::Top) == Line::None
                && grid.border(r, c, Edge::Bottom) == Line::None;
            // Inner cells of a block get a blank with their own format, so lines set on them, such
            // as the block's right and bottom edges, show.
            if (mergedNotFirst(r, c)) {
                file.checkCell(worksheet_write_blank(sheet, row, col, formats.at(r, c)), row, col);
                continue;
            }
            // An empty cell is written only when it has a format, a line or belongs to a block; an
            // empty plain cell stays unwritten.
            if (text.isEmpty()) {
                if (!plain || grid.mergedArea(r, c).width() * grid.mergedArea(r, c).height() > 1)
                    file.checkCell(worksheet_write_blank(sheet, row, col, formats.at(r, c)), row, col);
                continue;
            }
            // A line break of the grid (CR LF) is the workbook's line feed inside a cell.
            const QByteArray utf8 = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
            file.checkCell(worksheet_write_string(sheet, row, col, utf8.constData(), formats.at(r, c)), row, col);
        }
}

}  // namespace

// Only files::WorkbookError is caught; close runs after all cells are written, and any other
// exception passes to the caller.
bool exportXlsx(const ReportGrid& grid, const QString& path, ExportError* error)
{
    try {
        files::WorkbookFile file(path);
        writeWorkbook(grid, file);
        file.close();
        return true;
    } catch (const files::WorkbookError& e) {
        if (error)
            *error = ExportError{e.number(), e.description()};
        return false;
    }
}

}  // namespace grid
