// Page 9 of the social inquiry: the income table of codes 77 to 80 with the totals and the
// footnotes, as on page 9 of the application form, then the health and special-needs sections
// that the social worker fills in by hand.
#include "printforms/Anch1.h"

#include "printforms/CererePag9.h"

namespace printforms {

namespace {

using namespace row;
constexpr PageOrigin Origine;

constexpr LayoutRow ISanatate[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 75),
    Width(Pen::Thin),
    Font({.name = "Times New Roman", .size = 12, .bold = Flag::On, .underline = Flag::On}),
    Text(3, 1, "I. STAREA DE SANATATE A PERSOANEI SINGURE/MEMBRILOR FAMILIEI"),
    Text(3, 7, "SAU PERSOANEI INDREPTATITE"),
};

// In the font that section I left.
constexpr LayoutRow JNevoiSpeciale[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 65),
    Width(Pen::Thin),
    Text(3, 1, "J. NEVOI SPECIALE ALE PERSOANEI SINGURE MEMBRILOR FAMILIEI"),
    Text(3, 7, "SAU PERSOANEI INDREPTATITE"),
    Font({.underline = Flag::Off}),
};

const PlacedSection Sectiuni[] = {
    {DrawTotalVenituri, LayoutTotalVenituri, Origine.MargStanga, SusTotalVenituri},
    {DrawNoteVenituri, LayoutNoteVenituri, Origine.MargStanga, Origine.MargSus + SusNoteVenituri},
    {DrawISanatate, LayoutISanatate, Origine.MargStanga, Origine.MargSus + 65},
    {DrawJNevoiSpeciale, LayoutJNevoiSpeciale, Origine.MargStanga, Origine.MargSus + 142},
};

}  // namespace

std::span<const LayoutRow> LayoutISanatate() { return ISanatate; }
std::span<const LayoutRow> LayoutJNevoiSpeciale() { return JNevoiSpeciale; }
std::span<const PlacedSection> SectiuniAnchetaPag9() { return Sectiuni; }

void DrawISanatate(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, ISanatate, left, top, thin, thick);
}

void DrawJNevoiSpeciale(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, JNevoiSpeciale, left, top, thin, thick);
}

void FillAnchetaPag9(DrawTarget& t, const FormContext& context, double left, double top)
{
    FillTotalVenituri(t, context, left, top);
}

void PrintAnchetaPag9(DrawTarget& t, const FormContext& context)
{
    const LineWidths w = IncepePagina(t);
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
    FillAnchetaPag9(t, context, Origine.MargStanga, Origine.MargSus);
}

}  // namespace printforms
