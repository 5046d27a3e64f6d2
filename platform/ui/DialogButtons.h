// The push buttons of the editing dialogs: named for the tests, with their tool tip, and never
// pressed by Enter in a box (autoDefault off), since Enter there moves between boxes.
#pragma once

#include <QString>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace ui {

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& caption,
                        const QString& toolTip = {});

// "cmdOK", saving the dialog's data; most dialogs caption it "&OK <ALT-O>", a few plain "OK".
QPushButton* makeOkButton(QWidget* parent, const QString& caption = QStringLiteral("&OK <ALT-O>"));

// Alt+O presses `ok` where its caption carries no access mark ("OK", "OK <Alt-O>"), as the tool
// tip "Alt-O: Salvare date" promises. The button takes the focus first, as a click's press does,
// so the field the cursor leaves has its leaving behaviour and its typed value taken before the
// command reads it.
void pressOnAltO(QPushButton* ok);

// "cmdCancel", "&Renunt <ESC>", closing the dialog.
QPushButton* makeCancelButton(QWidget* parent);

// The cancel button of `left`'s window while the mouse holds it down, having just taken the
// focus from `left`; none otherwise. A text that `left` refuses waits for that click, which
// discards it as Escape does.
QAbstractButton* cancelButtonHeldDown(const QWidget* left);

// The foot of the register dialogs: a window-coloured band with OK at its left and cancel at
// its right.
QWidget* makeOkCancelBand(QWidget* parent, QPushButton*& ok, QPushButton*& cancel);

}  // namespace ui
