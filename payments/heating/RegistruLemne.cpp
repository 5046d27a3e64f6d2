/*
 * Writes the wood-heating workbook with libxlsxwriter through Scriitor. Scriitor shifts the
 * 1-based rows and columns to the library's 0-based ones and passes every result to WorkbookFile's
 * checks. The column list of the report kind drives every stage: the widths, the titles, the cell
 * content chosen per Continut on each row, and which TOTAL cells get sums. The formats are created
 * before any cell uses them, and inchide closes the file after the last write.
 */
#include "payments/heating/RegistruLemne.h"

#include "payments/heating/LemneLayout.h"

#include <QByteArray>
#include <vector>

namespace payments::heating {
namespace {

// What a column's cells hold on each application row. Gol writes a bordered blank, used for the
// act and signature columns.
enum class Continut { NrCrt, Titular, Cnp, Gol, Dispozitie, Adresa, Cuantum, Luni, Valoare };

struct Coloana {
    double latime;
    const QString* titlu;
    Continut continut;
};

// The situation has 8 columns and the payroll 10. Any raport other than RaportStatPlata gets the
// situation. In the payroll, the act column has width 0, so latime hides it, and its cells stay
// blank.
const std::vector<Coloana>& coloane(int raport)
{
    static const std::vector<Coloana> situatie{
        {4, &TitluNrCrt, Continut::NrCrt},        {20, &TitluTitular, Continut::Titular},
        {13.3, &TitluCnp, Continut::Cnp},         {15.5, &TitluDispozitie, Continut::Dispozitie},
        {30, &TitluAdresa, Continut::Adresa},     {12, &TitluCuantum, Continut::Cuantum},
        {12, &TitluLuni, Continut::Luni},         {12, &TitluValoare, Continut::Valoare},
    };
    static const std::vector<Coloana> stat{
        {4, &TitluNrCrt, Continut::NrCrt},        {20, &TitluTitular, Continut::Titular},
        {13.3, &TitluCnp, Continut::Cnp},         {0, &TitluAct, Continut::Gol},
        {15.5, &TitluDispozitie, Continut::Dispozitie}, {20, &TitluAdresa, Continut::Adresa},
        {12, &TitluCuantum, Continut::Cuantum},   {12, &TitluLuni, Continut::Luni},
        {12, &TitluValoare, Continut::Valoare},   {10, &TitluSemnatura, Continut::Gol},
    };
    return raport == RaportStatPlata ? stat : situatie;
}

// Column letters for the sum formulas: 0 -> "A".
QString litera(int coloana)
{
    QString s;
    // Bijective base 26. Coloana 0 gives c=1 and so "A". Coloana 26 gives c=27: (27-1)%26=0
    // prepends "A", then c=(27-1)/26=1 prepends another "A", giving "AA".
    for (int c = coloana + 1; c > 0; c = (c - 1) / 26)
        s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

// The sheet's cells, rows and columns counted from 1, each call checked by the workbook file.
class Scriitor {
public:
    explicit Scriitor(const QString& cale) : fisier_(cale), foaie_(fisier_.addWorksheet()) {}

    lxw_format* format() { return fisier_.addFormat(); }

    void text(int rand, int coloana, const QString& valoare, lxw_format* f = nullptr)
    {
        // An empty text writes a blank only when a format is given, so bordered empty cells keep
        // their borders. Without a format, the cell is not touched.
        if (valoare.isEmpty()) {
            if (f)
                fisier_.checkCell(worksheet_write_blank(foaie_, rand - 1, coloana - 1, f), rand - 1, coloana - 1);
            return;
        }
        // The UTF-8 bytes are held in a local until the write call that reads them as a C string
        // has returned.
        const QByteArray utf8 = valoare.toUtf8();
        fisier_.checkCell(worksheet_write_string(foaie_, rand - 1, coloana - 1, utf8.constData(), f), rand - 1,
                          coloana - 1);
    }
    void numar(int rand, int coloana, double valoare, lxw_format* f = nullptr)
    {
        fisier_.checkCell(worksheet_write_number(foaie_, rand - 1, coloana - 1, valoare, f), rand - 1, coloana - 1);
    }
    // The sum of the `n` cells above, in the same column, with its result.
    void suma(int rand, int coloana, int n, double rezultat, lxw_format* f)
    {
        const QString c = litera(coloana - 1);
        // Example: rand 16, coloana 6, n 3 gives litera(5) = "F" and "=SUM(F13:F15)", the three
        // rows above. rezultat is stored as the formula's value alongside it.
        const QByteArray formula = QStringLiteral("=SUM(%1%2:%1%3)").arg(c).arg(rand - n).arg(rand - 1).toUtf8();
        fisier_.checkCell(worksheet_write_formula_num(foaie_, rand - 1, coloana - 1, formula.constData(), f, rezultat),
                          rand - 1, coloana - 1);
    }
    void uneste(int rand1, int col1, int rand2, int col2, const QString& valoare, lxw_format* f)
    {
        const QByteArray utf8 = valoare.toUtf8();
        fisier_.checkCell(worksheet_merge_range(foaie_, rand1 - 1, col1 - 1, rand2 - 1, col2 - 1, utf8.constData(), f),
                          rand1 - 1, col1 - 1);
    }
    void latime(int coloana, double latime)
    {
        // Width 0 also marks the column hidden. Any other width passes no options.
        lxw_row_col_options ascunsa{};
        ascunsa.hidden = 1;
        fisier_.check(worksheet_set_column_opt(foaie_, coloana - 1, coloana - 1, latime, nullptr,
                                               latime == 0 ? &ascunsa : nullptr));
    }
    void inaltime(int rand, double puncte) { fisier_.check(worksheet_set_row(foaie_, rand - 1, puncte, nullptr)); }

    void inchide() { fisier_.close(); }

private:
    files::WorkbookFile fisier_;
    lxw_worksheet* foaie_;
};

}  // namespace

void scrieRegistruLemne(const QString& cale, int raport, const SituatieLemne& s)
{
    const std::vector<Coloana>& cols = coloane(raport);
    const int ultima = static_cast<int>(cols.size());
    // The mode supplies only the title. The dereference holds because both Tip values always map
    // to a mode.
    const ModLemne mod = *modLemne(raport == RaportStatPlata ? TipStatPlata : TipSituatie);

    Scriitor w(cale);
    // The judet format underlines the county cell and the locality range.
    lxw_format* judet = w.format();
    format_set_font_name(judet, "MS Sans Serif");
    format_set_font_size(judet, 12);
    format_set_bottom(judet, LXW_BORDER_THIN);
    lxw_format* simplu = w.format();
    lxw_format* titlu = w.format();
    format_set_bold(titlu);
    format_set_font_size(titlu, 14);
    format_set_align(titlu, LXW_ALIGN_CENTER);
    lxw_format* subtitlu = w.format();
    format_set_bold(subtitlu);
    format_set_align(subtitlu, LXW_ALIGN_CENTER);
    lxw_format* dreapta = w.format();
    format_set_align(dreapta, LXW_ALIGN_RIGHT);
    lxw_format* centrat = w.format();
    format_set_align(centrat, LXW_ALIGN_CENTER);
    lxw_format* antet = w.format();
    format_set_align(antet, LXW_ALIGN_CENTER);
    format_set_text_wrap(antet);
    format_set_border(antet, LXW_BORDER_THIN);
    lxw_format* celula = w.format();
    format_set_border(celula, LXW_BORDER_THIN);

    // The widths are set before any row is written, one per entry of cols.
    for (int c = 1; c <= ultima; ++c)
        w.latime(c, cols[c - 1].latime);

    // Heading.
    w.text(2, 2, TextRomania);
    w.text(3, 2, TextJudet);
    w.text(3, 3, s.primarie.judet, judet);
    w.uneste(4, 2, 4, 3, TextPrimar, simplu);
    w.uneste(4, 4, 4, 6, s.primarie.localitate, judet);
    w.text(7, 3, mod.titlu, titlu);
    w.uneste(9, 1, 9, 8, TextSubtitlu, subtitlu);
    w.text(10, 4, TextPerioada, dreapta);
    // The period beside "Perioada" is a centered merge over columns 5 and 6, written empty.
    w.uneste(10, 5, 10, 6, QString(), centrat);
    // The title row is 110 points tall so that the long, wrapped column titles fit inside it.
    w.inaltime(RandTitluriRegistru, 110);
    for (int c = 1; c <= ultima; ++c)
        w.text(RandTitluriRegistru, c, *cols[c - 1].titlu, antet);

    // One row per application.
    const int n = static_cast<int>(s.randuri.size());
    for (int i = 0; i < n; ++i) {
        const RandLemne& r = s.randuri[i];
        // Application i lands on sheet row 13 + i, and its NrCrt counts from 1.
        const int rand = PrimulRandDateRegistru + i;
        for (int c = 1; c <= ultima; ++c) {
            switch (cols[c - 1].continut) {
            case Continut::NrCrt: w.numar(rand, c, i + 1, celula); break;
            case Continut::Titular: w.text(rand, c, r.titular, celula); break;
            case Continut::Cnp: w.text(rand, c, r.cnp, celula); break;  // text: a CNP is no number
            case Continut::Gol: w.text(rand, c, QString(), celula); break;
            case Continut::Dispozitie: w.text(rand, c, s.textDispozitie, celula); break;
            case Continut::Adresa: w.text(rand, c, r.adresa, celula); break;
            // Cuantum and Luni are the same on every row. Valoare is nrLuni x 58, so 5 months give
            // 290.
            case Continut::Cuantum: w.numar(rand, c, CuantumLunar, celula); break;
            case Continut::Luni: w.numar(rand, c, s.nrLuni, celula); break;
            case Continut::Valoare: w.numar(rand, c, s.valoareRand(), celula); break;
            }
        }
    }

    // TOTAL row: the sums of the amount columns, 0 when there is no row to sum.
    const int total = PrimulRandDateRegistru + n;
    for (int c = 1; c <= ultima; ++c) {
        const Continut k = cols[c - 1].continut;
        if (k == Continut::Titular) {
            w.text(total, c, TextTotal, celula);
        } else if (k == Continut::Cuantum || k == Continut::Valoare) {
            // The cached results come from the totals summed by construiesteSituatie: n x 58 and n
            // x months x 58.
            const double rezultat = (k == Continut::Cuantum ? s.totalCuantum : s.totalValoare).toDouble();
            // With no rows the formula would read =SUM(F13:F12) and reach back to the title row,
            // so a plain 0 is written instead.
            if (n == 0)
                w.numar(total, c, 0, celula);
            else
                w.suma(total, c, n, rezultat, celula);
        } else {
            // Every other column gets a bordered blank, so the TOTAL row is boxed across its full
            // width.
            w.text(total, c, QString(), celula);
        }
    }

    // Signature block.
    w.text(total + 3, 5, QStringLiteral("PRIMAR"));
    w.text(total + 4, 5, s.primarie.primar);
    w.inchide();
}

}  // namespace payments::heating
