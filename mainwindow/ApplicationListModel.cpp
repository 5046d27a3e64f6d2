/*
 * Holds the list's ApplicationRows in one vector and serves them to a view as a flat table; every
 * change goes through the matching begin/end or dataChanged notification so attached views and
 * persistent indexes stay in step. Texts come from ApplicationRow::text and header titles from
 * columnSpecs.
 */
#include "mainwindow/ApplicationListModel.h"

#include <QColor>
#include <algorithm>
#include <numeric>

namespace mainwindow {

ApplicationListModel::ApplicationListModel(QObject* parent) : QAbstractTableModel(parent) {}

int ApplicationListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int ApplicationListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ApplicationListModel::data(const QModelIndex& index, int role) const
{
    // An index from another state of the model may point past the rows; it gets no data.
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const ApplicationRow& row = rows_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.text(index.column());
    case Qt::ForegroundRole:
        if (row.colour == RowColour::Red)
            return QColor(255, 0, 0);
        if (row.colour == RowColour::Black)
            return QColor(0, 0, 0);
        return {};
    default:
        return {};
    }
}

QVariant ApplicationListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(columnSpecs()[size_t(section)].title);
}

void ApplicationListModel::setRows(std::vector<ApplicationRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ApplicationListModel::clear()
{
    setRows({});
}

void ApplicationListModel::appendRow(ApplicationRow row)
{
    const int at = int(rows_.size());
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ApplicationListModel::rewriteRow(int position, const ApplicationRow& row)
{
    // at throws on a bad position before any signal is emitted; all columns of the row are
    // reported changed.
    rows_.at(size_t(position)).rewriteWith(row);
    emit dataChanged(index(position, 0), index(position, ColumnCount - 1));
}

void ApplicationListModel::removeRowAt(int position)
{
    beginRemoveRows({}, position, position);
    rows_.erase(rows_.begin() + position);
    endRemoveRows();
}

void ApplicationListModel::sortByText(int column)
{
    // order holds old row numbers sorted by key; each row's text for the column is built once into
    // keys rather than on every comparison.
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    {
        std::vector<QString> keys(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i)
            keys[i] = rows_[i].text(column);
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // newPosition maps an old row number to its place after sorting, e.g. order {2,0,1} gives
    // newPosition {1,2,0}.
    std::vector<int> newPosition(rows_.size());
    std::vector<ApplicationRow> sorted;
    sorted.reserve(rows_.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newPosition[size_t(order[i])] = int(i);
        sorted.push_back(std::move(rows_[size_t(order[i])]));
    }
    rows_ = std::move(sorted);
    // Persistent indexes, such as the view's selection, are moved to their row's new position
    // between the two layout signals.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from)
        to << index(newPosition[size_t(i.row())], i.column());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace mainwindow
