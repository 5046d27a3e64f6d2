// A database with one application whose every field that page 1 prints is filled, made the
// program's open database for the test; and helpers to change single fields.
#pragma once

#include "platform/db/Database.h"
#include "printforms/FormContext.h"
#include "support/ScriptedPrompts.h"

#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace pftest {

inline constexpr int CerereId = 7;
inline constexpr int TitularId = 3;

class FormDb : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    db::Database& db() { return *db_; }
    QString folder() const { return dir_.path(); }
    printforms::FormContext context() { return printforms::FormContext::forApplication(*db_, CerereId); }

    // Puts the fixture's rows back as they were.
    void fill();
    // Sets one column of the titular's CereriMembrii / Membrii row, of the application or the family.
    void setMembru(const QString& column, const QVariant& value);
    void setPersoana(const QString& column, const QVariant& value);
    void setCerere(const QString& column, const QVariant& value);

    testing_support::ScriptedPrompts prompts_;  // an unexpected prompt fails the test

private:
    QTemporaryDir dir_;
    std::shared_ptr<db::Database> db_;
};

}  // namespace pftest
