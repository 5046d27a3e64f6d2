// The forms are laid out in twips; at 96 dots per inch fifteen make a pixel.
#pragma once

#include <QRect>

namespace ui {

// Pixels of a measure in twips.
constexpr int px(int twips) { return twips / 15; }

// A place given as left, top, width and height in twips, in pixels.
constexpr QRect px(const QRect& twips)
{
    return QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
}

}  // namespace ui
