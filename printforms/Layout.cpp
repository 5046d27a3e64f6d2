/*
 * Draws a list of layout rows in order at an origin. Font and Width rows change the target's
 * state, which carries over to the rows after them. The other kinds offset their points by (left,
 * top) and draw.
 */
#include "printforms/Layout.h"

#include "printforms/Cerere56.h"

namespace printforms {

namespace {

// Only the properties a row sets are changed: a null name, a size of 0 or Keep leaves the current
// setting.
void applyFont(DrawTarget& t, const LayoutRow& r)
{
    if (r.text)
        t.setFontName(QString::fromLatin1(r.text));
    if (r.size > 0)
        t.setFontSize(r.size);
    if (r.bold != Flag::Keep)
        t.setFontBold(r.bold == Flag::On);
    if (r.italic != Flag::Keep)
        t.setFontItalic(r.italic == Flag::On);
    if (r.underline != Flag::Keep)
        t.setFontUnderline(r.underline == Flag::On);
}

// n cells give n + 1 ticks. With x0 = 10, pitch 5 and 3 cells, ticks fall at 10, 15, 20 and 25 and
// hang down to y0 + tick, where the base line runs.
void drawComb(DrawTarget& t, const LayoutRow& r, double left, double top)
{
    const double x0 = left + r.x;
    const double y0 = top + r.y;
    for (int i = 0; i <= r.cells; ++i)
        t.Line(x0 + i * r.pitch, y0, x0 + i * r.pitch, y0 + r.tick);
    t.Line(x0, y0 + r.tick, x0 + r.base, y0 + r.tick);
}

}  // namespace

void DrawLayout(DrawTarget& t, std::span<const LayoutRow> rows, double left, double top, int thin, int thick)
{
    for (const LayoutRow& r : rows) {
        switch (r.kind) {
        case RowKind::Font:
            applyFont(t, r);
            break;
        case RowKind::Width:
            // The widths come from the caller, so one table draws thinner on the preview than on
            // paper.
            t.setDrawWidth(r.pen == Pen::Thin ? thin : thick);
            break;
        case RowKind::Text:
            t.setCurrentX(left + r.x);
            t.setCurrentY(top + r.y);
            t.Print(QString::fromLatin1(r.text));
            break;
        case RowKind::Line:
            t.Line(left + r.x, top + r.y, left + r.x2, top + r.y2);
            break;
        case RowKind::Box:
            t.Box(left + r.x, top + r.y, left + r.x2, top + r.y2);
            break;
        case RowKind::Comb:
            drawComb(t, r, left, top);
            break;
        case RowKind::Circle:
            // The radius is a length, not a point, so the origin does not shift it.
            t.Circle(left + r.x, top + r.y, r.pitch);
            break;
        case RowKind::AmountCells:
            DrawCaseteSuma(t, left + r.x, top + r.y, top + r.y2, thin, thick);
            break;
        }
    }
}

}  // namespace printforms
