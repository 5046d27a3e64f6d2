/*
 * Draws page statements given in millimetres through a QPainter. The subclass opens the painter
 * and hands it over with setPainter. Each draw converts with px, so 25.4 mm becomes dotsPerInch
 * pixels. The pen and font are cached and rebuilt only when the width changes or fontChanged marks
 * the font dirty. Without a painter, draws do nothing.
 */
#include "printforms/PainterTarget.h"

#include <QFontMetricsF>
#include <QPen>

namespace printforms {

PainterTarget::PainterTarget(Kind kind, double dotsPerInch) : DrawTarget(kind), dpi_(dotsPerInch) {}

void PainterTarget::setPainter(QPainter* painter)
{
    painter_ = painter;
    // Resetting both caches makes a new painter receive the font and pen on its first use.
    fontDirty_ = true;
    penWidth_ = -1;
    if (painter_) {
        painter_->setBrush(Qt::NoBrush);
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

void PainterTarget::usePen()
{
    // A penWidth_ of -1 never equals a set width, which forces a rebuild.
    if (penWidth_ == DrawWidth())
        return;
    penWidth_ = DrawWidth();
    QPen pen(Qt::black);
    // Widths below 1 are drawn 1 pixel wide.
    pen.setWidthF(std::max(1, penWidth_));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
}

void PainterTarget::useFont()
{
    if (!fontDirty_)
        return;
    fontDirty_ = false;
    const FontState& f = font();
    qfont_ = QFont(f.name);
    qfont_.setPointSizeF(f.size);
    qfont_.setBold(f.bold);
    qfont_.setItalic(f.italic);
    qfont_.setUnderline(f.underline);
    // Positions are worked out in millimetres; hinting would move the glyphs off them.
    qfont_.setHintingPreference(QFont::PreferNoHinting);
    // With no painter, the metrics keep their last values. setPainter marks the font dirty again,
    // so it is applied once a painter exists.
    if (painter_) {
        painter_->setFont(qfont_);
        const QFontMetricsF metrics(painter_->font(), painter_->device());
        ascentPx_ = metrics.ascent();
        lineHeightPx_ = metrics.height();
    }
}

void PainterTarget::drawText(double x, double y, const QString& text)
{
    if (!painter_)
        return;
    useFont();
    usePen();
    // The text's top-left corner at (x, y): its baseline one ascent lower.
    painter_->drawText(QPointF(px(x), px(y) + ascentPx_), text);
}

void PainterTarget::drawLine(double x1, double y1, double x2, double y2)
{
    if (!painter_)
        return;
    usePen();
    painter_->drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void PainterTarget::drawBox(double x1, double y1, double x2, double y2)
{
    if (!painter_)
        return;
    usePen();
    // Normalizing lets the corners come in either order.
    painter_->drawRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))).normalized());
}

void PainterTarget::drawCircle(double x, double y, double radius)
{
    if (!painter_)
        return;
    usePen();
    painter_->drawEllipse(QPointF(px(x), px(y)), px(radius), px(radius));
}

double PainterTarget::lineHeight()
{
    useFont();
    // Converts pixels back to millimetres: 50 px at 300 dpi gives 4.23 mm.
    return lineHeightPx_ * 25.4 / dpi_;
}

}  // namespace printforms
