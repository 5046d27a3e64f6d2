// The windows side of the prompt service: the real message, input and common dialogs that answer
// the prompts, and the seam through which one window opens another modally.
#pragma once

#include "platform/ui/Prompts.h"

#include <functional>

class QDialog;

namespace ui {

// Makes the Qt dialogs the default responder of the prompt service; the program calls it once
// after creating its application object.
void installDialogPrompts();

// The seam through which one window opens another modally. Tests may intercept it to answer
// for the dialog (set its public members) instead of running an event loop.
using DialogRunner = std::function<int(QDialog& dialog)>;
DialogRunner setDialogRunner(DialogRunner runner);
int execDialog(QDialog& dialog);

}  // namespace ui
