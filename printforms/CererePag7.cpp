/*
 * Draws page 7 of the form, the income table for codes 21 to 51, and then prints the selected
 * application's amounts into it. Each group of the table is a constexpr list of layout rows whose
 * coordinates are relative to the group's own origin. A Draw function hands that list to
 * DrawLayout, and Sectiuni places the groups down the page. PrintCererePag7 draws every group in
 * Sectiuni order with the widths from IncepePagina, then FillCererePag7 writes the amounts at the
 * offsets listed in Sume. Group origins and amount offsets are kept in separate tables, so moving
 * a group means shifting its codes' Sume entries by the same amount.
 */
#include "printforms/CererePag7.h"

namespace printforms {

namespace {

using namespace row;

// Default-constructed page origin. Its MargStanga is the left edge of every group, and its MargSus
// is the base for every group offset except the first and for all amount offsets.
constexpr PageOrigin Origine;

// First group, codes 21 to 24, which also carries the thick outer frame (166 by 243 from this
// group's origin) and the Cod / description / proof / amount header. Row separators run only from
// x 2 to 93 and from 133 to 163, which leaves the proof column between 93 and 133 unbroken, so the
// proof text at y 23 and 26.75 serves the whole block. Description lines step by 3.75, and each
// code number sits near the middle of its lines; code 22, for example, is at 21, between lines at
// 17.5 and 25.
constexpr LayoutRow Venituri21[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 243),
    Width(Pen::Thin),
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 5),
    Line(11, 1, 11, 5),
    Line(93, 1, 93, 5),
    Line(133, 1, 133, 5),
    Text(4, 1, "Cod"),
    Text(40, 1, "Categoria de venituri"),
    Text(103, 1, "Acte doveditoare*"),
    Text(136, 1, "Venitul realizat** lei"),
    Box(2, 6, 163, 46),
    Line(11, 6, 11, 46),
    Line(93, 6, 93, 46),
    AmountCells(133, 6, 46),
    Line(2, 17, 93, 17),
    Line(133, 17, 163, 17),
    Line(2, 29, 93, 29),
    Line(133, 29, 163, 29),
    Line(2, 39, 93, 39),
    Line(133, 39, 163, 39),
    Text(6, 10, "21"),
    Text(12, 6.25, "indemnizatia administratorilor, precum si suma din  profitul net"),
    Text(12, 10, "cuvenite administratorilor societatilor comerciale potrivit actului"),
    Text(12, 13.75, "constitutiv sau stabilite de adunarea generala a actionarilor"),
    Text(6, 21, "22"),
    Text(12, 17.5, "sume reprezentand salarii sau diferente de salarii stabilite in baza"),
    Text(12, 21.25, "unor hatarari judecatoresti ranase definitive si irevocabile, precum"),
    Text(12, 25, "si actualizarea acestora cu indicele de inflatie"),
    Text(95, 23, "adeverinta eliberata de"),
    Text(95, 26.75, "Administratia financiara"),
    Text(6, 32, "23"),
    Text(12, 31, "indemnizatiile lunare platite conform legii de angajatori pep perioada"),
    Text(12, 34.75, " de neconcurenta, stabilite conform contractului individual de munca"),
    Text(6, 41, "24"),
    Text(12, 38.75, " orice alte sume sau avantaje de natura salariala ori asimilate salariilor"),
    Text(12, 42.5, " in vederea impunerii"),
};

// Code 25 alone, under a heading strip from y 1 to 5. The column lines and amount cells start at
// 5, so the heading stays one undivided cell across the full width.
constexpr LayoutRow VenituriCedare[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 19),
    Line(11, 5, 11, 19),
    Line(93, 5, 93, 19),
    AmountCells(133, 5, 19),
    Line(2, 5, 163, 5),
    Text(3, 1, "VENITURI DIN CEDAREA FOLOSINTEI BUNURILOR"),
    Text(6, 10, "25"),
    Text(12, 4.5, "veniturile, in bani si/sau in natura, provenind din cedarea folosintei"),
    Text(12, 8.25, "bunurilor mobile si imobile, obtinute de catre proprietar, uzufructuar"),
    Text(12, 12, "sau alt detinator legal, altele decat veniturile din activitati"),
    Text(12, 15.75, " independente"),
    Text(95, 8.25, "adeverinta eliberata de"),
    Text(95, 12, "Administratia financiara"),
};

// Codes 26 to 30. Single-line rows are 3.75 high (separators at 5, 8.75, 12.5 and 16.25). Code 29
// takes two lines, so the next separator is at 23.25. The one proof text, at 12.75 and 16.5,
// crosses the separator at 16.25 because that separator skips the proof column.
constexpr LayoutRow VenituriInvestitii[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 27),
    Line(11, 5, 11, 27),
    Line(93, 5, 93, 27),
    AmountCells(133, 5, 27),
    Line(2, 5, 163, 5),
    Text(3, 1, "VENITURI DIN INVESTITII"),
    Line(2, 8.75, 93, 8.75),
    Line(133, 8.75, 163, 8.75),
    Line(2, 12.5, 93, 12.5),
    Line(133, 12.5, 163, 12.5),
    Line(2, 16.25, 93, 16.25),
    Line(133, 16.25, 163, 16.25),
    Line(2, 23.25, 93, 23.25),
    Line(133, 23.25, 163, 23.25),
    Text(6, 5.25, "26"),
    Text(12, 5.25, " dividende"),
    Text(6, 9, "27"),
    Text(12, 9, "venituri impozabile din dobanzi"),
    Text(6, 12.75, "28"),
    Text(12, 12.75, "castiguri din transferul titlurilor de valoare"),
    Text(95, 12.75, "adeverinta eliberata de"),
    Text(95, 16.5, "Administratia financiara"),
    Text(6, 17.5, "29"),
    Text(12, 16, "venituri din operatiuni de vanzare-cumparare de valuta la termen,"),
    Text(12, 19.75, "pe baza de contract, precum si orice alte operatiuni similare"),
    Text(6, 23.5, "30"),
    Text(12, 23.5, "venituri din lichidarea unei persoane juridice"),
};

// Pensions, in three code blocks (31 to 35, 36, and 37 to 40) under the subheading strips PENSII /
// PENSII DE STAT, PENSII AGRICULTORI and PENSII MILITARE. The column lines and AmountCells are
// issued once per block, so the subheading strips get no columns and no amount cells.
constexpr LayoutRow Pensii[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 8.5),
    Line(2, 4.75, 163, 4.75),
    Text(4, 1, "PENSII"),
    Text(4, 4.75, "PENSII DE STAT"),
    Box(2, 8.5, 163, 27.25),
    Line(11, 8.5, 11, 27.25),
    Line(93, 8.5, 93, 27.25),
    AmountCells(133, 8.5, 27.25),
    Line(2, 12.25, 93, 12.25),
    Line(133, 12.25, 163, 12.25),
    Line(2, 16, 93, 16),
    Line(133, 16, 163, 16),
    Line(2, 19.75, 93, 19.75),
    Line(133, 19.75, 163, 19.75),
    Line(2, 23.5, 93, 23.5),
    Line(133, 23.5, 163, 23.5),
    Text(6, 8.75, "31"),
    Text(12, 8.75, "pensia pentru limita de varsta"),
    Text(6, 12.5, "32"),
    Text(12, 12.5, "pensia anticipata"),
    Text(6, 16.25, "33"),
    Text(12, 16.25, "pensia anticipata partiala"),
    Text(95, 15, "mandat postal/ extras de cont/"),
    Text(95, 18.75, "decizie"),
    Text(6, 20, "34"),
    Text(12, 20, "pensia de invaliditate"),
    Text(6, 23.75, "35"),
    Text(12, 23.75, "pensia de urmas"),
    Box(2, 27.25, 163, 31),
    Text(4, 27.25, "PENSII AGRICULTORI"),
    Box(2, 31, 163, 38),
    Line(11, 31, 11, 38),
    Line(93, 31, 93, 38),
    AmountCells(133, 31, 38),
    Text(6, 32.5, "36"),
    Text(12, 32.5, "pensie agricultor"),
    Text(95, 30.75, "mandat postal/ extras de cont/"),
    Text(95, 34.5, "decizie"),
    Box(2, 38, 163, 42),
    Text(4, 38, "PENSII MILITARE"),
    Box(2, 42, 163, 57),
    Line(11, 42, 11, 57),
    Line(93, 42, 93, 57),
    AmountCells(133, 42, 57),
    Line(2, 45.75, 93, 45.75),
    Line(133, 45.75, 163, 45.75),
    Line(2, 49.5, 93, 49.5),
    Line(133, 49.5, 163, 49.5),
    Line(2, 53.25, 93, 53.25),
    Line(133, 53.25, 163, 53.25),
    Text(6, 42.25, "37"),
    Text(12, 42.25, "pensie de serviciu"),
    Text(6, 46, "38"),
    Text(12, 46, "pensia de invaliditate"),
    Text(6, 49.75, "39"),
    Text(12, 49.75, "pensia de urmas"),
    Text(6, 53.5, "40"),
    Text(12, 53.5, "pensia I.O.V.R."),
    Text(95, 46, "mandat postal/ extras de cont/"),
    Text(95, 49.75, "decizie"),
};

// Codes 41 to 44. The lines at 23.75 and 31.5 run across the full width and cut the proof column
// too, so code 43 gets its own employer proof text and code 44 gets none. The line at 16.25 skips
// the proof column, so the postal/decision text spans codes 41 and 42.
constexpr LayoutRow Indemnizatii[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 38),
    Line(11, 5, 11, 38),
    Line(93, 5, 93, 38),
    AmountCells(133, 5, 38),
    Line(2, 5, 163, 5),
    Text(4, 1, "INDEMNIZATII"),
    Line(2, 16.25, 93, 16.25),
    Line(133, 16.25, 163, 16.25),
    Line(2, 23.75, 163, 23.75),
    Line(2, 31.5, 163, 31.5),
    Text(6, 8.5, "41"),
    Text(12, 4.75, "Indemnizatia pt oersoanele care si-au pierdut total sau partial"),
    Text(12, 8.5, "capacitatea de munca ca urmare a participarii la revolutie si pt."),
    Text(12, 12.25, "urmasii acestora"),
    Text(95, 12.25, "mandat postal/ extras de cont/"),
    Text(95, 16, "decizie"),
    Text(6, 17.5, "42"),
    Text(12, 16, "Indemnizatia de insotitor pentru pensionari gr. I"),
    Text(12, 19.75, "invaliditate/nevazatori handicap grav"),
    Text(6, 25.5, "43"),
    Text(12, 25.5, "Indemnizatia pentru incapacitatea temporara de munca"),
    Text(95, 23.75, "adeverinta eliberata de"),
    Text(95, 27.5, "angajator"),
    Text(6, 32, "44"),
    Text(12, 30.75, "Indemnizatia lunara pentru activitatea de liber profesionist a"),
    Text(12, 34.5, "artisitlor interpreti sau executanti"),
};

// Codes 45 to 48. The full-width line at 12.5 separates code 45's employer proof from the
// postal/decision proof that codes 46 to 48 share.
constexpr LayoutRow IndemnizatiiCopil[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 27.25),
    Line(2, 5, 163, 5),
    Line(2, 12.5, 163, 12.5),
    Line(11, 5, 11, 27.25),
    Line(93, 5, 93, 27.25),
    AmountCells(133, 5, 27.25),
    Line(2, 23.75, 93, 23.75),
    Line(133, 23.75, 163, 23.75),
    Line(2, 20, 93, 20),
    Line(133, 20, 163, 20),
    Text(4, 1, "INDEMNIZATII SI STIMULENTE PENTRU CRESTEREA COPILULUI"),
    Text(6, 7, "45"),
    Text(12, 7, "Indemnizatia pentru maternitate"),
    Text(95, 5.25, "adeverinta eliberata de"),
    Text(95, 9, "angajator"),
    Text(6, 14.5, "46"),
    Text(12, 13, "Indemnizatia pentru cresterea copilului pana la varsta de 1, 2 sau 3"),
    Text(12, 16.75, "ani"),
    Text(95, 16.75, "mandat postal/ extras de cont/"),
    Text(95, 20.25, "decizie"),
    Text(6, 20.25, "47"),
    Text(12, 20.25, "Stimulent lunar/de insertie"),
    Text(6, 24, "48"),
    Text(12, 24, "Indemnizatia si ajutoare pentru cresterea copilului cu handicap"),
};

// Codes 49 to 51. One proof text serves all three, because the separators at 12.5 and 20 stop at x
// 93 and resume at 133.
constexpr LayoutRow IndemnizatiiPermanente[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 27.25),
    Line(2, 5, 163, 5),
    Line(11, 5, 11, 27.25),
    Line(93, 5, 93, 27.25),
    AmountCells(133, 5, 27.25),
    Line(2, 12.5, 93, 12.5),
    Line(133, 12.5, 163, 12.5),
    Line(2, 20, 93, 20),
    Line(133, 20, 163, 20),
    Text(4, 1, "INDEMNIZATII CU CARACTER PERMANENT"),
    Text(6, 7, "49"),
    Text(12, 5.25, "Indemnizatia lunara acordata magistratiilor inlaturati din justitie"),
    Text(12, 9, "din considerente politice"),
    Text(6, 14.5, "50"),
    Text(12, 12.75, "Indemnizatia lunara acordata persoanelor persecutate din motive"),
    Text(12, 16.5, "politice sau etnice"),
    Text(6, 22, "51"),
    Text(12, 20.25, "Indemnizatia, sporul sau renta acordata invalizilor, veteranilor si"),
    Text(12, 24, "vaduvelor de razboi"),
    Text(95, 12.75, "mandat postal/ extras de cont/"),
    Text(95, 16.5, "decizie"),
};

// Groups in drawing order. From the second group on, each origin is about the previous origin plus
// the previous group's bottom box edge, and each box starts at y 1, which leaves a 1 mm gap
// between groups. For example, VenituriCedare ends at 47 + 19 = 66, where VenituriInvestitii
// starts, and that group ends at 66 + 27 = 93, where Pensii starts. Changing a group's height
// therefore requires moving every later origin.
const PlacedSection Sectiuni[] = {
    {DrawVenituri21, LayoutVenituri21, Origine.MargStanga, 11},
    {DrawVenituriCedare, LayoutVenituriCedare, Origine.MargStanga, Origine.MargSus + 47},
    {DrawVenituriInvestitii, LayoutVenituriInvestitii, Origine.MargStanga, Origine.MargSus + 66},
    {DrawPensii, LayoutPensii, Origine.MargStanga, Origine.MargSus + 93},
    {DrawIndemnizatii, LayoutIndemnizatii, Origine.MargStanga, Origine.MargSus + 150},
    {DrawIndemnizatiiCopil, LayoutIndemnizatiiCopil, Origine.MargStanga, Origine.MargSus + 188},
    {DrawIndemnizatiiPermanente, LayoutIndemnizatiiPermanente, Origine.MargStanga, Origine.MargSus + 215},
};

// Amount positions for codes 21 to 51, one per code in ascending order, as vertical offsets below
// MargSus. Each sits on its code's line. Code 27 is written at 74.5: its group starts at 66 and
// its code text is at 9 within the group, so the text lies at 66 + 9 = 75.
constexpr RandSuma Sume[] = {
    {21, 10}, {22, 21}, {23, 32}, {24, 41}, {25, 56}, {26, 70.5}, {27, 74.5}, {28, 78},
    {29, 84}, {30, 89}, {31, 101}, {32, 105}, {33, 108.5}, {34, 112.5}, {35, 116}, {36, 125},
    {37, 134.5}, {38, 138.5}, {39, 142.5}, {40, 146}, {41, 158.5}, {42, 167}, {43, 175}, {44, 182},
    {45, 195}, {46, 202}, {47, 207.6}, {48, 211.2}, {49, 222}, {50, 229}, {51, 235},
};

}  // namespace

// The Layout accessors return spans over the namespace-scope arrays, which have static storage.
// The spans therefore stay valid for the whole run and show exactly the rows that the Draw
// functions draw.
std::span<const LayoutRow> LayoutVenituri21() { return Venituri21; }
std::span<const LayoutRow> LayoutVenituriCedare() { return VenituriCedare; }
std::span<const LayoutRow> LayoutVenituriInvestitii() { return VenituriInvestitii; }
std::span<const LayoutRow> LayoutPensii() { return Pensii; }
std::span<const LayoutRow> LayoutIndemnizatii() { return Indemnizatii; }
std::span<const LayoutRow> LayoutIndemnizatiiCopil() { return IndemnizatiiCopil; }
std::span<const LayoutRow> LayoutIndemnizatiiPermanente() { return IndemnizatiiPermanente; }
// Exposes the same placement table that PrintCererePag7 loops over, so other code can reproduce
// this page's group positions.
std::span<const PlacedSection> SectiuniPagina7() { return Sectiuni; }
// Exposes the amount table that FillCererePag7 passes to FillSumeVenituri.
std::span<const RandSuma> SumePagina7() { return Sume; }

// Each Draw function draws its group's rows with DrawLayout at (left, top) and passes the thin and
// thick widths straight through. Its signature fits the draw member of PlacedSection, which is how
// it can be stored in Sectiuni.
void DrawVenituri21(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Venituri21, left, top, thin, thick);
}

void DrawVenituriCedare(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, VenituriCedare, left, top, thin, thick);
}

void DrawVenituriInvestitii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, VenituriInvestitii, left, top, thin, thick);
}

void DrawPensii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Pensii, left, top, thin, thick);
}

void DrawIndemnizatii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Indemnizatii, left, top, thin, thick);
}

void DrawIndemnizatiiCopil(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, IndemnizatiiCopil, left, top, thin, thick);
}

void DrawIndemnizatiiPermanente(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, IndemnizatiiPermanente, left, top, thin, thick);
}

// Writes the amounts of codes 21 to 51. The font set here is the target's state when
// FillSumeVenituri starts, replacing the Times New Roman selected by the layout rows.
void FillCererePag7(DrawTarget& t, const FormContext& context, double left, double top)
{
    t.setFontBold(true);
    t.setFontSize(11);
    t.setFontName(QStringLiteral("MS Sans Serif"));
    // (left, top) is forwarded unchanged, so every Sume offset is measured from it.
    FillSumeVenituri(t, context, left, top, Sume);
}

// Draws every group at its placed origin and only then fills, so the amounts are written onto the
// finished grid.
void PrintCererePag7(DrawTarget& t, const FormContext& context)
{
    // The line widths from IncepePagina are handed to every group's Draw function.
    const LineWidths w = IncepePagina(t);
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
    // The fill is anchored at the page origin, not at any group's origin, which matches how the
    // Sume offsets are measured.
    FillCererePag7(t, context, Origine.MargStanga, Origine.MargSus);
}

}  // namespace printforms
