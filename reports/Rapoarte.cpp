/*
 * Shared helpers used by the report builders and the report window. They provide the report and
 * paper lists whose positions the window relies on, the grid style, and half-open month ranges.
 * They also provide column tables applied to a grid, frames, cell-by-cell row appends and address
 * text. None keeps state. The builders shown call InitGrid with StilRapoarte, AplicaColoane, write
 * their headings, call AdaugaRand per row, and finish with Rama.
 */
#include "reports/Rapoarte.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "platform/db/Query.h"


namespace reports {

using grid::Align;
using grid::Edge;
using grid::Line;

QStringList TexteRapoarte()
{
    // The positions here are the Raport values, which the window casts from the combo index, so
    // this order and the enum must change together.
    return {QStringLiteral("Anexa 7 - Borderou Plati noi"),
            QStringLiteral("Anexa 8 - Situatie Centralizatoare"),
            QStringLiteral("Anexa 14 - Dispozitii sch/mod/susp/incet"),
            QStringLiteral("Anexa 18 - Plati MVG"),
            QStringLiteral("Lista cu Acte care expira in luna curenta"),
            QStringLiteral("Lista Cereri - in luna curenta"),
            QStringLiteral("Lista Cereri - Toate")};
}

bool FolosesteStari(int pozitie)
{
    return pozitie == int(Raport::CereriLuna) || pozitie == int(Raport::CereriToate);
}

std::vector<StareLista> StariCereri(db::Database& database)
{
    std::vector<StareLista> stari;
    // The order is that of core::codes::ListaDateGen, and the window ticks entries by position in
    // it.
    for (const core::codes::CodDateGen& c : core::codes::ListaDateGen(database, core::codes::Tip::StareCerere))
        stari.push_back({c.cod, c.text});
    return stari;
}

QStringList FormatePagina()
{
    return {QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A5")};
}

std::optional<grid::Paper> HartieDinPozitie(int pozitie)
{
    switch (pozitie) {
    // The positions follow FormatePagina's order; -1 (no choice) or any other value gives nothing.
    case 0: return grid::Paper::A3;
    case 1: return grid::Paper::A4;
    case 2: return grid::Paper::A5;
    default: return std::nullopt;
    }
}

payments::GridStyle StilRapoarte()
{
    payments::GridStyle style;
    style.fontNameFromSetting = true;
    // Rows without a height of their own: room for one line of the report font.
    style.defaultRowHeight = grid::ReportGrid::DefaultRowHeight;
    return style;
}

IntervalLuna Luna(int luna, int an)
{
    const QDate de(an, luna, 1);
    // QDate::addMonths carries the year: for month 12 the range ends on January 1 of the next
    // year.
    return {de, de.addMonths(1)};
}

IntervalLuna LunaUrmatoare(int luna, int an)
{
    // One month further on: for working month 12 this spans January to February of the next year.
    const QDate de = QDate(an, luna, 1).addMonths(1);
    return {de, de.addMonths(1)};
}

QString NumeLuna(int luna)
{
    return luna >= 1 && luna <= 12 ? core::NumeLuni()[size_t(luna - 1)] : QString();
}

std::vector<ColoanaRaport> ColoaneAdresa()
{
    return {
        {110, Align::General, "Str."},
        {40, Align::Right, "Nr."},
        {40, Align::General, "Bl."},
        {40, Align::General, "Sc."},
        {40, Align::General, "Et."},
        {40, Align::General, "Ap."},
        {40, Align::General, "Sect."},
        {100, Align::General, "Localitatea"},
        {40, Align::Right, "Oficiul postal"},
        {40, Align::Right, "Codul postal"},
    };
}

std::vector<ColoanaRaport> Coloane(std::initializer_list<std::vector<ColoanaRaport>> parti)
{
    std::vector<ColoanaRaport> coloane;
    for (const std::vector<ColoanaRaport>& parte : parti)
        coloane.insert(coloane.end(), parte.begin(), parte.end());
    return coloane;
}

void AplicaColoane(grid::ReportGrid& g, const std::vector<ColoanaRaport>& coloane)
{
    // Only columns 1 to coloane.size() are set; the grid's further columns keep what they had.
    for (int c = 1; c <= int(coloane.size()); ++c) {
        g.setColWidth(c, coloane[size_t(c - 1)].latime);
        g.setColAlignment(c, coloane[size_t(c - 1)].aliniere);
    }
}

void Rama(grid::Range range)
{
    // Inside lines are thin here; a caller may set thicker lines afterwards on chosen edges.
    range.setBorder(Edge::Top, Line::Thick)
        .setBorder(Edge::Bottom, Line::Thick)
        .setBorder(Edge::Left, Line::Thick)
        .setBorder(Edge::Right, Line::Thick)
        .setBorder(Edge::InsideHorizontal, Line::Thin)
        .setBorder(Edge::InsideVertical, Line::Thin);
}

void RamaGroasa(grid::Range range)
{
    for (Edge e : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right, Edge::InsideHorizontal, Edge::InsideVertical})
        range.setBorder(e, Line::Thick);
}

void AdaugaRand(grid::ReportGrid& g, const QStringList& valori)
{
    g.addRow(QString());
    const int rand = g.Rows() - 1;
    for (qsizetype i = 0; i < valori.size(); ++i)
        if (!valori[i].isEmpty())
            g.setText(rand, int(i) + 1, valori[i]);
}

QString AdresaPrimarie(const payments::DatePrimarie& primarie)
{
    QString a = primarie.Localitate;
    if (!primarie.Str.isEmpty())
        a += QStringLiteral(", str. ") + primarie.Str;
    if (!primarie.Nr.isEmpty())
        a += QStringLiteral(", nr. ") + primarie.Nr;
    return a;
}

QString AdresaFamilie(const PartiAdresa& p)
{
    QString a = p.localitate;
    auto parte = [&](const char* inainte, const QString& valoare) {
        if (!valoare.isEmpty())
            a += QString::fromLatin1(inainte) + valoare;
    };
    parte(", str. ", p.strada);
    parte(", nr. ", p.nr);
    // An absent block adds nothing; a present but empty one adds nothing too, through the check in
    // parte.
    if (p.bloc)
        parte(", bl. ", *p.bloc);
    parte(", sc. ", p.sc);
    parte(", ap. ", p.ap);
    return a;
}

}  // namespace reports
