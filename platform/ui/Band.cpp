/*
 * Creates a child widget that paints its own background in the palette's window colour.
 */
#include "platform/ui/Band.h"

#include <QPalette>
#include <QWidget>

namespace ui {

QWidget* makeBand(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(true);
    w->setBackgroundRole(QPalette::Window);
    return w;
}

}  // namespace ui
