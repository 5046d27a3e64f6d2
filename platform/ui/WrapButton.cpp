#include "platform/ui/WrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

void WrapButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (fontMetrics().size(Qt::TextShowMnemonic, text()).width() <= room.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The frame as the style draws it, then the caption broken into lines over its middle.
    QStylePainter painter(this);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.drawItemText(room, flags, option.palette, isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace ui
