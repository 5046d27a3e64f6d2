#include "printforms/Cerere34.h"

namespace printforms {

namespace {

using namespace row;

constexpr PageOrigin Origine;

constexpr LayoutRow Titlu[] = {
    Font({.name = "Times New Roman", .bold = Flag::On, .underline = Flag::On}),
    Font({.size = 14}),
    Text(5, 1, "E1. COPIII FAMILIEI"),
};

// The frame of a block, drawn by the page before the block itself.
constexpr LayoutRow Chenar[] = {
    Width(Pen::Thick),
    Box(0, 0, 167, 52),
};

// A block up to its number.
constexpr LayoutRow InainteDeNumar[] = {
    Width(Pen::Thin),
    Font({.size = 16, .underline = Flag::Off}),
};

// The four lines of a check box: top, left edge, bottom, right edge.
#define CHECK_BOX(x1, y1, x2, y2) Line(x1, y1, x2, y1), Line(x1, y1, x1, y2), Line(x1, y2, x2, y2), Line(x2, y1, x2, y2)
// A comb of 5 mm cells drawn base line first, then its ticks, 3 mm high from y.
#define BASE_FIRST_3(x, y) Line(x, y + 3, x + 15, y + 3), Line(x, y, x, y + 3), Line(x + 5, y, x + 5, y + 3), \
    Line(x + 10, y, x + 10, y + 3), Line(x + 15, y, x + 15, y + 3)

// A block after its number.
constexpr LayoutRow Copil_[] = {
    Font({.size = 9}),
    Text(9, 6, ". Numele si prenumele"),
    Line(3, 3, 41, 3),
    Line(3, 3, 3, 11),
    Line(3, 11, 41, 11),
    // Surname, first names, personal numeric code.
    Comb(41, 3, 22, 5.4, 3, 119),
    Comb(41, 8, 22, 5.4, 3, 119),
    Comb(41, 13, 22, 5.4, 3, 119),
    Text(4, 12, "Cod numeric personal"),
    Line(3, 12, 35, 12),
    Line(3, 12, 3, 16),
    Line(3, 16, 35, 16),
    Text(4, 17, "Act de identitate/act doveditor**"),
    Line(3, 17, 51, 17),
    Line(3, 17, 3, 21),
    Line(3, 21, 51, 21),
    BASE_FIRST_3(57, 18),
    Text(75, 17, "Seria"),
    BASE_FIRST_3(85, 18),
    Text(104, 17, "Nr."),
    Line(110, 21, 160, 21),
    Line(110, 18, 110, 21), Line(115, 18, 115, 21), Line(120, 18, 120, 21), Line(125, 18, 125, 21),
    Line(130, 18, 130, 21), Line(135, 18, 135, 21), Line(140, 18, 140, 21), Line(145, 18, 145, 21),
    Line(150, 18, 150, 21), Line(155, 18, 155, 21), Line(160, 18, 160, 21),
    Text(40, 22, "Unitatea scolara"),
    Text(4, 24, "Daca invata la"),
    Text(54, 26, "Clasa"),
    Line(3, 22, 62, 22),
    Line(3, 22, 3, 30),
    Line(3, 30, 62, 30),
    // School and class.
    Comb(62.6, 23, 18, 5.4, 3, 97.4),
    Comb(62.6, 27, 18, 5.4, 3, 97.4),
    Text(4, 31, "Daca beneficiaza de unele drepturi de asistenta sociala:"),
    Line(3, 31, 95, 31),
    Line(3, 31, 3, 50),
    Line(3, 50, 95, 50),
    CHECK_BOX(13, 35, 18, 39),
    CHECK_BOX(13, 40, 18, 44),
    CHECK_BOX(13, 45, 18, 49),
    Text(19, 35, "NU                     (se vor atasa acte doveditoare: mandat"),
    Text(19, 40, "DA, din Romania         postal/   extras     de       cont/"),
    Text(19, 45, "DA, din alte tari       decizie/adeverinta)"),
    Text(105, 31, "Daca realizeaza venituri din munca"),
    Line(100, 31, 160, 31),
    Line(100, 31, 100, 50),
    Line(100, 50, 160, 50),
    CHECK_BOX(105, 35, 110, 39),
    CHECK_BOX(105, 40, 110, 44),
    Text(111, 35, "NU"),
    Text(111, 40, "DA"),
};

#undef CHECK_BOX
#undef BASE_FIRST_3

// The footnotes; the runs of blanks line the two columns up.
constexpr LayoutRow Note[] = {
    Width(Pen::Thin),
    Font({.size = 8, .underline = Flag::Off}),
    Text(1, 4, "(*)Se includ si copii care au implinit varsta de 18 ani si se afla in intretinerea familiei"),
    Line(0, 8, 168, 8),
    Line(0, 8, 0, 38),
    Line(0, 28, 168, 28),
    Line(168, 8, 168, 38),
    Line(85, 8, 85, 28),
    Line(0, 33, 168, 33),
    Line(0, 38, 168, 38),
    Text(1, 8, "(**)In cazul cetatenilor romani se va specifica tipul de act de       Pentru cetatenii staini sau apatrizi:"),
    Text(1, 11, "identitate:                                                                                                -P.S.T.- permis de sedere"),
    Text(10, 14, "-B.I.- buletin de identitate                                                          -P.S.P.- permis de sedere permanenta"),
    Text(10, 17, "-C.I.- carte de identitate                                                             -D.I.- document de identitate"),
    Text(10, 20, "-C.I.P.- carte de identitate provizorie                                       -CR - carte de rezidenta"),
    Text(10, 23, "-P - pasaport                                                                                 -CRP - carte de rezidenta permanenta"),
    Text(1, 28, "In cazul copiilor sub 14 ani sau care nu au act de identitate se vor specifica datele din certificatul de nastere."),
    Text(1, 33, "In toate cazurile de mai sus se vor atasa copii dupa actele mentionate"),
};

// Title, the four framed blocks numbered from `first`, the footnotes.
void drawPage(DrawTarget& t, int first, int thin, int thick)
{
    DrawLayout(t, Titlu, Origine.MargStanga, Origine.MargSus, thin, thick);
    for (int k = 0; k < CopiiPePagina; ++k) {
        const double top = Origine.MargSus + 8 + 55 * k;
        DrawLayout(t, Chenar, Origine.MargStanga, top, thin, thick);
        DrawCopil(t, first + k, Origine.MargStanga, top, thin, thick);
    }
    t.setFontBold(false);
    // 3 mm below the last frame.
    DrawNoteCopii(t, Origine.MargStanga, Origine.MargSus + 225 + 3, thin, thick);
}

}  // namespace

std::span<const LayoutRow> LayoutTitluCopii() { return Titlu; }
std::span<const LayoutRow> LayoutCopil() { return Copil_; }
std::span<const LayoutRow> LayoutNoteCopii() { return Note; }

void DrawCopil(DrawTarget& t, int nr, double left, double top, int thin, int thick)
{
    DrawLayout(t, InainteDeNumar, left, top, thin, thick);
    // Printed as a number is: a blank, the digits, a blank.
    t.setCurrentX(left + 4);
    t.setCurrentY(top + 4);
    t.Print(QLatin1Char(' ') + QString::number(nr) + QLatin1Char(' '));
    DrawLayout(t, Copil_, left, top, thin, thick);
}

void DrawNoteCopii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Note, left, top, thin, thick);
}

void PrintCererePag3(DrawTarget& t, const FormContext& context)
{
    const LineWidths w = IncepePagina(t);
    drawPage(t, 1, w.thin, w.thick);
    t.setFontUnderline(false);
    FillCopiiPag3(t, context);
}

// The data of children 5 to 8 go on first, in the size and underline the target carries.
void PrintCererePag4(DrawTarget& t, const FormContext& context)
{
    const LineWidths w = IncepePagina(t);
    FillCopiiPag4(t, context);
    drawPage(t, 1 + CopiiPePagina, w.thin, w.thick);
}

}  // namespace printforms
