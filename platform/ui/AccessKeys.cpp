#include "AccessKeys.h"

#include "KeySender.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QWidget>

namespace ui {
namespace {

// The button's own access key, taken by it alone: the button is clicked now. Qt would show it
// pressed and click it from a timer, with the keys typed meanwhile going to the window below.
bool clickAtOnce(QAbstractButton* button, const QShortcutEvent* shortcut)
{
    if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut() || !button->isEnabled())
        return false;
    // A check box or an option reached by its key takes the focus, as Qt gives it.
    if (button->isCheckable() && (button->focusPolicy() & Qt::TabFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

// A key typed ahead into a window that a modal window now covers goes on to the modal window, to
// its control with the focus. It is posted again rather than sent: what the modal window has
// itself queued on opening (its first field selecting its text) comes first, as it would before a
// key typed a moment later, and the keys typed ahead keep their order.
bool sendOn(QWidget* watched, const QKeyEvent* key)
{
    if (key->spontaneous() || isAimedKey(key))
        return false;
    QWidget* modal = AccessKeys::modalAbove(watched);
    if (!modal)
        return false;
    // The desktop makes the new window the active one a little later; its access keys answer
    // the keys typed ahead only once it is.
    if (QApplication::activeWindow() != modal)
        QApplication::setActiveWindow(modal);
    QWidget* to = QApplication::focusWidget();
    if (!to || to->window() != modal)
        to = modal;
    QApplication::postEvent(to, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                              key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                              key->isAutoRepeat(), quint16(key->count()), key->device()));
    return true;
}

}  // namespace

void AccessKeys::install()
{
    static AccessKeys* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new AccessKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

QWidget* AccessKeys::modalAbove(const QWidget* widget)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!widget || !modal)
        return nullptr;
    // The modal window itself, or a window opened over it, is not covered.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == modal)
            return nullptr;
    }
    if (modal->windowModality() != Qt::WindowModal)
        return modal;
    // A window-modal window covers only the windows it was opened over.
    const QWidget* window = widget->window();
    for (const QWidget* w = modal->parentWidget(); w; w = w->parentWidget()) {
        if (w == window)
            return modal;
    }
    return nullptr;
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        if (auto* button = qobject_cast<QAbstractButton*>(watched))
            return clickAtOnce(button, static_cast<QShortcutEvent*>(event));
        return false;
    case QEvent::ShortcutOverride:
        // Qt asks the control that is to get a key whether it wants it before any access key,
        // shortcut or menu may take it. A covered window's control wants every key: none of its
        // window's commands runs, and the key goes on as typed.
        if (watched->isWidgetType() && modalAbove(static_cast<QWidget*>(watched))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return watched->isWidgetType() && sendOn(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

}  // namespace ui
