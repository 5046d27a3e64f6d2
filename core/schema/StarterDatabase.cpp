/*
 * Builds a new starter database in a folder. CreeazaBazaDeStart refuses an existing database,
 * copies the seed files beside it, then creates the base schema, runs ActualizareBD on it and adds
 * the starter rows, all under a temporary name that is renamed only on success.
 * AdaugaRanduriDeStart fills DateGen, Judete, Localitati, Barem and StatePlata inside one
 * transaction, each only where rows are missing.
 */
#include "core/schema/StarterDatabase.h"

#include "core/codes/DateGenRows.h"
#include "core/schema/SchemaDefinition.h"
#include "core/schema/SeedFile.h"
#include "core/schema/Upgrade.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core::schema {

namespace {

const char* const numeBD = "Tarvolin.mdb";
// The seed files and the dBASE templates of the treasury and health-insurance files, copied
// beside the database.
const char* const fisiereSeed[] = {"venituri.txt", "bife.txt", "tbltrez.dbf", "anexa2a.dbf", "anexa2b.dbf", "anexa2c.dbf"};

// Income levels in force from January 2008, the program's default working year.
struct NivelBarem {
    int nrPers;
    int barem;
    int baremPerPers;
};
// Barem values are whole units turned into Currency by fromUnits; baremPerPers is nonzero only for
// the six-person level.
const NivelBarem niveluri[] = {{1, 100, 0}, {2, 181, 0}, {3, 252, 0}, {4, 314, 0}, {5, 372, 0}, {6, 372, 25}};

// The health lists need a percentage for every month they may run in.
constexpr double procSanatate = 5.5;

void adaugaDateGen(db::Database& bd) {
    for (const codes::RandDateGen& rand : codes::randuriDateGen()) {
        const int gasite = bd.scalar(QStringLiteral("SELECT COUNT(*) FROM DateGen WHERE Tip = ? AND DataID = ?"),
                                     {rand.tip, rand.dataId})
                               .toInt();
        // A (Tip, DataID) pair that is already present is left as it is, so repeated runs add no
        // duplicates.
        if (gasite > 0) continue;
        bd.execute(
            QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES (?, ?, ?, ?, ?)"),
            {QString::fromLatin1(rand.denumire), rand.tip, rand.dataId, QString::fromLatin1(rand.continut),
             rand.ordine});
    }
}

bool copiazaSeed(const QString& folder, const QString& folderSeed, QString* eroare) {
    for (const char* nume : fisiereSeed) {
        const QString tinta = gasesteFisier(folder, QString::fromLatin1(nume));
        // A file already in the target folder, under any letter case, is kept and not overwritten.
        if (QFileInfo::exists(tinta)) continue;
        const QString sursa = gasesteFisier(folderSeed, QString::fromLatin1(nume));
        // The first failed copy stops the loop; files copied before it stay in place.
        if (!QFile::copy(sursa, tinta)) {
            *eroare = QStringLiteral("Fisierul %1 nu a putut fi copiat in %2").arg(sursa, folder);
            return false;
        }
    }
    return true;
}

}  // namespace

void AdaugaRanduriDeStart(db::Database& BazaDate) {
    db::Transaction tranzactie(BazaDate);
    adaugaDateGen(BazaDate);
    // Each block below inserts only into an empty table, so a second run on a filled database adds
    // nothing.
    if (BazaDate.scalar(QStringLiteral("SELECT COUNT(*) FROM Judete")).toInt() == 0)
        BazaDate.execute(QStringLiteral("INSERT INTO Judete (JudetID, Denumire) VALUES (1, ?)"),
                         {QStringLiteral("De completat")});
    if (BazaDate.scalar(QStringLiteral("SELECT COUNT(*) FROM Localitati")).toInt() == 0)
        BazaDate.execute(QStringLiteral("INSERT INTO Localitati (LocalitateID, Denumire) VALUES (1, ?)"),
                         {QStringLiteral("De completat")});
    if (BazaDate.scalar(QStringLiteral("SELECT COUNT(*) FROM Barem")).toInt() == 0) {
        for (const NivelBarem& n : niveluri) {
            BazaDate.execute(
                QStringLiteral("INSERT INTO Barem (NrPers, Barem, PerPers, BaremPerPers) VALUES (?, ?, ?, ?)"),
                {n.nrPers, QVariant::fromValue(db::Currency::fromUnits(n.barem)),
                 QVariant::fromValue(db::Currency()), QVariant::fromValue(db::Currency::fromUnits(n.baremPerPers))});
        }
    }
    if (BazaDate.scalar(QStringLiteral("SELECT COUNT(*) FROM StatePlata")).toInt() == 0) {
        // Twelve rows per year for every year from PrimulAnStatePlata through UltimulAnStatePlata,
        // each with the same health percentage.
        for (int an = PrimulAnStatePlata; an <= UltimulAnStatePlata; ++an) {
            for (int luna = 1; luna <= 12; ++luna) {
                BazaDate.execute(QStringLiteral("INSERT INTO StatePlata (An, Luna, ProcSanatate) VALUES (?, ?, ?)"),
                                 {an, luna, procSanatate});
            }
        }
    }
    // Reached only when no insert threw; an exception leaves the transaction uncommitted.
    tranzactie.commit();
}

bool CreeazaBazaDeStart(const QString& folder, const QString& folderSeed, QString* eroare) {
    const QString cale = QDir(folder).filePath(QString::fromLatin1(numeBD));
    // The existence test ignores letter case, while the new file is written under numeBD exactly
    // as spelled.
    if (QFileInfo::exists(gasesteFisier(folder, QString::fromLatin1(numeBD)))) {
        *eroare = QStringLiteral("Baza de date %1 exista deja; nu a fost modificata.").arg(cale);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        *eroare = QStringLiteral("Folderul %1 nu a putut fi creat").arg(folder);
        return false;
    }
    // Seed files are copied before the database is built, and a later failure removes only the
    // temporary file, not them.
    if (!copiazaSeed(folder, folderSeed, eroare)) return false;

    // Built under a temporary name and renamed at the end, so that a failure never leaves a
    // half-built file where the program looks for its database.
    const QString temporar = cale + QStringLiteral(".nou");
    // Removes any leftover temporary file so that create starts from no file.
    QFile::remove(temporar);
    try {
        auto bd = db::Database::create(temporar);
        CreeazaSchemaDeBaza(*bd);
        // The upgrade runs on the fresh base schema, with the folder now holding the seed files.
        ActualizareBD(*bd, folder);
        AdaugaRanduriDeStart(*bd);
    } catch (const db::DbException& e) {
        QFile::remove(temporar);
        *eroare = e.error().text();
        return false;
    } catch (const std::exception& e) {
        QFile::remove(temporar);
        *eroare = QString::fromLocal8Bit(e.what());
        return false;
    }
    // bd has already gone out of scope at the end of the try block when this rename runs.
    if (!QFile::rename(temporar, cale)) {
        QFile::remove(temporar);
        *eroare = QStringLiteral("Baza de date %1 nu a putut fi scrisa").arg(cale);
        return false;
    }
    return true;
}

}  // namespace core::schema
