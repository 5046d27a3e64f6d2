// Keystrokes delivered to the focused widget as if typed, in the usual key-string notation:
// "{tab}", "{Home}+{End}", "~" for Enter, "+" Shift, "^" Ctrl, "%" Alt before a key, "{x 3}"
// for a key three times, any other character as itself.
#pragma once

#include <QString>

class QWidget;

namespace ui {

enum class KeyDelivery { Now, Queued };

// Sends to `target`, or to the widget with the focus when none is given (nothing happens when
// no widget has it).
void sendKeys(const QString& keys, KeyDelivery delivery = KeyDelivery::Queued, QWidget* target = nullptr);

}  // namespace ui
