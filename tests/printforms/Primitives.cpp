/*
 * Picks primitives out of a recorded page and measures where a text's glyphs fall, in page
 * millimetres, for tests that check printed data sits inside a drawn box or circle; the shape
 * checks take the rectangle that ink returns.
 */
#include "Primitives.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

using printforms::Primitive;

namespace pftest {

std::vector<Primitive> ofKind(const std::vector<Primitive>& page, Primitive::Kind kind)
{
    std::vector<Primitive> r;
    for (const Primitive& p : page) {
        if (p.kind == kind)
            r.push_back(p);
    }
    return r;
}

std::vector<Primitive> dataTexts(const std::vector<Primitive>& page)
{
    std::vector<Primitive> r;
    for (const Primitive& p : ofKind(page, Primitive::Kind::Text)) {
        if (p.font.name == QLatin1String("MS Sans Serif"))
            r.push_back(p);
    }
    return r;
}

QRectF ink(const Primitive& p)
{
    // One 600 dpi device serves every call, so metrics come in 600-dpi pixels, each 25.4 / 600 ≈
    // 0.042 mm.
    static QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(int(600 / 0.0254));
    device.setDotsPerMeterY(int(600 / 0.0254));
    QFont font(p.font.name);
    font.setPointSizeF(p.font.size);
    font.setBold(p.font.bold);
    const QFontMetricsF m(font, &device);
    const QRectF glyph = m.tightBoundingRect(p.text);  // relative to the baseline
    const double mm = 25.4 / 600;
    // The glyph top is negative above the baseline, so adding the ascent measures the ink from the
    // text's top at y1.
    return QRectF(p.x1 + glyph.left() * mm, p.y1 + (m.ascent() + glyph.top()) * mm, glyph.width() * mm,
                  glyph.height() * mm);
}

bool insideBox(const QRectF& ink, double x1, double y1, double x2, double y2)
{
    const QRectF box(QPointF(x1, y1), QPointF(x2, y2));
    return box.contains(ink.center()) && box.adjusted(-1, -1, 1, 1).contains(ink);
}

bool insideCircle(const QRectF& ink, double cx, double cy, double radius)
{
    const QPointF c = ink.center();
    return std::hypot(c.x() - cx, c.y() - cy) < radius &&
           QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius).adjusted(-1, -1, 1, 1).contains(ink);
}

}  // namespace pftest
