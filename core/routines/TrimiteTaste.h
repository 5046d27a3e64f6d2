// Sends keystrokes to the widget that has the focus, in the key-string notation of the editing
// dialogs: "{tab}" moves to the next field, "{Home}+{End}" selects the whole text.
#pragma once

#include <QString>

namespace core {

// With `asteapta` the keys are delivered before the call returns; otherwise they are queued
// and delivered by the event loop.
void TrimiteTaste(const QString& taste, bool asteapta);

}  // namespace core
