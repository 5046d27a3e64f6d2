#include "AccessKeys.h"

#include "KeySender.h"
#include "WindowAbove.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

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

QKeyEvent* copyOf(const QKeyEvent& key)
{
    return new QKeyEvent(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                         key.nativeModifiers(), key.text(), key.isAutoRepeat(), quint16(key.count()), key.device());
}

}  // namespace

// A key typed ahead, on its way from a covered window to the window on top.
class AccessKeys::TypedAhead final : public QEvent {
public:
    TypedAhead(const QKeyEvent& key, QWidget* typedInto)
        : QEvent(type()), key(copyOf(key)), typedInto(typedInto->window())
    {
    }

    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }

    const std::unique_ptr<QKeyEvent> key;
    const QPointer<QWidget> typedInto;  // the window it was typed into
};

void AccessKeys::install()
{
    static AccessKeys* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new AccessKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

// A key typed ahead into a window that a modal window now covers goes on to the window on top. It
// is queued again rather than sent at once: what that window has itself queued on opening (its
// first field selecting its text) comes first, as it would before a key typed a moment later, and
// the keys typed ahead keep their order. The control it goes to is the one with the focus when it
// arrives there (a Tab typed ahead moves on before the next key).
bool AccessKeys::sendOn(QWidget* watched, const QKeyEvent* key)
{
    if (key->spontaneous() || isAimedKey(key) || !modalWindowAbove(watched))
        return false;
    QCoreApplication::postEvent(this, new TypedAhead(*key, watched));
    return true;
}

void AccessKeys::deliver(const TypedAhead& ahead)
{
    // The window on top now (one more may have opened meanwhile, or the one that was on top may
    // have closed): its drop-down list if one is open, else the top modal window, else the active
    // one; with none active, the window the key was typed into, which the desktop activates again
    // once the window over it has closed.
    QWidget* window = QApplication::activePopupWidget();
    if (!window) {
        window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window && ahead.typedInto && ahead.typedInto->isVisible())
            window = ahead.typedInto;
        if (!window)
            return;
        // The desktop makes a window just opened the active one a little later; only once it is
        // do its own access keys answer.
        if (QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
    }
    QWidget* to = QApplication::focusWidget();
    if (!to || to->window() != window)
        to = window;
    std::unique_ptr<QKeyEvent> typed(copyOf(*ahead.key));
    QCoreApplication::sendEvent(to, typed.get());
}

bool AccessKeys::event(QEvent* event)
{
    if (event->type() == TypedAhead::type()) {
        deliver(*static_cast<TypedAhead*>(event));
        return true;
    }
    return QObject::event(event);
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
        if (watched->isWidgetType() && modalWindowAbove(static_cast<QWidget*>(watched))) {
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
