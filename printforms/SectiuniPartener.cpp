#include "printforms/SectiuniPartener.h"

#include "printforms/Cerere12.h"
#include "printforms/SectiuniSolicitant.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace printforms {

namespace {

using namespace row;
constexpr const char* Times = "Times New Roman";

constexpr LayoutRow Heading = Font({.name = Times, .size = 12, .bold = Flag::On, .underline = Flag::On});
constexpr LayoutRow Labels = Font({.size = 10, .underline = Flag::Off});

// A section's own rows followed by rows of an applicant's section, the latter moved down by dy.
std::vector<LayoutRow> compose(std::initializer_list<LayoutRow> own, std::span<const LayoutRow> borrowed, double dy)
{
    std::vector<LayoutRow> rows(own);
    for (LayoutRow r : borrowed) {
        if (r.kind != RowKind::Font && r.kind != RowKind::Width) {
            r.y += dy;
            if (r.kind == RowKind::Line || r.kind == RowKind::Box || r.kind == RowKind::AmountCells)
                r.y2 += dy;
        }
        rows.push_back(r);
    }
    return rows;
}

// The rows of `rows` from the first text `from` up to, not including, the first row after it that
// `stop` accepts.
template <typename Stop>
std::span<const LayoutRow> rowsFrom(std::span<const LayoutRow> rows, const char* from, Stop stop)
{
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const LayoutRow& r) {
        return r.kind == RowKind::Text && std::string_view(r.text) == from;
    });
    const auto last = std::find_if(first, rows.end(), stop);
    return {first, last};
}

// The rows after a section's title: from its first row past the title text on.
std::span<const LayoutRow> afterTitle(std::span<const LayoutRow> rows)
{
    const auto title = std::find_if(rows.begin(), rows.end(), [](const LayoutRow& r) { return r.kind == RowKind::Text; });
    return {title + 1, rows.end()};
}

// D1: A1's rows from "Nume" to the "la data de" comb, 6 mm higher; no "Dl."/"Dna." and no
// footnotes. The font name is the one the target holds.
const std::vector<LayoutRow>& d1()
{
    static const std::vector<LayoutRow> rows = compose(
        {
            Width(Pen::Thick),
            Box(0, 0, 180, 44),
            Width(Pen::Thin),
            Font({.size = 12, .bold = Flag::On, .underline = Flag::On}),
            Text(3, 3, "D1. DATE PERSONALE ALE PARTENERULUI/PERSOANEI INDREPTATITE"),
            Labels,
        },
        rowsFrom(LayoutA1DatePersonale(), "Nume", [](const LayoutRow& r) { return r.kind == RowKind::Font; }), -6);
    return rows;
}

// D2: A2 row for row under a frame and a title of its own.
const std::vector<LayoutRow>& d2()
{
    static const std::vector<LayoutRow> rows = compose(
        {
            Width(Pen::Thick),
            Box(0, 0, 180, 40),
            Width(Pen::Thin),
            Heading,
            Text(3, 2, "D2. DATE DE CONTACT ALE   PARTENERULUI/PERSOANEI INDREPTATITE"),
        },
        afterTitle(LayoutA2DateContact()), 0);
    return rows;
}

constexpr LayoutRow D3[] = {
    Width(Pen::Thick),
    Box(0, 2, 180, 20),
    Width(Pen::Thin),
    Heading,
    Text(3, 2, "D3. PARTENERUL/PERSOANA INDREPTATITA ARE RESEDINTA (locul de sedere obisnuita)"),
    Text(3, 7, "IN AFARA ROMANIEI:"),
    Box(50, 8, 54, 13),
    Labels,
    Text(56, 8, "NU"),
    Box(61, 8, 66, 13),
    Text(68, 8, "DA, in localitatea"),
    Line(92, 11, 164, 11),
    Text(69, 13, "tara"),
    Line(92, 16, 164, 16),
};

// D4: A5 row for row under a frame and a title of its own.
const std::vector<LayoutRow>& d4()
{
    static const std::vector<LayoutRow> rows = compose(
        {
            Width(Pen::Thick),
            Box(0, 2, 180, 15),
            Width(Pen::Thin),
            Heading,
            Text(3, 2, "D4. SITUATIA SCOLARA A PARTENERULUI/PERSOANEI INDREPTATITE "),
        },
        afterTitle(LayoutA5Studii()), 0);
    return rows;
}

// D5: B's rows from its "NU" box on, 5 mm lower, under a frame and a title on two lines.
const std::vector<LayoutRow>& d5()
{
    static const std::vector<LayoutRow> rows = compose(
        {
            Width(Pen::Thick),
            Box(0, 1, 180, 25),
            Width(Pen::Thin),
            Heading,
            Text(3, 2, "D5. PARTENERUL/PERSOANA INDREPTATITA BENEFICIAZA DE UNELE"),
            Text(3, 7, "DREPTURI DE ASISTENTA SOCIALA"),
        },
        afterTitle(LayoutBDrAsSociala()), 5);
    return rows;
}

// D6 and D7 under one frame. Unlike C1, the options stay bold.
constexpr LayoutRow D6[] = {
    Width(Pen::Thick),
    Box(0, 1, 180, 46),
    Width(Pen::Thin),
    Heading,
    Text(3, 2, "D6. SITUATIA PROFESIONALA A PARTENERULUI/PERSOANEI INDREPTATITE"),
    Circle(4, 10.5, 2),
    Labels,
    Text(9, 8.5, "Elev*"),
    Circle(31, 10.5, 2),
    Text(36, 8.5, "Student*"),
    Circle(54, 10.5, 2),
    Text(58, 8.5, "Lucrator agricol"),
    Circle(90, 10.5, 2),
    Text(95, 8.5, "Independent"),
    Circle(121, 10.5, 2),
    Text(126, 8.5, "Fara loc de munca"),
    Circle(4, 15.5, 2),
    Text(9, 13.5, "Salariat"),
    Circle(31, 15.5, 2),
    Text(36, 13.5, "Somer"),
    Circle(54, 15.5, 2),
    Text(58, 13.5, "Lucrator ocazional"),
    Circle(90, 15.5, 2),
    Text(95, 13.5, "Pensionar"),
    Circle(121, 15.5, 2),
    Text(126, 13.5, "Casnic(a)"),
    Text(7, 20.5, "Altele............................................"),
    Text(7, 25.5, "Se vor atasa adeverinte, dupa caz, de la unitatea scolara, angajator, talon de pensie"),
    Font({.size = 12, .underline = Flag::On}),
    Text(3, 32, "D7. DACA PARTENERUL/PERSOANA INDREPTATITA LUCREAZA IN AFARA ROMANIEI?"),
    Box(3, 39, 7, 44),
    Font({.size = 10, .bold = Flag::On, .underline = Flag::Off}),
    Text(9, 39, "NU"),
    Box(20, 39, 24, 44),
    Text(26, 39, "DA"),
};

}  // namespace

std::span<const LayoutRow> LayoutD1DatePersonale() { return d1(); }
std::span<const LayoutRow> LayoutD2DateContact() { return d2(); }
std::span<const LayoutRow> LayoutD3Resedinta() { return D3; }
std::span<const LayoutRow> LayoutD4Studii() { return d4(); }
std::span<const LayoutRow> LayoutD5DrAsSociala() { return d5(); }
std::span<const LayoutRow> LayoutD6Ocupatie() { return D6; }

void DrawD1DatePersonale(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, LayoutD1DatePersonale(), left, top, thin, thick);
}

void DrawD2DateContact(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, LayoutD2DateContact(), left, top, thin, thick);
}

void DrawD3Resedinta(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, D3, left, top, thin, thick);
}

void DrawD4Studii(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, LayoutD4Studii(), left, top, thin, thick);
}

void DrawD5DrAsSociala(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, LayoutD5DrAsSociala(), left, top, thin, thick);
}

void DrawD6Ocupatie(DrawTarget& t, double left, double top, int thin, int thick)
{
    DrawLayout(t, D6, left, top, thin, thick);
}

}  // namespace printforms
