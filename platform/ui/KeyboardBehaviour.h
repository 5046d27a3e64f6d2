// The keys and the clipboard as every window of the program takes them: one filter on the
// application object, so each window, each box and each grid cell editor has the same behaviour
// without asking for it.
//
// - Alt with a letter, digit or sign that no access key, menu or shortcut took types nothing in a
//   text box, a date box, a list (editable or not), a spin box or a cell editor. Qt would hand
//   such a key to the box as typing ("0740123456o" after Alt+O where no button has O); in this
//   program Alt with a character is meant for a command, so one that no command takes is
//   dropped rather than typed into the box. The keys that commands take still reach them: Qt
//   offers every key to the shortcuts, access keys and menus before the box gets it.
//   AltGr still types: the X11 desktop reports it as the group switch, Wayland as no modifier at
//   all, a Windows-style desktop (and a remote one) as Ctrl+Alt; none of them is Alt alone.
// - Enter on a push button that has the focus presses it, as Space does (the program's buttons
//   do not take Enter themselves, so that Enter in a box never presses one; the dialog would then
//   press its default button instead of the one the clerk is on).
// - A paste into a one-line box (a text box, a date box, an editable list, a spin box, a grid cell
//   editor) keeps the pasted text's first line only, a tab in it becoming a blank: by Ctrl+V or
//   Shift+Insert, the right-click menu's paste, the middle button's selection paste and a drop.
//   Typing is unchanged, and so are multi-line boxes.
#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

class QKeyEvent;
class QLineEdit;

namespace ui {

class KeyboardBehaviour : public QObject {
    Q_OBJECT
public:
    // Puts the filter on the application object; the program and the tests of windows call it
    // once after creating it (again does nothing).
    static void install();

    // Alt with a printable character and neither Ctrl (AltGr on a Windows-style desktop) nor the
    // group switch (AltGr on X11): the key of an access key.
    static bool isAltCharacter(const QKeyEvent* key);
    // A character typed with AltGr where the desktop reports it as Ctrl+Alt.
    static bool isCtrlAltCharacter(const QKeyEvent* key);

    // What a one-line box keeps of a pasted text: up to its first line break (LF, CR, and the
    // other Unicode line and paragraph breaks), each tab a blank.
    static QString firstLine(const QString& pasted);
    // Pastes the text of the clipboard (or of the mouse selection) into `edit` as above.
    static void pasteFirstLine(QLineEdit* edit, QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace ui
