/*
 * Builds Annex 8, the centralising statement of VMG payments for the working month. The top holds
 * a title, three boxes (outgoing registration, the town hall's delegate, the mayor's approval) and
 * a three-row table heading. Below come one row per application in state Aprobata or Stare6 and a
 * total row. casete must run before datePrimarie, whose texts go into the cells that casete
 * merges. capTabel fills rows 16-18, which RapAnexa8 later frames together with the data rows.
 * When the town hall data is missing, only the labels stay and `mesaj` is told.
 */
#include "reports/Anexa8.h"

#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "core/routines/SumaPreaMare.h"
#include "core/settings/Setari.h"
#include "platform/db/Query.h"
#include "reports/Rapoarte.h"

namespace reports {

using grid::Align;
using grid::Edge;
using grid::Line;

namespace {

// Columns 1 to 24: width, whole-column alignment, heading of row 17.
const std::vector<ColoanaRaport> Coloane8 = Coloane({
    {
        {38, Align::Right, "Nr. Crt."},
        {55, Align::Center, "Prestatie"},
        {100, Align::Center, "CNP"},
        {80, Align::General, "Numele"},
        {110, Align::General, "Prenumele"},
    },
    ColoaneAdresa(),
    {
        {60, Align::Right, "Suma curenta"},
        {60, Align::Right, "Suma restanta"},
        {60, Align::Right, "Total suma (suma restanta + total suma)"},
        {40, Align::General, "Luna drept"},
        {40, Align::Center, "An drept"},
        {40, Align::Center, "Mod de plata M/C"},
        {40, Align::General, "IBAN"},
        {40, Align::General, "Banca"},
        {40, Align::General, ""},  // under the heading "Nr membrii" of rows 16-17
    },
});

// Lays out rows 5-14 of columns 1-11 with fixed labels. The cells left blank are those that
// datePrimarie fills or that are written by hand.
void casete(grid::ReportGrid& g)
{
    // Left alignment is set first, and the later Center ranges override it only where they fall.
    g.range(5, 1, 14, 4).setAlignment(Align::Left);

    // Registration box: the values are written by hand.
    g.range(5, 1, 5, 4).merge().setAlignment(Align::Center);
    g.setText(5, 1, QStringLiteral("INREGISTRARE IESIRE PRIMARIE"));
    g.setText(6, 1, QStringLiteral("Nr."));
    g.range(6, 2, 6, 4).merge();
    g.setText(7, 1, QStringLiteral("Data"));
    g.range(7, 3, 7, 4).merge();
    Rama(g.range(5, 1, 7, 4));

    // The town hall's delegate.
    g.range(11, 1, 11, 3).merge().setAlignment(Align::Center);
    g.setText(11, 1, QStringLiteral("DELEGAT PRIMARIE"));
    g.range(12, 1, 12, 2).merge();
    g.setText(12, 1, QStringLiteral("NUMELE"));
    g.range(13, 1, 13, 2).merge();
    g.setText(13, 1, QStringLiteral("Prenumle"));
    g.setText(14, 1, QStringLiteral("CNP"));
    g.range(14, 2, 14, 3).merge();
    Rama(g.range(11, 1, 14, 3));

    // The mayor's approval.
    g.range(5, 6, 5, 11).merge();
    for (int r = 6; r <= 14; ++r) {
        g.range(r, 6, r, 7).merge();
        g.range(r, 8, r, 11).merge();
    }
    g.range(5, 6, 8, 11).setAlignment(Align::Center);
    g.range(8, 6, 8, 6).setWrap(true);
    // One label per row 5-14 of column 6, indexed by row minus 5. The nullptr leaves row 7 free
    // for the mayor's surname that datePrimarie writes.
    const char* etichete[] = {"APROBAT Primar", "NUMELE", nullptr, "Semnatura si stampila", "PRIMARIA", "JUDETUL",
                              "ADRESA", "CUI", "CODUL POSTAL", "OFICIUL POSTAL"};
    for (int r = 5; r <= 14; ++r)
        if (etichete[r - 5])
            g.setText(r, 6, QString::fromLatin1(etichete[r - 5]));
    // Row 6 pairs "NUMELE" in column 6 with "Prenumele" in column 8, matching the surname and
    // first name written on row 7.
    g.setText(6, 8, QStringLiteral("Prenumele"));
    Rama(g.range(5, 6, 14, 11));
}

// Splits the delegate's and the mayor's full names into surname and first name and writes them,
// with the town hall's place, county, address, fiscal code, postcode and post office, into the
// boxes.
void datePrimarie(grid::ReportGrid& g, const payments::DatePrimarie& p)
{
    QString nume, prenume;
    core::SplitNumePrenume(p.AsSocial, nume, prenume);
    g.setText(12, 3, nume);
    g.setText(13, 3, prenume);
    g.setText(14, 2, p.CNPAsSocial);
    // Cleared so the mayor's split starts from empty strings, not from the delegate's parts.
    nume.clear();
    prenume.clear();
    core::SplitNumePrenume(p.Primar, nume, prenume);
    g.setText(7, 6, nume);
    g.setText(7, 8, prenume);
    g.setText(9, 8, p.Localitate);
    g.setText(10, 8, p.Judet);
    g.setText(11, 8, AdresaPrimarie(p));
    g.setText(12, 8, p.CodFiscal);
    g.setText(13, 8, p.CodPostal);
    g.setText(14, 8, p.OfPostal);
}

// Row 16 holds the groups, row 17 the column headings from Coloane8, and row 18 the numbers 0 to
// 23. Column 24's heading is merged over rows 16-17, so row 17 takes headings only for columns
// 1-23.
void capTabel(grid::ReportGrid& g)
{
    g.range(16, 1, 18, 24).setAlignment(Align::Center).setWrap(true).setBold(true);
    g.range(16, 1, 16, 2).merge();
    g.range(16, 3, 16, 5).merge();
    g.setText(16, 3, QStringLiteral("TITULAR"));
    g.range(16, 6, 16, 15).merge();
    g.setText(16, 6, QStringLiteral("ADRESA"));
    g.range(16, 16, 16, 20).merge();
    g.setText(16, 16, QStringLiteral("DREPTURI AFERENTE"));
    g.range(16, 21, 16, 23).merge();
    g.setText(16, 21, QStringLiteral("MOD PLATA"));
    g.range(16, 24, 17, 24).merge();
    g.setText(16, 24, QStringLiteral("Nr membrii"));
    for (int c = 1; c <= 23; ++c)
        g.setText(17, c, QString::fromLatin1(Coloane8[size_t(c - 1)].titlu));
    for (int c = 1; c <= 24; ++c)
        g.setText(18, c, QString::number(c - 1));
}

}  // namespace

void RapAnexa8(grid::ReportGrid& g, db::Database& database, const payments::Mesaj& mesaj)
{
    const core::Setari& s = core::setari();
    payments::InitGrid(g, StilRapoarte());
    g.setCols(25);
    g.setRows(19);
    AplicaColoane(g, Coloane8);
    for (auto [rand, inaltime] : {std::pair{1, 36}, {2, 25}, {4, 36}, {8, 80}, {17, 70}})
        g.setRowHeight(rand, inaltime);

    g.range(1, 20, 1, 24).merge().setAlignment(Align::Right).setItalic(true).setUnderline(true).setWrap(true);
    // The "\r\n" splits the caption over two lines in the wrapped merged cell.
    g.setText(1, 20, QStringLiteral("ANEXA Nr. 8\r\nla normele metodologice"));
    g.range(2, 1, 2, 24).merge().setBold(true).setFontSize(12).setAlignment(Align::Center);
    g.setText(2, 1, QStringLiteral("SITUATIE CENTRALIZATOARE"));
    g.range(3, 1, 3, 24).merge().setBold(true).setFontSize(12).setAlignment(Align::Center);
    const QString luna = NumeLuna(s.LunaSetata);
    g.setText(3, 1, QStringLiteral("Plati VMG aferente lunii ") + luna);

    casete(g);
    const payments::DatePrimarie primarie = payments::CitesteDatePrimarie(database);
    // Without town hall data the report still goes on, with the boxes carrying labels only.
    if (primarie.exista)
        datePrimarie(g, primarie);
    else
        mesaj(payments::MesajFaraDatePrimarie);
    capTabel(g);

    using core::codes::StareCerere::Aprobata;
    using core::codes::StareCerere::Stare6;
    // The inner join with Membrii on MembruID1 leaves out an application whose MembruID1 matches
    // no member.
    db::Query q(database,
                QStringLiteral("SELECT M.CNP, M.Nume, M.Prenume, F.Strada, F.Nr, F.Bloc, F.Sc, F.Etaj, F.Ap, F.Localitate, "
                               "C.DePlata, C.Cont, C.Banca, C.NrMembrii "
                               "FROM (Familii AS F INNER JOIN Cereri AS C ON F.FamilieID = C.FamilieID) "
                               "INNER JOIN Membrii AS M ON C.MembruID1 = M.MembruID "
                               "WHERE C.Stare IN (?, ?) ORDER BY C.CerereID"));
    q.exec({Aprobata, Stare6});
    const QString an = QString::number(s.AnSetat);
    db::Currency total;
    int nr = 1;
    while (q.next()) {
        // A Null DePlata leaves both the current and the total cell empty. Column 17 (arrears) is
        // always empty on a data row.
        const QString dePlata = q.isNull(10) ? QString() : payments::TextSuma(q.currency(10));
        // Column 12 stays empty, and columns 14 and 15 take the town hall's post office and
        // postcode for every family. The payment mode is always "M".
        AdaugaRand(g, {QString::number(nr), QStringLiteral("VMG"), q.text(0), q.text(1), q.text(2), q.text(3), q.text(4),
                          q.text(5), q.text(6), q.text(7), q.text(8), QString(), q.text(9), primarie.OfPostal,
                          primarie.CodPostal, dePlata, QString(), dePlata, luna, an, QStringLiteral("M"), q.text(11),
                          q.text(12), q.text(13)});
        core::adunaLaTotal(total, q.currency(10));  // an empty amount adds nothing
        ++nr;
    }

    g.addRow(QString());
    // randTotal is the row just added. With no applications, setRows(19) plus this row makes it
    // 19.
    const int randTotal = g.Rows() - 1;
    g.range(randTotal, 1, randTotal, 15).merge().setBold(true);
    g.setText(randTotal, 1, QStringLiteral("TOTAL"));
    g.setText(randTotal, 16, payments::TextSuma(total));
    // The arrears total is a fixed "0", so column 18 repeats the sum of column 16.
    g.setText(randTotal, 17, QStringLiteral("0"));
    g.setText(randTotal, 18, payments::TextSuma(total));

    // The frame runs from the group row 16 down to the total row.
    Rama(g.range(16, 1, randTotal, 24));
    g.range(randTotal, 1, randTotal, 24).setBorder(Edge::Top, Line::Thick);
    // Thick right edges close the groups: after Prestatie (2), the holder (5), the address (15)
    // and the rights (20), stopping above the total row.
    for (int c : {2, 5, 15, 20})
        g.range(16, c, randTotal - 1, c).setBorder(Edge::Right, Line::Thick);

    g.refresh();
    g.setRedraw(true);
}

}  // namespace reports
