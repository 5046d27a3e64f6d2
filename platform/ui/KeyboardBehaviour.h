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
// - A paste into a box that filters its typed keys obeys the same filter: each character pasted
//   goes in as it would be typed (a decimal comma as the point), and a paste holding a character
//   that the box drops when typed is refused whole. A paste is one step of the box's undo.
// - Access keys click their button at once, and keys typed ahead go to the window it opened
//   (AccessKeys.h); installing this filter installs that one.
#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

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

    // What a box enters for a character typed into it: the character itself, another one in its
    // place (the decimal comma entering the point), or none where the box drops the key.
    using TypedCharacter = std::function<std::optional<QChar>(QChar)>;

    // Gives `edit` the rule of its typed keys, which its pastes then obey (the box's own key
    // filter keeps filtering the keys). The rule lives as long as the box; a second call
    // replaces it.
    static void setTypingRule(QLineEdit* edit, TypedCharacter rule);
    // `text` typed character by character under `rule`; none when `rule` drops any of them.
    static std::optional<QString> asTyped(const QString& text, const TypedCharacter& rule);

    // What a one-line box keeps of a pasted text: up to its first line break (LF, CR, and the
    // other Unicode line and paragraph breaks), each tab a blank.
    static QString firstLine(const QString& pasted);
    // What a paste of `pasted` puts into `edit`: its first line, each character as typed into
    // `edit`; none when `edit` refuses the paste.
    static std::optional<QString> pastedText(const QLineEdit* edit, const QString& pasted);
    // Pastes `pasted` into `edit` as above, as one step of the box's undo, as the box's own
    // paste does; the box's validator and length limit still have their say.
    static void paste(QLineEdit* edit, const QString& pasted);
    // Pastes the text of the clipboard (or of the mouse selection) into `edit`.
    static void pasteClipboard(QLineEdit* edit, QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace ui
