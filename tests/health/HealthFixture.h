// A database folder with a starter database and the three annex templates, a separate folder
// standing in for the root of the database's disk, and a small town of applications for
// March 2010 at 5.5 %:
//   101 approved, DePlata 170, filed 10.01.2010: titular, an adult partner, a child, a parent
//   102 state 6, DePlata 100, filed 01.02.2010: titular and an adult partner
//   103 stopped (4), DePlata 200
//   104 approved, Cuantum 0, DePlata 60: titular and a partner born in 2015
//   105 no decision yet, filed 01.03.2010 (not before the month)
//   106 no decision yet, DePlata 20, filed 28.02.2010, titular with the CNP "123"
#pragma once

#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "health/SabloaneSanatate.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "support/StarterDbFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace health_test {

// A valid CNP from its first twelve digits.
inline QString cnp(const QString& doisprezece)
{
    // Each of the first twelve digits is multiplied by the weight at the same position in this
    // string, and the products are summed.
    const char* ponderi = "279146358279";
    int suma = 0;
    // The argument must have at least twelve characters, all digits, because index 11 is read and
    // each character is taken as its distance from '0'.
    for (int i = 0; i < 12; ++i)
        suma += (doisprezece[i].unicode() - '0') * (ponderi[i] - '0');
    // A remainder of 10 becomes 1, so the check is always a single digit. For example, a sum of 54
    // gives 54 % 11 = 10 and so 1, while a sum of 45 gives 1 directly.
    const int control = suma % 11 == 10 ? 1 : suma % 11;
    return doisprezece + QString::number(control);
}

// Each of these eight CNPs ends in the check digit that cnp() computes from its first twelve
// digits.
inline const QString kCnpTitular1 = cnp(QStringLiteral("180010112345"));
inline const QString kCnpPartener1 = cnp(QStringLiteral("285031512346"));
inline const QString kCnpCopil1 = cnp(QStringLiteral("605061012347"));
inline const QString kCnpParinte1 = cnp(QStringLiteral("145020312348"));
inline const QString kCnpTitular2 = cnp(QStringLiteral("270070712349"));
inline const QString kCnpPartener2 = cnp(QStringLiteral("172080812340"));
inline const QString kCnpTitular4 = cnp(QStringLiteral("190111112341"));
inline const QString kCnpMinor4 = cnp(QStringLiteral("615020212342"));

class HealthTest : public testing_support::StarterDbTest {
protected:
    HealthTest() : StarterDbTest(QStringLiteral("bd")) {}

    void SetUp() override
    {
        // ASSERT_NO_FATAL_FAILURE ends SetUp here if the base setup failed, so no template or row
        // is written without the starter database.
        ASSERT_NO_FATAL_FAILURE(testing_support::StarterDbTest::SetUp());
        ASSERT_TRUE(QDir().mkpath(temporar(QStringLiteral("radacina"))));
        // All three annex templates are written into the database folder under the file names that
        // NumeSablon gives.
        for (health::Anexa a : {health::Anexa::A2a, health::Anexa::A2b, health::Anexa::A2c})
            health::ScrieSablon(a, QDir(caleBD()).filePath(health::NumeSablon(a)));
        // InitLuni is paired with resetNumeLuni in TearDown. The setting of month 3 of 2010 comes
        // after it.
        core::InitLuni();
        core::setari().LunaSetata = 3;
        core::setari().AnSetat = 2010;
        // Deleting first leaves exactly one StatePlata row for March 2010, at 5.5, whether or not
        // the starter database already had one.
        baza().execute(QStringLiteral("DELETE FROM StatePlata WHERE An = 2010 AND Luna = 3"));
        baza().execute(QStringLiteral("INSERT INTO StatePlata (An, Luna, ProcSanatate) VALUES (2010, 3, 5.5)"));
    }

    void TearDown() override
    {
        // The base fixture is torn down before the month names are reset, the reverse of the order
        // used in SetUp.
        testing_support::StarterDbTest::TearDown();
        core::resetNumeLuni();
    }

    // The trailing slash lets fisier append a bare file name.
    QString radacina() const { return temporar(QStringLiteral("radacina")) + u'/'; }
    QString fisier(const QString& nume) const { return radacina() + nume; }

    void adaugaPrimaria()
    {
        baza().execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate, CodFiscal, CodJudet, Primar, AsSocial) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {QStringLiteral("Primaria Test"), QStringLiteral("Cluj"), QStringLiteral("Apahida"),
                        QStringLiteral("4567890"), QStringLiteral("12"), QStringLiteral("Pop Ioan Vasile"),
                        QStringLiteral("Marin Elena")});
    }

    void persoana(int id, const QString& cnp, const QString& nume, const QString& prenume)
    {
        baza().execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                       {id, nume, prenume, cnp});
    }

    // Each application gets a family with the same id, on the street "Strada" followed by 7 - id.
    // Application 1 is therefore on Strada 6 and application 6 on Strada 1, the reverse of the id
    // order. NrCerere is 100 + id, so ids 1 to 6 become 101 to 106. Cuantum and DePlata are given
    // in whole units and stored through Currency::fromUnits.
    void cerere(int id, int stare, int cuantum, int dePlata, const QDate& data, int titular)
    {
        baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID, Strada) VALUES (?, ?)"),
                       {id, QStringLiteral("Strada %1").arg(7 - id)});
        baza().execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare, Cuantum, DePlata, DataCerere) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {id, id, 100 + id, titular, stare, db::Currency::fromUnits(cuantum).toVariant(),
                        db::Currency::fromUnits(dePlata).toVariant(), data});
    }

    // adaugaOrasul links each application's titular with rudenie 1.
    void membru(int cerere, int persoana, int rudenie)
    {
        baza().execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, ?)"),
                       {cerere, persoana, rudenie});
    }

    // Eleven people, six applications and their member links, as listed at the top of this file.
    void adaugaOrasul()
    {
        persoana(1, kCnpTitular1, QStringLiteral("Popescu"), QStringLiteral("Ion"));
        persoana(2, kCnpPartener1, QStringLiteral("Popescu"), QStringLiteral("Ana"));
        persoana(3, kCnpCopil1, QStringLiteral("Popescu"), QStringLiteral("Mihai"));
        persoana(4, kCnpParinte1, QStringLiteral("Popescu"), QStringLiteral("Gheorghe"));
        persoana(5, kCnpTitular2, QStringLiteral("Ionescu"), QStringLiteral("Maria"));
        persoana(6, kCnpPartener2, QStringLiteral("Ionescu"), QStringLiteral("Dan"));
        // Person 7, titular of the stopped application 103, and person 10, titular of 105, get
        // CNPs built inline, since no constant is kept for them.
        persoana(7, cnp(QStringLiteral("175010112343")), QStringLiteral("Oprit"), QStringLiteral("Ion"));
        persoana(8, kCnpTitular4, QStringLiteral("Vasilescu"), QStringLiteral("Dan"));
        persoana(9, kCnpMinor4, QStringLiteral("Vasilescu"), QStringLiteral("Ioana"));
        persoana(10, cnp(QStringLiteral("180050512344")), QStringLiteral("Nou"), QStringLiteral("Nelu"));
        // "123" is stored as it stands, not through cnp(), which needs twelve digits.
        persoana(11, QStringLiteral("123"), QStringLiteral("Gresit"), QStringLiteral("Cnp"));
        // The arguments are id, state, Cuantum, DePlata, filing date and titular. Here,
        // application 101 is in state 2 with DePlata 170.
        cerere(1, 2, 100, 170, QDate(2010, 1, 10), 1);
        cerere(2, 6, 50, 100, QDate(2010, 2, 1), 5);
        cerere(3, 4, 80, 200, QDate(2009, 5, 1), 7);
        cerere(4, 2, 0, 60, QDate(2009, 12, 1), 8);
        cerere(5, 1, 40, 50, QDate(2010, 3, 1), 10);
        cerere(6, 1, 20, 20, QDate(2010, 2, 28), 11);
        // The comma operator runs these calls left to right, one row per call.
        membru(1, 1, 1), membru(1, 2, 2), membru(1, 3, 3), membru(1, 4, 5);
        membru(2, 5, 1), membru(2, 6, 2);
        membru(3, 7, 1);
        membru(4, 8, 1), membru(4, 9, 2);
        membru(5, 10, 1);
        membru(6, 11, 1);
    }

};

}  // namespace health_test
