#include "KeyboardBehaviour.h"

#include "AccessKeys.h"
#include "ListKeys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <utility>

namespace ui {
namespace {

bool isPrintable(const QKeyEvent* key)
{
    const QString text = key->text();
    return !text.isEmpty() && text[0].isPrint();
}

bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The controls in which a character key types or chooses: text boxes of one line or more (a
// date box is a text box), spin boxes, and lists, whose keys pick the entry that begins with them.
bool takesCharacters(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o)
        || qobject_cast<const QComboBox*>(o) || qobject_cast<const QTextEdit*>(o)
        || qobject_cast<const QPlainTextEdit*>(o);
}

// The one-line text of a control that takes pastes: a text box itself, the text of an editable
// list or of a spin box. None for a fixed list or a multi-line box.
QLineEdit* oneLineEdit(QObject* o)
{
    if (auto* edit = qobject_cast<QLineEdit*>(o))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(o))
        return combo->lineEdit();
    if (qobject_cast<QAbstractSpinBox*>(o))
        return o->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\r': case u'\v': case u'\f':
    case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// The rule of a box's typed keys, a child of the box so that it goes with it.
class TypingRule : public QObject {
public:
    TypingRule(QLineEdit* edit, KeyboardBehaviour::TypedCharacter rule) : QObject(edit), rule_(std::move(rule)) {}
    const KeyboardBehaviour::TypedCharacter& rule() const { return rule_; }

private:
    KeyboardBehaviour::TypedCharacter rule_;
};

TypingRule* typingRuleOf(const QLineEdit* edit)
{
    for (QObject* child : edit->children())
        if (auto* rule = dynamic_cast<TypingRule*>(child))
            return rule;
    return nullptr;
}

// Closes the box's current undo step, so that what comes next is undone apart. A box starts a new
// step when its cursor moves: the cursor steps aside and back, the selection kept as it was.
void endUndoStep(QLineEdit* edit)
{
    const int length = int(edit->text().size());
    if (length == 0)
        return;  // nothing in the box that a step could join
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int selected = edit->selectionLength();
    edit->setCursorPosition(cursor > 0 ? cursor - 1 : 1);
    if (selected <= 0)
        edit->setCursorPosition(cursor);
    else if (cursor == start)
        edit->setSelection(start + selected, -selected);
    else
        edit->setSelection(start, selected);
}

bool keyPress(QObject* watched, QKeyEvent* key)
{
    if (KeyboardBehaviour::isAltCharacter(key) && takesCharacters(watched))
        return true;  // an access key that no command took
    if (isEnter(key)) {
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            button->click();
            return true;
        }
        return false;
    }
    if (key->matches(QKeySequence::Paste)) {
        QLineEdit* edit = oneLineEdit(watched);
        if (!edit || edit->isReadOnly())
            return false;
        KeyboardBehaviour::pasteClipboard(edit);
        return true;
    }
    return false;
}

// The middle button pastes the mouse selection where the desktop has one, as the box itself
// would, its first line only.
bool middleClick(QObject* watched, const QMouseEvent* mouse)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || mouse->button() != Qt::MiddleButton || edit->isReadOnly()
        || !QGuiApplication::clipboard()->supportsSelection())
        return false;
    edit->deselect();
    KeyboardBehaviour::pasteClipboard(edit, QClipboard::Selection);
    return true;
}

// A dropped text is pasted: one with more than one line (or a tab), or with characters that the
// box types otherwise, goes to the box as the same drop of what a paste keeps; a text that the box
// refuses is not dropped. The box does the rest as for any drop.
bool drop(QObject* watched, QDropEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const QMimeData* data = event->mimeData();
    if (!edit || edit->isReadOnly() || !data || !data->hasText())
        return false;
    const QString text = data->text();
    const std::optional<QString> kept = KeyboardBehaviour::pastedText(edit, text);
    if (!kept) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return true;
    }
    if (*kept == text)
        return false;
    QMimeData oneLine;
    oneLine.setText(*kept);
    QDropEvent copy(event->position(), event->possibleActions(), &oneLine, event->buttons(), event->modifiers());
    copy.setDropAction(event->dropAction());
    QCoreApplication::sendEvent(edit, &copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
    return true;
}

// The right-click menu of a one-line box (Qt builds it as a child of the box, also for the box
// inside a list or a spin box): its paste pastes as the keys do.
void editMenuShown(QObject* watched)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    auto* edit = menu ? qobject_cast<QLineEdit*>(menu->parent()) : nullptr;
    if (!edit)
        return;
    // The paste entry is the one that calls the box's paste (once per menu: the first time it is
    // shown, that call is taken off). Qt connects it by name or by member, as its version goes.
    for (QAction* entry : menu->actions()) {
        if (QObject::disconnect(entry, &QAction::triggered, edit, &QLineEdit::paste)
            || QObject::disconnect(entry, SIGNAL(triggered()), edit, SLOT(paste())))
            QObject::connect(entry, &QAction::triggered, edit, [edit] { KeyboardBehaviour::pasteClipboard(edit); });
    }
}

}  // namespace

void KeyboardBehaviour::install()
{
    static KeyboardBehaviour* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new KeyboardBehaviour(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
    ListKeys::install();
    // Last, so that it sees the keys first: a key typed ahead into a window covered meanwhile by a
    // modal one reaches none of the others there.
    AccessKeys::install();
}

bool KeyboardBehaviour::isAltCharacter(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers m = key->modifiers();
    return (m & Qt::AltModifier) && !(m & (Qt::ControlModifier | Qt::GroupSwitchModifier)) && isPrintable(key);
}

bool KeyboardBehaviour::isCtrlAltCharacter(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers m = key->modifiers();
    return (m & Qt::AltModifier) && (m & Qt::ControlModifier) && isPrintable(key);
}

QString KeyboardBehaviour::firstLine(const QString& pasted)
{
    QString kept = pasted;
    const auto end = std::find_if(kept.cbegin(), kept.cend(), isLineBreak);
    kept.truncate(end - kept.cbegin());
    kept.replace(u'\t', u' ');
    return kept;
}

void KeyboardBehaviour::setTypingRule(QLineEdit* edit, TypedCharacter rule)
{
    delete typingRuleOf(edit);
    new TypingRule(edit, std::move(rule));
}

std::optional<QString> KeyboardBehaviour::asTyped(const QString& text, const TypedCharacter& rule)
{
    QString typed = text;
    for (QChar& c : typed) {
        const std::optional<QChar> entered = rule(c);
        if (!entered)
            return std::nullopt;
        c = *entered;
    }
    return typed;
}

std::optional<QString> KeyboardBehaviour::pastedText(const QLineEdit* edit, const QString& pasted)
{
    const QString line = firstLine(pasted);
    const TypingRule* typing = typingRuleOf(edit);
    return typing ? asTyped(line, typing->rule()) : std::optional<QString>(line);
}

void KeyboardBehaviour::paste(QLineEdit* edit, const QString& pasted)
{
    // A character the box drops when typed refuses the whole paste: part of a number is no number.
    const std::optional<QString> text = pastedText(edit, pasted);
    if (!text)
        return;
    // As the box's own paste: an empty text still replaces a selection.
    if (text->isEmpty() && !edit->hasSelectedText())
        return;
    endUndoStep(edit);
    edit->insert(*text);
    endUndoStep(edit);
}

void KeyboardBehaviour::pasteClipboard(QLineEdit* edit, QClipboard::Mode mode)
{
    paste(edit, QGuiApplication::clipboard()->text(mode));
}

bool KeyboardBehaviour::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
        return middleClick(watched, static_cast<QMouseEvent*>(event));
    case QEvent::Drop:
        return drop(watched, static_cast<QDropEvent*>(event));
    case QEvent::Show:
        editMenuShown(watched);
        return false;
    default:
        return false;
    }
}

}  // namespace ui
