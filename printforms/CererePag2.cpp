/*
 * Builds page 2 from a table of placed sections. The C1/C2 frame and the legal-representative
 * statement are layout tables here, and the partner's D1 to D7 drawers come from
 * SectiuniPartener.h. PrintCererePag2 gets the line widths, sets the page's font name and runs
 * each section's drawer at its own origin in table order. It then lays the fill over the drawing
 * at the page origin. The sections share the target's pen and font state, so a section that sets
 * no width or bold inherits what the one before it left.
 */
#include "printforms/CererePag2.h"

#include "printforms/SectiuniPartener.h"

namespace printforms {

namespace {

using namespace row;

// C1 and C2 in one frame. The font name is the page's.
constexpr LayoutRow C1[] = {
    Width(Pen::Thick),
    Box(0, 0, 180, 31),
    Width(Pen::Thin),
    Font({.size = 12, .bold = Flag::On, .underline = Flag::On}),
    Text(3, 2, "C1. SITUATIA PROFESIONALA A SOLICITANTULUI"),
    Circle(4, 10, 2),
    Font({.size = 10, .bold = Flag::Off, .underline = Flag::Off}),
    Text(9, 8, "Elev*"),
    Circle(31, 10, 2),
    Text(36, 8, "Student*"),
    Circle(54, 10, 2),
    Text(58, 8, "Lucrator agricol"),
    Circle(90, 10, 2),
    Text(95, 8, "Independent"),
    Circle(121, 10, 2),
    Text(126, 8, "Fara loc de munca"),
    Circle(4, 15, 2),
    Text(9, 13, "Salariat"),
    Circle(31, 15, 2),
    Text(36, 13, "Somer"),
    Circle(54, 15, 2),
    Text(58, 13, "Lucrator ocazional"),
    Circle(90, 15, 2),
    Text(95, 13, "Pensionar"),
    Circle(121, 15, 2),
    Text(126, 13, "Casnic(a)"),
    Text(7, 17, "Altele............................................"),
    Text(7, 21, "Se vor atasa adeverinte, dupa caz, de la unitatea scolara, angajator, talon de pensie"),
    Font({.size = 12, .bold = Flag::On, .underline = Flag::On}),
    Text(3, 25, "C2. DACA LUCREAZA IN AFARA ROMANIEI?"),
    Box(94, 25, 98, 29),
    Font({.size = 10, .underline = Flag::Off}),
    Text(99, 25, "NU"),
    Box(112, 25, 116, 29),
    Text(117, 25, "DA"),
};

// The statement below C2, without a frame: bold and the width as C2 left them, italic.
constexpr LayoutRow ReprLegal[] = {
    Font({.size = 10, .italic = Flag::On}),
    Text(4, 2, "In calitate de reprezentant legal al"),
    Box(61, 0, 66, 5),
    Text(67, 2, "familiei mele"),
    Box(92, 0, 97, 5),
    Text(98, 2, "persoanei indreptatite in numele careia "),
    Text(98, 7, "se face cererea "),
    Text(4, 12, "Pentru acordarea"),
    Box(61, 10, 66, 15),
    Text(67, 12, "ajutorului social"),
    Box(92, 10, 97, 15),
    Text(98, 12, "alocatiei pentru sustinerea familiei "),
    Text(4, 17, "Declar urmatoarele"),
    Font({.italic = Flag::Off}),
};

// Supplies MargStanga for every section and MargSus, from which every top except C1's fixed 11 mm
// is measured.
constexpr PageOrigin Origine;

// The order is the drawing order and matters: ReprLegal sets neither width nor bold, so it prints
// in the thin pen and bold that C1's last rows leave set. For example, the statement starts at
// MargSus + 33 and the partner's D1 at MargSus + 62.
const PlacedSection Sectiuni[] = {
    {DrawC1Ocupatie, LayoutC1Ocupatie, Origine.MargStanga, 11},
    {DrawReprLegal, LayoutReprLegal, Origine.MargStanga, Origine.MargSus + 33},
    {DrawD1DatePersonale, LayoutD1DatePersonale, Origine.MargStanga, Origine.MargSus + 62},
    {DrawD2DateContact, LayoutD2DateContact, Origine.MargStanga, Origine.MargSus + 107},
    {DrawD3Resedinta, LayoutD3Resedinta, Origine.MargStanga, Origine.MargSus + 146},
    {DrawD4Studii, LayoutD4Studii, Origine.MargStanga, Origine.MargSus + 165},
    {DrawD5DrAsSociala, LayoutD5DrAsSociala, Origine.MargStanga, Origine.MargSus + 180},
    {DrawD6Ocupatie, LayoutD6Ocupatie, Origine.MargStanga, Origine.MargSus + 205},
};

}  // namespace

std::span<const LayoutRow> LayoutC1Ocupatie() { return C1; }
std::span<const LayoutRow> LayoutReprLegal() { return ReprLegal; }
std::span<const PlacedSection> SectiuniPagina2() { return Sectiuni; }

void DrawC1Ocupatie(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, C1, left, top, thin, thick);
}

void DrawReprLegal(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, ReprLegal, left, top, thin, thick);
}

void PrintCererePag2(DrawTarget& t, const FormContext& context)
{
    const LineWidths w = IncepePagina(t);
    // C1 and ReprLegal name no font, so the face must be on the target before the first section
    // draws; without this line they would print in whatever face the target already held.
    t.setFontName(QStringLiteral("Times New Roman"));
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
    // The fill comes last, so its values print over the drawn frames; it gets the page origin, not
    // any section's origin.
    FillCererePag2(t, context, Origine.MargStanga, Origine.MargSus);
}

}  // namespace printforms
