/*
 * Adds the width of the widest entry in the shown model column, the frame on both sides and the
 * style's scroll bar width.
 */
#include "platform/ui/ListWidth.h"

#include <QListView>
#include <QStyle>

namespace ui {

int widthShowingWidestEntry(const QListView& list)
{
    return list.sizeHintForColumn(list.modelColumn()) + 2 * list.frameWidth()
           + list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
}

}  // namespace ui
