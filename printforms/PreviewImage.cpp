/*
 * Holds the page as a white ARGB image at the chosen resolution. One painter stays open on it for
 * the object's whole life and is lent to the base class; clear whitens the image between pages.
 */
#include "printforms/PreviewImage.h"

#include <cmath>

namespace printforms {

PreviewImage::PreviewImage(double dotsPerInch)
    : PainterTarget(Kind::Preview, dotsPerInch),
      image_(int(std::lround(PageWidthMm * dotsPerInch / 25.4)), int(std::lround(PageHeightMm * dotsPerInch / 25.4)),
             QImage::Format_ARGB32_Premultiplied)
{
    // Fonts are sized in points for this resolution.
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    image_.fill(Qt::white);
    painter_.begin(&image_);
    setPainter(&painter_);
}

PreviewImage::~PreviewImage()
{
    setPainter(nullptr);
    painter_.end();
}

void PreviewImage::clear()
{
    painter_.save();
    // Source mode writes the white in place of each pixel instead of blending over it.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(image_.rect(), Qt::white);
    painter_.restore();
}

}  // namespace printforms
