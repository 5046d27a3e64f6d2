// A temporary program folder for the settings files and a temporary database in it, with the
// settings and the database globals back to their start-up state around each test.
#pragma once

#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/com/CreateObject.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace registers_test {

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        startInFolder();
        useDatabase(db::Database::create(dir.filePath(QStringLiteral("Tarvolin.mdb"))));
    }

    // Settings and globals as at start-up, the temporary folder as the program's.
    void startInFolder()
    {
        core::resetSetari();
        core::resetGlobale();
        core::setFolderProgram(dir.path());
    }

    // The database "Tarvolin.mdb" of the temporary folder as the program's database.
    void useDatabase(std::shared_ptr<db::Database> opened)
    {
        database = std::move(opened);
        core::globale().CaleBD = dir.path();
        core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
        core::globale().BazaDate = database;
    }

    void TearDown() override
    {
        core::resetGlobale();
        core::resetSetari();
        core::setFolderProgram({});
    }

    QString readIni(const QString& file, const QString& section, const QString& key)
    {
        auto f = com::createFile();
        return f->ReadKeyINI(dir.filePath(file), section, key);
    }
    QString setari416(const QString& section, const QString& key)
    {
        return readIni(QStringLiteral("setari416.ini"), section, key);
    }

    QTemporaryDir dir;
    std::shared_ptr<db::Database> database;
};

}  // namespace registers_test
