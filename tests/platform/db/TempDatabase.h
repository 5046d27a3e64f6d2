// A database file in a temporary folder, built by the test itself.
#pragma once

#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

class TempDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = db::Database::create(path());
    }
    QString path() const { return dir.filePath(QStringLiteral("Tarvolin.mdb")); }
    db::Database& db() { return *database; }
    // A second workstation on the same file.
    std::shared_ptr<db::Database> other() { return db::Database::open(path()); }

    QTemporaryDir dir;
    std::shared_ptr<db::Database> database;
};

// Runs `action` and gives the number of the DbException it throws, or 0.
template <typename F>
long errorNumber(F&& action)
{
    try {
        action();
    } catch (const db::DbException& e) {
        return e.number();
    }
    return 0;
}
