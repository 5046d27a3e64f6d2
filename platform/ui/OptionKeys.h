// Option buttons chosen with the arrow keys act as a click on them. Qt clicks the option the
// arrow reaches and only then gives it the focus, so a click handler that moves the focus (to
// the first field of the chosen option) is undone and the focus stays on the option. Through
// this filter the arrow gives the option the focus first and clicks it after, so the keyboard
// ends where the mouse does.
#pragma once

class QButtonGroup;

namespace ui {

// For the buttons of `group` as they are now. Up and Left go to the previous enabled, shown
// option of the group, Down and Right to the next one; from the chosen option the arrow
// chooses it (as a click), from another one it only moves the focus.
void clickOptionsByArrowKeys(QButtonGroup& group);

}  // namespace ui
