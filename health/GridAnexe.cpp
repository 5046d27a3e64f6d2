/*
 * Lays the annexes out on a ReportGrid in two ways. The Afis functions run the same selections,
 * filters and Contributie as the export and compute the rows live; the Load functions read an
 * annex file already on disk. Each annex has a header routine that sizes the grid and fills the
 * fixed rows, a row routine that appends one bordered line of tab-separated cells, and a footer
 * that closes the table, adds the representative and calls termina. The header must come first,
 * because the rows and the footer count from the last row the grid holds.
 */
#include "health/GridAnexe.h"

#include "core/cnp/Cnp.h"
#include "core/routines/SumaPreaMare.h"
#include "core/settings/Setari.h"
#include "health/AnexeSanatate.h"
#include "platform/db/Query.h"
#include "platform/dbf/Amount.h"
#include "platform/dbf/TableReader.h"
#include "platform/ui/DateText.h"
#include "platform/ui/Prompts.h"

namespace health {
namespace {

using grid::Align;
using grid::Edge;
using grid::Line;

// Separates cells in the text given to addRow: the first field lands in column 1, the next in
// column 2, and so on.
const QChar kTab = u'\t';

// Columns are set from 1, so latimi and alinieri need cols - 1 entries each, for example 9 for
// annex 2a's 10 columns. `rows` is the number of fixed header rows; addRow appends after them.
void incepe(grid::ReportGrid& g, int cols, int rows, const std::vector<int>& latimi, const std::vector<Align>& alinieri)
{
    payments::InitGridRanduriNoi(g, StilGridSanatate());
    g.setCols(cols);
    g.setRows(rows);
    for (int c = 1; c < cols; ++c) {
        g.setColWidth(c, latimi[size_t(c - 1)]);
        g.setColAlignment(c, alinieri[size_t(c - 1)]);
    }
}

void termina(grid::ReportGrid& g)
{
    // Every layout path ends here, including AfisAnexa2a's early return when the percentage is
    // missing.
    g.refresh();
    g.setRedraw(true);
}

int ultimul(const grid::ReportGrid& g)
{
    // Right after addRow, this is the row just added.
    return g.Rows() - 1;
}

QString linieLuna()
{
    const core::Setari& s = core::setari();
    return payments::LinieLuna(QStringLiteral("Luna "), s.LunaSetata, s.AnSetat);
}

Primarie primaria(db::Database& baza)
{
    Primarie p = CitestePrimaria(baza);
    // A missing town-hall row is reported and the layout goes on, with the town-hall cells left
    // empty or given the fallback label.
    if (!p.date.exista)
        ui::message(payments::MesajFaraDatePrimarie);
    return p;
}

// "Reprezentant legal," over the representative's line, each merged from column 5 to `ultima`;
// gives the first of the two rows.
int reprezentantLegal(grid::ReportGrid& g, const QString& reprezentant, int ultima)
{
    // Four tabs put the text in column 5, where the merge begins.
    g.addRow(QStringLiteral("\t\t\t\tReprezentant legal,"));
    const int titlu = ultimul(g);
    g.range(titlu, 5, titlu, ultima).merge();
    g.addRow(QStringLiteral("\t\t\t\t") + reprezentant);
    g.range(titlu + 1, 5, titlu + 1, ultima).merge();
    return titlu;
}

// ---- Annex 2a --------------------------------------------------------------------------------

void antet2a(grid::ReportGrid& g, const Primarie& p, const QString& codFiscal)
{
    // The start date is written dd.mm.yyyy on every desktop; in the grid's 10-point Arial it
    // needs 72 pixels, and at 64 the cell showed only its last digits (".0.01.2010").
    incepe(g, 10, 9, {30, 120, 110, 140, 67, 60, 60, 72, 60},
           {Align::Right, Align::Center, Align::Left, Align::Left, Align::Center, Align::Right, Align::Right,
            Align::Right, Align::Right});
    // Row 2 holds the employer label (columns 1-2), its value (3-5) and the CAS (6-9). Row 3 holds
    // the tax-code label, the code and the annex title. Rows 4 to 6 span the whole width for the
    // title, the description and the month. Row 7 is a gap, and row 8 holds the column titles.
    g.range(2, 1, 2, 2).merge().setAlignment(Align::Left);
    g.range(2, 3, 2, 5).merge();
    g.range(2, 6, 2, 9).merge().setAlignment(Align::Right);
    g.range(3, 1, 3, 2).merge().setAlignment(Align::Left);
    g.range(3, 6, 3, 9).merge().setAlignment(Align::Right).setBold(true);
    g.range(4, 1, 4, 9).merge().setAlignment(Align::Center).setBold(true);
    // Row 4 at 36 pixels and row 8 at 50 give the title and the wrapped column titles their room.
    g.setRowHeight(4, 36);
    g.range(5, 1, 5, 9).merge().setAlignment(Align::Center);
    g.range(6, 1, 6, 9).merge().setAlignment(Align::Center);
    g.range(8, 1, 8, 9).setBold(true).setWrap(true).setAlignment(Align::Center);
    g.setRowHeight(8, 50);
    g.setText(2, 1, QStringLiteral("Denumirea angajatorului:"));
    g.setText(3, 6, QStringLiteral("Anexa nr. 2a - Legea 416 / 2001"));
    // Without a town-hall row the tax code is not shown, and row 3's label names the
    // administrative unit instead.
    if (!p.date.exista) {
        g.setText(3, 1, QStringLiteral("Unitatea administrativ-teritoriala:"));
    } else {
        g.setText(3, 1, QStringLiteral("Cod fiscal angajator:"));
        g.setText(2, 3, QStringLiteral("Ajutor social Comuna ") + p.date.Localitate);
        g.setText(2, 6, QStringLiteral("Casa de Asigurari CAS ") + p.date.Judet);
        g.setText(3, 3, codFiscal);
    }
    g.setText(4, 1, QStringLiteral("LISTA"));
    g.setText(5, 1, QStringLiteral("nominala cuprinzand persoanele asigurate pentru care se plateste contributia de "
                                   "asigurari sociale de sanatate"));
    g.setText(6, 1, linieLuna());
    const QStringList titluri = {
        QStringLiteral("Nr. Crt."), QStringLiteral("C.N.P"), QStringLiteral("Nume"), QStringLiteral("Prenume"),
        QStringLiteral("Categoria de asigurat"), QStringLiteral("Suma datorata"), QStringLiteral("Suma totala virata"),
        QStringLiteral("Data angajarii"), QStringLiteral("Data plecarii"),
    };
    // titluri has exactly nine entries, one for each of columns 1 to 9.
    for (int c = 1; c <= 9; ++c)
        g.setText(8, c, titluri[c - 1]);
    g.range(8, 1, 8, 9).setBorder(Edge::Top, Line::Thick).setBorder(Edge::Bottom, Line::Thin);
}

void rand2a(grid::ReportGrid& g, int nr, const QString& cnp, const QString& nume, const QString& prenume,
            const QString& cat, const QString& sdl, const QString& svl, const QString& ang)
{
    // Eight fields fill columns 1 to 8; column 9, Data plecarii, stays empty.
    g.addRow(QString::number(nr) + kTab + cnp + kTab + nume + kTab + prenume + kTab + cat + kTab + sdl + kTab + svl
             + kTab + ang);
    // Each row gets a thin bottom line, and subsol2a thickens the last one.
    g.range(ultimul(g), 1, ultimul(g), 9).setBorder(Edge::Bottom, Line::Thin);
}

void subsol2a(grid::ReportGrid& g, db::Currency totalSdl, db::Currency totalSvl, const QString& reprezentant)
{
    // With no data rows, the last row is the titles row 8, so its bottom line becomes thick.
    g.range(ultimul(g), 1, ultimul(g), 9).setBorder(Edge::Bottom, Line::Thick);
    // Four tabs put TOTAL in column 5 under Categoria, and the two totals in columns 6 and 7 under
    // the amounts.
    g.addRow(QStringLiteral("\t\t\t\tTOTAL\t") + payments::TextSuma(totalSdl) + kTab + payments::TextSuma(totalSvl));
    const int total = ultimul(g);
    // Six tabs put Reprezentant legal in column 7, merged over 7 to 9. The representative below it
    // goes in column 6 and spans 6 to 9.
    g.addRow(QStringLiteral("\t\t\t\t\t\tReprezentant legal,"));
    g.range(total + 1, 7, total + 1, 9).merge();
    g.addRow(QStringLiteral("\t\t\t\t\t") + reprezentant);
    g.range(total + 2, 6, total + 2, 9).merge();
    g.range(total, 1, total + 2, 9).setBold(true);
    // Three empty rows leave room for a signature, which goes on the thin line under columns 7 to
    // 9 of the last of them.
    for (int i = 0; i < 3; ++i)
        g.addRow({});
    g.range(ultimul(g), 7, ultimul(g), 9).setBorder(Edge::Bottom, Line::Thin);
    g.addRow({});
    termina(g);
}

// ---- Annex 2b --------------------------------------------------------------------------------

void antet2b(grid::ReportGrid& g, const Primarie& p, const QString& codFiscal)
{
    // Seven columns and rows 0 to 10 fixed: the header ends with the two title rows 9 and 10, and
    // data starts at row 11.
    incepe(g, 7, 11, {40, 130, 120, 150, 150, 80},
           {Align::Right, Align::Center, Align::Left, Align::Left, Align::Left, Align::Right});
    g.range(2, 1, 2, 2).merge().setAlignment(Align::Left).setBold(true);
    g.range(2, 3, 2, 4).merge();
    g.range(2, 5, 2, 6).merge().setAlignment(Align::Right);
    g.range(3, 1, 3, 2).merge().setAlignment(Align::Left).setBold(true);
    g.range(3, 5, 3, 6).merge().setAlignment(Align::Right).setBold(true);
    g.range(4, 1, 4, 6).merge().setAlignment(Align::Center).setWrap(true);
    g.setRowHeight(4, 36);
    g.range(5, 1, 5, 6).merge().setAlignment(Align::Center).setWrap(true);
    g.setRowHeight(5, 36);
    g.range(6, 1, 6, 6).merge().setAlignment(Align::Center);
    g.range(8, 1, 8, 6).setBold(true);
    g.setText(2, 1, QStringLiteral("Denumirea angajatorului:"));
    g.setText(3, 1, QStringLiteral("Cod fiscal angajator:"));
    g.setText(3, 5, QStringLiteral("Anexa nr. 2b - Legea 416 / 2001"));
    // Unlike annex 2a, the labels stay the same without a town-hall row; only the values are left
    // empty.
    if (p.date.exista) {
        g.setText(2, 3, QStringLiteral("Ajutor Social Comuna ") + p.date.Localitate);
        g.setText(2, 5, QStringLiteral("Casa de Asigurari CAS ") + p.date.Judet);
        g.setText(3, 3, codFiscal);
    }
    g.setText(4, 1, QStringLiteral("LISTA"));
    g.setText(5, 1, QStringLiteral("nominala cuprinzand persoanele aflate in intretinerea asiguratilor pentru care se "
                                   "plateste contributia de asigurari sociale de sanatate"));
    g.setText(6, 1, linieLuna());
    // Nr. Crt. and CNP angajat span both title rows. Persoane coasigurate spans columns 3 to 6,
    // above the four sub-titles of row 10.
    g.range(9, 1, 10, 1).merge();
    g.range(9, 2, 10, 2).merge();
    g.range(9, 3, 9, 6).merge().setAlignment(Align::Center);
    g.setText(9, 1, QStringLiteral("Nr. Crt."));
    g.setText(9, 2, QStringLiteral("CNP angajat"));
    g.setText(9, 3, QStringLiteral("Persoane coasigurate"));
    g.setText(10, 3, QStringLiteral("CNP"));
    g.setText(10, 4, QStringLiteral("Numele"));
    g.setText(10, 5, QStringLiteral("Prenumele"));
    g.setText(10, 6, QStringLiteral("Tipul"));
    g.range(9, 1, 10, 6).setBold(true).setWrap(true);
    g.range(9, 1, 9, 6)
        .setBorder(Edge::Top, Line::Thick)
        .setBorder(Edge::InsideHorizontal, Line::Thin)
        .setBorder(Edge::InsideVertical, Line::Thin);
    g.range(10, 1, 10, 6)
        .setBorder(Edge::Bottom, Line::Thick)
        .setBorder(Edge::Left, Line::Thick)
        .setBorder(Edge::Right, Line::Thick);
}

void rand2b(grid::ReportGrid& g, int nr, const QString& cnpTitular, const QString& cnpc, const QString& numec,
            const QString& prenumec, const QString& tip)
{
    // Six fields fill columns 1 to 6, with the titular's CNP before the dependant's.
    g.addRow(QString::number(nr) + kTab + cnpTitular + kTab + cnpc + kTab + numec + kTab + prenumec + kTab + tip);
    g.range(ultimul(g), 1, ultimul(g), 6).setBorder(Edge::Bottom, Line::Thin);
}

void subsol2b(grid::ReportGrid& g, const QString& reprezentant)
{
    // After the table come a blank row, the two representative rows, and a blank row, bold from
    // titlu over those three. Then two blank rows, a signature line under columns 5 and 6, and a
    // final blank row.
    g.range(ultimul(g), 1, ultimul(g), 6).setBorder(Edge::Bottom, Line::Thick);
    g.addRow({});
    const int titlu = reprezentantLegal(g, reprezentant, 6);
    g.addRow({});
    g.range(titlu, 1, titlu + 2, 6).setBold(true);
    g.addRow({});
    g.addRow({});
    g.range(ultimul(g), 5, ultimul(g), 6).setBorder(Edge::Bottom, Line::Thin);
    g.addRow({});
    termina(g);
}

}  // namespace

void AfisAnexa2a(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal, const QString& ordine)
{
    const core::Setari& s = core::setari();
    const Primarie p = primaria(baza);
    // The header is drawn first, so the titles show even when the percentage is missing and the
    // function stops with only the header and the message.
    antet2a(g, p, codFiscal);
    db::Query q(baza, SelectieAnexa2a(ordine));
    q.exec({ZiuaIntaiALunii(s.LunaSetata, s.AnSetat)});
    const std::optional<double> procent = ProcentSanatate(baza, s.LunaSetata, s.AnSetat);
    if (!procent) {
        ui::message(MesajFaraProcent);
        termina(g);
        return;
    }
    db::Currency total;
    int nr = 0;
    while (q.next()) {
        // The same Contributie and settings as the export, so each row matches the file's sdl. The
        // one value is shown as both owed and paid, and the one total goes to the footer twice.
        const db::Currency c = Contributie(q.currency(5), *procent, s.SanatZecimale);
        core::adunaLaTotal(total, c);
        const QString suma = payments::TextSuma(c);
        // DataCerere fills the Data angajarii column, as the export writes it into the file.
        rand2a(g, ++nr, q.text(1), q.text(2), q.text(3), s.SanatCateg, suma, suma, ui::dateText(q.date(4)));
    }
    subsol2a(g, total, total, LinieReprezentant(p, s.SanatReprLegal));
}

void AfisAnexa2b(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal)
{
    const core::Setari& s = core::setari();
    const Primarie p = primaria(baza);
    antet2b(g, p, codFiscal);
    db::Query q(baza, SelectieAnexa2b());
    q.exec(RudeniiAnexa2b(s.SanatParinti));
    int nr = 0;
    while (q.next()) {
        // The minors filter matches the export's, so the grid lists the same rows as the file; nr
        // counts shown rows only.
        if (s.Sanat18Ani != 0 && !core::EsteMajor(q.text(1)))
            continue;
        rand2b(g, ++nr, q.text(5), q.text(1), q.text(2), q.text(3),
               q.integer(4) == 5 ? QStringLiteral("P") : QStringLiteral("S"));
    }
    subsol2b(g, LinieReprezentant(p, s.SanatReprLegal));
}

void AfisAnexa2c(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal, const QString& copieLucru)
{
    const core::Setari& s = core::setari();
    const Primarie p = primaria(baza);
    // The header is built inline: 8 columns with rows 0 to 10 fixed, so the CAS and TOTAL rows
    // become rows 11 and 12.
    incepe(g, 8, 11, {50, 150, 100, 100, 100, 100, 110},
           {Align::Right, Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right});
    g.range(2, 1, 2, 2).merge().setAlignment(Align::Left);
    g.range(2, 3, 2, 5).merge();
    g.range(2, 6, 2, 7).merge().setAlignment(Align::Right);
    g.range(3, 1, 3, 2).merge().setAlignment(Align::Left);
    g.range(3, 6, 3, 7).merge().setAlignment(Align::Right).setBold(true);
    g.range(4, 1, 4, 2).merge().setAlignment(Align::Left);
    g.range(5, 1, 5, 7).merge().setAlignment(Align::Center).setBold(true);
    g.setRowHeight(5, 36);
    g.range(6, 1, 6, 7).merge().setAlignment(Align::Center);
    g.range(7, 1, 7, 7).merge().setAlignment(Align::Center);
    g.range(9, 2, 10, 2).merge();
    g.range(9, 3, 9, 4).merge();
    g.range(9, 5, 9, 6).merge();
    g.setRowHeight(10, 50);
    // Without a town-hall row only the unit label is shown, and rows 3 and 4 stay empty.
    if (!p.date.exista) {
        g.setText(2, 1, QStringLiteral("Unitatea administrativ-teritoriala:"));
    } else {
        g.setText(2, 1, QStringLiteral("Ajutor Social Comuna ") + p.date.Localitate);
        g.setText(3, 1, QStringLiteral("CUI/CNP:") + codFiscal);
        g.setText(4, 1, QStringLiteral("Casa de Asigurari: ") + p.date.Judet);
    }
    g.setText(5, 1, QStringLiteral("CENTRALIZATOR"));
    g.setText(6, 1, QStringLiteral("referitor la obligatiile de plata ale angajatorului la FNUASS"));
    g.setText(7, 1, linieLuna());
    g.setText(9, 2, QStringLiteral("Casa de asigurari de sanatate"));
    g.setText(9, 3, QStringLiteral("Contributia angajatorului"));
    g.setText(9, 5, QStringLiteral("Contributia asiguratilor"));
    g.setText(10, 3, QStringLiteral("Suma datorata"));
    g.setText(10, 4, QStringLiteral("Suma totala virata"));
    g.setText(10, 5, QStringLiteral("Suma datorata"));
    g.setText(10, 6, QStringLiteral("Suma totala virata"));
    g.range(10, 4, 10, 4).setWrap(true);
    g.range(10, 6, 10, 6).setWrap(true);
    g.range(9, 1, 9, 7).setBold(true).setWrap(true).setAlignment(Align::Center);

    // The working copy's one row; a copy without rows shows zero amounts.
    dbf::TableReader copie(copieLucru);
    // sdla and svta are looked up by name in the working copy the export wrote, so that file must
    // already exist at copieLucru.
    const int sdla = copie.field(QStringLiteral("sdla"));
    const int svta = copie.field(QStringLiteral("svta"));
    QString datorat = QStringLiteral("0"), virat = QStringLiteral("0");
    if (copie.next()) {
        // value_or turns a blank amount into 0.
        datorat = payments::TextSuma(dbf::amount(copie.record(), sdla).value_or(db::Currency()));
        virat = payments::TextSuma(dbf::amount(copie.record(), svta).value_or(db::Currency()));
    }
    const QString zero = QStringLiteral("0");
    // SanatAnexa3Sume picks the column pair. When it is set, the amounts go under Contributia
    // angajatorului (columns 3-4) and the insured columns get 0; when unset, the reverse. Example,
    // set, with 12 owed and 12 paid: a tab, CAS, then 12, 12, 0, 0.
    const bool primeleDoua = s.SanatAnexa3Sume != 0;
    // Both rows carry the same amounts.
    for (const QString& casa : {QStringLiteral("CAS"), QStringLiteral("TOTAL")}) {
        const QString sume = primeleDoua ? datorat + kTab + virat + kTab + zero + kTab + zero
                                         : zero + kTab + zero + kTab + datorat + kTab + virat;
        g.addRow(kTab + casa + kTab + sume);
    }
    // Rows 9 to 12 over columns 2 to 6 form the table (titles, sub-titles, CAS and TOTAL), with
    // every line thick.
    g.range(9, 2, 12, 6)
        .setBorder(Edge::Top, Line::Thick)
        .setBorder(Edge::Bottom, Line::Thick)
        .setBorder(Edge::Left, Line::Thick)
        .setBorder(Edge::Right, Line::Thick)
        .setBorder(Edge::InsideHorizontal, Line::Thick)
        .setBorder(Edge::InsideVertical, Line::Thick);
    g.addRow({});
    // Row 13 is the blank row just added, so titlu is 14. The bold range from titlu - 1 covers
    // that blank row and the two representative rows.
    const int titlu = reprezentantLegal(g, LinieReprezentant(p, s.SanatReprLegal), 7);
    g.range(titlu - 1, 1, titlu + 1, 7).setBold(true);
    g.addRow({});
    termina(g);
}

void LoadAnexa2a(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal, const QString& fisier)
{
    const core::Setari& s = core::setari();
    // The header uses the current town hall and codFiscal, and linieLuna the current working
    // month, not anything stored in the file. The rows' CNP, names, Cat, amounts and Ang come from
    // the file.
    const Primarie p = primaria(baza);
    antet2a(g, p, codFiscal);
    dbf::TableReader r(fisier);
    const int cnp = r.field(QStringLiteral("CNP")), nume = r.field(QStringLiteral("Nume")),
              prenume = r.field(QStringLiteral("Prenume")), cat = r.field(QStringLiteral("Cat")),
              sdl = r.field(QStringLiteral("sdl")), svl = r.field(QStringLiteral("svl")),
              ang = r.field(QStringLiteral("Ang"));
    // Two separate totals, unlike AfisAnexa2a, because a file's sdl and svl are read
    // independently.
    db::Currency totalSdl, totalSvl;
    // A blank amount shows as an empty cell and adds nothing to its total; a number the amount
    // type cannot hold, or a total past its bounds, stops the load at its record.
    auto suma = [](const dbf::Record& rec, int camp, db::Currency& total) {
        const std::optional<db::Currency> c = dbf::amount(rec, camp);
        if (!c)
            return QString();
        dbf::addToTotal(total, *c, rec, camp);
        return payments::TextSuma(*c);
    };
    int nr = 0;
    while (r.next()) {
        const dbf::Record& rec = r.record();
        const QString textSdl = suma(rec, sdl, totalSdl);
        const QString textSvl = suma(rec, svl, totalSvl);
        // Column 9 stays empty here too; Ang is shown through dateText.
        rand2a(g, ++nr, rec.text(cnp), rec.text(nume), rec.text(prenume), rec.text(cat), textSdl, textSvl,
               ui::dateText(rec.date(ang)));
    }
    subsol2a(g, totalSdl, totalSvl, LinieReprezentant(p, s.SanatReprLegal));
}

void LoadAnexa2b(grid::ReportGrid& g, db::Database& baza, const QString& codFiscal, const QString& fisier)
{
    const core::Setari& s = core::setari();
    const Primarie p = primaria(baza);
    antet2b(g, p, codFiscal);
    // There is no minors filter here. The rows are shown in the file's record order, with TipC as
    // stored.
    dbf::TableReader r(fisier);
    const int cnp = r.field(QStringLiteral("CNP")), cnpc = r.field(QStringLiteral("cnpc")),
              numec = r.field(QStringLiteral("Numec")), prenumec = r.field(QStringLiteral("Prenumec")),
              tip = r.field(QStringLiteral("TipC"));
    int nr = 0;
    while (r.next()) {
        const dbf::Record& rec = r.record();
        rand2b(g, ++nr, rec.text(cnp), rec.text(cnpc), rec.text(numec), rec.text(prenumec), rec.text(tip));
    }
    subsol2b(g, LinieReprezentant(p, s.SanatReprLegal));
}

}  // namespace health
