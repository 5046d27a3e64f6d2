#include "ListKeys.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTreeView>

namespace ui {
namespace {

bool movesThroughRows(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

QItemSelectionModel::SelectionFlags wholeEntry(const QAbstractItemView* view)
{
    switch (view->selectionBehavior()) {
    case QAbstractItemView::SelectRows:
        return QItemSelectionModel::Rows;
    case QAbstractItemView::SelectColumns:
        return QItemSelectionModel::Columns;
    default:
        return QItemSelectionModel::NoUpdate;
    }
}

bool isChosen(const QAbstractItemView* view, const QModelIndex& current)
{
    const QItemSelectionModel* selection = view->selectionModel();
    if (view->selectionBehavior() == QAbstractItemView::SelectRows)
        return selection->isRowSelected(current.row(), current.parent());
    return selection->isSelected(current);
}

}  // namespace

void ListKeys::install()
{
    static ListKeys* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new ListKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

bool ListKeys::choosesRow(const QAbstractItemView* view, const QKeyEvent* key)
{
    if (!view || view->selectionMode() != QAbstractItemView::SingleSelection || !view->selectionModel())
        return false;
    // A drop-down's list or a completion list chooses by its own rules.
    if (view->window()->windowType() == Qt::Popup)
        return false;
    // Alt with a key is a command's; Shift, Ctrl and the keypad change nothing in a list of one
    // choice.
    if (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    return movesThroughRows(key->key());
}

bool ListKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (!choosesRow(view, static_cast<QKeyEvent*>(event)))
        return false;
    // The current row is chosen before the list takes the key: a key that stays on it leaves it
    // chosen, and a key that moves on chooses the row it lands on instead (the list replaces the
    // one choice by the next), as it always did.
    const QModelIndex current = view->currentIndex();
    if (current.isValid() && (current.flags() & Qt::ItemIsSelectable) && !isChosen(view, current))
        view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | wholeEntry(view));
    return false;
}

int firstShownColumn(const QTreeView* view)
{
    const QHeaderView* header = view->header();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            return column;
    }
    return 0;
}

void chooseRow(QTreeView* view, int row)
{
    const QAbstractItemModel* model = view->model();
    if (!model || !view->selectionModel() || row < 0 || row >= model->rowCount(view->rootIndex()))
        return;
    const QModelIndex at = model->index(row, firstShownColumn(view), view->rootIndex());
    view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(at);
}

}  // namespace ui
