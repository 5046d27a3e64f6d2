// Looking at a page drawn on the recording target: primitives of one kind, the data printed in
// the data font, and the ink of a character as the installed face draws it.
#pragma once

#include "printforms/RecordingTarget.h"

#include <QRectF>
#include <vector>

namespace pftest {

std::vector<printforms::Primitive> ofKind(const std::vector<printforms::Primitive>& page,
                                          printforms::Primitive::Kind kind);

// Texts printed in the data font ("MS Sans Serif"), in drawing order.
std::vector<printforms::Primitive> dataTexts(const std::vector<printforms::Primitive>& page);

// The ink of a text primitive, in page millimetres.
QRectF ink(const printforms::Primitive& p);

// The centre of the ink inside the box, and the ink no more than a millimetre past its edges.
bool insideBox(const QRectF& ink, double x1, double y1, double x2, double y2);

// The centre of the ink inside the circle, and the ink no more than a millimetre past it.
bool insideCircle(const QRectF& ink, double cx, double cy, double radius);

}  // namespace pftest
