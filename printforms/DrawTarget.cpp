/*
 * Passes each public drawing call to the device's virtual hook and moves the print position after
 * Print and after clearing the preview.
 */
#include "printforms/DrawTarget.h"

namespace printforms {

void DrawTarget::Print(const QString& text)
{
    drawText(currentX_, currentY_, text);
    currentX_ = 0;
    currentY_ += lineHeight();
}

void DrawTarget::Line(double x1, double y1, double x2, double y2)
{
    drawLine(x1, y1, x2, y2);
}

void DrawTarget::Box(double x1, double y1, double x2, double y2)
{
    drawBox(x1, y1, x2, y2);
}

void DrawTarget::Circle(double x, double y, double radius)
{
    drawCircle(x, y, radius);
}

void DrawTarget::Cls()
{
    // On a printer, Cls draws nothing and the print position stays where it was.
    if (!isPreview())
        return;
    clear();
    currentX_ = 0;
    currentY_ = 0;
}

}  // namespace printforms
