// How an error reaches the clerk: one report shows a database or library error as its number,
// description and source, and one guard runs a command, reports what it throws and returns, so
// that the window that ran it stays usable.
#pragma once

#include "platform/ui/Prompts.h"

#include <exception>
#include <utility>

namespace ui {

// "number description source" of a database or library error; the text of any other error.
QString errorText(const std::exception& error);

// Shows the error in a message box with the default title.
void reportError(const std::exception& error, QObject* parent = nullptr, Icon icon = Icon::None);

// Runs `command`; when it throws, the error is reported and the result is false.
template <typename Command>
bool guarded(Command&& command, QObject* parent = nullptr, Icon icon = Icon::None)
{
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const std::exception& error) {
        reportError(error, parent, icon);
        return false;
    }
}

}  // namespace ui
