// A database folder with a starter database (and the template it ships with), a separate folder
// standing in for the root of the database's disk, and applications added by code.
#pragma once

#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "payments/treasury/ExportTrezo.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "support/StarterDbFixture.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>

namespace treasury_test {

inline const QString kCnpBun = QStringLiteral("1800101123450");
inline const QString kCnpBun2 = QStringLiteral("2850315123465");

class TreasuryTest : public testing_support::StarterDbTest {
protected:
    TreasuryTest() : StarterDbTest(QStringLiteral("bd"), {QStringLiteral("Tarvolin.mdb"), QStringLiteral("tbltrez.dbf")}) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testing_support::StarterDbTest::SetUp());
        ASSERT_TRUE(QDir().mkpath(temporar(QStringLiteral("radacina"))));
        // The root of the disk is a folder of the test, never the real root of /tmp's disk.
        const QString radacina = this->radacina();
        payments::ExportTrezo::setGasesteRadacina([radacina](const QString&, QString& r, bool& ok) {
            r = radacina;
            ok = true;
        });
    }

    void TearDown() override
    {
        payments::ExportTrezo::setGasesteRadacina({});
        testing_support::StarterDbTest::TearDown();
    }

    QString radacina() const { return temporar(QStringLiteral("radacina")) + u'/'; }
    QString fisier(const QString& nume) const { return radacina() + nume; }

    // An application with its family and its titular; a titular of 0 leaves MembruID1 pointing
    // at nobody.
    void adaugaCerere(int id, std::optional<int> stare, std::optional<int> nrMembrii, std::optional<db::Currency> dePlata,
                      const QString& cnp, const QString& nume, const QString& prenume, bool faraTitular = false)
    {
        baza().execute(QStringLiteral("INSERT INTO Familii (FamilieID) VALUES (?)"), {id});
        if (!faraTitular)
            baza().execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                           {id, nume, prenume, cnp});
        const auto nul = [](auto v) { return v ? QVariant(*v) : QVariant(); };
        baza().execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare, NrMembrii, DePlata) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {id, id, 100 + id, id, nul(stare), nul(nrMembrii),
                        dePlata ? dePlata->toVariant() : QVariant()});
    }

    void adaugaPrimaria()
    {
        baza().execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate) VALUES (?, ?, ?)"),
                       {QStringLiteral("Primaria Test"), QStringLiteral("Cluj"), QStringLiteral("Apahida")});
    }

    static payments::CampuriExport campuri(const QString& luni = QStringLiteral("5"))
    {
        return payments::CampuriExport{QStringLiteral(" 12 "), QStringLiteral(" 4567890"), QDate(2024, 3, 5), luni};
    }

};

}  // namespace treasury_test
