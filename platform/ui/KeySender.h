// Keystrokes delivered to the focused widget as if typed, in the usual key-string notation:
// "{tab}", "{Home}+{End}", "~" for Enter, "+" Shift, "^" Ctrl, "%" Alt before a key, "{x 3}"
// for a key three times, any other character as itself.
#pragma once

#include <QString>

class QEvent;
class QWidget;

namespace ui {

enum class KeyDelivery { Now, Queued };

// Sends to `target`, or to the widget with the focus when none is given (nothing happens when
// no widget has it). Keys without a target are typed as the clerk types them: queued ones that
// find their window covered by a modal window meanwhile go on to that window. Keys given a target
// are the program's own step in that control and stay with it.
void sendKeys(const QString& keys, KeyDelivery delivery = KeyDelivery::Queued, QWidget* target = nullptr);

// Whether `event` is a key that sendKeys sent to the target it was given.
bool isAimedKey(const QEvent* event);

}  // namespace ui
