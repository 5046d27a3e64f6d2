/*
 * Builds the expiring-documents list on a report grid in one pass. The grid is reset with the
 * report style, given ten sized and aligned columns, a centred title naming the working month, and
 * a heading row 6. Each document the query returns then becomes one appended row. A closing empty
 * row follows, and it anchors the frame and its thick bottom line.
 */
#include "reports/ActeExpira.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/settings/Setari.h"
#include "payments/GridReport.h"
#include "platform/db/Query.h"
#include "platform/ui/DateText.h"
#include "reports/Rapoarte.h"

#include <QHash>

namespace reports {

using grid::Align;
using grid::Edge;
using grid::Line;

namespace {

// Row-6 headings, indexed by column minus one. Latimi follows the same order.
const char* const Titluri[] = {"Nr. Crt.", "Numele", "Prenumele", "CNP", "Adresa", "Tip act", "Data Dep", "Data Act",
                               "Data expirarii", "Motivul"};
// Columns 8 to 10 get widths of their own, so that the dates and the reason stay readable
// whatever report was shown before.
const int Latimi[] = {38, 80, 110, 100, 160, 100, 100, 100, 100, 160};

}  // namespace

void RapActeExpira(grid::ReportGrid& g, db::Database& database)
{
    const core::Setari& s = core::setari();
    payments::InitGrid(g, StilRapoarte());
    g.setCols(11);
    g.setRows(7);
    // Every column's alignment is set: a column left to the grid's default does not keep the
    // alignment of the report shown before.
    for (int c = 1; c <= 10; ++c) {
        g.setColWidth(c, Latimi[c - 1]);
        // For example, column 1 (Nr. Crt.) goes right, column 4 (CNP) centre, and every other
        // column General.
        g.setColAlignment(c, c == 1 ? Align::Right : c == 4 ? Align::Center : Align::General);
    }
    g.setRowHeight(1, 30);
    g.setRowHeight(6, 40);

    g.range(2, 1, 2, 10).merge().setBold(true).setFontSize(12).setAlignment(Align::Center);
    g.setText(2, 1, QStringLiteral("LISTA ACTE CARE EXPIRA IN LUNA ") + NumeLuna(s.LunaSetata).toUpper());
    g.range(6, 1, 6, 10).setAlignment(Align::Center).setBold(true).setWrap(true);
    for (int c = 1; c <= 10; ++c)
        g.setText(6, c, QString::fromLatin1(Titluri[c - 1]));

    // The texts of the document kinds, read once for the whole list.
    const QHash<int, QString> tipuri = core::codes::TexteDateGen(database, core::codes::Tip::TipAdeverinta);
    // The query keeps documents whose DataExpAdev lies in [luna.de, luna.panaLa). A document
    // expiring exactly on panaLa is left out.
    const IntervalLuna luna = Luna(s.LunaSetata, s.AnSetat);
    db::Query q(database,
                QStringLiteral("SELECT C.NrCerere, M.Nume, M.Prenume, M.CNP, F.Localitate, F.Strada, F.Nr, F.Sc, F.Ap, "
                               "A.TipAdeverinta, A.DataDepunerii, A.DataAdeverinta, A.DataExpAdev, C.MotivStare "
                               "FROM ((Familii AS F INNER JOIN Cereri AS C ON F.FamilieID = C.FamilieID) "
                               "INNER JOIN Adeverinte AS A ON C.CerereID = A.CerereID) "
                               "LEFT JOIN Membrii AS M ON M.MembruID = A.MembruID "
                               "WHERE C.Stare IN (?, ?) AND A.DataExpAdev >= ? AND A.DataExpAdev < ? "
                               "ORDER BY C.NrCerere, C.CerereID, A.AdevID"));
    // Only applications in state Aprobata or Stare6 are listed. The LEFT JOIN keeps a document
    // whose member row is missing, with Null name and CNP columns.
    q.exec({core::codes::StareCerere::Aprobata, core::codes::StareCerere::Stare6, luna.de, luna.panaLa});
    while (q.next()) {
        QString tip;
        // A Null kind prints "nesetat". A code that is absent from `tipuri` prints "necunoscut".
        if (q.isNull(9))
            tip = QStringLiteral("nesetat");
        else
            tip = tipuri.value(int(q.integer(9)), QStringLiteral("necunoscut"));
        // The fourth part, the block, is std::nullopt because the query reads no F.Bloc.
        const QString adresa = AdresaFamilie({q.text(4), q.text(5), q.text(6), std::nullopt, q.text(7), q.text(8)});
        // The first column carries NrCerere rather than a counter, so the documents of one
        // application repeat the same number.
        AdaugaRand(g, {q.text(0), q.text(1), q.text(2), q.text(3), adresa, tip, ui::dateText(q.date(10)),
                          ui::dateText(q.date(11)), ui::dateText(q.date(12)), q.text(13)});
    }

    g.addRow(QString());
    // After the closing row, ultim is its index. With no documents, setRows(7) plus this row gives
    // ultim = 7, and the frame spans only the heading and the empty row.
    const int ultim = g.Rows() - 1;
    Rama(g.range(6, 1, ultim, 10));
    g.range(ultim, 1, ultim, 10).setBorder(Edge::Top, Line::Thick);
    // Thick right edges after the surname column (2) and the address column (5), from the heading
    // down to the last data row.
    for (int c : {2, 5})
        g.range(6, c, ultim - 1, c).setBorder(Edge::Right, Line::Thick);

    g.refresh();
    g.setRedraw(true);
}

}  // namespace reports
