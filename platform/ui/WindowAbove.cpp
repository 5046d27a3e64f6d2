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

bool windowOpenAbove(const QWidget* widget)
{
    if (!widget)
        return false;
    const QWidget* own = widget->window();
    // The modal window on top; the ones below it are blocked by it as well.
    const QWidget* top = QApplication::activeModalWidget();
    if (!top || top == own)
        return false;
    // A window opened from the one on top takes the keys over it.
    if (openedOver(own, top))
        return false;
    if (top->windowModality() == Qt::ApplicationModal)
        return true;
    // A window modal only to the windows it was opened over.
    return openedOver(top->parentWidget(), own);
}

}  // namespace ui
