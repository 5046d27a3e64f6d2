/*
 * Writes the common header and signature blocks of the payment lists into a ReportGrid.
 * ColoaneLista sets column widths and optional alignments. ScrieAntetLista fills rows 2 to 7 with
 * the country, county, town hall, title, month line and column titles, and ScrieSemnaturi appends
 * two rows for the mayor and the social worker. Entry i of coloane always goes to grid column i+1.
 */
#include "payments/AntetLista.h"

#include "core/settings/Setari.h"

namespace payments {

using grid::Align;
using grid::Edge;
using grid::Line;

void ColoaneLista(grid::ReportGrid& g, const std::vector<ColoanaLista>& coloane)
{
    for (size_t i = 0; i < coloane.size(); ++i) {
        g.setColWidth(int(i) + 1, coloane[i].latime);
        // An entry without an alignment leaves that column's alignment unchanged.
        if (coloane[i].aliniere)
            g.setColAlignment(int(i) + 1, *coloane[i].aliniere);
    }
}

void ScrieAntetLista(grid::ReportGrid& g, const DatePrimarie& primarie, const Mesaj& mesaj,
                     const std::vector<ColoanaLista>& coloane, const AntetLista& antet)
{
    const core::Setari& s = core::setari();
    // last is Cols()-1, so ranges from column 1 to last reach the final column and leave column 0
    // out.
    const int last = g.Cols() - 1;
    g.range(2, 1, 2, 2).merge().setAlignment(Align::Left);
    for (int r = 3; r <= 4; ++r)
        g.range(r, 1, r, antet.coloaneJudet).merge().setAlignment(Align::Left);
    for (int r = 5; r <= 6; ++r)
        g.range(r, 1, r, antet.coloaneTitlu).merge().setAlignment(Align::Center);
    g.setRowHeight(5, 36);
    g.setRowHeight(7, 50);
    g.range(1, 1, 7, last).setBold(true);
    g.setText(2, 1, QStringLiteral("ROMANIA"));
    // Without town-hall data the caller is warned, and the county and town lines keep their
    // captions with nothing after them.
    if (!primarie.exista) {
        mesaj(MesajFaraDatePrimarie);
        g.setText(3, 1, QStringLiteral("Judetul:"));
        g.setText(4, 1, QStringLiteral("Unitatea administrativ-teritoriala:"));
    } else {
        g.setText(3, 1, QStringLiteral("Judetul: ") + primarie.Judet);
        g.setText(4, 1, QStringLiteral("PRIMARIA: ") + primarie.Localitate);
    }
    g.setText(5, 1, antet.titlu);
    g.setText(6, 1, LinieLuna(QStringLiteral("Luna "), s.LunaSetata, s.AnSetat));
    for (size_t i = 0; i < coloane.size(); ++i)
        g.setText(7, int(i) + 1, coloane[i].titlu);
    g.range(7, 1, 7, last).setWrap(true);
    for (Edge e : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
        g.range(7, 1, 7, last).setBorder(e, Line::Thin);
}

namespace {
void scrieSemnatura(grid::ReportGrid& g, int r, LocSemnatura loc, const QString& text)
{
    g.setText(r, loc.prima, text);
    // A signature place of a single column is written without merging.
    if (loc.ultima > loc.prima)
        g.range(r, loc.prima, r, loc.ultima).merge();
}
}  // namespace

void ScrieSemnaturi(grid::ReportGrid& g, const DatePrimarie& primarie, LocSemnatura primar, LocSemnatura asistent)
{
    // The first appended row holds the titles and the second the names from the town-hall data,
    // each in the same column spans.
    g.addRow(QString());
    int r = g.Rows() - 1;
    scrieSemnatura(g, r, primar, QStringLiteral("Primar,"));
    scrieSemnatura(g, r, asistent, QStringLiteral("Asistent social,"));
    g.addRow(QString());
    r = g.Rows() - 1;
    scrieSemnatura(g, r, primar, primarie.Primar);
    scrieSemnatura(g, r, asistent, primarie.AsSocial);
}

}  // namespace payments
