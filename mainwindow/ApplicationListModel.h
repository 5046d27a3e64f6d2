// The main list as a model: the compact rows of ApplicationRows, their texts by column, the
// colour of each row from its state, and the list's own operations (a fill, one row added or
// rewritten, a row removed, the sort by the text of a column). No widget: the view shows it.
#pragma once

#include "mainwindow/ApplicationRows.h"

#include <QAbstractTableModel>
#include <vector>

namespace mainwindow {

class ApplicationListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ApplicationListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: the column's text. Foreground: red or black by the row's colour; nothing (the
    // view's own colour) for a row never coloured.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The list's rows replaced by `rows`.
    void setRows(std::vector<ApplicationRow> rows);
    void clear();
    void appendRow(ApplicationRow row);
    // Row `position` rewritten by `row` (see ApplicationRow::rewriteWith).
    void rewriteRow(int position, const ApplicationRow& row);
    void removeRowAt(int position);
    // Sorts ascending by the text of `column`, rows of equal text keeping their order; the view's
    // selection follows its row.
    void sortByText(int column);

    const ApplicationRow& rowAt(int position) const { return rows_.at(size_t(position)); }
    QString text(int position, int column) const { return rowAt(position).text(column); }

private:
    std::vector<ApplicationRow> rows_;
};

}  // namespace mainwindow
