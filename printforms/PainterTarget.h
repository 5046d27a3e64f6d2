// A target that draws with a QPainter on a device of a known resolution: the preview image,
// the PDF file and the printer. Millimetres become device pixels here; the line width is in
// device pixels, as the pages give it; fonts are sized in points for the device's resolution.
#pragma once

#include "printforms/DrawTarget.h"

#include <QFont>
#include <QPainter>

namespace printforms {

class PainterTarget : public DrawTarget {
public:
    static constexpr double PageWidthMm = 210.0;
    static constexpr double PageHeightMm = 297.0;

protected:
    PainterTarget(Kind kind, double dotsPerInch);

    // The painter to draw with (begun on the device by the subclass); null while none is open.
    void setPainter(QPainter* painter);
    QPainter* painter() const { return painter_; }
    double dotsPerInch() const { return dpi_; }

    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawCircle(double x, double y, double radius) override;
    double lineHeight() override;
    void fontChanged() override { fontDirty_ = true; }

private:
    double px(double mm) const { return mm * dpi_ / 25.4; }
    void usePen();
    void useFont();

    double dpi_;
    QPainter* painter_ = nullptr;
    QFont qfont_;
    double ascentPx_ = 0;
    double lineHeightPx_ = 0;
    bool fontDirty_ = true;
    int penWidth_ = -1;
};

}  // namespace printforms
