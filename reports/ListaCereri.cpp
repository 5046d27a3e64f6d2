/*
 * Builds the list of applications into the report grid. It lays a title and a one-row heading of
 * seven columns, then appends one row per application whose state is among the given codes,
 * optionally limited to a state date in the working month. It closes with an empty framed row. The
 * SQL and its parameter list grow together, so the placeholders and values keep the same order.
 */
#include "reports/ListaCereri.h"

#include "core/settings/Setari.h"
#include "payments/GridReport.h"
#include "platform/db/Query.h"
#include "reports/Rapoarte.h"

namespace reports {

using grid::Align;
using grid::Edge;
using grid::Line;

namespace {

const std::vector<ColoanaRaport> ColoaneLista = {
    {38, Align::Right, "Nr. Crt."},
    {45, Align::Right, "Nr. cerere"},
    {180, Align::General, "Nume si Prenume titular"},
    {100, Align::Center, "CNP"},
    {200, Align::General, "Adresa"},
    {50, Align::Right, "Cuantum"},
    {100, Align::Left, "Motiv"},
};

}  // namespace

void RapListaCereri(grid::ReportGrid& g, db::Database& database, TipLista tip, const std::vector<int>& stari)
{
    const core::Setari& s = core::setari();
    payments::InitGrid(g, StilRapoarte());
    g.setCols(8);
    g.setRows(7);
    AplicaColoane(g, ColoaneLista);
    g.setRowHeight(6, 45);

    const bool inLuna = tip == TipLista::InLuna;
    g.range(2, 1, 2, 7).merge().setBold(true).setFontSize(12).setAlignment(Align::Center);
    g.setText(2, 1, inLuna ? QStringLiteral("LISTA CERERI IN LUNA ") + NumeLuna(s.LunaSetata) : QStringLiteral("LISTA CERERI"));
    g.range(6, 1, 6, 7).setAlignment(Align::Center).setWrap(true).setBold(true);
    for (int c = 1; c <= 7; ++c)
        g.setText(6, c, QString::fromLatin1(ColoaneLista[size_t(c - 1)].titlu));

    // No state ticked: the code 0, which no state has.
    QVariantList parametri;
    QStringList semne;
    // Each code adds one "?" and one parameter, so {1, 2} gives "?, ?" and two values.
    for (int stare : stari.empty() ? std::vector<int>{0} : stari) {
        parametri << stare;
        semne << QStringLiteral("?");
    }
    // The last column tells whether the titular row was missing from the left join, so a missing
    // titular is not confused with an empty name.
    QString sql = QStringLiteral("SELECT C.NrCerere, M.Nume, M.Prenume, M.CNP, F.Localitate, F.Strada, F.Nr, F.Bloc, "
                                 "F.Sc, F.Ap, C.Cuantum, C.MotivStare, M.MembruID IS NULL "
                                 "FROM (Cereri AS C INNER JOIN Familii AS F ON C.FamilieID = F.FamilieID) "
                                 "LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 "
                                 "WHERE C.Stare IN (%1)")
                      .arg(semne.join(QStringLiteral(", ")));
    // The two dates are appended after the state codes, matching the placeholders' order in the
    // SQL.
    if (inLuna) {
        const IntervalLuna luna = Luna(s.LunaSetata, s.AnSetat);
        sql += QStringLiteral(" AND C.DataStare >= ? AND C.DataStare < ?");
        parametri << luna.de << luna.panaLa;
    }
    sql += QStringLiteral(" ORDER BY C.NrCerere, C.CerereID");
    db::Query q(database, sql);
    q.exec(parametri);

    int nr = 1;
    while (q.next()) {
        // With no titular the name stays empty rather than showing a lone space.
        const bool faraTitular = q.integer(12) != 0;
        const QString nume = faraTitular ? QString() : q.text(1) + u' ' + q.text(2);
        // The block comes from the query, so it is always passed; it is left out of the text only
        // when empty.
        const QString adresa = AdresaFamilie({q.text(4), q.text(5), q.text(6), q.text(7), q.text(8), q.text(9)});
        AdaugaRand(g, {QString::number(nr), q.text(0), nume, q.text(3), adresa,
                          q.isNull(10) ? QString() : payments::TextSuma(q.currency(10)), q.text(11)});
        ++nr;
    }

    // The empty closing row also gets the frame, and its thick top edge closes the last data row.
    g.addRow(QString());
    const int ultim = g.Rows() - 1;
    Rama(g.range(6, 1, ultim, 7));
    g.range(ultim, 1, ultim, 7).setBorder(Edge::Top, Line::Thick);

    g.refresh();
    g.setRedraw(true);
}

}  // namespace reports
