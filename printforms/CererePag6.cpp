/*
 * Draws page 6, with section H's household question and the income table for codes 1 to 20, then
 * fills it. The two parts are placed sections drawn in table order: H at a fixed 11 mm whatever
 * the page origin, and the table below MargSus. The fill sets its own font, marks the household
 * code read from Cereri and passes the Sume table to FillSumeVenituri. Unlike page 5, the frames
 * go down first and the values are printed over them.
 */
#include "printforms/CererePag6.h"

#include "platform/db/RecordSet.h"
#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"

namespace printforms {

namespace {

using namespace row;

// Supplies MargStanga for both parts, and MargSus for the income table and for the fill.
constexpr PageOrigin Origine;

// Section H's top: fixed, whatever the page origin.
constexpr double SusSectiuneaH = 11;

// The frame is 25 mm high. The three check boxes at x 88 have tops 8, 13 and 18, and the two lines
// from (86, 8) through (84, 15) to (86, 22) form the bracket that joins them to the question. The
// mark offsets in YGospodarire are these tops plus 1.
constexpr LayoutRow HVenituri[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 25),
    Width(Pen::Thin),
    Font({.name = "Times New Roman", .size = 10, .bold = Flag::On}),
    Text(1, 2, "H.REFERITOR LA VENITURILE REALIZATE DE FAMILIE SAU PERSOANA INDREPTATITA:"),
    Font({.size = 9}),
    Text(3, 14, "FAMILIA sau PERSOANA INDREPTATITA gospodareste"),
    Box(88, 8, 93, 12),
    Text(96, 8, "singura"),
    Box(88, 13, 93, 17),
    Text(96, 13, "impreuna cu alta(e) persoana(e) singura(e)"),
    Box(88, 18, 93, 22),
    Text(96, 18, "impreuna cu alta(e) familie(i)"),
    Line(86, 8, 84, 15),
    Line(84, 15, 86, 22),
};

// Codes 1 to 3 and 4 to 20, each group in its box, below the title row and the column header.
constexpr LayoutRow Venituri1[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 222),
    Width(Pen::Thin),
    Font({.name = "Times New Roman", .size = 10, .bold = Flag::On}),
    Box(2, 2, 163, 7),
    Line(153, 2, 153, 7),
    Line(158, 2, 158, 7),
    Text(4, 3, "VENITURI PERMANENTE NETE REALIZATE DE FAMILIE IN LUNA:"),
    Box(2, 8, 163, 12),
    Line(11, 8, 11, 12),
    Line(93, 8, 93, 12),
    Line(133, 8, 133, 12),
    Font({.size = 8, .bold = Flag::Off}),
    Text(4, 8, "Cod"),
    Text(40, 8, "Categoria de venituri"),
    Text(103, 8, "Acte doveditoare*"),
    Text(136, 8, "Venitul realizat** lei"),
    Box(2, 13, 163, 64),
    Line(11, 17, 11, 64),
    Line(93, 17, 93, 64),
    AmountCells(133, 17, 64),
    Line(2, 17, 163, 17),
    Line(2, 45.5, 93, 45.5),
    Line(133, 45.5, 163, 45.5),
    Line(2, 35, 93, 35),
    Line(133, 35, 163, 35),
    Text(3, 13, "VENITURI DIN ACTIVITATI INDEPENDENTE "),
    Text(6, 23, "1"),
    Text(6, 39, "2"),
    Text(6, 51, "3"),
    Text(12, 16.75, "Venituri din profesii libere veniturile obtinute din exercitarea"),
    Text(12, 20.5, "profesiilor medicale, de avocat, notar, auditor financiar, consultant"),
    Text(12, 24.25, "fiscal, expert contabil, contabil autorizat, consultant de plasament"),
    Text(12, 28, "in valori mobiliare, arhitect sau a altor profesii reglementate,"),
    Text(12, 31.75, "desfasurate in mod independent, in conditiile legii"),
    Text(12, 35, "Venituri comerciale provenite din fapte de comert ale"),
    Text(12, 38.75, "contribuabililor, din prestari de servicii, precum si din practicarea"),
    Text(12, 42.5, "unei meserii"),
    Text(12, 46, "Veniturile din valorificarea sub orice forma a drepturilor de"),
    Text(12, 49.75, "proprietate intelectuala provin din brevete de inventie, desene si"),
    Text(12, 53.5, "modele, mostre, marci de fabrica si de comert, procedee tehnice,"),
    Text(12, 57.25, "know-how, din drepturi de autor si drepturi conexe dreptului de"),
    Text(12, 61, "autor si altele asemenea"),
    Text(95, 37, "adeverinta eliberata de"),
    Text(95, 40.75, "Administratia financiara"),
    Box(2, 65, 163, 220),
    Line(11, 69, 11, 220),
    Line(93, 69, 93, 220),
    AmountCells(133, 69, 220),
    Line(2, 69, 163, 69),
    Text(4, 65, "SALARIUL SI ALTE DREPTURI SALARIALE"),
    Text(6, 69, "4"),
    Text(12, 69, "Salariul obtinut pe baza de contract de munca/raport dee serviciu"),
    Text(6, 72.75, "5"),
    Text(12, 72.75, "Salariul asistentului personal al persoanei cu handicap"),
    Text(95, 76.25, "adeverinta eliberata de"),
    Text(95, 80, "angajator"),
    Text(6, 76.5, "6"),
    Text(12, 76.5, "Salariul asistentului maternal"),
    Text(6, 82, "7"),
    Text(12, 82, "Salariul ingrijitorului la domiciliu al persoanei varstnice dependente"),
    Text(6, 89.25, "8"),
    Text(12, 88, "Venitul lunar realizat ca membru asociat sau persoana autorizata sa"),
    Text(12, 91.75, "desfasoare o activitate independenta"),
    Text(95, 88, "adeverinta eliberata de"),
    Text(95, 91.75, "Administratia financiara"),
    Text(6, 95, "9"),
    Text(12, 95, "Indemnizatia de somajsi/sau venit lunar de completare"),
    Text(95, 95, "mandat postal/ extras de cont/"),
    Text(6, 100.5, "10"),
    Text(12, 99.25, "indemnizatiile din activitati desfasurate ca urmare a unei functii de"),
    Text(12, 103, "demnitate publica, stabilite potrivit legii"),
    Text(6, 108, "11"),
    Text(12, 106.75, "indemnizatii din activitati desfasurate ca urmare a unei functii alese"),
    Text(12, 110.5, "in cadrul persoanelor juridice fara scop patrimonial"),
    Text(6, 118, "12"),
    Text(12, 114.25, "drepturile de solda lunara, indemnizatiile, primele, premiile,"),
    Text(12, 118, "sporurile si alte drepturi ale personalului militar, acordate potrivit"),
    Text(12, 121.75, "legii"),
    Text(6, 132, "13"),
    Text(12, 126.5, "indemnizatia lunara bruta, precum si suma din profitul net, cuvenite "),
    Text(12, 130.25, "administratorilor la companii/societati nationale, societati comerciale"),
    Text(12, 134, "la care statul sau o autoritate a administratiei publice locale este"),
    Text(12, 137.75, "actionar majoritar, precum si la regiile autonome"),
    Text(6, 145, "14"),
    Text(12, 142.75, "renumeratia obtinuta de directori in baza unui contract de mandat"),
    Text(12, 146.5, "conform prevederilor legii societatilor comerciale"),
    Text(6, 157, "15"),
    Text(12, 151.5, "renumeratia primita de presedintele asociatiei de propietari sau de"),
    Text(12, 155.25, "alte persoane, in baza contractului de mandat, potrivit legii privind"),
    Text(12, 159, "infiintarea, organizarea si functionarea asociatiilor de propietari"),
    Text(95, 154, "adeverinta eliberata de"),
    Text(95, 157.75, "Administratia financiara"),
    Text(6, 168, "16"),
    Text(12, 165, "sumele primite de membrii fondatori ai societatilor comerciale"),
    Text(12, 168.75, "constituite prin subscriptie publica"),
    Text(6, 177, "17"),
    Text(12, 172.5, "sumele primite de reprezentanti in adunarea generala a actionarilor"),
    Text(12, 176.25, "in consiliul de administratie, membrii directoratului si ai consiliului"),
    Text(12, 180, "de supraveghere, precum si in comisia de cenzori"),
    Text(6, 186, "18"),
    Text(12, 186, "sumele primite de reprezentantii in organisme tripartite, potrivit legii"),
    Text(6, 193.5, "19"),
    Text(12, 191.5, "indemnizatia lunara a asociatului unic, la nivelul valorii inscrise in"),
    Text(12, 195.25, "declaratia de asigurari sociale"),
    Text(6, 207, "20"),
    Text(12, 200, "sumele acordate de organizatii nonprofit si de alte entitati"),
    Text(12, 203.75, "neplatitoare de impozit pe profit, peste limita de 2,5 ori nivelul legal"),
    Text(12, 207.5, "stabilit pentru indemnizatia primita pe perioada delegarii si detasarii"),
    Text(12, 211.25, "in alta localitate, in tara si in strainatate, in interesul serviciului"),
    Text(12, 215, "pentru salariatii din institutiile publice"),
    Line(2, 72.75, 93, 72.75),
    Line(133, 72.75, 163, 72.75),
    Line(2, 76.5, 93, 76.5),
    Line(133, 76.5, 163, 76.5),
    Line(2, 80.25, 93, 80.25),
    Line(133, 80.25, 163, 80.25),
    Line(2, 87.75, 163, 87.75),
    Line(2, 95, 163, 95),
    Line(2, 98.75, 163, 98.75),
    Line(2, 106.25, 93, 106.25),
    Line(133, 106.25, 163, 106.25),
    Line(2, 113.75, 93, 113.75),
    Line(133, 113.75, 163, 113.75),
    Line(2, 125, 93, 125),
    Line(133, 125, 163, 125),
    Line(2, 143, 93, 143),
    Line(133, 143, 163, 143),
    Line(2, 150.5, 93, 150.5),
    Line(133, 150.5, 163, 150.5),
    Line(2, 165, 93, 165),
    Line(133, 165, 163, 165),
    Line(2, 172.5, 93, 172.5),
    Line(133, 172.5, 163, 172.5),
    Line(2, 183.75, 93, 183.75),
    Line(133, 183.75, 163, 183.75),
    Line(2, 191.25, 93, 191.25),
    Line(133, 191.25, 163, 191.25),
    Line(2, 199, 93, 199),
    Line(133, 199, 163, 199),
};

// Drawn in this order by PrintCererePag6 and exposed by SectiuniPagina6; the income table starts
// 27 mm below MargSus.
const PlacedSection Sectiuni[] = {
    {DrawHVenituri, LayoutHVenituri, Origine.MargStanga, SusSectiuneaH},
    {DrawVenituri1, LayoutVenituri1, Origine.MargStanga, Origine.MargSus + 27},
};

// Lists each income code 1 to 20 in code order with its second value. The table is exposed by
// SumePagina6 and passed with the page origin to FillSumeVenituri.
constexpr RandSuma Sume[] = {
    {1, 50}, {2, 65}, {3, 80}, {4, 95.5}, {5, 99.5}, {6, 103}, {7, 108.5}, {8, 116}, {9, 121.5}, {10, 127},
    {11, 135}, {12, 145}, {13, 159}, {14, 171}, {15, 183}, {16, 193}, {17, 203}, {18, 212}, {19, 220}, {20, 233},
};

// The household mark: code 1, 2 or 3 at y 9, 14 or 19 (the top edges of the boxes).
constexpr double XGospodarire = 89;
// Indexed by code - 1: code 2 gives 14, so the X goes to (left + 89, top + 14).
constexpr double YGospodarire[] = {9, 14, 19};

}  // namespace

// These accessors give out the page's layout tables, placed sections and income rows.
std::span<const LayoutRow> LayoutHVenituri() { return HVenituri; }
std::span<const LayoutRow> LayoutVenituri1() { return Venituri1; }
std::span<const PlacedSection> SectiuniPagina6() { return Sectiuni; }
std::span<const RandSuma> SumePagina6() { return Sume; }

void DrawHVenituri(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, HVenituri, left, top, thin, thick);
}

void DrawVenituri1(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, Venituri1, left, top, thin, thick);
}

// Fills page 6 at the page origin (left, top): first the household mark, then the income amounts.
void FillCererePag6(DrawTarget& t, const FormContext& context, double left, double top)
{
    // After PrintCererePag6's drawing, the target holds Times New Roman at size 8, not bold, from
    // the income table's last font row; these three calls replace all of it before anything is
    // printed.
    t.setFontBold(true);
    t.setFontSize(11);
    t.setFontName(QStringLiteral("MS Sans Serif"));

    // Runs one query for the selected application, with its CerereID passed as a bound parameter.
    db::RecordSet cerere(context.BazaDate(), QStringLiteral("SELECT Gospodarire FROM Cereri WHERE CerereID = ?"),
                         {context.CerereID()});
    // A deleted application has no row: reading it ends the page with the error.
    const std::optional<int> gospodarire = Cod(cerere, QStringLiteral("Gospodarire"));
    // Only codes 1 to 3 have a box: a Null Gospodarire or any other code marks nothing, and the
    // check keeps the index within YGospodarire's three entries.
    if (gospodarire && *gospodarire >= 1 && *gospodarire <= 3)
        Marcheaza(t, QStringLiteral("X"), left + XGospodarire, top + YGospodarire[*gospodarire - 1]);

    // The amounts are printed after the mark, with the same page origin and this page's income
    // rows.
    FillSumeVenituri(t, context, left, top, Sume);
}

// Draws both parts and then fills, so the values print over the frames.
void PrintCererePag6(DrawTarget& t, const FormContext& context)
{
    // IncepePagina gives the thin and thick widths that each drawer passes on to DrawLayout.
    const LineWidths w = IncepePagina(t);
    // Each drawer takes its origin from its own entry in Sectiuni, so a part is moved by editing
    // only that entry.
    for (const PlacedSection& s : Sectiuni)
        s.draw(t, s.left, s.top, w.thin, w.thick);
    // The fill is given the page origin, not H's fixed 11 mm top, so its offsets are measured from
    // MargSus.
    FillCererePag6(t, context, Origine.MargStanga, Origine.MargSus);
}

}  // namespace printforms
