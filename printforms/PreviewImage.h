// The preview picture: a white A4 image that the page functions draw on, shown by the preview
// window. What is drawn stays until the next page clears it.
#pragma once

#include "printforms/PainterTarget.h"

#include <QImage>
#include <QPainter>

namespace printforms {

class PreviewImage : public PainterTarget {
public:
    // 96 dots per inch: 15 twips a pixel, as the window lays out its controls.
    explicit PreviewImage(double dotsPerInch = 96.0);
    ~PreviewImage() override;

    const QImage& image() const { return image_; }

protected:
    void clear() override;

private:
    QImage image_;
    QPainter painter_;
};

}  // namespace printforms
