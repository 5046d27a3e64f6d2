// The entry grid of the editing dialogs: a table whose cells are addressed as the report grid's
// are, row 0 being the header row and column 0 the header column, so the first data cell is
// (1, 1). A column has one kind of cell: free text, a number, a drop-down
// list whose entries carry a code, or a date. Rows can be appended and the selected rows
// deleted; the grid reports a row becoming current, the cursor leaving a cell and a cell's
// content changing.
#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <utility>

namespace grid {

enum class CellKind { Text, Number, CodeList, Date };

// One entry of a drop-down column: the text shown and the code kept in the cell.
struct ListEntry {
    QString text;
    QString code;
};

class EntryGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit EntryGrid(QWidget* parent = nullptr);

    // Counts include the header row and the header column: Rows() == 1 is a grid without data.
    int Rows() const { return rowCount() + 1; }
    void setRows(int rows);
    int Cols() const { return columnCount() + 1; }
    void setCols(int cols);

    // Width in pixels; 0 hides the column.
    void setColWidth(int col, int pixels);
    int colWidth(int col) const;
    void setColKind(int col, CellKind kind);
    CellKind colKind(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    void setColReadOnly(int col, bool readOnly);
    // The most characters a text or number cell of the column takes; 0 = no limit.
    void setColMaxLength(int col, int length);
    int colMaxLength(int col) const;
    void setHeaderText(int col, const QString& text);
    QString headerText(int col) const;

    // The entries of a drop-down column.
    void setListEntries(int col, const QList<ListEntry>& entries);
    const QList<ListEntry>& listEntries(int col) const;

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // The code held by a drop-down cell apart from its text (empty until one is chosen or set).
    QString code(int row, int col) const;
    void setCode(int row, int col, const QString& code);
    // Chooses the entry at `index` of the column's list in a drop-down cell, as the clerk does.
    void chooseEntry(int row, int col, int index);
    // A date cell: null when empty or not a date.
    QDate date(int row, int col) const;
    void setDate(int row, int col, const QDate& date);

    QColor cellBackground(int row, int col) const;
    void setCellBackground(int row, int col, const QColor& colour);
    void setRangeBackground(int row1, int col1, int row2, int col2, const QColor& colour);

    // The look of the grid: header cells, the selection, the lines and the empty area.
    void setColours(const QColor& header, const QColor& selection, const QColor& lines, const QColor& background);

    // Appends a row; TAB-separated text fills its cells from column 1.
    void addRow(const QString& tabText = {});
    // Deletes the rows that hold a selected cell (the current row when nothing is selected).
    void removeSelectedRows();

    // 1-based; 0 when there is no current cell.
    int currentRowIndex() const;
    int currentColIndex() const;
    void selectCell(int row, int col);

    // What a command does before it reads the grid: the cell whose editor is still open is written
    // as leaving it would write it (a button pressed by its shortcut leaves the cursor in the
    // editor). A date cell whose typed text is no date (also one just left by the click that runs
    // the command) has had its message, keeps what it held and gets the cursor with the focus in
    // the grid: false, and the command writes nothing.
    bool commitOpenEditor();

    // Characters typed into any cell pass this test first; a refused one is dropped. Keys
    // without text (arrows, Backspace, Delete, Enter, Tab) always pass.
    void setKeyFilter(std::function<bool(QChar)> accepts);
    bool acceptsChar(QChar c) const;
    // What a character typed or pasted into a cell enters: itself when the filter takes it, the
    // point for a comma where the point is taken, none otherwise.
    std::optional<QChar> typedCharacter(QChar c) const;

signals:
    void rowEntered(int row);
    void cellLeft(int oldRow, int oldCol, int newRow, int newCol);
    void cellContentChanged(int row, int col);
    void enterPressed(int row, int col);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class EntryGridDelegate;
    struct Column {
        CellKind kind = CellKind::Text;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool readOnly = false;
        int maxLength = 0;
        QList<ListEntry> entries;
    };
    Column& column(int col);
    const Column& column(int col) const;
    QTableWidgetItem* itemAt(int row, int col, bool create);
    void prepareItem(QTableWidgetItem* item, int col) const;
    void watchEditor(QWidget* editor);
    // A cell whose typed text is refused keeps what it held; its message comes once the focus
    // has settled, or at once where a command asks (reportRefusal).
    void refuseCell(int row, int col, const QString& message);
    // The queued report of a refused cell: told once the click that left the cell is over.
    void reportRefusalOnceSettled();
    // Shows the message of the cell refused last and puts the cursor on it; false when none.
    bool reportRefusal();

    struct Refusal {
        int row;
        int col;
        QString message;
    };
    QList<Column> columns_;
    std::function<bool(QChar)> keyFilter_;
    std::optional<Refusal> refusal_;
};

}  // namespace grid
