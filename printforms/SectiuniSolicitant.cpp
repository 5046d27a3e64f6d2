/*
 * Keeps each applicant section as a constant table of layout rows, exposed as a span and drawn by
 * DrawLayout at the caller's origin. Each fill reads one record-set row and prints into the same
 * coordinates. Texts go one character per comb box through PrintInCasute, and option codes become
 * a mark through markCode, whose place tables must line up with the boxes, diamonds and circles of
 * the tables. The font size a fill leaves is the one the next print uses.
 */
#include "printforms/SectiuniSolicitant.h"

#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"

#include <utility>

namespace printforms {

namespace {

using namespace row;
constexpr const char* Times = "Times New Roman";

// The heading of every section: Times New Roman bold underlined 12.
constexpr LayoutRow Heading = Font({.name = Times, .size = 12, .bold = Flag::On, .underline = Flag::On});
// The labels after it: not underlined, size 10, bold kept.
constexpr LayoutRow Labels = Font({.size = 10, .underline = Flag::Off});

// In every Comb here the last argument is the third times the fourth: 33 boxes of 4.5 mm make
// 148.5.
constexpr LayoutRow A2[] = {
    Heading,
    Text(3, 2, "A2. DATE DE CONTACT ALE SOLICITANTULUI"),
    Labels,
    Text(3, 10, "Strada"),
    Comb(15, 10, 33, 4.5, 3, 148.5),
    Text(3, 15, "Nr"),
    Comb(10, 15, 4, 4.5, 3, 18),
    Text(32, 15, "Bl."),
    Comb(38, 15, 12, 4.5, 3, 54),
    Text(96, 15, "Sc."),
    Comb(102, 15, 3, 4.5, 3, 13.5),
    Text(120, 15, "Apart."),
    Comb(131, 15, 4, 4.5, 3, 18),
    Text(152, 15, "Sector"),
    Comb(162, 15, 1, 4.5, 3, 4.5),
    Text(3, 20, "Localitatea"),
    Comb(20, 20, 32, 4.5, 3, 144),
    Text(3, 25, "Judet"),
    Comb(13, 25, 14, 4.5, 3, 63),
    Text(81, 25, "Telefon"),
    Comb(93, 25, 16, 4.5, 3, 72),
    Text(3, 30, "Mobil"),
    Comb(13, 30, 14, 4.5, 3, 63),
    Text(83, 30, "Fax"),
    Comb(93, 30, 16, 4.5, 3, 72),
    Text(3, 35, "E-mail"),
    Comb(13, 35, 34, 4.5, 3, 153),
};

// Each option is a diamond of four lines around (9, 12) or (9, 17); FillA3Resedinta puts its + at
// (8, 10) or (8, 15).
constexpr LayoutRow A3[] = {
    Heading,
    Text(3, 2, "A3. SOLICITANTUL ARE RESEDINTA (locul de sedere obisnuita) IN AFARA ROMANIEI:"),
    // The diamond of "NU".
    Line(9, 10, 11, 12),
    Line(9, 10, 7, 12),
    Line(11, 12, 9, 14),
    Line(7, 12, 9, 14),
    Labels,
    Text(14, 10, "NU"),
    // The diamond of "DA".
    Line(9, 15, 11, 17),
    Line(9, 15, 7, 17),
    Line(11, 17, 9, 19),
    Line(7, 17, 9, 19),
    Text(14, 15, "DA, in localitatea"),
    Line(40, 18, 100, 18),
    Text(102, 15, "tara"),
    Line(110, 18, 170, 18),
};

// Box columns at 11, 48 and 108 mm are the ones FillA4StareCivila marks for codes 1 and 4, 2 and
// 5, and 3 and 6.
constexpr LayoutRow A4[] = {
    Heading,
    Text(3, 2, "A4. STAREA CIVILA A SOLICITANTULUI"),
    Box(11, 9, 16, 13),
    Labels,
    Text(18, 9, "Casatorit(a)"),
    Box(11, 15, 16, 19),
    Text(18, 15, "Divortat(a)"),
    Box(48, 9, 53, 13),
    Text(55, 9, "Necasatorit(a)"),
    Box(48, 15, 53, 19),
    Text(55, 15, "Despartit in fapt"),
    Box(108, 9, 112, 13),
    Text(113, 9, "Vaduv(a)"),
    Box(108, 15, 112, 19),
    Text(113, 15, "Uniune consensuala"),
};

// FillA5Studii marks codes 1 to 4 half a millimetre left of these circle centres, at 14.5, 55.5,
// 105.5 and 137.5.
constexpr LayoutRow A5[] = {
    Heading,
    Text(3, 2, "A5. SITUATIA SCOLARA A SOLICITANTULUI"),
    Circle(15, 11, 2),
    Labels,
    Text(22, 9, "Fara studii"),
    Circle(56, 11, 2),
    Text(63, 9, "Generale"),
    Circle(106, 11, 2),
    Text(113, 9, "Medii"),
    Circle(138, 11, 2),
    Text(145, 9, "Superioare"),
};

// Labels keeps the heading's bold, so NU and DA stay bold while the explanations are switched to
// regular and back.
constexpr LayoutRow B[] = {
    Heading,
    Text(3, 2, "B. DACA BENEFICIAZA DE UNELE DREPTURI DE ASISTENTA SOCIALA"),
    Box(3, 10, 8, 14),
    Labels,
    Text(9, 10, "NU"),
    Box(20, 10, 25, 14),
    Text(26, 10, "DA,"),
    Font({.bold = Flag::Off}),
    Text(33, 10, "din Romania(se vor atasa actele doveditoare:mandat postal/extras de cont/decizie/adeverinta) "),
    Box(20, 15, 25, 19),
    Font({.bold = Flag::On}),
    Text(26, 15, "DA,"),
    Font({.bold = Flag::Off}),
    Text(33, 15, "din alte tari(se vor atasa actele doveditoare:mandat postal/extras de cont/decizie/adeverinta) "),
};

// A mark at the place of its code; a code outside the table marks nothing.
struct MarkAt {
    // Compared with the value Cod reads from the row.
    int code;
    double x, y;
};

// Searches the places in order and marks only the first whose code matches; an empty code returns
// at once. The mark goes at the origin plus the place's offset, in the target's current font.
template <size_t N>
void markCode(DrawTarget& t, std::optional<int> code, const MarkAt (&places)[N], double x, double y,
              const QString& mark = QStringLiteral("X"))
{
    if (!code)
        return;
    for (const MarkAt& p : places) {
        if (p.code == *code) {
            Marcheaza(t, mark, x + p.x, y + p.y);
            return;
        }
    }
}

}  // namespace

// The spans view constant arrays of static storage, so they stay valid for the program's life.
std::span<const LayoutRow> LayoutA2DateContact() { return A2; }
std::span<const LayoutRow> LayoutA3Resedinta() { return A3; }
std::span<const LayoutRow> LayoutA4StareCivila() { return A4; }
std::span<const LayoutRow> LayoutA5Studii() { return A5; }
std::span<const LayoutRow> LayoutBDrAsSociala() { return B; }

void DrawA2DateContact(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, A2, left, top, thin, thick);
}

void DrawA3Resedinta(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, A3, left, top, thin, thick);
}

void DrawA4StareCivila(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, A4, left, top, thin, thick);
}

void DrawA5Studii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, A5, left, top, thin, thick);
}

void DrawBDrAsSociala(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, B, left, top, thin, thick);
}

void FillA2DateContact(DrawTarget& t, const db::RecordSet& familie, double x, double y)
{
    // "Sector", "Fax" and "E-mail" are not filled.
    static const std::pair<const char*, std::pair<double, double>> Campuri[] = {
        {"Strada", {16, 9}}, {"Nr", {11, 14}},         {"Bloc", {39, 14}},
        {"Sc", {103, 14}},   {"Ap", {132, 14}},        {"Localitate", {21, 19}},
        {"Judet", {14, 24}}, {"Telefon", {94, 24}},    {"Mobil", {14, 29}},
    };
    // Each field starts 1 mm right of and 1 mm above its comb in A2, with the comb's 4.5 mm step:
    // Strada's comb at (15, 10) is filled from (16, 9).
    for (const auto& [camp, at] : Campuri)
        PrintInCasute(t, TextCamp(familie, QLatin1String(camp)), x + at.first, y + at.second, 4.5, false);
}

void FillA3Resedinta(DrawTarget& t, const db::RecordSet& membru, double x, double y)
{
    // Size 18 is for the + mark only; every path ends at size 9, also when the code is neither 1
    // nor 2.
    t.setFontSize(18);
    const std::optional<int> resedinta = Cod(membru, QStringLiteral("ResedintaID"));
    if (resedinta == 1) {
        Marcheaza(t, QStringLiteral("+"), x + 8, y + 10);
    } else if (resedinta == 2) {
        Marcheaza(t, QStringLiteral("+"), x + 8, y + 15);
        t.setFontSize(9);
        // A locality or country left empty prints nothing.
        PrintInCasute(t, TextCamp(membru, QStringLiteral("LocResedinta")), x + 54, y + 14, 3, false);
        // Both texts begin 4 mm above their underlines at y 18, with a 3 mm step per character.
        PrintInCasute(t, TextCamp(membru, QStringLiteral("TaraResedinta")), x + 112, y + 14, 3, false);
    }
    t.setFontSize(9);
}

void FillA4StareCivila(DrawTarget& t, const db::RecordSet& membru, double x, double y)
{
    // The codes run along the rows: 1 to 3 above, 4 to 6 below.
    static const MarkAt Locuri[] = {{1, 13, 8}, {2, 50, 8}, {3, 110, 8}, {4, 13, 13}, {5, 50, 13}, {6, 110, 13}};
    // Size 14 stays in force after this fill, unlike A3 and B, which leave 9.
    t.setFontSize(14);
    // A text that is not a number is no code of the set and marks nothing.
    markCode(t, Cod(membru, QStringLiteral("StCivila")), Locuri, x, y);
}

void FillA5Studii(DrawTarget& t, const db::RecordSet& membru, double x, double y)
{
    static const MarkAt Locuri[] = {{1, 14.5, 8}, {2, 55.5, 8}, {3, 105.5, 8}, {4, 137.5, 8}};
    // No size is set here, so the marks take whatever size the caller or an earlier fill left.
    markCode(t, Cod(membru, QStringLiteral("Studii")), Locuri, x, y);
}

void FillBDrAsSociala(DrawTarget& t, const db::RecordSet& membru, double x, double y)
{
    static const MarkAt Locuri[] = {{1, 5, 9}, {2, 22, 9}, {3, 22, 14}};
    markCode(t, Cod(membru, QStringLiteral("DrAsSociala")), Locuri, x, y);
    // Size 9 is set after the mark, so the mark itself uses the size already in force.
    t.setFontSize(9);
}

}  // namespace printforms
