/*
 * Implements the shared pieces of the three annexes: names built from the annex kind, month, year
 * and tax code; the two tax-code checks; reading the month's percentage and the town hall; turning
 * DePlata into a contribution; and the SQL texts whose placeholders the callers bind. Annex 2a
 * binds ZiuaIntaiALunii, annex 2b binds the pair from RudeniiAnexa2b, and annex 2c binds nothing.
 */
#include "health/AnexeSanatate.h"

#include "core/routines/Functii.h"
#include "core/routines/SumaPreaMare.h"
#include "core/routines/Val.h"
#include "platform/db/Query.h"

namespace health {

QString NumeSablon(Anexa anexa)
{
    switch (anexa) {
    case Anexa::A2a: return QStringLiteral("anexa2a.dbf");
    case Anexa::A2b: return QStringLiteral("anexa2b.dbf");
    case Anexa::A2c: break;
    }
    // A2c breaks out of the switch, so this return also covers any value outside the three
    // enumerators.
    return QStringLiteral("anexa2c.dbf");
}

QString NumeFisierAnexa(Anexa anexa, int luna, int an, const QString& codFiscal)
{
    // The prefix depends only on the annex. DouaCifre gives the month in two digits, and right(2)
    // keeps the year's last two digits, so a year printed with fewer digits yields fewer
    // characters.
    const char* prefix = anexa == Anexa::A2a ? "1A_" : anexa == Anexa::A2b ? "1B_" : "1C_";
    return QString::fromLatin1(prefix) + core::DouaCifre(int16_t(luna)) + QString::number(an).right(2) + u'_'
           + codFiscal + QStringLiteral(".dbf");
}

bool CodFiscalNenul(const QString& codFiscal)
{
    return core::Val(codFiscal) != 0;
}

bool CodFiscalPentruNume(const QString& codFiscal)
{
    // Two dots anywhere are refused, so "12..3" fails as well as "..". An empty code passes this
    // check.
    if (codFiscal.contains(QLatin1String("..")))
        return false;
    for (QChar c : codFiscal)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

std::optional<double> ProcentSanatate(db::Database& baza, int luna, int an)
{
    db::Query q(baza, QStringLiteral("SELECT ProcSanatate FROM StatePlata WHERE Luna = ? AND An = ? LIMIT 1"));
    q.exec({luna, an});
    // Only the first matching row counts. No row gives nullopt, which the callers turn into
    // MesajFaraProcent.
    if (!q.next())
        return std::nullopt;
    // Kept in single precision: 5.5 stays 5.5, 5.3 is read as the nearest float would print.
    return double(float(q.value(0).toDouble()));
}

db::Currency Contributie(db::Currency dePlata, double procent, int zecimale)
{
    // The percentage as an amount of four decimals, so the product is exact. A product past the
    // range of an amount stops the annex as a total past it does, with the range message.
    db::Currency produs;
    try {
        // Example: DePlata 100.00 at 5.5 gives a product of 550.0000, divided by 100 to 5.5000.
        // With zecimale 1 that is returned; otherwise Rotunjire rounds it to 6.
        produs = dePlata.times(db::Currency::fromDouble(procent));
    } catch (const std::overflow_error&) {
        throw core::SumaPreaMare();
    }
    const db::Currency c = produs.dividedBy(100);
    if (zecimale == 1)
        return c;
    return db::Currency::fromUnits(core::Rotunjire(c));
}

Primarie CitestePrimaria(db::Database& baza)
{
    Primarie p;
    p.date = payments::CitesteDatePrimarie(baza);
    // The codes are read only when payments found a town-hall row. Otherwise CodFiscal and
    // CodJudet stay empty, as they also do when this second query finds no row.
    if (p.date.exista) {
        db::Query q(baza, QStringLiteral("SELECT CodFiscal, CodJudet FROM DatePrimarie LIMIT 1"));
        q.exec();
        if (q.next()) {
            p.CodFiscal = q.text(0);
            p.CodJudet = q.text(1);
        }
    }
    return p;
}

QString NumeReprezentant(const Primarie& p, int reprLegal)
{
    if (!p.date.exista)
        return {};
    return reprLegal == 1 ? p.date.Primar : reprLegal == 2 ? p.date.AsSocial : QString();
}

QString LinieReprezentant(const Primarie& p, int reprLegal)
{
    if (!p.date.exista)
        return {};
    if (reprLegal == 1)
        return QStringLiteral("Primar, ") + p.date.Primar;
    if (reprLegal == 2)
        return QStringLiteral("As Social, ") + p.date.AsSocial;
    return {};
}

void SplitReprezentant(const QString& nume, QString& nrep, QString& prep)
{
    // Both out-parameters are cleared before the split, so the caller's earlier values never carry
    // into it.
    nrep.clear();
    prep.clear();
    core::SplitNumePrenume(nume, nrep, prep);
}

QString SelectieAnexa2a(const QString& ordine)
{
    return QStringLiteral(
               "SELECT Cereri.NrCerere, Membrii.CNP, Membrii.Nume, Membrii.Prenume, Cereri.DataCerere, Cereri.DePlata "
               "FROM (Cereri INNER JOIN Familii ON Familii.FamilieID = Cereri.CerereID) "
               "INNER JOIN Membrii ON Membrii.MembruID = Cereri.MembruID1 "
               "WHERE Cereri.Stare <> 4 AND Cereri.Cuantum <> 0 AND Cereri.DataCerere < ?")
           + ordine;
}

QString SelectieAnexa2b()
{
    // The IN list always has two placeholders, so RudeniiAnexa2b always gives two values; {2, 2}
    // matches partners only.
    return QStringLiteral(
        "SELECT Cereri.NrCerere, M.CNP, M.Nume, M.Prenume, CereriMembrii.RudenieID, T.CNP, T.Nume, T.Prenume "
        "FROM ((CereriMembrii INNER JOIN Cereri ON Cereri.CerereID = CereriMembrii.CerereID) "
        "INNER JOIN Membrii AS M ON M.MembruID = CereriMembrii.MembruID) "
        "LEFT JOIN Membrii AS T ON T.MembruID = Cereri.MembruID1 "
        "WHERE Cereri.Stare = 2 AND CereriMembrii.RudenieID IN (?, ?)");
}

QString SelectieAnexa2c()
{
    return QStringLiteral("SELECT DePlata FROM Cereri WHERE Stare = 2");
}

QDate ZiuaIntaiALunii(int luna, int an)
{
    // QDate gives an invalid date when luna lies outside 1 to 12.
    return QDate(an, luna, 1);
}

QVariantList RudeniiAnexa2b(int sanatParinti)
{
    return {2, sanatParinti != 0 ? 5 : 2};
}

}  // namespace health
