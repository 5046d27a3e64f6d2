// Whether a window of the program stands open above a given window, holding the clerk's keys and
// clicks. A window's commands ask it before they run: a key typed ahead, a queued call or a late
// click may still reach a window after it has opened another one over itself, and a command run
// then would open a second window over the same data, or a question hidden under the first.
#pragma once

class QWidget;

namespace ui {

// True while a modal window of the program blocks the window of `widget`: one it opened, or one
// opened over the whole program. A window opened from `widget`'s own window above a modal one
// does not count against it, nor does the window itself when it is the modal one on top.
bool windowOpenAbove(const QWidget* widget);
// The modal window on top that blocks the window of `widget` (as above), or none.
QWidget* modalWindowAbove(const QWidget* widget);

}  // namespace ui
