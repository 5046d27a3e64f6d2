// The drawing of a section as data: one row per drawing statement, in drawing order, with
// positions in millimetres relative to the section's origin. One routine, DrawLayout, draws
// every table of every page.
#pragma once

#include "printforms/DrawTarget.h"

#include <span>

namespace printforms {

enum class RowKind { Font, Width, Text, Line, Box, Comb, Circle, AmountCells };

// A font property that a Font row leaves alone, or sets on or off.
enum class Flag : signed char { Keep = -1, Off = 0, On = 1 };

// Which width a Width row takes: the drawer's thin or thick argument.
enum class Pen { Thin, Thick };

struct LayoutRow {
    RowKind kind = RowKind::Text;
    // At: text, line, box, comb, circle centre, amount cells (x, y1).
    double x = 0, y = 0;
    // To: line and box end; amount cells: y2 in `y2`.
    double x2 = 0, y2 = 0;
    // Comb: n cells of `pitch`, ticks `tick` high, base line `base` long. Circle: radius in `pitch`.
    int cells = 0;
    double pitch = 0, tick = 0, base = 0;
    // Text row: the text; Font row: the font name, or null to keep it.
    const char* text = nullptr;
    // Font row: the size in points (0 keeps it) and the three flags.
    double size = 0;
    Flag bold = Flag::Keep, italic = Flag::Keep, underline = Flag::Keep;
    // Width row.
    Pen pen = Pen::Thin;
};

// The rows, written as the layout is read.
namespace row {

struct FontSpec {
    const char* name = nullptr;
    double size = 0;
    Flag bold = Flag::Keep;
    Flag italic = Flag::Keep;
    Flag underline = Flag::Keep;
};

constexpr LayoutRow Font(FontSpec f)
{
    LayoutRow r;
    r.kind = RowKind::Font;
    r.text = f.name;
    r.size = f.size;
    r.bold = f.bold;
    r.italic = f.italic;
    r.underline = f.underline;
    return r;
}
constexpr LayoutRow Width(Pen pen)
{
    LayoutRow r;
    r.kind = RowKind::Width;
    r.pen = pen;
    return r;
}
constexpr LayoutRow Text(double x, double y, const char* text)
{
    LayoutRow r;
    r.kind = RowKind::Text;
    r.x = x;
    r.y = y;
    r.text = text;
    return r;
}
constexpr LayoutRow Line(double x1, double y1, double x2, double y2)
{
    LayoutRow r;
    r.kind = RowKind::Line;
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}
constexpr LayoutRow Box(double x1, double y1, double x2, double y2)
{
    LayoutRow r = Line(x1, y1, x2, y2);
    r.kind = RowKind::Box;
    return r;
}
// n cells of pitch p: n + 1 ticks of height h down from y0, then the base line of length len.
constexpr LayoutRow Comb(double x0, double y0, int n, double p, double h, double len)
{
    LayoutRow r;
    r.kind = RowKind::Comb;
    r.x = x0;
    r.y = y0;
    r.cells = n;
    r.pitch = p;
    r.tick = h;
    r.base = len;
    return r;
}
constexpr LayoutRow Circle(double x, double y, double radius)
{
    LayoutRow r;
    r.kind = RowKind::Circle;
    r.x = x;
    r.y = y;
    r.pitch = radius;
    return r;
}
// The six amount cells of an income row, from y1 to y2, with their left edge at x.
constexpr LayoutRow AmountCells(double x, double y1, double y2)
{
    LayoutRow r;
    r.kind = RowKind::AmountCells;
    r.x = x;
    r.y = y1;
    r.y2 = y2;
    return r;
}

}  // namespace row

// Draws the rows at the origin (left, top): a row at (x, y) draws at (left + x, top + y).
void DrawLayout(DrawTarget& target, std::span<const LayoutRow> rows, double left, double top, int thin, int thick);

}  // namespace printforms
