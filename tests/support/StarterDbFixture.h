// A test's own copy of the starter database, made the program's open database. The starter
// database is built once per test program (with the two messages its build shows) and copied for
// every test; the files it ships with beside it are copied when a test asks for them.
#pragma once

#include "core/schema/StarterDatabase.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/db/Database.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace testing_support {

// The folder of the starter database, empty (and the test failed) when it could not be built.
inline QString folderBazaDeStart()
{
    static QTemporaryDir dir;
    static QString cale;
    if (cale.isEmpty()) {
        ScriptedPrompts prompts;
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

class StarterDbTest : public ::testing::Test {
protected:
    // `subfolder` of the test's temporary folder holds the database (empty: the temporary folder
    // itself); `files` are the starter folder's files copied there.
    explicit StarterDbTest(QString subfolder = {}, QStringList files = {QStringLiteral("Tarvolin.mdb")})
        : subfolder_(std::move(subfolder)), files_(std::move(files))
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(caleBD()));
        const QString model = folderBazaDeStart();
        ASSERT_FALSE(model.isEmpty());
        for (const QString& f : files_)
            ASSERT_TRUE(QFile::copy(QDir(model).filePath(f), QDir(caleBD()).filePath(f)));
        baza_ = db::Database::open(QDir(caleBD()).filePath(QStringLiteral("Tarvolin.mdb")));
        core::resetGlobale();
        core::resetSetari();
        core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
        core::globale().CaleBD = caleBD();
        core::globale().BazaDate = baza_;
    }

    void TearDown() override
    {
        core::resetGlobale();
        core::resetSetari();
    }

    // The database's folder.
    QString caleBD() const { return subfolder_.isEmpty() ? dir_.path() : dir_.filePath(subfolder_); }
    // A path inside the test's temporary folder.
    QString temporar(const QString& nume) const { return dir_.filePath(nume); }
    db::Database& baza() { return *baza_; }

private:
    QString subfolder_;
    QStringList files_;
    QTemporaryDir dir_;
    std::shared_ptr<db::Database> baza_;
};

}  // namespace testing_support
