// The keys that move through a list choose the row they land on: Home, End, the arrows and Page
// Up/Down select that row, also when it is the current row already, so the window's commands
// (which act on the selected row) act on it. A list that takes the focus by Tab or Shift+Tab has
// a current row that is not selected, and Qt selects nothing for a key that stays on that row:
// in a list of one row no key would ever choose it.
//
// One filter on the application object serves every list of every window (the lists of one
// choice; the entry grids, which select ranges of cells, and the drop-downs of the code lists,
// which choose on their own, are left as they are).
#pragma once

#include <QObject>

class QAbstractItemView;
class QKeyEvent;
class QTreeView;

namespace ui {

class ListKeys : public QObject {
    Q_OBJECT
public:
    // Puts the filter on the application object (again does nothing).
    static void install();

    // Whether `key` is one that moves through the rows of `view` and chooses the row it lands on.
    static bool choosesRow(const QAbstractItemView* view, const QKeyEvent* key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

// Makes row `row` (a top-level row) of `view` its current row and its one chosen row, scrolled
// into view, as a window does after it added, renamed or removed an entry. The current cell goes
// to the first column the clerk sees: a list whose first column holds a hidden identifier cannot
// move from a current cell there (the arrows then move the current row but choose the top one,
// and the commands find no chosen row where the current one is).
void chooseRow(QTreeView* view, int row);

// The first column of `view` shown to the clerk, in the order the clerk sees them; 0 when none is.
int firstShownColumn(const QTreeView* view);

}  // namespace ui
