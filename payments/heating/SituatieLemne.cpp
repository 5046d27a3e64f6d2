/*
 * Builds the list in a fixed order: the town hall heading, then the applications in the chosen
 * order, then the totals. Every row shares the same months, decision text and amount, so each
 * total is a per-row value times the row count. The months check is separate and runs before
 * construiesteSituatie.
 */
#include "payments/heating/SituatieLemne.h"

#include "core/codes/CodeSets.h"
#include "core/routines/Val.h"
#include "core/townhall/DatePrimarie.h"
#include "payments/heating/LemneLayout.h"
#include "payments/heating/OrdonareLemne.h"
#include "platform/db/Query.h"
#include "platform/ui/Prompts.h"

namespace payments::heating {

int SituatieLemne::valoareRand() const { return nrLuni * CuantumLunar; }

std::optional<int> citesteNrLuni(const QString& text)
{
    const int64_t luni = core::ValIntreg(text);
    // The range 0 to 255 matches MaxNrLuni. A leading number of 300 or -1 is refused.
    if (luni < 0 || luni > MaxNrLuni)
        return std::nullopt;
    return static_cast<int>(luni);
}

std::optional<int> verificaNrLuni(const QString& text)
{
    const std::optional<int> luni = citesteNrLuni(text);
    if (!luni)
        ui::message(MesajNrLuni);
    return luni;
}

QString textDispozitie(const QString& nrDispozitie, const QDate& data)
{
    return nrDispozitie + QStringLiteral("/ ") + QString::number(data.day()) + u'-' + QString::number(data.month())
           + u'-' + QString::number(data.year());
}

QString adresaTitular(const QString& localitate, const QString& strada, const QString& nr, const QString& sc,
                      const QString& ap)
{
    QString adresa = localitate;
    // Each empty part is skipped together with its label. Strada "X", an empty nr and ap "3" give
    // the locality followed by ", sat X, ap. 3".
    const auto adauga = [&adresa](const char* eticheta, const QString& valoare) {
        if (!valoare.isEmpty())
            adresa += QLatin1String(eticheta) + valoare;
    };
    adauga(", sat ", strada);
    adauga(", nr. ", nr);
    adauga(", sc. ", sc);
    adauga(", ap. ", ap);
    return adresa;
}

PrimarieLemne citestePrimaria(db::Database& baza)
{
    const core::DatePrimarie d = core::CitesteDatePrimarie(baza);
    // The field order follows PrimarieLemne: exista, judet, localitate, primar.
    return {d.exista, d.Judet, d.Localitate, d.Primar};
}

std::vector<RandLemne> selectCereriGrid(db::Database& baza, const QString& ordonare1, const QString& ordonare2)
{
    // The family comes with the same row: a missing family leaves the address empty and keeps
    // the application. Archived applications are left out.
    const QString sql = QStringLiteral(
        "SELECT c.CerereID, m.Nume, m.Prenume, m.CNP, m.SerieBI, m.NrBI,"
        " f.Localitate, f.Strada, f.Nr, f.Sc, f.Ap"
        " FROM (Cereri c INNER JOIN Membrii m ON m.MembruID = c.MembruID1)"
        " LEFT JOIN Familii f ON f.FamilieID = c.FamilieID"
        " WHERE c.Stare <> ? AND (c.CentralizatorID IS NULL OR c.CentralizatorID = 0)")
        + clauzaOrdonare(ordonare1, ordonare2);
    std::vector<RandLemne> randuri;
    db::Query q(baza, sql);
    // The stopped state is bound as a parameter rather than written into the SQL, and the ORDER BY
    // comes only from clauzaOrdonare's fixed columns.
    q.exec({core::codes::StareCerere::Incetata});
    while (q.next()) {
        RandLemne r;
        r.cerereId = static_cast<int>(q.integer(0));
        r.titular = q.text(1) + u' ' + q.text(2);
        r.cnp = q.text(3);
        r.act = q.text(4) + u' ' + q.text(5);
        r.adresa = adresaTitular(q.text(6), q.text(7), q.text(8), q.text(9), q.text(10));
        randuri.push_back(std::move(r));
    }
    return randuri;
}

SituatieLemne construiesteSituatie(db::Database& baza, int nrLuni, const QString& nrDispozitie,
                                   const QDate& dataDispozitie, const QString& ordonare1, const QString& ordonare2)
{
    SituatieLemne s;
    s.nrLuni = nrLuni;
    s.textDispozitie = textDispozitie(nrDispozitie, dataDispozitie);
    s.primarie = citestePrimaria(baza);
    s.randuri = selectCereriGrid(baza, ordonare1, ordonare2);
    // Each row adds the same two amounts. n rows with 5 months give totals of 58n and 290n.
    const db::Currency cuantum = db::Currency::fromUnits(CuantumLunar);
    const db::Currency valoare = db::Currency::fromUnits(s.valoareRand());
    for (std::size_t i = 0; i < s.randuri.size(); ++i) {
        s.totalCuantum += cuantum;
        s.totalValoare += valoare;
    }
    return s;
}

}  // namespace payments::heating
