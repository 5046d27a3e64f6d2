// The commands of a window that holds entry grids (OK and the like). A cell whose editor is still
// open when a command's button is pressed, by its shortcut while the cursor stays in the cell or by
// a click that has just left it, is written first, as leaving it writes it; a refused cell (a date
// cell whose text is no date) has its message and keeps the cursor, and the command does not run.
// The command's button goes through one routine for this, so no command reads a cell's old text.
#pragma once

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace grid {

// Takes the open editor of every entry grid in `window`; false when a cell was refused.
bool takeOpenEditors(QWidget* window);

// Runs `command` when `button` is clicked, once the open editors of its window are taken.
void connectCommand(QAbstractButton* button, QObject* context, std::function<void()> command);

}  // namespace grid
