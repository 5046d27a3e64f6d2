/*
 * Builds a starter database with CreeazaBazaDeStart in a subfolder the test does not create, from
 * the repository's data folder. It checks the seed text files and .dbf files copied beside the
 * database, and that the file passes SQLite's integrity and foreign key checks. It also checks the
 * starting rows of DateGen, Judete, Localitati, StatePlata and Barem. A second call on the same
 * folder must refuse, report that the database already exists, and leave the file unchanged byte
 * for byte.
 */
#include "SchemaFixture.h"
#include "support/ScriptedPrompts.h"
#include "core/schema/StarterDatabase.h"
#include "platform/db/Currency.h"
#include "platform/db/RecordSet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

using namespace core::schema;
using testing_support::ScriptedPrompts;

namespace {

// An unreadable file yields an empty array; otherwise the SHA-256 of its whole content is
// returned, used to show the file was not rewritten.
QByteArray hashFisier(const QString& cale) {
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class StarterDatabaseTest : public ::testing::Test {
protected:
    bool construieste(QString* eroare) {
        // Building loads both seed tables from empty, so exactly their two count messages are
        // expected.
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("In tabela ListaVenituri exista 0 randuri"))
            .expectMessage(QStringLiteral("In tabela Bife exista 0 randuri"));
        return CreeazaBazaDeStart(folder(), schema_test::dataDir(), eroare);
    }
    QString folder() const { return dir.filePath(QStringLiteral("date")); }
    QString caleBD() const { return QDir(folder()).filePath(QStringLiteral("Tarvolin.mdb")); }

    QTemporaryDir dir;
};

TEST_F(StarterDatabaseTest, NewDatabaseIsConsistentAndCarriesItsRows) {
    QString eroare;
    ASSERT_TRUE(construieste(&eroare)) << eroare.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("venituri.txt"))));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("bife.txt"))));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("tbltrez.dbf"))));
    for (const char* sablon : {"anexa2a.dbf", "anexa2b.dbf", "anexa2c.dbf"})
        EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QString::fromLatin1(sablon)))) << sablon;

    auto bd = db::Database::open(caleBD());
    EXPECT_EQ(bd->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // foreign_key_check returns no rows when every relation holds, so the scalar read is null.
    EXPECT_TRUE(bd->scalar(QStringLiteral("PRAGMA foreign_key_check")).isNull());
    const auto numara = [&](const char* sql) { return bd->scalar(QString::fromLatin1(sql)).toInt(); };
    EXPECT_EQ(numara("SELECT COUNT(*) FROM ListaVenituri"), 80);
    EXPECT_EQ(numara("SELECT COUNT(*) FROM Bife"), 29);
    EXPECT_EQ(numara("SELECT COUNT(DISTINCT Tip) FROM DateGen"), 22);
    EXPECT_EQ(numara("SELECT COUNT(*) FROM DateGen WHERE Tip = 4"), 8);
    EXPECT_EQ(numara("SELECT COUNT(*) FROM Judete WHERE JudetID = 1"), 1);
    EXPECT_EQ(numara("SELECT COUNT(*) FROM Localitati WHERE LocalitateID = 1"), 1);
    // One StatePlata row per month for every year from PrimulAnStatePlata to UltimulAnStatePlata
    // inclusive.
    EXPECT_EQ(numara("SELECT COUNT(*) FROM StatePlata"), (UltimulAnStatePlata - PrimulAnStatePlata + 1) * 12);
    EXPECT_EQ(numara("SELECT COUNT(*) FROM StatePlata WHERE An = 2050 AND Luna = 12"), 1);

    db::RecordSet barem(*bd, QStringLiteral("SELECT * FROM Barem ORDER BY NrPers"));
    // Rows ordered by NrPers must carry these amounts in whole units. The first five are fixed
    // thresholds, and the sixth keeps the top amount and adds 25 per person.
    const int niveluri[][2] = {{100, 0}, {181, 0}, {252, 0}, {314, 0}, {372, 0}, {372, 25}};
    ASSERT_EQ(barem.RecordCount(), 6);
    for (const auto& n : niveluri) {
        EXPECT_EQ(db::Currency::fromVariant(barem.value(QStringLiteral("Barem"))), db::Currency::fromUnits(n[0]));
        EXPECT_EQ(db::Currency::fromVariant(barem.value(QStringLiteral("BaremPerPers"))), db::Currency::fromUnits(n[1]));
        barem.MoveNext();
    }
    db::RecordSet luna(*bd, QStringLiteral("SELECT ProcSanatate FROM StatePlata WHERE An = 2008 AND Luna = 1"));
    EXPECT_DOUBLE_EQ(luna.value(QStringLiteral("ProcSanatate")).toDouble(), 5.5);
}

TEST_F(StarterDatabaseTest, AnExistingDatabaseIsNeverOverwritten) {
    QString eroare;
    ASSERT_TRUE(construieste(&eroare)) << eroare.toStdString();
    // The hash is taken before the second call, so any rewrite of the file, even with equal data,
    // would change the comparison.
    const QByteArray inainte = hashFisier(caleBD());
    {
        ScriptedPrompts niciunMesaj;
        // The second call must fail without prompting and explain itself only through eroare.
        EXPECT_FALSE(CreeazaBazaDeStart(folder(), schema_test::dataDir(), &eroare));
    }
    EXPECT_TRUE(eroare.contains(QStringLiteral("exista deja")));
    EXPECT_EQ(hashFisier(caleBD()), inainte);
}

}  // namespace
