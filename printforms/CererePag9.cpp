/*
 * Draws page 9 and writes the application's data on it. PrintCererePag9 first draws the four
 * layout tables at the origins listed in Sectiuni, using the line widths from IncepePagina, and
 * then calls FillCererePag9, so the data lands on top of the drawn frames. The fill adds up every
 * income row of the application, writes the amounts of codes 77 to 80, the family total and the
 * income per member, and then marks the payment method. For a bank account it also writes the
 * holder, the account and the bank.
 */
#include "printforms/CererePag9.h"

#include "core/codes/CodeSets.h"
#include "core/routines/SumaPreaMare.h"
#include "platform/db/RecordSet.h"
#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"

namespace printforms {

namespace {

using namespace row;

// Its MargStanga and MargSus serve as the left edge of every section and as the page origin that
// the fill measures from.
constexpr PageOrigin Origine;

// Table of codes 77 to 80, followed by the rows for the family total and the per-member income;
// coordinates are millimetres from the section's origin.
constexpr LayoutRow TotalVenituri[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 47),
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
    Box(2, 6, 163, 32.5),
    Line(11, 10, 11, 32.5),
    Line(93, 10, 93, 32.5),
    AmountCells(133, 10, 32.5),
    Line(2, 10, 163, 10),
    Line(2, 17.5, 93, 17.5),
    Line(133, 17.5, 163, 17.5),
    Line(2, 21.25, 93, 21.25),
    Line(133, 21.25, 163, 21.25),
    Line(2, 25, 163, 25),
    Text(4, 6, "ALTE SURSE DE VENIT"),
    Text(6, 12, "77"),
    Text(12, 12, "Depozite bancare"),
    Text(6, 18, "78"),
    Text(12, 18, "Renta viagera agricola"),
    Text(6, 21.75, "79"),
    Text(12, 21.75, "Alte venituri"),
    Text(6, 26.75, "80"),
    Text(12, 25, "Venituri potentiale obtinute din valorificarea unor bunuri mobile"),
    Text(12, 28.75, "imobile (conform HCL)***"),
    Text(95, 14.25, "adeverinta eliberata de"),
    Text(95, 18, "Administratia financiara"),
    Box(2, 33, 163, 39),
    AmountCells(133, 33, 39),
    Font({.size = 10, .bold = Flag::On}),
    Text(3, 34, "VENIT LUNAR TOTAL AL FAMILIEI "),
    Box(2, 40, 163, 45.5),
    AmountCells(133, 40, 45.5),
    Text(3, 41, "VENIT NET LUNAR PE MEMBRU DE FAMILIE "),
};

// Footnotes that match the one, two and three asterisks in this table's headings and in code 80.
constexpr LayoutRow NoteVenituri[] = {
    Font({.name = "Times New Roman", .size = 6, .bold = Flag::Off}),
    Text(1, 1, "(*) Se vor anexa pentru fiecare membru de familie"),
    Text(1, 3, "(**) Pentru aceeasi categorie de venituri se va inscrie suma totala a acestora"),
    Text(1, 5, "(***) Se va inscrie venitul realizat in anul precedent. Pentru veniturile care nu pot fi dovedite prin "
               "acte eliberate de autoritatile competente, vor fi"),
    Text(1, 7, "consemnate sumele aprobate prin hotararea consiliului local in baza criteriilor cuprinse in anexa nr.6"),
};

// The three tick boxes start at y 6 (postal order), 15 (bank account) and 25 (cashier). With this
// section placed at MargSus + 61, the fill's marks at top + 67, 76.25 and 86 fall 6, 15.25 and 25
// mm into the section.
constexpr LayoutRow IModPlata[] = {
    Width(Pen::Thick),
    Box(0, 1, 166, 30),
    Width(Pen::Thin),
    Font({.name = "Times New Roman", .size = 10, .bold = Flag::On, .underline = Flag::On}),
    Text(4, 1, "I. MODALITATEA DE PLATA A DREPTURILOR DE ASISTENTA SOCIALA"),
    Font({.size = 8, .underline = Flag::Off}),
    Box(1, 6, 6, 10),
    Text(8, 6, "Mandat postal"),
    Box(1, 15, 6, 19),
    Text(8, 13, "In cont"),
    Text(8, 16.75, "bancar"),
    Line(23, 10, 21, 16),
    Line(21, 16, 23, 22),
    Text(25, 10, "Nume titular cont"),
    Comb(55, 10, 24, 4.5, 3, 108),
    Text(25, 14.5, "Numar cont bancar"),
    Comb(55, 14.5, 24, 4.5, 3, 108),
    Text(25, 19, "Deschis la banca"),
    Comb(55, 19, 24, 4.5, 3, 108),
    Box(1, 25, 6, 29),
    Text(8, 25, "Casierie (numai pentru persoanele fara adapost)"),
};

// Declarations J and K and the date and signature line; the fill writes nothing here.
constexpr LayoutRow JKDeclaratii[] = {
    Width(Pen::Thick),
    Box(0, 1, 166, 80),
    Width(Pen::Thin),
    Font({.name = "Times New Roman", .size = 10, .bold = Flag::On, .underline = Flag::Off}),
    Text(4, 4, "J. Declar pe propria raspundere ca nu am solicitat dreptul la ajutor social sau alocatie pentru"),
    Text(4, 9, "sustinerea familiei de la alte primarii"),
    Text(4, 22, "K.      Declar ca ma oblig sa aduc la cunostinta primarului orice modificare intervenita in"),
    Text(4, 27, "componenta familiei si a veniturilor realizate, inclusiv a bunurilor mobile si imobile detinute,"),
    Text(4, 32, "precum si a informatiilor privitoare la domiciliu/resedinta declarata, in termen de 15/10 zile de "),
    Text(4, 37, "la data la care a intervenit modificarea."),
    Text(7, 52, "Prin semnarea prezentei, am luat la cunostinta ca cele declarate sunt corecte si complete, iar"),
    Text(4, 57, "declararea necorespunzatoare a adevarului se pedepseste conform legii penale."),
    Text(4, 72, "Data.........................................."),
    Text(75, 72, "Semnatura solicitantului...................................."),
};

const PlacedSection Sectiuni[] = {
    {DrawTotalVenituri, LayoutTotalVenituri, Origine.MargStanga, SusTotalVenituri},
    {DrawNoteVenituri, LayoutNoteVenituri, Origine.MargStanga, Origine.MargSus + SusNoteVenituri},
    {DrawIModPlata, LayoutIModPlata, Origine.MargStanga, Origine.MargSus + 61},
    {DrawJKDeclaratii, LayoutJKDeclaratii, Origine.MargStanga, Origine.MargSus + 100},
};

// Pairs of a code and the y, below the page origin, of the line where that code's amount is
// written.
constexpr RandSuma Sume[] = {{77, 13}, {78, 18.5}, {79, 22.25}, {80, 27.5}};
// Rows of the family total and the per-member income, below the page origin, inside the two bold
// rows of TotalVenituri.
constexpr double YTotal = 35;
constexpr double YPeMembru = 42;

// Writes a total the same way as the per-code amounts, through TextSuma, at XSuma to the right of
// the page origin with the PasSuma step.
void printSuma(DrawTarget& t, db::Currency suma, double left, double y)
{
    PrintInCasute(t, TextSuma(suma), left + XSuma, y, PasSuma, true);
}

}  // namespace

// Each accessor returns a span over a static table, so the span stays valid for the life of the
// program.
std::span<const LayoutRow> LayoutTotalVenituri() { return TotalVenituri; }
std::span<const LayoutRow> LayoutNoteVenituri() { return NoteVenituri; }
std::span<const LayoutRow> LayoutIModPlata() { return IModPlata; }
std::span<const LayoutRow> LayoutJKDeclaratii() { return JKDeclaratii; }
std::span<const PlacedSection> SectiuniPagina9() { return Sectiuni; }

// These wrappers give each table the signature that PlacedSection's draw member expects.
void DrawTotalVenituri(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, TotalVenituri, left, top, thin, thick);
}

void DrawNoteVenituri(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, NoteVenituri, left, top, thin, thick);
}

void DrawIModPlata(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, IModPlata, left, top, thin, thick);
}

void DrawJKDeclaratii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, JKDeclaratii, left, top, thin, thick);
}

// Example: 0.05 lei over 2 members is 2 hundredths with half a hundredth left over; 2 is even, so
// the result is 0.02, while 0.07 lei gives 3 and rounds up to 0.04.
std::optional<db::Currency> VenitPeMembru(db::Currency total, int membri)
{
    // Zero or negative members give nothing, so FillTotalVenituri leaves the per-member line
    // blank.
    if (membri <= 0)
        return std::nullopt;
    // In hundredths: the quotient, then a half to the even neighbour.
    const int64_t den = int64_t(membri) * (db::Currency::Scale / 100);
    // The rounding works on the magnitude and puts the sign back afterwards, so -0.07 over 2 gives
    // -0.04, mirroring the positive case.
    const int64_t num = total.raw() < 0 ? -total.raw() : total.raw();
    int64_t q = num / den;
    const int64_t twice = 2 * (num % den);
    if (twice > den || (twice == den && q % 2 != 0))
        ++q;
    // Multiplying the hundredths back into raw units drops any digits below the hundredth.
    const int64_t raw = q * (db::Currency::Scale / 100);
    return db::Currency::fromRaw(total.raw() < 0 ? -raw : raw);
}

void FillTotalVenituri(DrawTarget& t, const FormContext& context, double left, double top)
{
    // The total is added up before anything is filled in: a total past the range of an amount
    // stops the page with the range message and leaves the form blank.
    db::Database& baza = context.BazaDate();
    const int cerereId = context.CerereID();
    db::Currency total;
    // The total covers every income row of the application, under any code, not only codes 77 to
    // 80.
    db::RecordSet venituri(baza, QStringLiteral("SELECT Valoare FROM Venituri WHERE CerereID = ?"), {cerereId});
    for (; !venituri.EOF(); venituri.MoveNext())
        core::adunaLaTotal(total, db::Currency::fromVariant(venituri.value(QStringLiteral("Valoare"))));

    // The font is set before any amount is written, because the target keeps whatever font the
    // previous page left behind.
    t.setFontName(QStringLiteral("MS Sans Serif"));
    t.setFontBold(true);
    t.setFontSize(9);
    FillSumeVenituri(t, context, left, top, Sume);
    printSuma(t, total, left, top + YTotal);

    // Members are counted as rows of CereriMembrii for this application.
    const int membri = baza.scalar(QStringLiteral("SELECT COUNT(*) FROM CereriMembrii WHERE CerereID = ?"), {cerereId}).toInt();
    if (const std::optional<db::Currency> peMembru = VenitPeMembru(total, membri))
        printSuma(t, *peMembru, left, top + YPeMembru);
}

void FillCererePag9(DrawTarget& t, const FormContext& context, double left, double top)
{
    // When the total is out of range the exception leaves this function here, so the payment
    // method is never marked.
    FillTotalVenituri(t, context, left, top);

    db::RecordSet cerere(context.BazaDate(),
                         QStringLiteral("SELECT ModPlata, NumeTitularCont, Cont, Banca FROM Cereri WHERE CerereID = ?"),
                         {context.CerereID()});
    // A deleted application has no row: reading it ends the page with the error.
    const std::optional<int> modPlata = Cod(cerere, QStringLiteral("ModPlata"));
    // A null ModPlata or an unknown code matches none of the branches, and no box is marked.
    const QString x = QStringLiteral("X");
    if (modPlata == core::codes::ModalitatePlata::MandatPostal) {
        Marcheaza(t, x, left + 2.5, top + 67);
    } else if (modPlata == core::codes::ModalitatePlata::ContBancar) {
        Marcheaza(t, x, left + 2.5, top + 76.25);
        // Bank details are written only for the bank-account method; under the other methods the
        // combs stay empty even when the fields hold data.
        PrintInCasute(t, TextCamp(cerere, QStringLiteral("NumeTitularCont")), left + 56, top + 70.25, 4.5, false);
        PrintInCasute(t, TextCamp(cerere, QStringLiteral("Cont")), left + 56, top + 74.5, 4.5, false);
        PrintInCasute(t, TextCamp(cerere, QStringLiteral("Banca")), left + 56, top + 79.25, 4.5, false);
    } else if (modPlata == core::codes::ModalitatePlata::Casierie) {
        Marcheaza(t, x, left + 2.5, top + 86);
    }
}

void PrintCererePag9(DrawTarget& t, const FormContext& context)
{
    const LineWidths w = IncepePagina(t);
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
    FillCererePag9(t, context, Origine.MargStanga, Origine.MargSus);
}

}  // namespace printforms
