/*
 * Records each draw call as a Primitive in call order, with the font and line width in force at
 * that moment. A clear is logged as its own entry, so tests can see where a page was wiped.
 */
#include "printforms/RecordingTarget.h"

namespace printforms {

void RecordingTarget::add(Primitive::Kind kind, double x1, double y1, double x2, double y2, const QString& text)
{
    primitives_.push_back(Primitive{kind, x1, y1, x2, y2, text, font(), DrawWidth()});
}

void RecordingTarget::drawText(double x, double y, const QString& text)
{
    add(Primitive::Kind::Text, x, y, 0, 0, text);
}

void RecordingTarget::drawLine(double x1, double y1, double x2, double y2)
{
    add(Primitive::Kind::Line, x1, y1, x2, y2);
}

void RecordingTarget::drawBox(double x1, double y1, double x2, double y2)
{
    add(Primitive::Kind::Box, x1, y1, x2, y2);
}

void RecordingTarget::drawCircle(double x, double y, double radius)
{
    add(Primitive::Kind::Circle, x, y, radius, 0);
}

void RecordingTarget::clear()
{
    add(Primitive::Kind::Clear, 0, 0, 0, 0);
}

}  // namespace printforms
