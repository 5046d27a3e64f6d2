#include "platform/ui/WindowAbove.h"

#include <QApplication>
#include <QWidget>

namespace ui {

namespace {

// Whether `ancestor` is `widget` or one of the windows it was opened over.
bool openedOver(const QWidget* widget, const QWidget* ancestor)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

}  // namespace

QWidget* modalWindowAbove(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QWidget* own = widget->window();
    // The modal window on top; the ones below it are blocked by it as well.
    QWidget* top = QApplication::activeModalWidget();
    if (!top || top == own)
        return nullptr;
    // A window opened from the one on top takes the keys over it.
    if (openedOver(own, top))
        return nullptr;
    if (top->windowModality() == Qt::ApplicationModal)
        return top;
    // A window modal only to the windows it was opened over.
    return openedOver(top->parentWidget(), own) ? top : nullptr;
}

bool windowOpenAbove(const QWidget* widget)
{
    return modalWindowAbove(widget) != nullptr;
}

}  // namespace ui
