/*
 * Draws page 5 in two parts: section F, whose fixed parts and eight dwelling-kind rows sit at set
 * offsets below the page origin, and the goods list, whose rows come from table Bife and are split
 * by position into the groups of Grupuri. PrintCererePag5 fills first and then draws over the
 * values, rereading Bife and the DateGen dwelling kinds on every call. LinieBun gives a goods
 * position the same y that DrawGrupBunuri gives that row, so the fill and the drawing agree.
 */
#include "printforms/CererePag5.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "platform/db/RecordSet.h"
#include "printforms/FillValues.h"

namespace printforms {

namespace {

using namespace row;

constexpr PageOrigin Origine;

// Its thick box, 77 mm high from SusFStareLocativa, frames all of section F; the dwelling rows and
// the construction types are drawn inside it later, at tops 18 and 55.
constexpr LayoutRow FStareLocativa[] = {
    Width(Pen::Thick),
    Box(0, 0, 166, 77),
    Width(Pen::Thin),
    Font({.name = "Times New Roman", .size = 10, .bold = Flag::On, .underline = Flag::On}),
    Text(1, 2, "F. STAREA LOCATIVA A FAMILIEI/PERSOANEI INDREPTATITE"),
    Box(1, 7, 163, 17),
    Font({.name = "Times New Roman", .size = 8, .underline = Flag::Off}),
    Text(4, 7, "F. FAMILIA sau PERSOANA INDREPTATITA gospodareste:"),
    Box(4, 12, 8, 16),
    Text(10, 12, "singura"),
    Box(27, 12, 31, 16),
    Text(33, 12, "impreuna cu alta(e) persoana(e) singura(e)"),
    Box(104, 12, 108, 16),
    Text(110, 12, "impreuna cu alta(e) familie(i)"),
};

// The font of the dwelling-kind rows, set before them.
constexpr LayoutRow FontLocuinta[] = {
    Font({.name = "Times New Roman", .size = 8, .bold = Flag::Off}),
};

// After the eight dwelling-kind rows: the legal regime and the heating.
constexpr LayoutRow FLocuinta[] = {
    Font({.size = 10, .bold = Flag::On}),
    Text(102, 1, "Regimul juridic al locuintei"),
    Box(101, 5, 160, 8.75),
    Line(154, 5, 154, 8.75),
    Font({.size = 8, .bold = Flag::Off}),
    Text(102, 5, "Proprietate personala"),
    Box(101, 9.25, 160, 13),
    Line(154, 9.25, 154, 13),
    Text(102, 9.25, "In inchiriere public/privat"),
    Text(102, 14, "Alte situatii ..................................................."),
    Font({.size = 10, .bold = Flag::On}),
    Text(102, 20, "Tipul de incalzire al locuintei"),
    Box(101, 24, 160, 27.75),
    Line(154, 24, 154, 27.75),
    Font({.size = 8, .bold = Flag::Off}),
    Text(102, 24, "Energie termica in sistem centralizat"),
    Box(101, 28.25, 160, 32),
    Line(154, 28.25, 154, 32),
    Text(102, 28.25, "Gaze naturale"),
    Box(101, 32.5, 160, 36.25),
    Line(154, 32.5, 154, 36.25),
    Text(102, 32.5, "Lemne, carbuni, combustibili petrolieri"),
};

// Sets no width or font name, so its boxes use the thin pen and its texts the Times New Roman left
// by the earlier parts. The two short lines form the bracket joining "Tipul locuintei" to the TIP
// A and TIP B check boxes.
constexpr LayoutRow FTipLocuinta[] = {
    Box(29, 1, 163, 13),
    Font({.size = 8, .bold = Flag::On}),
    Text(32, 2, "TIP A"),
    Text(44, 2, "(constructia cu structura de rezistenta din beton armat, metal ori lemn sau cu pereti"),
    Text(44, 6, "exteriori din piatra, caramida arsa sau orice ale materiale rezultate in urma unui"),
    Text(44, 10, "tratament termic si/sau chimic)"),
    Box(29, 14, 163, 22),
    Text(32, 15, "TIP B"),
    Text(44, 15, "(constructia cu pereti exteriori din caramida nearsa sau orice alte materiale nesupuse"),
    Text(44, 18, "tratament termic si/sau chimic)"),
    Box(24, 2, 28, 6),
    Box(24, 15, 28, 19),
    Line(22, 2, 20, 10),
    Line(20, 10, 22, 18),
    Font({.size = 10}),
    Text(7, 8, "Tipul"),
    Text(5, 12, "locuintei"),
};

// The frame of the goods list.
constexpr LayoutRow ChenarBunuri[] = {
    Width(Pen::Thick),
    Box(0, 5, 166, 168),
    Width(Pen::Thin),
};

// The groups stack without gaps: each top is the previous top plus its height (6 + 8 = 14, 14 + 16
// = 30, up to 130 + 36 = 166), inside ChenarBunuri's box from 5 to 168. Example: MIJLOACE
// TRANSPORT holds positions 4 to 12 at top 30, and its height of 40 is one 4 mm title row plus
// nine 4 mm rows.
constexpr GrupBunuri Grupuri[] = {
    {"BUNURI IMOBILE", 60, 1, 1, 6, 8},
    {"BUNURI MOBILE", 60, 2, 3, 14, 16},
    {"MIJLOACE TRANSPORT", 2, 4, 12, 30, 40},
    {"UTILAJE AGRICOLE*", 2, 13, 14, 70, 12},
    {"UTILAJE PRELUCRARE AGRICOLA*", 2, 15, 16, 82, 12},
    {"UTILAJE PRELUCRAT LEMNUL*", 2, 17, 19, 94, 16},
    {"TERENURI", 60, 20, 21, 110, 20},
    {"TERENURI", 60, 22, 29, 130, 36},
};

// The closing note, in the font that the construction types left, at size 8.
constexpr LayoutRow NotaBunuri[] = {
    Font({.size = 8}),
    Text(58.5, 233.5, "(se va bifa cu 'X' casuta corespunzatoare)"),
};

// Moves the target's current position to (x, y) in page coordinates before printing, so each text
// is placed independently of the previous one.
void printAt(DrawTarget& t, double x, double y, const QString& text)
{
    t.setCurrentX(x);
    t.setCurrentY(y);
    t.Print(text);
}

}  // namespace

std::span<const LayoutRow> LayoutFStareLocativa() { return FStareLocativa; }
std::span<const LayoutRow> LayoutFLocuinta() { return FLocuinta; }
std::span<const LayoutRow> LayoutFTipLocuinta() { return FTipLocuinta; }
std::span<const LayoutRow> LayoutNotaBunuri() { return NotaBunuri; }
std::span<const GrupBunuri> GrupuriBunuri() { return Grupuri; }

// Finds the first group whose range holds the position and returns the y of that row's line as
// DrawGrupBunuri draws it, measured from the page origin. Example: position 5 is in MIJLOACE
// TRANSPORT (first 4, top 30), giving 75 + 30 + 4 × 2 = 113.
double LinieBun(int pozitie)
{
    for (const GrupBunuri& g : Grupuri) {
        if (pozitie >= g.prima && pozitie <= g.ultima)
            return SusBunuri + g.sus + 4 * (pozitie - g.prima + 1);
    }
    // A position outside 1 to 29 matches no group and gives 0.
    return 0;
}

void DrawFStareLocativa(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, FStareLocativa, left, top, thin, thick);
}

QStringList TipuriLocuinta(db::Database& baza)
{
    QStringList tipuri;
    for (const core::codes::CodDateGen& c : core::codes::ListaDateGen(baza, core::codes::Tip::CategorieLocuinta))
        tipuri << c.text;
    return tipuri;
}

// Every frame is drawn; a kind that the list does not hold leaves its row without a text.
void DrawFLocuinta(DrawTarget& t, const QStringList& tipuri, double left, double top, int thin, int thick)
{
    DrawLayout(t, FontLocuinta, left, top, thin, thick);
    // Row i starts at top + 1 + 4.25 i and its boxes are 3.75 high, leaving 0.5 mm between rows;
    // row 2, for example, spans top + 9.5 to top + 13.25.
    for (int i = 0; i < RanduriLocuinta; ++i) {
        const double y = top + YRandLocuinta(i);
        t.Box(left + 1, y, left + 46, y + 3.75);
        t.Line(left + 42, y, left + 42, y + 3.75);
        // Kinds past the eighth are never printed, and a missing or empty text leaves its frame
        // blank.
        if (i < tipuri.size() && !tipuri[i].isEmpty())
            printAt(t, left + 2, y, tipuri[i]);
        if (i < RanduriCuCamere) {
            t.Box(left + 51, y, left + 70, y + 3.75);
            t.Line(left + 66, y, left + 66, y + 3.75);
            printAt(t, left + 52, y, QStringLiteral("Nr. camere"));
            // The area's frame ends a little lower than the others.
            t.Box(left + 74, y, left + 97, y + 3.756);
            t.Line(left + 89, y, left + 89, y + 3.75);
            printAt(t, left + 75, y, QStringLiteral("Suprafata"));
        }
    }
    // Drawn after the rows because its first Font row switches to size 10 bold, which the row
    // texts must not inherit.
    DrawLayout(t, FLocuinta, left, top, thin, thick);
}

void DrawFTipLocuinta(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, FTipLocuinta, left, top, thin, thick);
}

// NrBifa stays a QVariant so that a Null number can be told apart later and printed as nothing.
std::vector<Bun> BunuriDinTabel(db::Database& baza)
{
    std::vector<Bun> bunuri;
    db::RecordSet rs(baza, QStringLiteral("SELECT NrBifa, Denumire FROM Bife ORDER BY NrBifa"));
    for (; !rs.EOF(); rs.MoveNext())
        bunuri.push_back({rs.value(QStringLiteral("NrBifa")), TextCamp(rs, QStringLiteral("Denumire"))});
    return bunuri;
}

void DrawBunuri(DrawTarget& t, const std::vector<Bun>& goods, double left, double top, int thin, int thick)
{
    DrawLayout(t, ChenarBunuri, left, top, thin, thick);
    for (const GrupBunuri& g : Grupuri) {
        // Each group sits 2 mm in from the frame, 162 mm wide, at the list's top plus its own top,
        // with a 4 mm row pitch.
        DrawGrupBunuri(t, QString::fromLatin1(g.titlu), g.offsetTitlu, goods, g.prima, g.ultima, left + 2, top + g.sus,
                       162, g.inaltime, 4, thin, thick);
    }
}

void DrawGrupBunuri(DrawTarget& t, const QString& title, double titleOffset, const std::vector<Bun>& goods, int first,
                    int last, double x, double y, double width, double height, double pitch, int thin, int thick)
{
    t.setDrawWidth(thick);
    t.Box(x, y, x + width, y + height);
    t.setFontBold(true);
    printAt(t, x + titleOffset, y, title);
    t.setDrawWidth(thin);
    t.setFontBold(false);
    int k = 1;
    // Position p is element p - 1 of goods. The loop also stops at the end of the vector, so a
    // group whose positions Bife lacks keeps its box and title but gets no rows.
    for (int pos = first - 1; pos < last && pos < int(goods.size()); ++pos, ++k) {
        const Bun& bun = goods[size_t(pos)];
        t.Line(x, y + pitch * k, x + width, y + pitch * k);
        // A number is printed with a blank before and after it.
        if (!bun.NrBifa.isNull())
            printAt(t, x + 1, y + pitch * k, QLatin1Char(' ') + QString::number(bun.NrBifa.toLongLong()) + QLatin1Char(' '));
        printAt(t, x + 7, y + pitch * k, bun.Denumire.left(100));
    }
    // These two verticals run from the first row's line to the bottom whatever the number of rows,
    // bounding the 5 mm number column and the right-hand cell.
    t.Line(x + 5, y + pitch, x + 5, y + height);
    t.Line(x + width - 5, y + pitch, x + width - 5, y + height);
}

void PrintCererePag5(DrawTarget& t, const FormContext& context)
{
    const LineWidths w = IncepePagina(t);
    // The data go on first: the frames and texts are drawn over them.
    FillCererePag5(t, context, Origine.MargStanga, Origine.MargSus);
    db::Database& baza = context.BazaDate();
    // The goods list is read from Bife anew here and drawn SusBunuri = 75 below the page origin.
    DrawBunuri(t, BunuriDinTabel(baza), Origine.MargStanga, Origine.MargSus + SusBunuri, w.thin, w.thick);
    DrawFStareLocativa(t, Origine.MargStanga, Origine.MargSus + SusFStareLocativa, w.thin, w.thick);
    DrawFLocuinta(t, TipuriLocuinta(baza), Origine.MargStanga, Origine.MargSus + SusFLocuinta, w.thin, w.thick);
    DrawFTipLocuinta(t, Origine.MargStanga, Origine.MargSus + SusFTipLocuinta, w.thin, w.thick);
    // Drawn at the page origin rather than at a section's origin, since its coordinates (58.5,
    // 233.5) are measured from there.
    DrawLayout(t, NotaBunuri, Origine.MargStanga, Origine.MargSus, w.thin, w.thick);
}

}  // namespace printforms
