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

}  // namespace ui
