/*
 * Draws and fills page 1 of the social inquiry. The header and section A1 are constant rows that
 * DrawLayout draws at a section's origin. The Sectiuni table places them, together with the
 * applicant's sections A2 to B shared with the application form, at fixed tops on the page.
 * PrintAnchetaPag1 starts the page and draws every placed section, then prints the request's,
 * family's and holder's values over them. The fill's offsets from the page origin must track the
 * tops in Sectiuni: for example, A1 is drawn at MargSus + 55 and filled at top + 55.
 */
#include "printforms/Anch1.h"

#include "core/cnp/Cnp.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "printforms/FillIdentitate.h"
#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"
#include "printforms/SectiuniSolicitant.h"
#include "platform/ui/Prompts.h"

#include <QDate>

namespace printforms {

namespace {

using namespace row;
constexpr const char* Times = "Times New Roman";
// Its margins place both the sections in Sectiuni and the fill done by PrintAnchetaPag1.
constexpr PageOrigin Origine;

// A row of n character boxes 4.5 mm wide and 3 mm high, its base line `len` long.
constexpr LayoutRow Casute(double x, double y, int n, double len)
{
    return Comb(x, y, n, 4.5, 3, len);
}

// A Font row changes only the fields it names and keeps the rest, so the size-10 row after the
// first one stays Times, bold and without underline. The "Dlui" and "Dnei" boxes start at x 142
// and 155, the offsets at which FillA1Ancheta puts its mark.
constexpr LayoutRow Antet[] = {
    Font({.name = Times, .size = 14, .bold = Flag::On, .underline = Flag::Off}),
    Text(18, 8, "CONSILIUL LOCAL ......................................................................."),
    Font({.size = 10}),
    Text(3, 22, "CERTIFICARE PRIMAR"),
    Circle(19, 35, 7.5),
    Font({.bold = Flag::Off}),
    Text(17, 33, "L.S."),
    Font({.name = "Monotype Corsiva", .size = 16, .bold = Flag::On}),
    Text(85, 19, "ANCHETA SOCIALA"),
    Text(50, 28, "pentru acordarea unor drepturi de asistenta sociala"),
    // Bold stays on to the end of the header.
    Font({.name = Times, .size = 10, .italic = Flag::Off}),
    Text(7, 56, "Urmare a cererii inregistrata sub nr."),
    Casute(62, 57, 7, 31.5),
    Text(95, 56, "la data de"),
    Casute(110, 57, 6, 27),
    Text(138, 56, "a"),
    Box(142, 56, 146, 60),
    Text(147, 56, "Dlui"),
    Box(155, 56, 159, 60),
    Text(160, 56, "Dnei"),
    Text(7, 50, "Efectuata la data de"),
    Casute(38, 51, 6, 27),
    Text(67, 50, "pentru acordarea"),
    Line(93, 54, 160, 54),
};

// Like the application form's A1 but without the Dl./Dna. boxes, whose place here is taken by the
// header's Dlui/Dnei boxes. The title is also larger and lower. Underline is on only for the title
// and goes off with the size-10 font.
constexpr LayoutRow A1[] = {
    Font({.name = Times, .size = 14, .bold = Flag::On, .underline = Flag::On}),
    Text(3, 9, "A1. DATE PERSONALE ALE SOLICITANTULUI"),
    Font({.size = 10, .underline = Flag::Off}),
    Text(3, 16, "Nume"),
    Casute(16, 16, 34, 153.5),
    Text(3, 20, "Prenume"),
    Casute(21, 21, 33, 149),
    Text(5, 26, "CNP"),
    Casute(21, 26, 16, 73),
    Text(11, 31, "Cetatenie"),
    Box(25, 31, 29, 35),
    Text(32, 31, "Romana   sau"),
    Box(57, 30, 61, 34),
    Text(62, 30, "UE"),
    Box(57, 35, 61, 39),
    Text(62, 35, "Non UE"),
    Line(76, 30, 79, 35),
    Line(79, 35, 76, 40),
    Text(84, 35, "si anume (tara)................................."),
    Text(3, 40, "Act identitate*"),
    Casute(25, 40, 3, 14),
    Text(40, 40, "Seria"),
    Casute(49, 40, 2, 9),
    Text(60, 40, "Nr"),
    Casute(66, 40, 6, 27),
    Text(3, 45, "eliberat de"),
    Casute(20, 45, 16, 72),
    Text(96, 45, "la data de"),
    Casute(112, 45, 6, 27),
    Font({.size = 8, .bold = Flag::On}),
    Text(3, 50, "(*)In cazul cetatenilor  se va specifica tipul de act de identitate:"),
    Text(95, 50, "Pentru cetatenii straini sau apatrizi"),
    Font({.size = 8, .bold = Flag::Off}),
    Text(7, 55, "BI-buletin de identitate"),
    Text(7, 58, "CI-carte de identitate "),
    Text(7, 61, "CI-carte de identitate provizorie"),
    Text(53, 55, "P-pasaport"),
    Text(95, 55, "PST-permis de sedere temporara"),
    Text(95, 58, "PSP-permis de sedere permanenta"),
    Text(95, 61, "DI-document de identitate"),
    Text(140, 55, "CR-carte de rezidenta"),
    Text(140, 58, "CR-carte de rezidenta permanenta"),
};

// Drawn in this order; only the header has an absolute top (11). The shared sections A2 to B stand
// 10 mm higher than on the application form's page 1: A2 at 120 here against 130 there, and B at
// 217 against 227.
const PlacedSection Sectiuni[] = {
    {DrawAntetAncheta, LayoutAntetAncheta, Origine.MargStanga, 11},
    {DrawA1Ancheta, LayoutA1Ancheta, Origine.MargStanga, Origine.MargSus + 55},
    {DrawA2DateContact, LayoutA2DateContact, Origine.MargStanga, Origine.MargSus + 120},
    {DrawA3Resedinta, LayoutA3Resedinta, Origine.MargStanga, Origine.MargSus + 158},
    {DrawA4StareCivila, LayoutA4StareCivila, Origine.MargStanga, Origine.MargSus + 177},
    {DrawA5Studii, LayoutA5Studii, Origine.MargStanga, Origine.MargSus + 201},
    {DrawBDrAsSociala, LayoutBDrAsSociala, Origine.MargStanga, Origine.MargSus + 217},
};

// The clerk gets only an OK button, so the message informs and asks nothing.
void message(const QString& text)
{
    ui::message(text, ui::Buttons::Ok);
}

// Each character of the text goes into its own 4.5 mm box starting at x, matching the Casute rows
// above.
void boxes(DrawTarget& t, const QString& text, double x, double y)
{
    PrintInCasute(t, text, x, y, 4.5, false);
}

// The size is set on the target before the mark and stays set after it, for whatever is printed
// next.
void mark(DrawTarget& t, double size, double x, double y)
{
    t.setFontSize(size);
    Marcheaza(t, QStringLiteral("X"), x, y);
}

}  // namespace

// These hand out the same constant tables that the draw functions below use.
std::span<const LayoutRow> LayoutAntetAncheta() { return Antet; }
std::span<const LayoutRow> LayoutA1Ancheta() { return A1; }
std::span<const PlacedSection> SectiuniAnchetaPag1() { return Sectiuni; }

void DrawAntetAncheta(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Antet, left, top, thin, thick);
}

void DrawA1Ancheta(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, A1, left, top, thin, thick);
}

// A CNP read as "m" marks the Dlui box and one read as "f" marks the Dnei box. Any other result
// leaves both boxes empty, while the identity fields are filled regardless.
void FillA1Ancheta(DrawTarget& t, db::Database& baza, const db::RecordSet& titular, double x, double y)
{
    const QString cnp = TextCamp(titular, QStringLiteral("CNP"));
    const QString sex = core::SexDinCNP(cnp);
    if (sex == QLatin1String("m"))
        mark(t, 14, x + 142, y + 1);
    else if (sex == QLatin1String("f"))
        mark(t, 14, x + 155, y + 1);

    FillA1Identitate(t, baza, titular, x, y);
}

// The font is set first, so all values printed by the fill come out in MS Sans Serif bold 11
// unless a later step changes it.
void FillAnchetaPag1(DrawTarget& t, const FormContext& context, double left, double top)
{
    t.setFontName(QStringLiteral("MS Sans Serif"));
    t.setFontBold(true);
    t.setFontUnderline(false);
    t.setFontSize(11);

    db::Database& baza = context.BazaDate();
    FillLocalitatePrimarie(t, baza, left + 75, top + 9);

    // The request is looked up by the context's CerereID. Its FamilieID then selects the family,
    // and its MembruID1 and CerereID, in that order, select the holder through SqlTitular.
    db::RecordSet cerere(baza,
                         QStringLiteral("SELECT CerereID, FamilieID, MembruID1, NrCerere, DataCerere FROM Cereri "
                                        "WHERE CerereID = ?"),
                         {context.CerereID()});
    db::RecordSet familie(baza, QStringLiteral("SELECT * FROM Familii WHERE FamilieID = ?"),
                          {cerere.value(QStringLiteral("FamilieID"))});
    db::RecordSet titular(baza, SqlTitular(),
                          {cerere.value(QStringLiteral("MembruID1")), cerere.value(QStringLiteral("CerereID"))});
    // The locality is already printed when this returns, so the page keeps it alone among the
    // values.
    if (titular.isEmpty()) {
        message(QStringLiteral("Cererea selectata nu are titular"));
        return;
    }

    // The number is printed 1 mm right of its boxes' start (63 against 62). The date is printed
    // only when the stored value converts to a valid QDate.
    boxes(t, TextCamp(cerere, QStringLiteral("NrCerere")), left + 63, top + 57);
    const QDate data = cerere.value(QStringLiteral("DataCerere")).toDate();
    if (data.isValid())
        boxes(t, DataEliberare(data), left + 111, top + 57);

    FillA1Ancheta(t, baza, titular, left, top + 55);
    FillA2DateContact(t, familie, left, top + 120);
    // Sections A3 to B are filled 1 mm left of where they are drawn, and A3 also 2 mm higher:
    // filled at 156, drawn at 158.
    FillA3Resedinta(t, titular, left - 1, top + 156);
    FillA4StareCivila(t, titular, left - 1, top + 177);
    FillA5Studii(t, titular, left - 1, top + 201);
    FillBDrAsSociala(t, titular, left - 1, top + 217);
}

// The page sets no line width: its lines keep the width the target has.
void PrintAnchetaPag1(DrawTarget& t, const FormContext& context)
{
    // All sections are drawn before the fill, so the values print over a finished form.
    const LineWidths w = IncepePagina(t);
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
    FillAnchetaPag1(t, context, Origine.MargStanga, Origine.MargSus);
}

}  // namespace printforms
