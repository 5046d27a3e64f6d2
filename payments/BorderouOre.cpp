/*
 * Fills the grid with the internal work-hours list: columns and heading, then one row per
 * application from SelectieCereriCuLucratori in the chosen order, a total row and the two
 * signature rows. CitesteMembriApti reads the members who can work once, beforehand, with a filter
 * that matches the selection, so each row is checked with a hash lookup instead of a query. Hours
 * and days are summed as amounts, and the days are rounded only in the total.
 */
#include "payments/BorderouOre.h"

#include "core/routines/SumaPreaMare.h"
#include "payments/AntetLista.h"
#include "payments/CereriCuLucratori.h"
#include "payments/DatePrimarie.h"
#include "platform/db/Query.h"

namespace payments {

using grid::Align;

GridStyle StilBorderou()
{
    return GridStyle{};
}

// The applications of both lists: active, with aid and workers; no date enters the selection.
QString SelectieCereriCuLucratori(const QString& columns, const QString& order)
{
    // The join and filter match those of CitesteMembriApti. `order` is appended as given, so it
    // must be empty or begin with a space, as the clauses of ClauzaOrdonare do.
    return QStringLiteral("SELECT ") + columns
        + QStringLiteral(" FROM (Cereri INNER JOIN Familii ON Familii.FamilieID = Cereri.CerereID) "
                         "INNER JOIN Membrii ON Membrii.MembruID = Cereri.MembruID1 "
                         "WHERE Cereri.Cuantum > 0 AND (Cereri.Stare = 2 OR Cereri.Stare = 6) AND Cereri.NrLucratori > 0")
        + order;
}

QHash<int, MembriApti> CitesteMembriApti(db::Database& database)
{
    QHash<int, MembriApti> membri;
    // Ordering by application and then by rowid keeps each application's members in the order they
    // were added, so the first row seen for an application is its first member.
    db::Query q(database,
                QStringLiteral("SELECT CereriMembrii.CerereID, Membrii.Nume, Membrii.Prenume, Membrii.CNP "
                               "FROM (CereriMembrii INNER JOIN Membrii ON Membrii.MembruID = CereriMembrii.MembruID) "
                               "INNER JOIN Cereri ON Cereri.CerereID = CereriMembrii.CerereID "
                               "WHERE COALESCE(CereriMembrii.Scutit, 0) = 0 AND Cereri.Cuantum > 0 "
                               "AND (Cereri.Stare = 2 OR Cereri.Stare = 6) AND Cereri.NrLucratori > 0 "
                               "ORDER BY CereriMembrii.CerereID, CereriMembrii.rowid"));
    q.exec();
    while (q.next()) {
        // operator[] inserts a MembriApti with numar 0 on an application's first row, and only
        // that row fills the names. Three non-exempt members give numar 3 and the names of the
        // first.
        MembriApti& m = membri[int(q.integer(0))];
        if (m.numar++ == 0) {
            m.nume = q.text(1);
            m.prenume = q.text(2);
            m.cnp = q.text(3);
        }
    }
    return membri;
}

void RapBorderouOre(grid::ReportGrid& g, db::Database& database, int ordonare1, int ordonare2, const Mesaj& mesaj)
{
    InitGrid(g, StilBorderou());
    g.pageSetup().headerRows = 7;
    g.pageSetup().footerRows = 4;
    g.setCols(10);
    // Row 0 is the fixed row, so eight rows leave rows 1 to 7 for the heading, and the list rows
    // added below start at row 8.
    g.setRows(8);
    const std::vector<ColoanaLista> columns = {
        {QStringLiteral("Nr. Crt."), 40, Align::Right},
        {QStringLiteral("Nr. Dosar"), 40, Align::Right},
        {QStringLiteral("Nume si prenume"), 150, Align::Left},
        {QStringLiteral("Adresa"), 150, Align::Left},
        {QStringLiteral("B.I./C.I."), 80, Align::Left},
        {QStringLiteral("C.N.P"), 120, Align::Center},
        {QStringLiteral("Numar membri"), 90, Align::Right},
        {QStringLiteral("Ore munca"), 90, Align::Right},
        {QStringLiteral("Zile munca"), 90, Align::Right},
    };
    ColoaneLista(g, columns);
    const DatePrimarie primarie = CitesteDatePrimarie(database);
    ScrieAntetLista(g, primarie, mesaj, columns,
                    AntetLista{QStringLiteral("BORDEROU ORE DE MUNCA Legea 416 / 2001"), 3, 7});

    db::Query q(database,
                SelectieCereriCuLucratori(
                    QStringLiteral("Cereri.CerereID, Cereri.NrCerere, Cereri.NrLucratori, Familii.NrDosar, Membrii.Nume, "
                                   "Membrii.Prenume, Familii.Strada, Familii.Nr, Familii.Sc, Familii.Ap, Membrii.SerieBI, "
                                   "Membrii.NrBI, Membrii.CNP, Cereri.NrMembrii, Cereri.NrOreTeoretic"),
                    ClauzaOrdonare(OrdonariCereri(), ordonare1, ordonare2)));
    const QHash<int, MembriApti> apti = CitesteMembriApti(database);
    q.exec();
    db::Currency totalOre, totalZile;
    int nr = 1;
    QString row;
    row.reserve(256);
    while (q.next()) {
        // An application with NrLucratori above 0 but no non-exempt member still gets its row;
        // only the message is added.
        if (!apti.contains(int(q.integer(0))))
            mesaj(QStringLiteral("Cererea nr ") + q.text(1) + QStringLiteral(" are ") + q.text(2)
                  + QStringLiteral(". Verificati pentru ca aici nu apare niciunul"));
        const bool faraOre = q.isNull(14);
        const double ore = q.value(14).toDouble();  // a Null counts as 0 in the totals
        const db::Currency oreExacte = db::Currency::fromDouble(ore);
        core::adunaLaTotal(totalOre, oreExacte);
        // Days are summed unrounded and rounded once at the end. Two rows of 13 h each show 1.62,
        // yet the total is 26 / 8 = 3.25, not 3.24.
        core::adunaLaTotal(totalZile, oreExacte.dividedBy(8));
        // One text for the row, appended in place.
        row.clear();
        row.append(QString::number(nr)).append(u'\t').append(q.text(3)).append(u'\t');
        row.append(u"  ").append(q.text(4)).append(u' ').append(q.text(5)).append(u'\t');
        row.append(Adresa(q.text(6), q.text(7), q.text(8), q.text(9))).append(u'\t');
        row.append(q.text(10)).append(u' ').append(q.text(11)).append(u'\t');
        row.append(q.text(12)).append(u'\t').append(q.text(13)).append(u'\t');
        if (!faraOre)
            row.append(TextOre(ore)).append(u'\t').append(TextSuma(ZileDinOre(oreExacte)));
        else
            row.append(u'\t');
        g.addRow(row);
        ++nr;
    }

    g.addRow(QString());
    const int r = g.Rows() - 1;
    // Columns count from 1, as in `columns`, so columns 8 and 9 are Ore munca and Zile munca.
    g.setText(r, 5, QStringLiteral("TOTAL"));
    g.setText(r, 8, TextSuma(totalOre));
    g.setText(r, 9, TextSuma(Rotunjire2Par(totalZile)));

    ScrieSemnaturi(g, primarie, {2, 3}, {6, 8});
    g.addRow(QString());

    // InitGrid switched the drawing off, and it stays off until every row and the totals are in
    // place.
    g.refresh();
    g.setRedraw(true);
}

}  // namespace payments
