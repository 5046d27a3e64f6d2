/*
 * Runs each window command only after every entry grid in the window has written its open editor;
 * a refused cell cancels the command.
 */
#include "EntryGridCommands.h"

#include "EntryGrid.h"

#include <QAbstractButton>

namespace grid {

bool takeOpenEditors(QWidget* window)
{
    // The first refused grid ends the walk; later grids' editors stay open.
    for (EntryGrid* g : window->findChildren<EntryGrid*>())
        if (!g->commitOpenEditor())
            return false;
    return true;
}

void connectCommand(QAbstractButton* button, QObject* context, std::function<void()> command)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [button, command = std::move(command)] {
        if (takeOpenEditors(button->window()))
            command();
    });
}

}  // namespace grid
