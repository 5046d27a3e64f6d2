// The report grid: the content and look of a grid report, without any widget. Reports fill it,
// the view shows it (ReportGridView), GridPrint lays it out on pages and prints it, and
// XlsxExport writes it as a workbook; all of them read the same model.
//
// Addressing: rows and columns are counted from 0. Row 0 and column 0 are the fixed header row
// and column: they carry no report content and are never printed or exported. A report writes
// from (1, 1); Rows() and Cols() count the fixed row and column too.
//
// Units: column widths and row heights in pixels at 96 dpi, fonts in points, page margins in
// centimetres. A column of width 0 is hidden (not shown, printed or exported as visible).
//
// Cells are compact: a text and the index of a shared format, plus the style of the line on
// their top and left edge. A cell's right edge is the left edge of the cell beside it and its
// bottom edge the top edge of the cell below, so a line set later always replaces an earlier
// one on the same edge, whichever cell it was set through.
//
//   grid::ReportGrid g;
//   g.setCols(4); g.setRows(2);
//   g.setColWidth(1, 40); g.setColAlignment(1, grid::Align::Right);
//   g.setText(1, 1, "Nr. Crt.");
//   g.range(1, 1, 1, 3).merge().setBold(true).setBorder(grid::Edge::Bottom, grid::Line::Thick);
//   g.addRow("1\tPopescu\tIon");      // pieces go to columns 1, 2, 3
//
// Drawing off (setRedraw(false)) keeps the change listener quiet while a report is filled;
// setRedraw(true) tells it once.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace grid {

// The alignment codes of the reports: 6 left, 10 centred, 14 right, all centred vertically;
// 9 centred at the top of the cell. General leaves the text on the left, as an unaligned cell
// shows it.
enum class Align : uint8_t { General = 0, Left = 6, CenterTop = 9, Center = 10, Right = 14 };

// Edges of a range: the four outer sides, then the inner vertical and horizontal lines.
enum class Edge : uint8_t { Left = 0, Right = 1, Top = 2, Bottom = 3, InsideVertical = 4, InsideHorizontal = 5 };

// Line styles: 1 thin, 2 thick; None removes a line.
enum class Line : uint8_t { None = 0, Thin = 1, Thick = 2 };

// Paper by its Windows code, and orientation: 1 portrait, 2 landscape.
enum class Paper : uint8_t { A3 = 8, A4 = 9, A5 = 11 };
enum class Orientation : uint8_t { Portrait = 1, Landscape = 2 };

struct PageSetup {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    // Margins in centimetres, in the order the report code gives them.
    double marginLeft = 1.0;
    double marginTop = 1.0;
    double marginRight = 1.0;
    double marginBottom = 1.0;
    // Two further numbers a report may keep with its page setup (its heading and closing row
    // counts). They are kept, and change nothing on the printed pages.
    int headerRows = 0;
    int footerRows = 0;

    bool operator==(const PageSetup&) const = default;
};

// The grid-wide font.
struct GridFont {
    QString name = QStringLiteral("Arial");
    double size = 10;  // points
    bool bold = false;
    bool operator==(const GridFont&) const = default;
};

// What a cell changes of the grid's look. Unset fields follow the grid font and the column's
// alignment.
struct CellFormat {
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    Align align = Align::General;  // General: the column's alignment
    bool wrap = false;
    bool operator==(const CellFormat&) const = default;
};

class ReportGrid;

// A rectangle of cells for the range operations. Operations return the range, so they chain.
class Range {
public:
    Range(ReportGrid& grid, int top, int left, int bottom, int right);

    Range& clear();                      // empties the texts of the rectangle
    Range& merge();                      // one cell, showing the top-left text
    Range& setBold(bool on);
    Range& setItalic(bool on);
    Range& setUnderline(bool on);
    Range& setFontSize(double points);
    Range& setWrap(bool on);
    Range& setAlignment(Align align);
    Range& setBorder(Edge edge, Line line);

    int top() const { return top_; }
    int left() const { return left_; }
    int bottom() const { return bottom_; }
    int right() const { return right_; }

private:
    template <typename F>
    Range& forEachCell(F&& f);

    ReportGrid& grid_;
    int top_, left_, bottom_, right_;
};

class ReportGrid {
public:
    // The designed size of an empty report grid: 30 rows and 5 columns, fixed ones included.
    static constexpr int DesignRows = 30;
    static constexpr int DesignCols = 5;
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 20;

    ReportGrid();

    // Counts include the fixed row and column. Shrinking drops what lies beyond, merges
    // included; growing adds empty cells.
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void setRows(int rows);
    void setCols(int cols);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    // Appends a row after the last one: `tabbed` is split at TAB characters and the pieces go to
    // columns 1, 2, 3...; an empty piece leaves its cell empty, pieces beyond the last column
    // are dropped.
    void addRow(const QString& tabbed);

    // Width in pixels; 0 hides the column.
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    Align colAlignment(int col) const;
    void setColAlignment(int col, Align align);

    // A row without a height of its own has the default height.
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int height);

    const GridFont& font() const { return font_; }
    void setFont(const GridFont& font);

    // Cell look: the format as set, and the effective font and alignment that painting uses.
    const CellFormat& format(int row, int col) const;
    // The index of the cell's shared format (0: no patch); painters cache fonts by it.
    uint16_t formatId(int row, int col) const { return inside(row, col) ? cell(row, col)->format : 0; }
    void setFormat(int row, int col, const CellFormat& format);
    void setCellAlignment(int row, int col, Align align);
    void setCellFont(int row, int col, const QString& name, double size, bool bold, bool italic, bool underline);
    QFont effectiveFont(int row, int col) const;  // point size set; painters convert
    Align effectiveAlignment(int row, int col) const;
    bool wraps(int row, int col) const;

    // One side of one cell (the four outer edges of the cell).
    void setCellBorder(int row, int col, Edge edge, Line line);
    // The line on an edge of a cell as it stands now.
    Line border(int row, int col, Edge edge) const;

    Range range(int top, int left, int bottom, int right) { return Range(*this, top, left, bottom, right); }

    // Merged rectangles, in the order they were made. A new merge removes the ones it overlaps.
    const std::vector<QRect>& merges() const { return merges_; }
    // The merged rectangle holding the cell, or a 1x1 rectangle of the cell itself.
    QRect mergedArea(int row, int col) const;
    void addMerge(int top, int left, int bottom, int right);

    // Clears the rectangle for a new report: texts, merges inside or across it, lines and cell
    // formats, so that nothing of the look of the report before remains.
    void clearForNewReport(int top, int left, int bottom, int right);

    // Drawing: while off, changes do not reach the listener; switching it on tells it once.
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);
    void refresh();  // tells the listener now, whatever the drawing state
    // One listener (the view); called after changes while drawing is on.
    void setChangeListener(std::function<void()> listener);

    const PageSetup& pageSetup() const { return page_; }
    void setPageSetup(const PageSetup& setup) { page_ = setup; }
    PageSetup& pageSetup() { return page_; }

    // The colours of the view (the blue report look); painters of the printed page use black
    // lines and no fill.
    struct Palette {
        QColor background = QColor(231, 235, 247);
        QColor fixed = QColor(90, 158, 214);
        QColor gridLines = QColor(148, 190, 231);
        QColor selection = QColor(110, 160, 230);
        QColor fixedText = Qt::white;
    };
    const Palette& palette() const { return palette_; }
    void setPalette(const Palette& palette) { palette_ = palette; notify(); }

    // Sum of the visible widths of columns [from, to] and heights of rows [from, to].
    int widthOf(int fromCol, int toCol) const;
    int heightOf(int fromRow, int toRow) const;

    // Rough bytes held by the cells, for the benchmark's memory figure.
    size_t approximateBytes() const;

private:
    friend class Range;

    // Top and left line of a cell, two bits each.
    struct Cell {
        QString text;
        uint16_t format = 0;
        uint8_t lines = 0;  // bits 0-1 top, bits 2-3 left
    };

    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    Cell* cell(int row, int col);
    const Cell* cell(int row, int col) const;
    // Edge storage: the grid keeps one row and one column more than it shows, for the bottom
    // line of the last row and the right line of the last column.
    Line topLine(int row, int col) const;
    Line leftLine(int row, int col) const;
    void setTopLine(int row, int col, Line line);
    void setLeftLine(int row, int col, Line line);
    uint16_t formatIndex(const CellFormat& format);
    void resize(int rows, int cols);
    void notify();

    int rows_ = 0;
    int cols_ = 0;
    int stride_ = 0;              // cols_ + 1
    std::vector<Cell> cells_;     // (rows_ + 1) x (cols_ + 1)
    std::vector<int> colWidths_;
    std::vector<Align> colAligns_;
    std::vector<int> rowHeights_;  // -1: the default
    int defaultRowHeight_ = DefaultRowHeight;
    std::vector<CellFormat> formats_;  // index 0: no patch
    std::vector<QRect> merges_;        // x = column, y = row
    GridFont font_;
    PageSetup page_;
    Palette palette_;
    bool redraw_ = true;
    bool pending_ = false;
    std::function<void()> listener_;
};

}  // namespace grid
