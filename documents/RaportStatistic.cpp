/*
 * Builds the monthly statistical report in one pass over the applications whose state is 2, 3, 4
 * or 6. For each application, celuleCerere sets its thirteen cells from its state and from where
 * its filing and state-change dates fall against the month's start, the next month's start and the
 * year's start. Each application's cells are added into the row for its family size and into the
 * totals. valoriRaportStatistic turns the figures, the town hall record, the month and today into
 * the placeholder table. InlocuireRaportStatistic calculates, warns about rows that do not
 * balance, and fills the body.
 */
#include "RaportStatistic.h"

#include "core/codes/CodeSets.h"
#include "core/routines/Azi.h"
#include "core/routines/Functii.h"
#include "core/routines/SumaPreaMare.h"
#include "core/startup/Globals.h"
#include "core/townhall/DatePrimarie.h"
#include "documents/TextDocument.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/Prompts.h"

#include <algorithm>
#include <span>

namespace documents {

namespace {

// One pass over the applications that have a decision. The dates come as the ISO text they are
// stored as, so the bounds compare as text (a time after the date stays within its day); a Null
// date meets no condition, as in a query.
const char* const SqlRaport =
    "SELECT NrMembrii, Stare, CAST(DataCerere AS TEXT), CAST(DataStare AS TEXT), DePlata FROM Cereri "
    "WHERE Stare IN (2, 3, 4, 6)";

// The cells of one application: 1 or 0 in each count, its amount in each sum.
CeluleRaport celuleCerere(int stare, const QString& depusa, const QString& schimbata, db::Currency dePlata,
                          const QString& d0, const QString& d1, const QString& y0)
{
    // An empty text stands for a Null date, which passes no bound.
    const bool areDepusa = !depusa.isEmpty();
    const bool areSchimbata = !schimbata.isEmpty();
    // ISO dates compare as text in date order. A stored value with a time after the date still
    // sorts at or after the start of its day.
    const bool depusaDinLuna = areDepusa && depusa >= d0;
    const bool depusaPanaLaSfarsit = areDepusa && depusa < d1;
    const bool schimbataDinLuna = areSchimbata && schimbata >= d0;
    const bool schimbataPanaLaSfarsit = areSchimbata && schimbata < d1;
    const bool schimbataDinAn = areSchimbata && schimbata >= y0;
    // The change falls in the month when it is at or after the first day and before the next
    // month's first day.
    const bool schimbataInLuna = schimbataDinLuna && schimbataPanaLaSfarsit;
    CeluleRaport c;
    // At most one branch applies. Any other state leaves every cell 0, though the application
    // still adds to its row.
    if (core::codes::esteActiva(stare)) {
        c.CL = depusaDinLuna && depusaPanaLaSfarsit;
        c.CLC = areDepusa && depusa >= y0;
        c.C1L = areSchimbata && schimbata < d0;
        c.C2L = depusaDinLuna && schimbataPanaLaSfarsit;
        c.CLA = schimbataDinAn;
        // Every active application counts once in C5L, whatever its dates.
        c.C5L = 1;
        if (depusaPanaLaSfarsit)
            c.C6L = dePlata;
        c.D1L = schimbataInLuna;
        c.D2L = schimbataDinAn && schimbataPanaLaSfarsit;
        if (schimbataInLuna)
            c.D3L = dePlata;
        if (schimbataDinAn && schimbataPanaLaSfarsit)
            c.D4L = dePlata;
    } else if (core::codes::esteSuspendata(stare)) {
        c.C3L = schimbataInLuna;
    } else if (core::codes::esteIncetata(stare)) {
        c.C4L = schimbataInLuna;
    }
    return c;
}

// The cells of a row in the order of the form's placeholders ("#CL1#" ... "#D4L6#"): a count or a sum.
struct Celula {
    const char* nume;
    qint64 CeluleRaport::*numar;
    db::Currency CeluleRaport::*suma;
};
// The cells appear in the order of the fields of CeluleRaport and of the placeholders in the form.
const Celula Celule[] = {
    {"CL", &CeluleRaport::CL, nullptr},   {"CLC", &CeluleRaport::CLC, nullptr}, {"C1L", &CeluleRaport::C1L, nullptr},
    {"C2L", &CeluleRaport::C2L, nullptr}, {"CLA", &CeluleRaport::CLA, nullptr}, {"C3L", &CeluleRaport::C3L, nullptr},
    {"C4L", &CeluleRaport::C4L, nullptr}, {"C5L", &CeluleRaport::C5L, nullptr}, {"C6L", nullptr, &CeluleRaport::C6L},
    {"D1L", &CeluleRaport::D1L, nullptr}, {"D2L", &CeluleRaport::D2L, nullptr}, {"D3L", nullptr, &CeluleRaport::D3L},
    {"D4L", nullptr, &CeluleRaport::D4L},
};

// Counts are added directly. Sums go through adunaLaTotal, so a sum past the range of an amount
// throws from here.
void aduna(CeluleRaport& la, const CeluleRaport& c)
{
    for (const Celula& k : Celule) {
        if (k.numar)
            la.*k.numar += c.*k.numar;
        else
            core::adunaLaTotal(la.*k.suma, c.*k.suma);
    }
}

// "#<cell><row>#" with the cell's value as the report writes it.
Inlocuire marcaj(const Celula& k, const CeluleRaport& c, int rand)
{
    // For example, the C6L cell of row 3 becomes "#C6L3#".
    return {QLatin1Char('#') + QLatin1String(k.nume) + QString::number(rand) + QLatin1Char('#'),
            k.numar ? textNumar(c.*k.numar) : textNumar(c.*k.suma)};
}

}  // namespace

CifreRaport CalculRaportStatistic(db::Database& baza, uint8_t luna, int16_t an)
{
    // d1 is the next month's first day, so December's bound is January of the next year. y0 is the
    // first day of the year.
    const QDate d0(an, luna, 1);
    const QDate d1 = d0.addMonths(1);
    const QDate y0(an, 1, 1);
    const QString D0 = d0.toString(Qt::ISODate);
    const QString D1 = d1.toString(Qt::ISODate);
    const QString Y0 = y0.toString(Qt::ISODate);
    CifreRaport cifre;
    db::Query q(baza, QString::fromLatin1(SqlRaport));
    q.exec();
    while (q.next()) {
        const CeluleRaport c = celuleCerere(int(q.integer(1)), q.text(2), q.text(3), q.currency(4), D0, D1, Y0);
        // Rows 1 to 5 by their size, row 6 above five; no size counts only in the totals.
        const qint64 membri = q.integer(0);
        // A size of 0 or below counts only in the totals. A size of 9 goes, through min 6, into
        // index 5, the sixth row.
        if (membri >= 1)
            aduna(cifre.randuri[size_t(std::min<qint64>(membri, 6) - 1)], c);
        aduna(cifre.total, c);
    }
    return cifre;
}

TabelInlocuiri valoriRaportStatistic(db::Database& baza, const CifreRaport& cifre, uint8_t luna, int16_t an)
{
    TabelInlocuiri tabel;
    // Six rows of 13 cells, then 9 totals plus the 4 of the seventh row, then 8 header entries: 99
    // in all.
    tabel.reserve(6 * 13 + 13 + 8);
    const auto numar = [](qint64 n) { return textNumar(n); };
    const auto suma = [](db::Currency s) { return textNumar(s); };
    for (int r = 0; r < 6; ++r)
        for (const Celula& k : Celule)
            tabel.push_back(marcaj(k, cifre.randuri[size_t(r)], r + 1));
    const CeluleRaport& t = cifre.total;
    tabel.push_back({QStringLiteral("#T1#"), numar(t.CL)});
    tabel.push_back({QStringLiteral("#T2#"), numar(t.CLC)});
    tabel.push_back({QStringLiteral("#T3#"), numar(t.C1L)});
    tabel.push_back({QStringLiteral("#T4#"), numar(t.D1L)});
    tabel.push_back({QStringLiteral("#T5#"), numar(t.CLA)});
    tabel.push_back({QStringLiteral("#T6#"), numar(t.C3L)});
    tabel.push_back({QStringLiteral("#T7#"), numar(t.C4L)});
    // The movement for the month: changed before it, plus changed in it, minus those suspended or
    // stopped in it.
    tabel.push_back({QStringLiteral("#T8#"), numar(t.C1L + t.D1L - t.C3L - t.C4L)});
    tabel.push_back({QStringLiteral("#T9#"), suma(t.C6L)});
    // The last four cells of the totals, as a seventh row.
    for (const Celula& k : std::span(Celule).last(4))
        tabel.push_back(marcaj(k, t, 7));

    const core::DatePrimarie primarie = core::CitesteDatePrimarie(baza);
    // The row is looked for only after the figures are placed, so an empty DatePrimarie throws
    // with the table unused.
    if (!primarie.exista)
        throw db::DbException(db::DbError{db::JetError::NoCurrentRecord,
                                          QStringLiteral("Nu exista inregistrarea curenta.")});
    const QString azi = textData(core::azi());
    tabel.push_back({QStringLiteral("#PRIMARIA#"), primarie.Localitate});
    tabel.push_back({QStringLiteral("#JUDET#"), primarie.Judet});
    tabel.push_back({QStringLiteral("#PRIMAR#"), primarie.Primar});
    tabel.push_back({QStringLiteral("#DATA#"), azi});
    // Placeholders are case-sensitive, so both spellings found in templates get today.
    tabel.push_back({QStringLiteral("#Data#"), azi});
    // at() checks the index, which comes from luna minus 1.
    tabel.push_back({QStringLiteral("#Luna#"), core::NumeLuni().at(size_t(luna - 1))});
    tabel.push_back({QStringLiteral("#Anul#"), QString::number(an)});
    tabel.push_back({QStringLiteral("#Intocmit#"), primarie.AsSocial});
    return tabel;
}

bool InlocuireRaportStatistic(QByteArray& corp, uint8_t luna, int16_t an)
{
    db::Database& baza = core::BazaDate();
    CifreRaport cifre;
    try {
        cifre = CalculRaportStatistic(baza, luna, an);
    } catch (const core::SumaPreaMare&) {
        ui::message(core::mesajSumaPreaMare());
        return false;
    }
    // Each unbalanced family-size row shows the message once, while the totals are not checked.
    for (const CeluleRaport& rand : cifre.randuri)
        if (rand.C5L != rand.balanta())
            ui::message(QLatin1String(MesajBalantaRaport));
    // The body is replaced only after the figures have been computed without a range error.
    corp = inlocuieste(corp, valoriRaportStatistic(baza, cifre, luna, an));
    return true;
}

}  // namespace documents
