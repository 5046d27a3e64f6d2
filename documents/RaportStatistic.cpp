#include "RaportStatistic.h"

#include "core/codes/CodeSets.h"
#include "core/routines/Azi.h"
#include "core/routines/Functii.h"
#include "core/startup/Globals.h"
#include "documents/TextDocument.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/Prompts.h"

namespace documents {

namespace {

// One pass over Cereri: every cell of every size row as a conditional count or sum, with the
// bounds as parameters ?1 = first day of the month, ?2 = first day of the next month, ?3 = 1
// January. Dates are ISO text, so the bounds compare as text; a Null date meets no condition.
// Row 0 gathers the applications without a size, which count only in the totals.
const char* const SqlRaport = R"(
SELECT CASE WHEN NrMembrii BETWEEN 1 AND 5 THEN NrMembrii WHEN NrMembrii > 5 THEN 6 ELSE 0 END AS Rand,
  SUM(Activ AND DataCerere >= ?1 AND DataCerere < ?2),
  SUM(Activ AND DataCerere >= ?3),
  SUM(Activ AND DataStare < ?1),
  SUM(Activ AND DataCerere >= ?1 AND DataStare < ?2),
  SUM(Activ AND DataStare >= ?3),
  SUM(Stare = 3 AND DataStare >= ?1 AND DataStare < ?2),
  SUM(Stare = 4 AND DataStare >= ?1 AND DataStare < ?2),
  SUM(Activ),
  SUM(CASE WHEN Activ AND DataCerere < ?2 THEN DePlata END),
  SUM(Activ AND DataStare >= ?1 AND DataStare < ?2),
  SUM(Activ AND DataStare >= ?3 AND DataStare < ?2),
  SUM(CASE WHEN Activ AND DataStare >= ?1 AND DataStare < ?2 THEN DePlata END),
  SUM(CASE WHEN Activ AND DataStare >= ?3 AND DataStare < ?2 THEN DePlata END)
FROM (SELECT NrMembrii, Stare, DataCerere, DataStare, DePlata, Stare IN (2, 6) AS Activ FROM Cereri
      WHERE Stare IN (2, 3, 4, 6))
GROUP BY Rand)";

void aduna(CeluleRaport& la, const CeluleRaport& c)
{
    la.CL += c.CL;
    la.CLC += c.CLC;
    la.C1L += c.C1L;
    la.C2L += c.C2L;
    la.CLA += c.CLA;
    la.C3L += c.C3L;
    la.C4L += c.C4L;
    la.C5L += c.C5L;
    la.C6L += c.C6L;
    la.D1L += c.D1L;
    la.D2L += c.D2L;
    la.D3L += c.D3L;
    la.D4L += c.D4L;
}


}  // namespace

CifreRaport CalculRaportStatistic(db::Database& baza, uint8_t luna, int16_t an)
{
    const QDate d0(an, luna, 1);
    const QDate d1 = d0.addMonths(1);
    const QDate y0(an, 1, 1);
    CifreRaport cifre;
    db::Query q(baza, QString::fromLatin1(SqlRaport));
    q.exec({d0.toString(Qt::ISODate), d1.toString(Qt::ISODate), y0.toString(Qt::ISODate)});
    while (q.next()) {
        CeluleRaport c;
        c.CL = q.integer(1);
        c.CLC = q.integer(2);
        c.C1L = q.integer(3);
        c.C2L = q.integer(4);
        c.CLA = q.integer(5);
        c.C3L = q.integer(6);
        c.C4L = q.integer(7);
        c.C5L = q.integer(8);
        c.C6L = q.currency(9);
        c.D1L = q.integer(10);
        c.D2L = q.integer(11);
        c.D3L = q.currency(12);
        c.D4L = q.currency(13);
        const qint64 rand = q.integer(0);
        if (rand >= 1 && rand <= 6)
            aduna(cifre.randuri[size_t(rand - 1)], c);
        aduna(cifre.total, c);
    }
    return cifre;
}

TabelInlocuiri valoriRaportStatistic(db::Database& baza, const CifreRaport& cifre, uint8_t luna, int16_t an)
{
    TabelInlocuiri tabel;
    tabel.reserve(6 * 13 + 13 + 8);
    const auto numar = [](qint64 n) { return textNumar(n); };
    const auto suma = [](db::Currency s) { return textNumar(s); };
    for (int r = 0; r < 6; ++r) {
        const CeluleRaport& c = cifre.randuri[size_t(r)];
        const auto marcaj = [r](const char* prefix) {
            return QLatin1String(prefix) + QString::number(r + 1) + u'#';
        };
        tabel.push_back({marcaj("#CL"), numar(c.CL)});
        tabel.push_back({marcaj("#CLC"), numar(c.CLC)});
        tabel.push_back({marcaj("#C1L"), numar(c.C1L)});
        tabel.push_back({marcaj("#C2L"), numar(c.C2L)});
        tabel.push_back({marcaj("#CLA"), numar(c.CLA)});
        tabel.push_back({marcaj("#C3L"), numar(c.C3L)});
        tabel.push_back({marcaj("#C4L"), numar(c.C4L)});
        tabel.push_back({marcaj("#C5L"), numar(c.C5L)});
        tabel.push_back({marcaj("#C6L"), suma(c.C6L)});
        tabel.push_back({marcaj("#D1L"), numar(c.D1L)});
        tabel.push_back({marcaj("#D2L"), numar(c.D2L)});
        tabel.push_back({marcaj("#D3L"), suma(c.D3L)});
        tabel.push_back({marcaj("#D4L"), suma(c.D4L)});
    }
    const CeluleRaport& t = cifre.total;
    tabel.push_back({QStringLiteral("#T1#"), numar(t.CL)});
    tabel.push_back({QStringLiteral("#T2#"), numar(t.CLC)});
    tabel.push_back({QStringLiteral("#T3#"), numar(t.C1L)});
    tabel.push_back({QStringLiteral("#T4#"), numar(t.D1L)});
    tabel.push_back({QStringLiteral("#T5#"), numar(t.CLA)});
    tabel.push_back({QStringLiteral("#T6#"), numar(t.C3L)});
    tabel.push_back({QStringLiteral("#T7#"), numar(t.C4L)});
    tabel.push_back({QStringLiteral("#T8#"), numar(t.C1L + t.D1L - t.C3L - t.C4L)});
    tabel.push_back({QStringLiteral("#T9#"), suma(t.C6L)});
    tabel.push_back({QStringLiteral("#D1L7#"), numar(t.D1L)});
    tabel.push_back({QStringLiteral("#D2L7#"), numar(t.D2L)});
    tabel.push_back({QStringLiteral("#D3L7#"), suma(t.D3L)});
    tabel.push_back({QStringLiteral("#D4L7#"), suma(t.D4L)});

    db::Query primarie(baza, QStringLiteral("SELECT Localitate, Judet, Primar, AsSocial FROM DatePrimarie"));
    primarie.exec();
    if (!primarie.next())
        throw db::DbException(db::DbError{db::JetError::NoCurrentRecord,
                                          QStringLiteral("Nu exista inregistrarea curenta.")});
    const QString azi = textData(core::azi());
    tabel.push_back({QStringLiteral("#PRIMARIA#"), primarie.text(0)});
    tabel.push_back({QStringLiteral("#JUDET#"), primarie.text(1)});
    tabel.push_back({QStringLiteral("#PRIMAR#"), primarie.text(2)});
    tabel.push_back({QStringLiteral("#DATA#"), azi});
    tabel.push_back({QStringLiteral("#Data#"), azi});
    tabel.push_back({QStringLiteral("#Luna#"), core::NumeLuni().at(size_t(luna - 1))});
    tabel.push_back({QStringLiteral("#Anul#"), QString::number(an)});
    tabel.push_back({QStringLiteral("#Intocmit#"), primarie.text(3)});
    return tabel;
}

bool InlocuireRaportStatistic(QByteArray& corp, uint8_t luna, int16_t an)
{
    db::Database& baza = core::BazaDate();
    const CifreRaport cifre = CalculRaportStatistic(baza, luna, an);
    for (const CeluleRaport& rand : cifre.randuri)
        if (rand.C5L != rand.balanta())
            ui::message(QLatin1String(MesajBalantaRaport));
    corp = inlocuieste(corp, valoriRaportStatistic(baza, cifre, luna, an));
    return true;
}

}  // namespace documents
