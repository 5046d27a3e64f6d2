// A starter database with a few applications for the heating-aid lists: each with its titular
// and, unless told otherwise, its family.
#pragma once

#include "application/AppFixture.h"
#include "platform/db/Currency.h"

#include <QVariant>

namespace heating_test {

// One application as the fixture stores it; its id is used for the family, the titular and the
// application alike.
struct CerereTest {
    int id;
    int nrCerere;
    QVariant stare;  // Null allowed
    QString nume;
    QString prenume;
    QString cnp;
    // Address parts are variants so a test can store NULL in any of them; the defaults give "Vadu,
    // sat Lunca, nr. 12, ap. 3".
    QVariant localitate = QStringLiteral("Vadu");
    QVariant strada = QStringLiteral("Lunca");
    QVariant nr = QStringLiteral("12");
    QVariant sc = QVariant();
    QVariant ap = QStringLiteral("3");
    // When false, no Familii row is written and adauga turns foreign keys off around the
    // application insert.
    bool familie = true;
    QString serie = QStringLiteral("AB");
    QString nrAct = QStringLiteral("123456");
};

class LemneTest : public app_test::BazaTest {
protected:
    // Writes the family (if any), the titular and the application, all keyed by c.id; every
    // application gets a cuantum of 100 units.
    void adauga(const CerereTest& c)
    {
        if (c.familie)
            baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID, Localitate, Strada, Nr, Sc, Ap) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {c.id, c.localitate, c.strada, c.nr, c.sc, c.ap});
        baza().execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, SerieBI, NrBI) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {c.id, c.nume, c.prenume, c.cnp, c.serie, c.nrAct});
        // Without its family the application cannot be stored while the relation is enforced.
        if (!c.familie)
            baza().execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        baza().execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare, Cuantum) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {c.id, c.id, c.nrCerere, c.id, c.stare, QVariant::fromValue(db::Currency::fromUnits(100))});
        if (!c.familie)
            baza().execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    void primarie()
    {
        // Cleared first, so the table holds exactly this one town-hall row.
        baza().execute(QStringLiteral("DELETE FROM DatePrimarie"));
        baza().execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate, Primar) VALUES (?, ?, ?, ?)"),
                       {QStringLiteral("Primaria Vadu"), QStringLiteral("Hunedoara"), QStringLiteral("Vadu"),
                        QStringLiteral("Ion Popa")});
    }

    // Three applications listed and one stopped, one with no state.
    void treiCereri()
    {
        primarie();
        adauga({1, 30, 2, QStringLiteral("Popescu"), QStringLiteral("Ana"), QStringLiteral("2800101200011")});
        adauga({2, 10, 1, QStringLiteral("Albu"), QStringLiteral("Dan"), QStringLiteral("1790202200022"),
                QStringLiteral("Deva"), QStringLiteral("Crinului"), QStringLiteral("7"), QVariant(), QVariant()});
        // State 4 marks the stopped application, and id 4 has no state; neither is listed in a
        // situation.
        adauga({3, 20, 4, QStringLiteral("Oprita"), QStringLiteral("Vasile"), QStringLiteral("1700303200033")});
        adauga({4, 40, QVariant(), QStringLiteral("Fara"), QStringLiteral("Stare"), QStringLiteral("1700303200044")});
        // Id 5 has no locality and no number, staircase B and an empty apartment, which tests how
        // the address text handles gaps.
        adauga({5, 5, 6, QStringLiteral("Albu"), QStringLiteral("Bogdan"), QStringLiteral("1850505200055"),
                QVariant(), QStringLiteral("Lunca"), QVariant(), QStringLiteral("B"), QStringLiteral("")});
    }
};

}  // namespace heating_test
