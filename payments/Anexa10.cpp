// The external work-hours list, "ANEXA Nr. 10": the monthly situation of the persons fit for
// work of the families with aid, with one working person per application.
#include "payments/BorderouOre.h"

#include "core/settings/Setari.h"
#include "payments/CereriCuLucratori.h"
#include "payments/DatePrimarie.h"
#include "platform/db/Query.h"

namespace payments {

using grid::Align;
using grid::Edge;
using grid::Line;

// Fills g with the monthly worker list: fixed header rows up to 8, one row per application from
// the query, a bordered table, then the signature rows. Warnings go to mesaj, and the report is
// still built.
void RapAnexa10(grid::ReportGrid& g, db::Database& database, const QString& activitati, int ordonare1,
                int ordonare2, const Mesaj& mesaj)
{
    const core::Setari& s = core::setari();
    InitGrid(g, StilBorderou());
    g.pageSetup().headerRows = 0;
    g.pageSetup().footerRows = 0;
    // The grid starts with ten rows, indexes 0 to 9, so the first addRow creates row 10.
    g.setCols(11);
    g.setRows(10);
    struct Column { int width; Align align; };
    const Column columns[] = {{40, Align::Right}, {90, Align::Left},  {130, Align::Left},  {105, Align::Center},
                              {90, Align::Left},  {130, Align::Left}, {105, Align::Center}, {82, Align::Right},
                              {82, Align::Right}, {120, Align::Left}};
    // The ten entries set grid columns 1 to 10; column 0 keeps whatever InitGrid gave it.
    for (int i = 0; i < 10; ++i) {
        g.setColWidth(i + 1, columns[i].width);
        g.setColAlignment(i + 1, columns[i].align);
    }
    // Row 5 is not listed, so it keeps its default height.
    const std::pair<int, int> heights[] = {{1, 36}, {2, 54}, {3, 54}, {4, 36}, {6, 30}, {7, 50}, {8, 18}};
    for (auto [row, height] : heights)
        g.setRowHeight(row, height);

    g.range(1, 9, 1, 10).merge();
    g.setText(1, 9, QStringLiteral("ANEXA Nr. 10\r\nla normele metodologice"));
    g.range(1, 9, 1, 9).setAlignment(Align::Right).setItalic(true).setUnderline(true).setWrap(true);

    g.range(2, 2, 2, 10).merge();
    g.range(2, 2, 2, 2).setBold(true);
    for (Edge e : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
        g.range(2, 1, 2, 10).setBorder(e, Line::Thick);

    const DatePrimarie primarie = CitesteDatePrimarie(database);
    // Without town-hall data the caller is warned, and the council name is left as a dotted line
    // to fill in by hand.
    if (!primarie.exista) {
        mesaj(MesajFaraDatePrimarie);
        g.setText(2, 2, QStringLiteral("CONSILIUL LOCAL") + QString(57, u'.'));
    } else {
        g.setText(2, 2, QStringLiteral("CONSILIUL LOCAL ") + primarie.Denumire);
    }
    g.range(4, 1, 6, 10).setBold(true);

    g.range(3, 1, 4, 2).merge();
    g.range(3, 1, 3, 1).setAlignment(Align::Center).setWrap(true).setBold(true);
    g.setText(3, 1, QStringLiteral("CERTIFICARE\r\nPRIMAR"));

    g.range(4, 3, 4, 10).merge();
    g.range(4, 3, 4, 3).setAlignment(Align::Center).setFontSize(16);
    g.setText(4, 3, QStringLiteral("SITUATIE LUNARA"));

    g.range(5, 2, 5, 10).merge();
    g.range(5, 2, 5, 2).setAlignment(Align::Center);
    g.setText(5, 2, QStringLiteral("privind persoanele apte de munca din familiile beneficiare de ajutor social, precum si "
                                   "activitatile realizate de acestea, conform planului de actiuni"));

    g.range(6, 1, 6, 10).merge();
    g.range(6, 1, 6, 1).setAlignment(Align::Center);
    g.setText(6, 1, LinieLuna(QStringLiteral("in luna "), s.LunaSetata, s.AnSetat));

    // Each QRect holds columns in x and rows in y, so top and bottom are rows. For example
    // (2,7)-(4,7) merges row 7, columns 2 to 4, over the holder's three sub-columns.
    for (const QRect& m : {QRect(QPoint(1, 7), QPoint(1, 8)), QRect(QPoint(2, 7), QPoint(4, 7)),
                           QRect(QPoint(5, 7), QPoint(7, 7)), QRect(QPoint(8, 7), QPoint(8, 8)),
                           QRect(QPoint(9, 7), QPoint(9, 8)), QRect(QPoint(10, 7), QPoint(10, 8))})
        g.range(m.top(), m.left(), m.bottom(), m.right()).merge();
    g.setText(7, 1, QStringLiteral("Nr. Crt."));
    g.setText(7, 2, QStringLiteral("Titularul ajutorului social"));
    g.setText(7, 5, QStringLiteral("Persoana apta de munca din familia beneficiara de ajutor social"));
    g.setText(7, 8, QStringLiteral("Numarul de ore aferente ajutorului"));
    g.setText(7, 9, QStringLiteral("Numarul de ore efectuate"));
    g.setText(7, 10, QStringLiteral("Activitati prestate"));
    // Row 8 splits each person group into three: c=2 gives columns 2, 3, 4 for the holder, c=5
    // gives 5, 6, 7 for the worker.
    for (int c : {2, 5}) {
        g.setText(8, c, QStringLiteral("Numele"));
        g.setText(8, c + 1, QStringLiteral("Prenumele"));
        g.setText(8, c + 2, QStringLiteral("CNP"));
    }
    g.range(7, 1, 8, 10).setWrap(true).setAlignment(Align::Center).setBold(true);

    db::Query q(database, SelectieCereriCuLucratori(
                              QStringLiteral("Cereri.CerereID, Cereri.NrCerere, Cereri.NrLucratori, Membrii.Nume, "
                                             "Membrii.Prenume, Membrii.CNP, Cereri.NrOreTeoretic, Cereri.NrOreLucrate"),
                              ClauzaOrdonare(OrdonariCereri(), ordonare1, ordonare2)));
    // The members fit for work are read once into a hash keyed by application id, so each query
    // row is matched without another query.
    const QHash<int, MembriApti> apti = CitesteMembriApti(database);
    q.exec();
    int nr = 1;
    QString row;
    row.reserve(256);
    while (q.next()) {
        QString nume, prenume, cnp;
        // Column 0 is CerereID, the hash key; columns 1 and 2, NrCerere and NrLucratori, feed the
        // warnings.
        const auto m = apti.constFind(int(q.integer(0)));
        if (m == apti.cend()) {
            // No member who can work: the worker's columns stay empty.
            mesaj(QStringLiteral("Cererea nr ") + q.text(1) + QStringLiteral(" are ") + q.text(2)
                  + QStringLiteral(" lucratori. Verificati, pentru ca aici nu apare niciunul"));
        } else {
            nume = m->nume;
            prenume = m->prenume;
            cnp = m->cnp;
            // A count that differs from NrLucratori only warns; the name and CNP from the hash
            // entry are still printed.
            if (m->numar != q.integer(2))
                mesaj(QStringLiteral("Cererea nr ") + q.text(1) + QStringLiteral(" are ") + q.text(2)
                      + QStringLiteral("lucratori, insa nu exista decat ") + QString::number(m->numar)
                      + QStringLiteral(" membrii apti de munca. Verificati!"));
        }
        // One text for the row, appended in place.
        row.clear();
        // Fields are tab-separated in grid column order: number, holder's name with two leading
        // spaces, first name, CNP, then the worker's three fields, hours due, hours worked and the
        // activities.
        row.append(QString::number(nr)).append(u'\t').append(u"  ").append(q.text(3)).append(u'\t');
        row.append(q.text(4)).append(u'\t').append(q.text(5)).append(u'\t');
        row.append(nume).append(u'\t').append(prenume).append(u'\t').append(cnp).append(u'\t');
        // A null hour value leaves its cell empty, while the tab after it keeps the later fields
        // in their columns.
        if (!q.isNull(6))
            row.append(TextOre(q.value(6).toDouble()));
        row.append(u'\t');
        if (!q.isNull(7))
            row.append(TextOre(q.value(7).toDouble()));
        // The same activitati text is repeated on every row.
        row.append(u'\t').append(activitati);
        g.addRow(row);
        ++nr;
    }

    const int ultim = g.Rows() - 1;  // the last application row, or row 9
    for (Edge e : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
        g.range(7, 1, ultim, 10).setBorder(e, Line::Thick);
    g.range(7, 1, ultim, 10).setBorder(Edge::InsideVertical, Line::Thin).setBorder(Edge::InsideHorizontal, Line::Thin);
    // Thick right edges after columns 1, 4, 7 and 9 separate the number, the two person groups,
    // the hours and the activities.
    for (int c : {1, 4, 7, 9})
        g.range(7, c, ultim, c).setBorder(Edge::Right, Line::Thick);
    // This thickens the bottom of the merged header "Numarul de ore efectuate" spanning rows 7 and
    // 8.
    g.range(7, 9, 8, 9).setBorder(Edge::Bottom, Line::Thick);

    // Two blank rows follow the table, and "Intocmit" goes into the second of them.
    g.addRow(QString());
    g.addRow(QString());
    int r = g.Rows() - 1;
    g.setText(r, 5, QStringLiteral("Intocmit"));
    g.range(r, 5, r, 5).setBold(true);
    g.range(r, 6, r, 8).merge();
    // Without town-hall data the name is a dotted blank, as in the council line.
    g.setText(r, 6, primarie.exista ? QStringLiteral("Nume ") + primarie.AsSocial : QStringLiteral("Nume") + QString(23, u'.'));
    g.addRow(QString());
    r = g.Rows() - 1;
    g.range(r, 6, r, 8).merge();
    g.setText(r, 6, QStringLiteral("Semnatura") + QString(30, u'.'));

    // The grid is refreshed and redrawn only once every row is written.
    g.refresh();
    g.setRedraw(true);
}

}  // namespace payments
