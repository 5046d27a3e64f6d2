// A starter database with applications made to measure for the payment lists, the working
// month March 2009, and a grid to build into.
#pragma once

#include "platform/db/Currency.h"
#include "support/GridReportFixture.h"

#include <optional>
#include <vector>

namespace payments_test {

// Empty cnp, serie or nrBI are stored as NULL. scutit is written to the member's CereriMembrii
// row.
struct Persoana {
    QString nume, prenume, cnp, serie, nrBI;
    bool scutit = false;
};

// The defaults give one application with 100 as the amount and as the sum to pay, 13 theoretical
// hours and no hours worked, filed in the month before the working month.
struct Cerere {
    int nrCerere = 1;
    int stare = 2;
    db::Currency cuantum = db::Currency::fromUnits(100);
    // A nullopt here, as in oreTeoretic and oreLucrate, writes NULL to the column.
    std::optional<db::Currency> dePlata = db::Currency::fromUnits(100);
    QDate dataCerere = QDate(2009, 2, 10);
    int nrLucratori = 1;
    std::optional<double> oreTeoretic = 13;
    std::optional<double> oreLucrate;
    int nrMembrii = 1;
    int nrDosar = 1;
    QString strada, nr, sc, ap;
    Persoana titular;
    std::vector<Persoana> altii;  // further members, in list order
};

class PaymentsTest : public test_support::GridReportTest {
protected:
    // Writes the single town hall row. Judet, Primar and AsSocial are what the tests read in the
    // headings and closing rows.
    void primarie(const QString& denumire = QStringLiteral("Banc"))
    {
        baza().execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate, Primar, AsSocial) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {denumire, QStringLiteral("Mures"), QStringLiteral("Banc"), QStringLiteral("Ion Primaru"),
                        QStringLiteral("Ana Asistenta")});
    }

    // Ids come from the fixture's counters, so each call takes the next application id, which is
    // also the family id, and fresh member ids. It returns the application id.
    int adauga(const Cerere& c)
    {
        const int id = ++ultimaCerere_;
        // The persons first, then the family and the application, then the member rows.
        std::vector<std::pair<int, bool>> membri;
        auto persoana = [&](const Persoana& p) {
            const int m = ++ultimulMembru_;
            baza().execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, SerieBI, NrBI) VALUES (?, ?, ?, ?, ?, ?)"),
                           {m, p.nume, p.prenume, p.cnp.isEmpty() ? QVariant() : QVariant(p.cnp),
                            p.serie.isEmpty() ? QVariant() : QVariant(p.serie), p.nrBI.isEmpty() ? QVariant() : QVariant(p.nrBI)});
            // Members are kept in insertion order, so the first one, the titular, gets RudenieID 1
            // and every other member gets 2.
            membri.emplace_back(m, p.scutit);
            return m;
        };
        auto nul = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        const int titular = persoana(c.titular);
        for (const Persoana& p : c.altii)
            persoana(p);
        baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID, NrDosar, Strada, Nr, Sc, Ap) VALUES (?, ?, ?, ?, ?, ?)"),
                       {id, c.nrDosar, nul(c.strada), nul(c.nr), nul(c.sc), nul(c.ap)});
        baza().execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, Stare, "
                                      "NrMembrii, NrLucratori, Cuantum, DePlata, NrOreTeoretic, NrOreLucrate) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {id, id, c.nrCerere, c.dataCerere, titular, c.stare, c.nrMembrii, c.nrLucratori,
                        QVariant::fromValue(c.cuantum),
                        c.dePlata ? QVariant::fromValue(*c.dePlata) : QVariant(),
                        c.oreTeoretic ? QVariant(*c.oreTeoretic) : QVariant(),
                        c.oreLucrate ? QVariant(*c.oreLucrate) : QVariant()});
        // One CereriMembrii row per person links it to the application, with its exemption flag.
        for (size_t i = 0; i < membri.size(); ++i)
            baza().execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, Scutit) VALUES (?, ?, ?, ?)"),
                           {id, membri[i].first, i == 0 ? 1 : 2, membri[i].second});
        return id;
    }

private:
    // Both counters start at 0 for each fixture object, so the first application and the first
    // member get id 1.
    int ultimaCerere_ = 0;
    int ultimulMembru_ = 0;
};

}  // namespace payments_test
