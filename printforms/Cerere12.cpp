/*
 * Draws and fills page 1 of the application form, and holds the parts the social inquiry's page 1
 * reuses: the holder query SqlTitular and the mayoralty's locality fill. The header and A1 are
 * constant layout rows, placed with the shared sections A2 to B by the Sectiuni table.
 * PrintCererePag1 draws every section, then FillCererePag1 reads the request, its family and its
 * holder and prints their values over the drawing. A missing request or holder stops the fill with
 * a message, while a missing family only leaves A2 empty.
 */
#include "printforms/Cerere12.h"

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

// A Font row changes only the fields it names. The "Nr." and "Data" lines are where FillCererePag1
// prints the request's number and date, 14 mm from the page's left.
constexpr LayoutRow Antet[] = {
    Font({.name = Times, .size = 14, .bold = Flag::On}),
    Text(18, 8, "CONSILIUL LOCAL ......................................................................."),
    Font({.size = 12, .bold = Flag::Off}),
    Text(3, 22, "Nr. ___________"),
    Text(3, 29, "Data __________"),
    Font({.name = "Monotype Corsiva", .size = 16, .bold = Flag::On}),
    Text(85, 19, "CERERE"),
    Text(95, 28, "si"),
    Text(50, 37, "DECLARATIE PE PROPRIA RASPUNDERE"),
    Text(50, 46, "pentru acordarea unor drepturi de asistenta sociala"),
    // Bold stays on from the title.
    Font({.name = Times, .size = 12, .italic = Flag::Off}),
    Text(7, 56, "Subsemnata(ul)"),
};

// The Dl. and Dna. boxes start at x 4 and 20, where FillA1DatePersonale puts its X one millimetre
// above their top.
constexpr LayoutRow A1[] = {
    Font({.name = Times, .size = 12, .bold = Flag::On, .underline = Flag::On}),
    Text(3, 3, "A1. DATE PERSONALE ALE SOLICITANTULUI"),
    Box(4, 11, 8, 15),
    Font({.size = 10, .underline = Flag::Off}),
    Text(10, 11, "Dl."),
    Box(20, 11, 24, 15),
    Text(26, 11, "Dna."),
    Text(3, 16, "Nume"),
    Comb(16, 16, 34, 4.5, 3, 153.5),
    Text(3, 20, "Prenume"),
    Comb(21, 21, 33, 4.5, 3, 149),
    Text(5, 26, "CNP"),
    // 16 boxes for the 13 digits.
    Comb(21, 26, 16, 4.5, 3, 73),
    Text(11, 31, "Cetatenie"),
    Box(25, 31, 29, 35),
    Text(32, 31, "Romana   sau"),
    Box(57, 30, 61, 34),
    Text(62, 30, "UE"),
    Box(57, 35, 61, 39),
    Text(62, 35, "Non UE"),
    // The bracket that joins "UE" and "Non UE" to the country line.
    Line(76, 30, 79, 35),
    Line(79, 35, 76, 40),
    Text(84, 35, "si anume (tara)................................."),
    Text(3, 40, "Act identitate*"),
    Comb(25, 40, 3, 4.5, 3, 14),
    Text(40, 40, "Seria"),
    Comb(49, 40, 2, 4.5, 3, 9),
    Text(60, 40, "Nr"),
    Comb(66, 40, 6, 4.5, 3, 27),
    Text(3, 45, "eliberat de"),
    Comb(20, 45, 16, 4.5, 3, 72),
    Text(96, 45, "la data de"),
    Comb(112, 45, 6, 4.5, 3, 27),
    Font({.size = 8}),
    Text(3, 50, "(*)In cazul cetatenilor  se va specifica tipul de act de identitate:"),
    Text(95, 50, "Pentru cetatenii straini sau apatrizi"),
    Font({.bold = Flag::Off}),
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

// Its margins place the sections and the origin passed to FillCererePag1.
constexpr PageOrigin Origine;

// Only the header has an absolute top (11); every other section stands at MargSus plus its offset.
// The fill reuses these offsets, except for A3 to B.
const PlacedSection Sectiuni[] = {
    {DrawAntetCerere, LayoutAntetCerere, Origine.MargStanga, 11},
    {DrawA1DatePersonale, LayoutA1DatePersonale, Origine.MargStanga, Origine.MargSus + 61},
    {DrawA2DateContact, LayoutA2DateContact, Origine.MargStanga, Origine.MargSus + 130},
    {DrawA3Resedinta, LayoutA3Resedinta, Origine.MargStanga, Origine.MargSus + 168},
    {DrawA4StareCivila, LayoutA4StareCivila, Origine.MargStanga, Origine.MargSus + 187},
    {DrawA5Studii, LayoutA5Studii, Origine.MargStanga, Origine.MargSus + 211},
    {DrawBDrAsSociala, LayoutBDrAsSociala, Origine.MargStanga, Origine.MargSus + 227},
};

// The text is printed in the font the target currently holds, at the given position.
void printText(DrawTarget& t, const QString& text, double x, double y)
{
    t.setCurrentX(x);
    t.setCurrentY(y);
    t.Print(text);
}

// The clerk gets only an OK button.
void message(const QString& text)
{
    ui::message(text, ui::Buttons::Ok);
}

// "05 Martie 2010".
QString dataCerere(const QDate& d)
{
    return core::DouaCifre(int16_t(d.day())) + u' ' + core::NumeLuni()[d.month() - 1] + u' ' +
           QString::number(d.year());
}

}  // namespace

// These hand out the same constant tables that the draw functions use.
std::span<const LayoutRow> LayoutAntetCerere() { return Antet; }
std::span<const LayoutRow> LayoutA1DatePersonale() { return A1; }
std::span<const PlacedSection> SectiuniPagina1() { return Sectiuni; }

void DrawAntetCerere(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Antet, left, top, thin, thick);
}

void DrawA1DatePersonale(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, A1, left, top, thin, thick);
}

// The parameters are bound in order: the member's ID first, then the request's. The join yields
// the member's identity columns together with that member's row for this request, which sections
// A1 to B read.
QString SqlTitular()
{
    return QStringLiteral(
        "SELECT Membrii.MembruID, Membrii.Nume, Membrii.Prenume, Membrii.CNP, Membrii.TipAct, Membrii.SerieBI, "
        "Membrii.NrBI, Membrii.Eliberat, Membrii.DataElib, CereriMembrii.CerereID, CereriMembrii.CetatenieID, "
        "CereriMembrii.TaraCetatenie, CereriMembrii.ResedintaID, CereriMembrii.LocResedinta, "
        "CereriMembrii.TaraResedinta, CereriMembrii.StCivila, CereriMembrii.Studii, CereriMembrii.DrAsSociala "
        "FROM Membrii INNER JOIN CereriMembrii ON Membrii.MembruID = CereriMembrii.MembruID "
        "WHERE CereriMembrii.MembruID = ? AND CereriMembrii.CerereID = ?");
}

// Only the first row of DatePrimarie is read. When the table is empty, the clerk is told to enter
// the mayoralty's data and nothing is printed; a null locality prints nothing without any message.
// In both cases the caller goes on with its fill.
void FillLocalitatePrimarie(DrawTarget& t, db::Database& baza, double x, double y)
{
    db::RecordSet primarie(baza, QStringLiteral("SELECT Localitate FROM DatePrimarie"));
    if (primarie.isEmpty()) {
        message(QStringLiteral("Introduceti datele primariei!"));
        return;
    }
    primarie.MoveFirst();
    if (!primarie.isNull(QStringLiteral("Localitate")))
        printText(t, primarie.value(QStringLiteral("Localitate")).toString(), x, y);
}

void PrintCererePag1(DrawTarget& t, const FormContext& context)
{
    const LineWidths w = IncepePagina(t);
    // The page sets no line width: it draws in the one the target holds.
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
    // The fill comes after all sections are drawn, so its values print over the form.
    FillCererePag1(t, context, Origine.MargStanga, Origine.MargSus);
}

void FillCererePag1(DrawTarget& t, const FormContext& context, double left, double top)
{
    // The font is set before anything is printed, so every value of the fill starts in MS Sans
    // Serif bold 11.
    t.setFontUnderline(false);
    t.setFontBold(true);
    t.setFontSize(11);
    t.setFontName(QStringLiteral("MS Sans Serif"));

    db::Database& baza = context.BazaDate();
    FillLocalitatePrimarie(t, baza, left + 75, top + 8);

    const int cerereId = context.CerereID();
    db::RecordSet cerere(baza,
                         QStringLiteral("SELECT CerereID, FamilieID, MembruID1, NrCerere, DataCerere FROM Cereri "
                                        "WHERE CerereID = ?"),
                         {cerereId});
    // Returns after only the locality has been printed, asking the clerk to search again.
    if (cerere.isEmpty()) {
        message(QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!"));
        return;
    }
    // Kept so the message below can name the family that was not found.
    const QVariant familieId = cerere.value(QStringLiteral("FamilieID"));
    db::RecordSet familie(baza, QStringLiteral("SELECT * FROM Familii WHERE FamilieID = ?"), {familieId});
    db::RecordSet titular(baza, SqlTitular(),
                          {cerere.value(QStringLiteral("MembruID1")), cerere.value(QStringLiteral("CerereID"))});
    if (titular.isEmpty()) {
        message(QStringLiteral("Cererea selectata nu are titular"));
        return;
    }

    // The number and the date are printed on the header's "Nr." and "Data" lines.
    printText(t, TextCamp(cerere, QStringLiteral("NrCerere")), left + 14, top + 23);
    const QDate data = cerere.value(QStringLiteral("DataCerere")).toDate();
    if (data.isValid())
        printText(t, dataCerere(data), left + 14, top + 30);

    FillA1DatePersonale(t, baza, titular, left, top + 61);
    // A missing family skips only A2. The sections after it read the holder's row and are still
    // filled.
    if (familie.isEmpty()) {
        message(QStringLiteral("Pentru FamilieID = ") + familieId.toString() +
                QStringLiteral(" nu exista date in tabela Familii. Sunati la 0700-000000"));
    } else {
        FillA2DateContact(t, familie, left, top + 130);
    }
    // Sections A3 to B are filled 1 mm left of their drawing, A3 also 1 mm higher.
    FillA3Resedinta(t, titular, left - 1, top + 167);
    FillA4StareCivila(t, titular, left - 1, top + 187);
    FillA5Studii(t, titular, left - 1, top + 211);
    FillBDrAsSociala(t, titular, left - 1, top + 227);
}

// Size 14 is set before the sex is read from the CNP, whether or not a box gets marked. "m" marks
// the Dl. box, "f" the Dna. box, and any other result marks neither.
void FillA1DatePersonale(DrawTarget& t, db::Database& baza, const db::RecordSet& titular, double x, double y)
{
    const QString cnp = TextCamp(titular, QStringLiteral("CNP"));
    t.setFontSize(14);
    const QString sex = core::SexDinCNP(cnp);
    if (sex == QLatin1String("m"))
        Marcheaza(t, QStringLiteral("X"), x + 4, y + 10);
    else if (sex == QLatin1String("f"))
        Marcheaza(t, QStringLiteral("X"), x + 20, y + 10);

    FillA1Identitate(t, baza, titular, x, y);
}

}  // namespace printforms
