/*
 * Builds a new database file in a temporary folder for each test, gives it the full schema and
 * makes it the program's open database through the globals, then fills one application whose
 * titular prints on page 1. SetUp runs these steps in that order, and TearDown resets the globals
 * and the month names so that no state carries over to the next test. fill deletes and reinserts
 * the fixed rows, so a test can call it again to restore them. The set helpers change one column
 * of those rows, keyed by CerereId 7 and TitularId 3.
 */
#include "FormFixture.h"

#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/startup/Globals.h"
#include "platform/ui/DesignFonts.h"

namespace pftest {

// If the temporary folder could not be made, the ASSERT ends SetUp before any file is created in
// it.
void FormDb::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    ui::installFontSubstitutions();
    db_ = db::Database::create(dir_.filePath(QStringLiteral("Tarvolin.mdb")));
    core::schema::CreeazaSchemaCompleta(*db_);
    // The globals are reset before the new database is stored in them, so nothing left by an
    // earlier test survives.
    core::resetGlobale();
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = dir_.path();
    core::globale().BazaDate = db_;
    core::InitLuni();
    // fill runs last because it needs the tables the schema has just created.
    fill();
}

void FormDb::fill()
{
    db::Database& d = *db_;
    // Emptying the tables first lets fill run again in the middle of a test without duplicate-key
    // failures, and drops any rows a test added.
    for (const char* table : {"DatePrimarie", "Familii", "Membrii", "Cereri", "CereriMembrii"})
        d.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    d.execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Localitate) VALUES ('Primaria Vatra', 'VATRA')"));
    // Only the Tip 28 rows are replaced, so the other DateGen rows stay as they are; DataID 2 is
    // the kind that the titular's TipAct 2 looks up.
    d.execute(QStringLiteral("DELETE FROM DateGen WHERE Tip = 28"));
    d.execute(QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES ('TIPACTID', 28, 2, 'CI', 2)"));
    // The family takes CerereId as its FamilieID, so the family and the application share id 7.
    d.execute(QStringLiteral(
                  "INSERT INTO Familii (FamilieID, Strada, Nr, Bloc, Sc, Ap, Localitate, Judet, Telefon, Mobil) "
                  "VALUES (?, 'MORILOR', '12A', 'B4', 'C', '17', 'DORNA', 'SUCEAVA', '0230111222', '0744555666')"),
              {CerereId});
    d.execute(QStringLiteral(
                  "INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI, Eliberat, DataElib) "
                  "VALUES (?, 'POPESCU', 'ION VASILE', '1750312334455', 2, 'SV', '123456', 'SPCLEP DORNA', '2004-03-07')"),
              {TitularId});
    // MembruID1 is the titular 3, and MembruID2 is 0.
    d.execute(QStringLiteral(
                  "INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, MembruID2, Stare) "
                  "VALUES (?, ?, 125, '2010-03-05', ?, 0, 1)"),
              {CerereId, CerereId, TitularId});
    // CetatenieID 2 and ResedintaID 2 come with a country and a place abroad, AUSTRIA and GYOR and
    // UNGARIA, so that page 1 has them to print.
    d.execute(QStringLiteral(
                  "INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, CetatenieID, TaraCetatenie, ResedintaID, "
                  "LocResedinta, TaraResedinta, StCivila, Studii, DrAsSociala) "
                  "VALUES (?, ?, 1, 2, 'AUSTRIA', 2, 'GYOR', 'UNGARIA', '4', 3, 2)"),
              {CerereId, TitularId});
}

void FormDb::TearDown()
{
    core::resetGlobale();
    core::resetNumeLuni();
}

void FormDb::setMembru(const QString& column, const QVariant& value)
{
    // The column name is quoted as an identifier and the value is bound as a parameter, so a Null
    // QVariant stores SQL NULL; only the titular's row of application 7 changes.
    db_->execute(QStringLiteral("UPDATE CereriMembrii SET %1 = ? WHERE CerereID = ? AND MembruID = ?")
                     .arg(db::Database::quoteIdentifier(column)),
                 {value, CerereId, TitularId});
}

void FormDb::setPersoana(const QString& column, const QVariant& value)
{
    db_->execute(QStringLiteral("UPDATE Membrii SET %1 = ? WHERE MembruID = ?").arg(db::Database::quoteIdentifier(column)),
                 {value, TitularId});
}

void FormDb::setCerere(const QString& column, const QVariant& value)
{
    db_->execute(QStringLiteral("UPDATE Cereri SET %1 = ? WHERE CerereID = ?").arg(db::Database::quoteIdentifier(column)),
                 {value, CerereId});
}

}  // namespace pftest
