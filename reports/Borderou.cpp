/*
 * Builds the two borderouri into the report grid. RapBorderou resets the grid and applies the
 * kind's column table. It then lays the title, town hall and delegate boxes (blocTitlu,
 * datePrimarie) and the two-row heading (capTabel), and appends one row per application read by a
 * single query. It ends with an empty bold closing row and the frames. The kind chooses the
 * columns, the month, the state codes and the tail of each row; coloane() feeds both the widths
 * and the headings, so they stay in step.
 */
#include "reports/Borderou.h"

#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "platform/db/Query.h"
#include "reports/Rapoarte.h"

namespace reports {

using grid::Align;
using grid::Edge;
using grid::Line;
namespace Stare = core::codes::StareCerere;

namespace {

// Columns 1 to 14, the same in both kinds: the titular, then the address.
const std::vector<ColoanaRaport> ColoaneTitular = {
    {38, Align::Right, "Nr. Crt."},
    {80, Align::Left, "Numele"},
    {110, Align::Left, "Prenumele"},
    {100, Align::Center, "CNP"},
};

// Columns 15 to 23 of each kind; the headings are those of row 17 (or of rows 16-17 merged).
const std::vector<ColoanaRaport> ColoaneAnexa7 = Coloane({ColoaneTitular, ColoaneAdresa(), {
    {40, Align::General, "Nr. membrii/familie"},
    {60, Align::General, "Tip locuinta"},
    {60, Align::General, "Nr inreg cerere"},
    {60, Align::General, "Nr dispozitie"},
    {40, Align::Center, "Cuantum lunar ajutor"},
    {40, Align::Center, "dispozitie"},
    {40, Align::Center, "fisa calcul"},
    {40, Align::Center, "cerere"},
    {0, Align::Center, ""},
}});
// Columns 21 to 23 have width 0 and no heading: a changed right fills only columns 15 to 20.
const std::vector<ColoanaRaport> ColoaneAnexa14 = Coloane({ColoaneTitular, ColoaneAdresa(), {
    {40, Align::General, "Cuantum ajutor"},
    {60, Align::General, "Nr dispozitie"},
    {60, Align::General, "Schimbare titular"},
    {60, Align::General, "Modificare cuantum"},
    {40, Align::Center, "Suspendare drept"},
    {40, Align::Center, "Incetare drept"},
    {0, Align::Center, ""},
    {0, Align::Center, ""},
    {0, Align::Center, ""},
}});

// Each table holds 23 entries (4 titular, 10 address, 9 of the kind), so column c from 1 to 23
// reads entry c - 1.
const std::vector<ColoanaRaport>& coloane(TipBorderou tip)
{
    return tip == TipBorderou::Anexa7 ? ColoaneAnexa7 : ColoaneAnexa14;
}

void blocTitlu(grid::ReportGrid& g, TipBorderou tip)
{
    const bool anexa7 = tip == TipBorderou::Anexa7;
    g.range(1, 17, 1, 23).merge().setAlignment(Align::Right).setItalic(true).setUnderline(true).setWrap(true);
    g.setText(1, 17, (anexa7 ? QStringLiteral("ANEXA Nr. 7") : QStringLiteral("ANEXA Nr. 14"))
                         + QStringLiteral("\r\nla normele metodologice"));
    g.range(2, 4, 2, 17).merge().setBold(true).setFontSize(12).setAlignment(Align::Center);
    g.setText(2, 4, QStringLiteral("BORDEROU"));
    g.range(3, 4, 3, 17).merge().setBold(true).setFontSize(12).setAlignment(Align::Center);
    g.setText(3, 4, anexa7 ? QStringLiteral("Documente stabilire plati drepturi noi ")
                           : QStringLiteral("dispozitii schimbare titular/modificare cuantum/suspendare drept/incetare drept "));

    // The labels sit in column 2 of rows 2 to 7 in this order, and datePrimarie writes the
    // matching values in column 3 of the same rows, so both orders must change together.
    const char* etichete[] = {"PRIMARIA", "JUDET", "ADRESA", "CUI", "COD POSTAL", "OFICIU POSTAL"};
    for (int r = 2; r <= 7; ++r)
        g.setText(r, 2, QString::fromLatin1(etichete[r - 2]));
    RamaGroasa(g.range(2, 2, 7, 3));
    g.setText(9, 2, QStringLiteral("Nr."));
    g.setText(10, 2, QStringLiteral("Data"));
    g.range(11, 2, 11, 3).merge().setAlignment(Align::CenterTop);
    g.setText(11, 2, QStringLiteral("INSUSIT PRIMAR"));

    g.range(7, 8, 7, 11).merge().setAlignment(Align::Center);
    g.setText(7, 8, QStringLiteral("DELEGAT PRIMARIE"));
    g.range(8, 8, 10, 11).setAlignment(Align::Left);
    // Labels go in columns 8-9 merged; the values go in 10-11 merged, which datePrimarie fills at
    // column 10.
    const char* delegat[] = {"Nume", "Preume", "CNP"};
    for (int r = 8; r <= 10; ++r) {
        g.range(r, 8, r, 9).merge();
        g.range(r, 10, r, 11).merge();
        g.setText(r, 8, QString::fromLatin1(delegat[r - 8]));
    }
    RamaGroasa(g.range(7, 8, 10, 11));
}

void datePrimarie(grid::ReportGrid& g, const payments::DatePrimarie& p)
{
    g.setText(2, 3, p.Localitate);
    g.setText(3, 3, p.Judet);
    g.setText(4, 3, AdresaPrimarie(p));
    g.setText(5, 3, p.CodFiscal);
    g.setText(6, 3, p.CodPostal);
    g.setText(7, 3, p.OfPostal);
    QString nume, prenume;
    // The delegate's full name is split in two: the surname goes in row 8 and the first name in
    // row 9.
    core::SplitNumePrenume(p.AsSocial, nume, prenume);
    g.setText(8, 10, nume);
    g.setText(9, 10, prenume);
    g.setText(10, 10, p.CNPAsSocial);
}

void capTabel(grid::ReportGrid& g, TipBorderou tip)
{
    // A column either spans rows 16-17 (peDouaRanduri) or sits under a group title merged across
    // row 16, with its own heading in row 17.
    g.range(16, 1, 17, 23).setAlignment(Align::Center).setWrap(true).setBold(true);
    auto peDouaRanduri = [&](int c) {
        g.range(16, c, 17, c).merge();
        g.setText(16, c, QString::fromLatin1(coloane(tip)[size_t(c - 1)].titlu));
    };
    auto grup = [&](int de, int panaLa, const char* titlu) {
        g.range(16, de, 16, panaLa).merge();
        g.setText(16, de, QString::fromLatin1(titlu));
        for (int c = de; c <= panaLa; ++c)
            g.setText(17, c, QString::fromLatin1(coloane(tip)[size_t(c - 1)].titlu));
    };
    for (int c : {1, 15, 16})
        peDouaRanduri(c);
    grup(2, 4, "TITULARUL");
    grup(5, 14, "ADRESA");
    // Anexa 7 gives columns 17-19 both rows and groups 20-22 under the three documents. Anexa 14
    // groups 17-20 under the decision's kind and leaves 21-23 without a heading.
    if (tip == TipBorderou::Anexa7) {
        for (int c : {17, 18, 19})
            peDouaRanduri(c);
        grup(20, 22, "Documente transmise");
    } else {
        grup(17, 20, "Tipul dispozitiei*)");
    }
}

// The mark of a changed right: "X" in the column of its state, among columns 17 to 20.
QStringList marcaStare(int stare)
{
    // SchimbareTitular gives {"X"} and Suspendata gives {"", "", "X"}. Any other state gives an
    // empty list, so the row ends at the decision number.
    QStringList parti = {QString(), QString(), QString(), QString()};
    const int pozitie = stare == Stare::SchimbareTitular ? 0
        : stare == Stare::ModificareCuantum            ? 1
        : stare == Stare::Suspendata                   ? 2
        : stare == Stare::Incetata                     ? 3
                                                       : -1;
    if (pozitie >= 0)
        parti[pozitie] = QStringLiteral("X");
    // Only up to the mark: the columns after it stay empty either way.
    return pozitie >= 0 ? parti.mid(0, pozitie + 1) : QStringList();
}

}  // namespace

void RapBorderou(grid::ReportGrid& g, db::Database& database, TipBorderou tip, const payments::Mesaj& mesaj)
{
    const core::Setari& s = core::setari();
    payments::InitGrid(g, StilRapoarte());
    grid::GridFont font = g.font();
    font.size = 8;
    g.setFont(font);
    // The boxes and heading fill these first 19 rows; each data row is appended after them.
    g.setCols(24);
    g.setRows(19);
    AplicaColoane(g, coloane(tip));
    for (auto [rand, inaltime] : {std::pair{1, 36}, {2, 25}, {4, 36}, {17, 70}})
        g.setRowHeight(rand, inaltime);

    blocTitlu(g, tip);
    const payments::DatePrimarie primarie = payments::CitesteDatePrimarie(database);
    // Without town hall data the boxes keep their labels with blank values and the message is
    // shown, but the report is still built.
    if (primarie.exista)
        datePrimarie(g, primarie);
    else
        mesaj(payments::MesajFaraDatePrimarie);
    capTabel(g, tip);

    // Anexa 7: new rights dated in the month after the working month; Anexa 14: changed rights
    // dated in the working month.
    const bool anexa7 = tip == TipBorderou::Anexa7;
    // The ranges are half-open. For working month 3, Anexa 7 takes state dates from the first of
    // month 4 up to, but not including, the first of month 5. Anexa 14 takes them from the first
    // of month 3 to the first of month 4.
    const IntervalLuna luna = anexa7 ? LunaUrmatoare(s.LunaSetata, s.AnSetat) : Luna(s.LunaSetata, s.AnSetat);
    const QVariantList stari = anexa7 ? QVariantList{Stare::Aprobata, Stare::Stare6}
                                      : QVariantList{Stare::SchimbareTitular, Stare::ModificareCuantum, Stare::Suspendata,
                                                     Stare::Incetata};
    QStringList semne;
    for (qsizetype i = 0; i < stari.size(); ++i)
        semne << QStringLiteral("?");
    // The decision shown: the latest dated one, an undated one only when none is dated; the
    // decisions are ranked once for the whole list.
    db::Query q(database,
                QStringLiteral("SELECT M.Nume, M.Prenume, M.CNP, F.Strada, F.Nr, F.Bloc, F.Sc, F.Etaj, F.Ap, F.Localitate, "
                               "C.NrMembrii, C.TipLocuinta, C.NrCerere, C.Cuantum, C.Stare, D.NrDisp "
                               "FROM ((Cereri AS C INNER JOIN Familii AS F ON F.FamilieID = C.FamilieID) "
                               "INNER JOIN Membrii AS M ON M.MembruID = C.MembruID1) "
                               "LEFT JOIN (SELECT CerereID, NrDisp FROM (SELECT CerereID, NrDisp, ROW_NUMBER() OVER "
                               "(PARTITION BY CerereID ORDER BY DataDisp IS NULL, DataDisp DESC, DispozitieID DESC) AS Rand "
                               "FROM Dispozitii) WHERE Rand = 1) AS D ON D.CerereID = C.CerereID "
                               "WHERE C.Stare IN (%1) AND C.DataStare >= ? AND C.DataStare < ? "
                               "ORDER BY C.CerereID")
                    .arg(semne.join(QStringLiteral(", "))));
    // The values follow the placeholders: the state codes first, then the start and end of the
    // month. Anexa 14 binds six: four codes and two dates.
    QVariantList parametri = stari;
    parametri << luna.de << luna.panaLa;
    q.exec(parametri);

    int nr = 1;
    while (q.next()) {
        // A null amount leaves its cell empty instead of showing 0.
        const QString cuantum = q.isNull(13) ? QString() : payments::TextSuma(q.currency(13));
        // Column 11 (Sect.) stays empty. Columns 13-14 take the town hall's post office and postal
        // code, the same on every row.
        QStringList rand = {QString::number(nr), q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5),
                            q.text(6), q.text(7), q.text(8), QString(), q.text(9), primarie.OfPostal, primarie.CodPostal};
        // Anexa 7 fills 15-22: members, housing letter, application number, decision number,
        // amount, and an "X" under each document. Anexa 14 puts the amount in 15, the decision
        // number in 16 and the mark in 17-20.
        if (anexa7)
            rand << q.text(10) << core::codes::literaTipLocuinta(int(q.integer(11))) << q.text(12) << q.text(15) << cuantum
                 << QStringLiteral("X") << QStringLiteral("X") << QStringLiteral("X");
        else
            rand << cuantum << q.text(15) << marcaStare(int(q.integer(14)));
        AdaugaRand(g, rand);
        ++nr;
    }

    // The closing row is appended even when no application was found, and nothing is written into
    // it.
    g.addRow(QString());
    const int inchidere = g.Rows() - 1;
    g.range(inchidere, 1, inchidere, 15).merge().setBold(true);

    // After Rama, the thick lines set below replace its thin inside lines: above the closing row,
    // and right of columns 2, 5, 15 and 20 down to the last data row.
    Rama(g.range(16, 1, inchidere, 23));
    g.range(inchidere, 1, inchidere, 23).setBorder(Edge::Top, Line::Thick);
    for (int c : {2, 5, 15, 20})
        g.range(16, c, inchidere - 1, c).setBorder(Edge::Right, Line::Thick);

    g.refresh();
    g.setRedraw(true);
}

}  // namespace reports
