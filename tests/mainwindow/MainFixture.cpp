/*
 * Builds a throwaway database for the main-window tests. The constructor creates a file in a
 * temporary directory, lays down the full schema and seeds the eight application states. It then
 * points the process-wide globals and settings at that file and fixes today to 14 March 2008. The
 * add helpers write rows directly through the shared Database with bound parameters, so tests can
 * compose persons, families, applications and their dependent rows in any order the schema
 * accepts. count reads back one integer, and the destructor clears today, the globals and the
 * settings so the next test starts from the defaults.
 */
#include "MainFixture.h"

#include "core/routines/Azi.h"
#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"

#include <gtest/gtest.h>

namespace mwtest {

MainDb::MainDb()
{
    EXPECT_TRUE(dir_.isValid());
    // db_ is a shared_ptr because the same object is also handed to core::globale().BazaDate
    // further down.
    db_ = db::Database::create(dir_.filePath(QStringLiteral("Tarvolin.mdb")));
    core::schema::CreeazaSchemaCompleta(*db_);

    // The application states as a database carries them.
    const char* stari[] = {"FARA DISPOZITIE", "APROBAT", "SUSPENDAT", "INCETAT", "RESPINS", "REPUS",
                           "MODIFICARE CUANTUM", "SCHIMBARE TITULAR"};
    // Code n gets the name stari[n - 1] and Ordine n. A code is inserted only if no Tip 1 row for
    // it exists already, so a schema that seeds some states gets no duplicates.
    for (int code = 1; code <= 8; ++code) {
        if (db_->scalar(QStringLiteral("SELECT COUNT(*) FROM DateGen WHERE Tip = 1 AND DataID = ?"), {code}).toInt() == 0) {
            db_->execute(QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES ('STATUT', 1, ?, ?, ?)"),
                         {code, QString::fromLatin1(stari[code - 1]), code});
        }
    }

    // Resetting before assigning keeps values left by an earlier test out of this one.
    core::resetGlobale();
    core::resetSetari();
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = dir_.path();
    core::globale().BazaDate = db_;
    core::InitLuni();
    // The status-bar date and the calculation-sheet date that the tests expect come from this
    // fixed day.
    core::setAzi(QDate(2008, 3, 14));
}

MainDb::~MainDb()
{
    // Clearing today as well means a later test that does not build a MainDb sees no fixed date.
    core::setAzi({});
    core::resetGlobale();
    core::resetSetari();
}

void MainDb::addPrimarie(const QString& denumire)
{
    db_->execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire) VALUES (?)"), {denumire});
}

void MainDb::addTownHallAndTwoApplications()
{
    addPrimarie(QStringLiteral("Primaria Testeni"));
    addPerson({1, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000011")});
    addPerson({2, QStringLiteral("Popa"), QStringLiteral("Maria"), QStringLiteral("2800202000022")});
    addApplication(Application{1, 10, 1, {1}});
    addApplication(Application{2, 20, 2, {2}});
}

void MainDb::addPerson(const Person& p)
{
    db_->execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                 {p.id, p.nume, p.prenume, p.cnp});
}

void MainDb::addApplication(const Application& a)
{
    db_->execute(QStringLiteral("INSERT INTO Familii (FamilieID, Strada, Nr) VALUES (?, ?, ?)"),
                 {a.id, a.strada, a.nr});
    // FamilieID is set equal to CerereID, so each application gets a family of its own with the
    // same id. MembruID2 is always written as 0.
    db_->execute(QStringLiteral(
                     "INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, MembruID2, Stare, "
                     "NrMembrii, NrLucratori, Cuantum) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"),
                 {a.id, a.id, a.nrCerere, a.dataCerere, a.titular, a.stare, a.nrMembrii, a.nrLucratori, a.cuantumRaw});
    // RudenieID 1 marks the titular and 4 marks any other member. For example, Application{2, 2,
    // 4, {4, 3}} writes (2, 4, 1) and (2, 3, 4).
    for (const int membru : a.members) {
        db_->execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, ?)"),
                     {a.id, membru, membru == a.titular ? 1 : 4});
    }
}

void MainDb::addDependants(int cerereId, const QList<int>& members)
{
    db_->execute(QStringLiteral("INSERT INTO Venituri (CerereID, CodVenit, Valoare) VALUES (?, 1, 1000000)"), {cerereId});
    db_->execute(QStringLiteral("INSERT INTO Locuinte (CerereID, Cod, NrCamere, Suprafata) VALUES (?, 1, 2, 40)"), {cerereId});
    // DispozitieID and AnchetaID reuse the application id given.
    db_->execute(QStringLiteral("INSERT INTO Dispozitii (DispozitieID, CerereID, NrDisp) VALUES (?, ?, 1)"),
                 {cerereId, cerereId});
    db_->execute(QStringLiteral("INSERT INTO Anchete (AnchetaID, CerereID, Intocmitor) VALUES (?, ?, 'X')"),
                 {cerereId, cerereId});
    // One certificate row per listed member, so the Adeverinte count for an application equals the
    // length of members.
    for (const int membru : members) {
        db_->execute(QStringLiteral("INSERT INTO Adeverinte (AdevID, CerereID, MembruID, TipAdeverinta, NrAdev) "
                                    "VALUES (0, ?, ?, 1, 'A1')"),
                     {cerereId, membru});
    }
}

int MainDb::count(const QString& sql, const QVariantList& params)
{
    // A null or non-numeric scalar comes back as 0, as QVariant::toInt gives.
    return db_->scalar(sql, params).toInt();
}

}  // namespace mwtest
