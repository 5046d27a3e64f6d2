/*
 * Builds the payroll list into a report grid: the columns (with a "Nr. Cer" column when StPlColNrC
 * is 1), the town hall heading, one row per qualifying application in the chosen order, a TOTAL
 * row with running sums, optional borders and the signature rows. The style and the fixed export
 * file feed the payroll window's configuration.
 */
#include "payments/StatPlata.h"

#include "core/routines/SumaPreaMare.h"
#include "core/settings/Setari.h"
#include "payments/AntetLista.h"
#include "payments/DatePrimarie.h"
#include "platform/db/Query.h"

#include <QDate>

namespace payments {

using grid::Align;
using grid::Edge;
using grid::Line;

GridStyle StilStatPlata()
{
    GridStyle style;
    style.defaultRowHeight = core::setari().HeightRowStPlata;
    return style;
}

QString FisierStatPlata()
{
    return FisierExportFix(QStringLiteral("StatPlata416.xlsx"));
}

void RapStatPlata(grid::ReportGrid& g, db::Database& database, int ordonare1, int ordonare2, const Mesaj& mesaj)
{
    const core::Setari& s = core::setari();
    const bool colNrCerere = s.StPlColNrC == 1;
    const int k = colNrCerere ? 1 : 0;  // columns after "Nr. Crt." move one place right

    InitGrid(g, StilStatPlata());
    g.setCols(colNrCerere ? 12 : 11);
    std::vector<ColoanaLista> columns = {
        {QStringLiteral("Nr. Crt."), 40, Align::Right},
        {QStringLiteral("Nume si prenume"), 150, Align::Left},
        {QStringLiteral("Adresa"), 150, Align::Left},
        {QStringLiteral("B.I./C.I."), 80, Align::Left},
        {QStringLiteral("C.N.P"), 120, Align::Center},
        {QStringLiteral("Numar membri"), 90, Align::Right},
        {QStringLiteral("Suma calculata"), 90, Align::Right},
        {QStringLiteral("Suma aprobata"), 90, Align::Right},
        {QStringLiteral("De plata"), 90, Align::Right},
        {QStringLiteral("Semnatura"), 90, std::nullopt},
    };
    // The application number goes right after "Nr. Crt.", so the headings shift by the same k as
    // the TOTAL cells below.
    if (colNrCerere)
        columns.insert(columns.begin() + 1, ColoanaLista{QStringLiteral("Nr. Cer"), 40, Align::Right});
    ColoaneLista(g, columns);
    g.setRows(8);
    const int last = g.Cols() - 1;

    const DatePrimarie primarie = CitesteDatePrimarie(database);
    ScrieAntetLista(g, primarie, mesaj, columns, AntetLista{QStringLiteral("STAT DE PLATA Legea 416 / 2001"), 2, 10});

    // Filed before the first day of the working month.
    const QDate primaZi(s.AnSetat, s.LunaSetata, 1);
    // The ordering clause comes after the WHERE and is built from the two list positions, so the
    // row numbers follow the clerk's chosen order.
    db::Query q(database,
                QStringLiteral("SELECT Cereri.NrCerere, Membrii.Nume, Membrii.Prenume, Familii.Strada, Familii.Nr, Familii.Sc, "
                               "Familii.Ap, Membrii.SerieBI, Membrii.NrBI, Membrii.CNP, Cereri.NrMembrii, Cereri.Cuantum, "
                               "Cereri.DePlata "
                               "FROM (Cereri INNER JOIN Familii ON Familii.FamilieID = Cereri.CerereID) "
                               "INNER JOIN Membrii ON Membrii.MembruID = Cereri.MembruID1 "
                               "WHERE Cereri.Cuantum <> 0 AND Cereri.Stare = 2 AND Cereri.DataCerere < ?")
                    + ClauzaOrdonare(OrdonariCereri(), ordonare1, ordonare2));
    // The one placeholder takes day 1 of the working month, so an application dated that day or
    // later is left out: with LunaSetata 3, only those filed before day 1 of month 3 appear.
    q.exec({primaZi});
    db::Currency totalCalculat, totalPlata;
    int nr = 1;
    QString row;
    row.reserve(256);
    while (q.next()) {
        // A Null payable amount leaves its fields empty, and the one text fills two consecutive
        // fields of the row.
        const QString dePlata = q.isNull(12) ? QString() : TextSuma(q.currency(12));
        // One text for the row, appended in place.
        row.clear();
        row.append(QString::number(nr)).append(u'\t');
        if (colNrCerere)
            row.append(q.text(0)).append(u'\t');
        row.append(u"  ").append(q.text(1)).append(u' ').append(q.text(2)).append(u'\t');
        row.append(Adresa(q.text(3), q.text(4), q.text(5), q.text(6))).append(u'\t');
        row.append(q.text(7)).append(u' ').append(q.text(8)).append(u'\t');
        row.append(q.text(9)).append(u'\t').append(q.text(10)).append(u'\t');
        // A Null computed amount leaves its field blank, but the TAB after it is still appended so
        // the later fields keep their columns.
        if (!q.isNull(11))
            row.append(TextSuma(q.currency(11)));
        row.append(u'\t').append(dePlata).append(u'\t').append(dePlata);
        g.addRow(row);
        // A sum past the range of an amount throws core::SumaPreaMare, which ends the build before
        // the TOTAL row is written.
        core::adunaLaTotal(totalCalculat, q.currency(11));
        core::adunaLaTotal(totalPlata, q.currency(12));  // a Null amount counts as 0
        ++nr;
    }

    g.addRow(QString());
    // The blank row just added becomes the TOTAL row, filled by column index shifted by k: "TOTAL"
    // lands in column 5, or in column 6 when the application-number column is shown.
    const int total = g.Rows() - 1;
    g.setText(total, 5 + k, QStringLiteral("TOTAL"));
    g.setText(total, 7 + k, TextSuma(totalCalculat));
    g.setText(total, 8 + k, TextSuma(totalPlata));
    g.setText(total, 9 + k, TextSuma(totalPlata));
    // Borders are drawn only when StPlTabelat is 1, from row 7 down to the TOTAL row and across to
    // the last column.
    if (s.StPlTabelat == 1)
        for (Edge e : {Edge::Left, Edge::Right, Edge::Bottom, Edge::InsideVertical, Edge::InsideHorizontal})
            g.range(7, 1, total, last).setBorder(e, Line::Thin);

    ScrieSemnaturi(g, primarie, {2, 2}, {7, 9});
    for (int i = 0; i < 3; ++i)
        g.addRow(QString());

    // Redraw is switched on only once the whole list, totals and signatures included, is in the
    // grid.
    g.refresh();
    g.setRedraw(true);
}

}  // namespace payments
