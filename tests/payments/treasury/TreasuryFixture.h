// A database folder with a starter database (and the template it ships with), a separate folder
// standing in for the root of the database's disk, and applications added by code.
#pragma once

#include "core/schema/StarterDatabase.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "payments/treasury/ExportTrezo.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace treasury_test {

inline const QString kCnpBun = QStringLiteral("1800101123450");
inline const QString kCnpBun2 = QStringLiteral("2850315123465");

class TreasuryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("bd")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("radacina")));
        const QString model = bazaModel();
        ASSERT_FALSE(model.isEmpty());
        for (const char* f : {"Tarvolin.mdb", "tbltrez.dbf"})
            ASSERT_TRUE(QFile::copy(QDir(model).filePath(QString::fromLatin1(f)), caleBD() + u'/' + QString::fromLatin1(f)));
        baza_ = db::Database::open(caleBD() + QStringLiteral("/Tarvolin.mdb"));
        core::resetGlobale();
        core::resetSetari();
        core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
        core::globale().CaleBD = caleBD();
        core::globale().BazaDate = baza_;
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
        core::resetGlobale();
        core::resetSetari();
    }

    QString caleBD() const { return dir_.filePath(QStringLiteral("bd")); }
    QString radacina() const { return dir_.filePath(QStringLiteral("radacina")) + u'/'; }
    QString fisier(const QString& nume) const { return radacina() + nume; }
    db::Database& baza() { return *baza_; }

    // An application with its family and its titular; a titular of 0 leaves MembruID1 pointing
    // at nobody.
    void adaugaCerere(int id, std::optional<int> stare, std::optional<int> nrMembrii, std::optional<db::Currency> dePlata,
                      const QString& cnp, const QString& nume, const QString& prenume, bool faraTitular = false)
    {
        baza_->execute(QStringLiteral("INSERT INTO Familii (FamilieID) VALUES (?)"), {id});
        if (!faraTitular)
            baza_->execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                           {id, nume, prenume, cnp});
        const auto nul = [](auto v) { return v ? QVariant(*v) : QVariant(); };
        baza_->execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, MembruID1, Stare, NrMembrii, DePlata) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {id, id, 100 + id, id, nul(stare), nul(nrMembrii),
                        dePlata ? dePlata->toVariant() : QVariant()});
    }

    void adaugaPrimaria()
    {
        baza_->execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate) VALUES (?, ?, ?)"),
                       {QStringLiteral("Primaria Test"), QStringLiteral("Cluj"), QStringLiteral("Apahida")});
    }

    static payments::CampuriExport campuri(const QString& luni = QStringLiteral("5"))
    {
        return payments::CampuriExport{QStringLiteral(" 12 "), QStringLiteral(" 4567890"), QDate(2024, 3, 5), luni};
    }

private:
    static QString bazaModel()
    {
        static QTemporaryDir dir;
        static QString cale;
        if (cale.isEmpty()) {
            testing_support::ScriptedPrompts prompts;
            prompts.expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
                .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
            QString eroare;
            const QString seed = QDir(qEnvironmentVariable("TARVOLIN_SOURCE_DIR")).filePath(QStringLiteral("data"));
            if (core::schema::CreeazaBazaDeStart(dir.path(), seed, &eroare))
                cale = dir.path();
            else
                ADD_FAILURE() << eroare.toStdString();
        }
        return cale;
    }

    QTemporaryDir dir_;
    std::shared_ptr<db::Database> baza_;
};

}  // namespace treasury_test
