/*
 * Draws page 8 of the form, the income table for codes 52 to 76, and then prints the selected
 * application's amounts into it. Each group is a constexpr list of layout rows relative to its own
 * origin, drawn by a thin Draw wrapper around DrawLayout. Sectiuni gives each group's origin, and
 * PrintCererePag8 draws the groups in that order with the widths from IncepePagina. FillCererePag8
 * then writes amounts at the Sume offsets below the page origin. Those offsets are kept apart from
 * the group origins, so the two must be moved together.
 */
#include "printforms/CererePag8.h"

namespace printforms {

namespace {

using namespace row;

// Default page origin. MargStanga is the shared left edge of every group, and MargSus is the base
// for all group offsets after the first and for every amount offset.
constexpr PageOrigin Origine;

// First group, codes 52 to 57, holding the thick outer frame (166 by 248 from this group's origin)
// and the column header. The separators at 17.25, 28.5, 32.25, 36 and 39.75 skip x 93 to 133, so
// the proof column is one cell for the whole block, and its single proof text sits at 21.25 and
// 25.
constexpr LayoutRow IndemnizatiiLunare[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 248),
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
    Box(2, 6, 163, 43.5),
    Line(11, 6, 11, 43.5),
    Line(93, 6, 93, 43.5),
    AmountCells(133, 6, 43.5),
    Line(2, 17.25, 93, 17.25),
    Line(133, 17.25, 163, 17.25),
    Line(2, 28.5, 93, 28.5),
    Line(133, 28.5, 163, 28.5),
    Line(2, 32.25, 93, 32.25),
    Line(133, 32.25, 163, 32.25),
    Line(2, 36, 93, 36),
    Line(133, 36, 163, 36),
    Line(2, 39.75, 93, 39.75),
    Line(133, 39.75, 163, 39.75),
    Text(6, 10, "52"),
    Text(12, 6.25, "Indemnizatia lunara pentru persoanele care au efectuat stagiul"),
    Text(12, 10, "militar in cadrul Directiei Generale a Serviciului Muncii in perioada"),
    Text(12, 13.75, "1950-1961"),
    Text(6, 21.25, "53"),
    Text(12, 17.5, "Indemnizatia lunara pentru pensionarii sistemului de pensii"),
    Text(12, 21.25, "membrii ai uniunilor de creatie, legal constituite si recunoscute ca "),
    Text(12, 25, "persoane juridice de utilitate publica"),
    Text(6, 28.75, "54"),
    Text(12, 28.75, "Indemnizatia lunara pentru persoanele cu handicap"),
    Text(6, 32.5, "55"),
    Text(12, 32.5, "Indemnizatia cuvenita revolutionarilor"),
    Text(6, 36.25, "56"),
    Text(12, 36.25, "Indemnizatia de merit acordata in temeiul Legii nr.118/2002"),
    Text(6, 40, "57"),
    Text(12, 40, "Renta viagera pentru sportivi"),
    Text(95, 21.25, "mandat postal/ extras de cont/"),
    Text(95, 25, "decizie"),
};

// Codes 58 to 61. Code 61's description takes five lines, from 31.75 to 46.75, which makes this
// group 50 tall. Separators skip the proof column, so one proof text serves all four codes.
constexpr LayoutRow VenituriAgricole[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 50),
    Line(11, 5, 11, 50),
    Line(93, 5, 93, 50),
    Line(2, 5, 163, 5),
    Text(4, 1, "VENITURI DIN ACTIVITATI AGRICOLE"),
    AmountCells(133, 5, 50),
    Line(2, 16.25, 93, 16.25),
    Line(133, 16.25, 163, 16.25),
    Line(2, 23.75, 93, 23.75),
    Line(133, 23.75, 163, 23.75),
    Line(2, 31.25, 93, 31.25),
    Line(133, 31.25, 163, 31.25),
    Text(6, 9.5, "58"),
    Text(12, 5.75, "Venituri din cultivarea si valorificarea florilor, legumelor si"),
    Text(12, 9.5, "zarzavaturilor. in sere si solarii special destinate acestor scopuri"),
    Text(12, 13.25, "si/sau in sistem"),
    Text(6, 18.5, "59"),
    Text(12, 16.75, "Venituri din cultivarea si valorificarea arbustilor, plantelor"),
    Text(12, 20.5, "decoratice si ciupercilor"),
    Text(6, 26, "60"),
    Text(12, 24.25, "Venituri din exploatarea pepinierelor viticole si pomicole si altele"),
    Text(12, 28, "asemenea"),
    Text(6, 37.25, "61"),
    Text(12, 31.75, "Venituri din valorificarea produselor agricole obtinute dupa"),
    Text(12, 35.5, "recoltare, in stare naturala, de pe terenurile agricole proprietate"),
    Text(12, 39.25, "privata sau luate in arenda, catre unitati specializate pentru"),
    Text(12, 43, "colectare, unitati de procesare industriala sau catre alte unitati"),
    Text(12, 46.75, "pentru utilizare ca atare"),
    Text(95, 24.25, "adeverinta eliberata de"),
    Text(95, 28, "Administratia financiara"),
};

// Codes 62 and 63. The separator at 12.5 splits the two rows outside the proof column, and the
// proof text at 9.25 and 13 crosses it.
constexpr LayoutRow VenituriPremii[] = {
    Box(2, 1, 163, 20),
    Line(11, 5, 11, 20),
    Line(93, 5, 93, 20),
    Line(2, 5, 163, 5),
    Line(2, 12.5, 93, 12.5),
    Line(133, 12.5, 163, 12.5),
    Text(4, 1, "VENITURI DIN PREMII SI DIN JOCURI DE NOROC"),
    AmountCells(133, 5, 20),
    Text(6, 7, "62"),
    Text(12, 7, "Veniturile din premii ce cuprind veniturile din concursuri"),
    Text(6, 14.5, "63"),
    Text(12, 13, "Veniturile din jocuri de noroc ce cuprind castigurile realizate ca"),
    Text(12, 16.75, "urmare a participarii la jocuri de noroc, inclusiv cele de tip jack-pot"),
    Text(95, 9.25, "adeverinta eliberata de"),
    Text(95, 13, "Administratia financiara"),
};

// Code 64 under a two-line heading (text at y 1 and 5). The column lines and amount cells
// therefore start at 9 rather than the usual 5.
constexpr LayoutRow VenituriTransfer[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 16.5),
    Line(11, 9, 11, 16.5),
    Line(93, 9, 93, 16.5),
    Line(2, 9, 163, 9),
    AmountCells(133, 9, 16.5),
    Text(4, 1, "VENITULUI DIN TRANSFERUL PROPRIETATILOR IMOBILIARE DIN PATRIMONIUL PERSONAL SI AL"),
    Text(4, 5, "DEZMEMBRAMINTELOR ACESTUIA"),
    Text(6, 10.75, "64"),
    Text(12, 9.5, "Venituri din transferul dreptului de proprietate si al"),
    Text(12, 13.25, "dezmembramintelor acestuia, altele decat cele cu titlu de mostenire"),
    Text(95, 9.5, "adeverinta eliberata de"),
    Text(95, 13.25, "Administratia financiara"),
};

// Codes 65 to 69. Row heights follow the number of description lines (four, three, four, two and
// two lines of 3.75). The single proof text at 31 and 34.75 crosses the separator at 31.25, which
// stops at x 93.
constexpr LayoutRow VenituriAlteSurse[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 61.25),
    Line(11, 5, 11, 61.25),
    Line(93, 5, 93, 61.25),
    Line(2, 5, 163, 5),
    AmountCells(133, 5, 61.25),
    Line(2, 20, 93, 20),
    Line(133, 20, 163, 20),
    Line(2, 31.25, 93, 31.25),
    Line(133, 31.25, 163, 31.25),
    Line(2, 46.25, 93, 46.25),
    Line(133, 46.25, 163, 46.25),
    Line(2, 53.75, 93, 53.75),
    Line(133, 53.75, 163, 53.75),
    Text(4, 1, "VENITURI DIN ALTE SURSE"),
    Text(6, 11, "65"),
    Text(12, 5, "Prime de asigurari suportate de o persoana fizica independenta sau"),
    Text(12, 8.75, "de orice alta entitate, in cadrul unei activitati pentru o persoana"),
    Text(12, 12.5, "fizica in legatura cu suportatorul nu are o relatie generatoare de"),
    Text(12, 16.25, "veituri si salarii"),
    Text(6, 23.75, "66"),
    Text(12, 20, "Castiguri primite de la societatile de asigurari, ca urmare a"),
    Text(12, 23.75, "contractului de asigurare incheiat intre parti cu ocazia tragerilor de"),
    Text(12, 27.5, "amortizare"),
    Text(6, 36.25, "67"),
    Text(12, 31.25, "Venituri sub forma diferentelro de pret pentru anumite bunuri,"),
    Text(12, 35, "servicii si alte drepturi, primite de persoanel fizice pensionari, fosti"),
    Text(12, 38.75, "salariati, potrivit clauzelor contractului de munca sau in baza unor"),
    Text(12, 42.5, "legi speciale"),
    Text(6, 48, "68"),
    Text(12, 46.25, "Venituri primite de persoanele fizice reprezentand onorarii din"),
    Text(12, 50, "activitatea de arbitraj comercial"),
    Text(6, 55.5, "69"),
    Text(12, 53.75, "Venituri din alte surse sunt orice venituri identificate ca fiind"),
    Text(12, 57.5, "impozabile"),
    Text(95, 31, "adeverinta eliberata de"),
    Text(95, 34.75, "Administratia financiara"),
};

// Code 70 alone, in one 4 mm row from y 5 to 9, with no separators.
constexpr LayoutRow VenituriStrainatate[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 9),
    Line(11, 5, 11, 9),
    Line(93, 5, 93, 9),
    Line(2, 5, 163, 5),
    AmountCells(133, 5, 9),
    Text(4, 1, "VENITURI OBTINUTE DIN STRAINATATE"),
    Text(6, 5, "70"),
    Text(12, 5, "Venituri obtinute din strainatate"),
    Text(95, 5, "Contract de munca"),
};

// Codes 71 to 73. The full-width line at 12 gives code 73 its own court-decision proof, while the
// line at 8.75 skips the proof column, so codes 71 and 72 share the postal/decision text.
constexpr LayoutRow Alocatii[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 16.25),
    Line(11, 5, 11, 16.25),
    Line(93, 5, 93, 16.25),
    Line(2, 5, 163, 5),
    Line(2, 8.75, 93, 8.75),
    Line(133, 8.75, 163, 8.75),
    Line(2, 12, 163, 12),
    AmountCells(133, 5, 16.25),
    Text(4, 1, "ALOCATII"),
    Text(6, 5, "71"),
    Text(12, 5, "Alocatia de stat pentru copii"),
    Text(6, 8.75, "72"),
    Text(12, 8.75, "Alocatia lunara de plasament"),
    Text(6, 12.5, "73"),
    Text(12, 12.5, "Alocatia de intretinere"),
    Text(95, 5, "mandat postal/ extras de cont/"),
    Text(95, 8.75, "decizie"),
    Text(95, 12.5, "Hotarare judecatoreasca"),
};

// Codes 74 and 75, sharing one proof text. The footnote at y 13 lies below the box edge at 12.5,
// outside the group's box. That is why the next group's origin leaves room: 219 + 13 = 232, before
// Ajutoare's box at 235 + 1.
constexpr LayoutRow Burse[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 12.5),
    Line(11, 5, 11, 12.5),
    Line(93, 5, 93, 12.5),
    Line(2, 5, 163, 5),
    AmountCells(133, 5, 12.5),
    Line(2, 8.75, 93, 8.75),
    Line(133, 8.75, 163, 8.75),
    Text(4, 1, "BURSE*"),
    Text(6, 5, "74"),
    Text(12, 5, "pentru elevi"),
    Text(6, 8.75, "75"),
    Text(12, 8.75, "pentru studenti"),
    Text(95, 7, "adeverinta institutie invatamant"),
    Text(4, 13, "*Cu exceptia burselor de studiu si a burselor sociale precum si a sprijinului financiar prevazut de H.G. nr.1488/2004"),
};

// Code 76 alone. Its two-line description and proof fill the block from 5 to 12.5.
constexpr LayoutRow Ajutoare[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
    Box(2, 1, 163, 12.5),
    Line(11, 5, 11, 12.5),
    Line(93, 5, 93, 12.5),
    Line(2, 5, 163, 5),
    AmountCells(133, 5, 12.5),
    Text(4, 1, "AJUTOARE"),
    Text(6, 7, "76"),
    Text(12, 5.5, "Ajutorul banesc lunar pentru persoanele care au devenit incapabile"),
    Text(12, 9.25, "de munca in perioada efectuarii unei pedepse privative de libertate"),
    Text(95, 5.5, "mandat postal /extras de cont/"),
    Text(95, 9.25, "decizie"),
};

// Groups in drawing order, stacked by their box heights. VenituriAgricole ends at 44 + 50 = 94,
// where VenituriPremii starts. Premii ends at 114 and VenituriTransfer starts at 115. Transfer
// ends at 131.5 and VenituriAlteSurse starts at 132. A height change in any group requires
// shifting the later origins and their Sume entries.
const PlacedSection Sectiuni[] = {
    {DrawIndemnizatiiLunare, LayoutIndemnizatiiLunare, Origine.MargStanga, 11},
    {DrawVenituriAgricole, LayoutVenituriAgricole, Origine.MargStanga, Origine.MargSus + 44},
    {DrawVenituriPremii, LayoutVenituriPremii, Origine.MargStanga, Origine.MargSus + 94},
    {DrawVenituriTransfer, LayoutVenituriTransfer, Origine.MargStanga, Origine.MargSus + 115},
    {DrawVenituriAlteSurse, LayoutVenituriAlteSurse, Origine.MargStanga, Origine.MargSus + 132},
    {DrawVenituriStrainatate, LayoutVenituriStrainatate, Origine.MargStanga, Origine.MargSus + 193},
    {DrawAlocatii, LayoutAlocatii, Origine.MargStanga, Origine.MargSus + 202},
    {DrawBurse, LayoutBurse, Origine.MargStanga, Origine.MargSus + 219},
    {DrawAjutoare, LayoutAjutoare, Origine.MargStanga, Origine.MargSus + 235},
};

// Amount positions for codes 52 to 76, 25 entries in ascending code order, as offsets below
// MargSus. Code 64 is written at 126: its group starts at 115 and the code text is at 10.75, so
// the text lies at 125.75. Code 76 is at 235 + 7 = 242.
constexpr RandSuma Sume[] = {
    {52, 10}, {53, 22}, {54, 29.5}, {55, 33}, {56, 37}, {57, 41}, {58, 53}, {59, 62},
    {60, 71}, {61, 81}, {62, 101}, {63, 108}, {64, 126}, {65, 143}, {66, 156}, {67, 170},
    {68, 180}, {69, 187}, {70, 198}, {71, 207}, {72, 211}, {73, 215}, {74, 224}, {75, 228},
    {76, 242},
};

}  // namespace

// These return spans over the static arrays, valid for the whole run and identical to what the
// Draw functions draw.
std::span<const LayoutRow> LayoutIndemnizatiiLunare() { return IndemnizatiiLunare; }
std::span<const LayoutRow> LayoutVenituriAgricole() { return VenituriAgricole; }
std::span<const LayoutRow> LayoutVenituriPremii() { return VenituriPremii; }
std::span<const LayoutRow> LayoutVenituriTransfer() { return VenituriTransfer; }
std::span<const LayoutRow> LayoutVenituriAlteSurse() { return VenituriAlteSurse; }
std::span<const LayoutRow> LayoutVenituriStrainatate() { return VenituriStrainatate; }
std::span<const LayoutRow> LayoutAlocatii() { return Alocatii; }
std::span<const LayoutRow> LayoutBurse() { return Burse; }
std::span<const LayoutRow> LayoutAjutoare() { return Ajutoare; }
// Exposes the placement table that PrintCererePag8 loops over.
std::span<const PlacedSection> SectiuniPagina8() { return Sectiuni; }
// Exposes the amount table that FillCererePag8 passes on.
std::span<const RandSuma> SumePagina8() { return Sume; }

// Each Draw function forwards its group's rows, origin and both line widths to DrawLayout, and
// matches the draw member of PlacedSection so it can be stored in Sectiuni.
void DrawIndemnizatiiLunare(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, IndemnizatiiLunare, left, top, thin, thick);
}

void DrawVenituriAgricole(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, VenituriAgricole, left, top, thin, thick);
}

void DrawVenituriPremii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, VenituriPremii, left, top, thin, thick);
}

void DrawVenituriTransfer(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, VenituriTransfer, left, top, thin, thick);
}

void DrawVenituriAlteSurse(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, VenituriAlteSurse, left, top, thin, thick);
}

void DrawVenituriStrainatate(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, VenituriStrainatate, left, top, thin, thick);
}

void DrawAlocatii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Alocatii, left, top, thin, thick);
}

void DrawBurse(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Burse, left, top, thin, thick);
}

void DrawAjutoare(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Ajutoare, left, top, thin, thick);
}

// Writes the amounts of codes 52 to 76 with bold MS Sans Serif set on the target before
// FillSumeVenituri starts. The size here is 9, where page 7 uses 11.
void FillCererePag8(DrawTarget& t, const FormContext& context, double left, double top)
{
    t.setFontBold(true);
    t.setFontSize(9);
    t.setFontName(QStringLiteral("MS Sans Serif"));
    // (left, top) passes through unchanged, so Sume offsets count from the page origin.
    FillSumeVenituri(t, context, left, top, Sume);
}

// Draws all groups first and fills afterwards, so the amounts land on the finished grid.
void PrintCererePag8(DrawTarget& t, const FormContext& context)
{
    // The widths returned here are reused for every group on the page.
    const LineWidths w = IncepePagina(t);
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
    // The fill starts from the page origin, the same base as the Sume offsets, not from a group's
    // origin.
    FillCererePag8(t, context, Origine.MargStanga, Origine.MargSus);
}

}  // namespace printforms
