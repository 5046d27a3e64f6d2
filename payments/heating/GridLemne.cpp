#include "payments/heating/GridLemne.h"

#include "payments/GridReport.h"

#include <QStringList>

namespace payments::heating {
namespace {

using grid::Align;
using grid::Edge;
using grid::Line;

struct ColoanaGrid {
    int latime;
    Align aliniere;
    const QString* titlu;
};

// Column 10 is the signature column: hidden in the situation, shown in the payroll.
const ColoanaGrid coloane[] = {
    {38, Align::Center, &TitluNrCrt},    {190, Align::General, &TitluTitular},
    {100, Align::General, &TitluCnp},    {0, Align::General, &TitluAct},
    {110, Align::General, &TitluDispozitie}, {220, Align::General, &TitluAdresa},
    {110, Align::Right, &TitluCuantum},  {100, Align::Right, &TitluLuni},
    {90, Align::Right, &TitluValoare},   {60, Align::General, &TitluSemnatura},
};

const QString FontJudet = QStringLiteral("MS Sans Serif");

// A TAB inside a stored text would move the rest of the row one column on.
QString celula(const QString& text)
{
    QString t = text;
    return t.replace(u'\t', u' ');
}

}  // namespace

void initGridLemne(grid::ReportGrid& g)
{
    // The report font's name comes from the settings; the default row height stays the grid's.
    payments::InitGrid(g, payments::GridStyle{true, std::nullopt});
}

void afisSituatieLemne(grid::ReportGrid& g, const ModLemne& mod, const SituatieLemne& s)
{
    g.setCols(ColoaneGrid);
    g.setRows(RandTitluriGrid + 1);
    for (int c = 1; c < ColoaneGrid; ++c) {
        const ColoanaGrid& col = coloane[c - 1];
        g.setColWidth(c, c == 10 && !mod.stat ? 0 : col.latime);
        g.setColAlignment(c, col.aliniere);
    }

    // Heading.
    g.setText(2, 2, TextRomania);
    g.setText(3, 2, TextJudet);
    g.setCellFont(3, 3, FontJudet, 12, false, false, false);
    g.setCellBorder(3, 3, Edge::Bottom, Line::Thin);
    g.range(4, 2, 4, 3).merge();
    g.setText(4, 2, TextPrimar);
    g.range(4, 4, 4, 6).merge().setBorder(Edge::Bottom, Line::Thin);
    g.setCellFont(4, 4, FontJudet, 12, false, false, false);
    if (s.primarie.exista) {
        g.setText(3, 3, s.primarie.judet);
        g.setText(4, 4, s.primarie.localitate);
    }
    g.range(7, 3, 7, 7).merge().setBold(true).setFontSize(14).setAlignment(Align::Center);
    g.setText(7, 3, mod.titlu);
    g.range(9, 1, 9, 8).merge().setBold(true).setAlignment(Align::Center);
    g.setText(9, 1, TextSubtitlu);

    // "Perioada" stands in column 3 in both modes: column 4 is hidden.
    g.setRowHeight(10, 30);
    g.setText(10, 3, TextPerioada);
    g.setCellAlignment(10, 3, Align::Right);
    g.setCellAlignment(10, 4, Align::Right);
    g.range(10, 5, 10, 6).merge().setAlignment(Align::Center);

    g.setRowHeight(RandTitluriGrid, 115);
    for (int c = 1; c < ColoaneGrid; ++c)
        g.setText(RandTitluriGrid, c, *coloane[c - 1].titlu);
    g.range(RandTitluriGrid, 1, RandTitluriGrid, 10).setWrap(true).setAlignment(Align::Center);

    // One row per application; the decision text, the months and the value are the same on all.
    // The rows are made at once and filled cell by cell: the same content as adding each row
    // from its TAB text, without joining and splitting 30,000 texts.
    const QString dispozitie = s.textDispozitie;
    const QString cuantum = QString::number(CuantumLunar);
    const QString luni = QString::number(s.nrLuni);
    const QString valoare = QString::number(s.valoareRand());
    const int primul = g.Rows();
    g.setRows(primul + int(s.randuri.size()));
    int rand = primul;
    for (const RandLemne& r : s.randuri) {
        g.setText(rand, 1, QString::number(rand - primul + 1));
        g.setText(rand, 2, r.titular);
        g.setText(rand, 3, r.cnp);
        g.setText(rand, 4, r.act);
        g.setText(rand, 5, dispozitie);
        g.setText(rand, 6, r.adresa);
        g.setText(rand, 7, cuantum);
        g.setText(rand, 8, luni);
        g.setText(rand, 9, valoare);
        ++rand;
    }

    // TOTAL row, lines from the titles to it.
    g.addRow(QStringLiteral("\t%1\t\t\t\t\t%2\t\t%3")
                 .arg(TextTotal, s.totalCuantum.toPlainString(), s.totalValoare.toPlainString()));
    const int total = g.Rows() - 1;
    g.range(RandTitluriGrid, 1, total, 8).setWrap(true);
    grid::Range tabel = g.range(RandTitluriGrid, 1, total, 10);
    for (Edge e : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right, Edge::InsideHorizontal, Edge::InsideVertical})
        tabel.setBorder(e, Line::Thin);

    // Signature block: the name under "PRIMAR,".
    g.addRow(QString());
    g.addRow(QStringLiteral("\t\t\t\tPRIMAR,"));
    g.addRow(QStringLiteral("\t\t\t\t") + celula(s.primarie.primar));

    g.refresh();
    g.setRedraw(true);
}

}  // namespace payments::heating
