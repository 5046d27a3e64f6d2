// A temporary database folder for the schema tests: a database built by code, the seed files of
// the repository at hand, and small readers of the resulting schema.
#pragma once

#include "core/schema/SchemaDefinition.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace schema_test {

// The repository's data folder, reached through the TARVOLIN_SOURCE_DIR environment variable; the
// seed files are copied from there.
inline QString dataDir() {
    return QDir(qEnvironmentVariable("TARVOLIN_SOURCE_DIR")).filePath(QStringLiteral("data"));
}

// Describes a field as "name type size", comparable across both sides of a test.
inline QString descrie(const QString& nume, db::FieldType tip, int marime) {
    return QStringLiteral("%1 %2 %3").arg(nume).arg(int(tip)).arg(marime);
}

inline QStringList campuriDinBaza(db::Database& bd, const QString& tabela) {
    QStringList rezultat;
    for (const db::FieldInfo& f : bd.fields(tabela)) rezultat << descrie(f.name, f.type, f.size);
    return rezultat;
}

// Gives the fields a table should have, taken from coloane() in its order. With doarBaza set, only
// columns added at the base step are kept, typed as at that step. Otherwise every column is typed
// as at the indexes step.
inline QStringList campuriAsteptate(const QString& tabela, bool doarBaza = false) {
    QStringList rezultat;
    for (const core::schema::ColoanaSchema& c : core::schema::coloane()) {
        if (tabela == QLatin1String(c.tabela) && (!doarBaza || c.pas == core::schema::PasBaza))
            rezultat << descrie(QString::fromLatin1(c.nume),
                                core::schema::tipLaPasul(c, doarBaza ? core::schema::PasBaza : core::schema::PasIndexuri), c.marime);
    }
    return rezultat;
}

class SchemaTest : public ::testing::Test {
protected:
    // A failing ASSERT here ends the test before its body runs. Each test gets a freshly created
    // database file in its own temporary folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        bd = db::Database::create(cale(QStringLiteral("Tarvolin.mdb")));
    }

    QString cale(const QString& nume) const { return dir.filePath(nume); }
    QString folder() const { return dir.path(); }

    // An empty numeTinta keeps the seed's own name. QFile::copy does not overwrite, so the copy
    // fails if the target already exists.
    void copiazaSeed(const QString& nume, const QString& numeTinta = {}) {
        ASSERT_TRUE(QFile::copy(QDir(dataDir()).filePath(nume), cale(numeTinta.isEmpty() ? nume : numeTinta)));
    }
    void copiazaAmbeleSeed() {
        copiazaSeed(QStringLiteral("venituri.txt"));
        copiazaSeed(QStringLiteral("bife.txt"));
    }
    // WriteOnly truncates an existing file, so a second call replaces the content; the file is
    // closed when f goes out of scope.
    void scrieFisier(const QString& nume, const QByteArray& continut) {
        QFile f(cale(nume));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut);
    }
    // Turns the single value of a query such as COUNT(*) or MAX into an int.
    int numara(const QString& sql, const QVariantList& params = {}) { return bd->scalar(sql, params).toInt(); }

    QTemporaryDir dir;
    std::shared_ptr<db::Database> bd;
};

}  // namespace schema_test
