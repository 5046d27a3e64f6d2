// Page 10 of the social inquiry: other aspects and the conclusions, left for the social worker's
// handwriting; nothing is read from the database.
#include "printforms/Anch1.h"

namespace printforms {

namespace {

using namespace row;
// Its margins give the top of section L.
constexpr PageOrigin Origine;

// The pen goes back to thin after the frame. The bold, underlined 12-point title font stays on the
// target for section L.
constexpr LayoutRow KAlteAspecte[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 65),
    Width(Pen::Thin),
    Font({.name = "Times New Roman", .size = 12, .bold = Flag::On, .underline = Flag::On}),
    Text(3, 1, "K. ALTE ASPECTE"),
};

// The title in the font that section K left; bold stays on.
constexpr LayoutRow LConcluzii[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 100),
    Width(Pen::Thin),
    Text(3, 3, "L.CONCLUZII"),
    Font({.size = 10, .underline = Flag::Off}),
    Text(3, 12, "Se propune"),
    Box(25, 12, 30, 16),
    Text(32, 12, "acordarea"),
    Line(55, 16, 140, 16),
    Box(25, 17, 30, 21),
    Text(32, 17, "neacordarea"),
    Line(55, 21, 140, 21),
    Text(3, 28, "MOTIVATIA:"),
    Text(3, 78, "AM LUAT LA CUNOSTINTA"),
    Text(3, 84, "SOLICITANT"),
    Line(25, 87, 63, 87),
    Text(3, 92, "SEMNATURA"),
    Line(25, 95, 58, 95),
    Text(88, 78, "INTOCMIT"),
    Line(108, 81, 148, 81),
    Text(88, 92, "SEMNATURA"),
    Line(110, 95, 148, 95),
};

// Order matters: L is drawn in the font K leaves, so K must come first. K stands at the absolute
// top 11, L at MargSus + 68.
const PlacedSection Sectiuni[] = {
    {DrawKAlteAspecte, LayoutKAlteAspecte, Origine.MargStanga, 11},
    {DrawLConcluzii, LayoutLConcluzii, Origine.MargStanga, Origine.MargSus + 68},
};

}  // namespace

std::span<const LayoutRow> LayoutKAlteAspecte() { return KAlteAspecte; }
std::span<const LayoutRow> LayoutLConcluzii() { return LConcluzii; }
std::span<const PlacedSection> SectiuniAnchetaPag10() { return Sectiuni; }

void DrawKAlteAspecte(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, KAlteAspecte, left, top, thin, thick);
}

void DrawLConcluzii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, LConcluzii, left, top, thin, thick);
}

// Only drawing: no value is printed and the context is not read.
void PrintAnchetaPag10(DrawTarget& t, const FormContext& /*context*/)
{
    const LineWidths w = IncepePagina(t);
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
}

}  // namespace printforms
