// A temporary database folder with a starter database built by code, made the program's open
// database for the test, and a reader that dumps tables for comparisons.
#pragma once

#include "core/routines/Azi.h"
#include "core/schema/StarterDatabase.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/ScriptedPrompts.h"

#include <QFile>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace app_test {

class BazaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString model = bazaModel();
        ASSERT_FALSE(model.isEmpty());
        const QString cale = QDir(dir_.path()).filePath(QStringLiteral("Tarvolin.mdb"));
        ASSERT_TRUE(QFile::copy(model, cale));
        baza_ = db::Database::open(cale);
        core::resetGlobale();
        core::resetSetari();
        core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
        core::globale().CaleBD = dir_.path();
        core::globale().BazaDate = baza_;
        core::setAzi(QDate(2008, 3, 14));
    }

    void TearDown() override
    {
        core::setAzi(QDate());
        core::resetGlobale();
        core::resetSetari();
    }

    db::Database& baza() { return *baza_; }
    QString folder() const { return dir_.path(); }

    // Every row of a table, columns named, in a fixed order.
    QStringList randuri(const QString& tabel, const QString& coloane = QStringLiteral("*"),
                        const QString& ordine = {})
    {
        QStringList r;
        const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(coloane, tabel)
            + (ordine.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + ordine);
        try {
            db::Query::forEach(*baza_, sql, {}, [&r](const db::Query& q) {
                QStringList campuri;
                for (int i = 0; i < q.columnCount(); ++i)
                    campuri << (q.isNull(i) ? QStringLiteral("NULL") : q.stored(i).toString());
                r << campuri.join(u'|');
            });
        } catch (const db::DbException& e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.what();
        }
        if (ordine.isEmpty())
            r.sort();  // rows as text, in a fixed order
        return r;
    }

    int numar(const QString& tabel, const QString& conditie = QStringLiteral("1 = 1"))
    {
        return baza_->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabel, conditie)).toInt();
    }

    // Every table an application touches, dumped.
    QStringList toateTabelele()
    {
        QStringList r;
        for (const char* t : {"Familii", "Cereri", "Membrii", "CereriMembrii", "Adeverinte", "Venituri", "Locuinte",
                              "Strazi", "Politii", "Scoli", "Motive"})
            r << QString::fromLatin1(t) + QStringLiteral(":") + randuri(QString::fromLatin1(t)).join(u';');
        return r;
    }

private:
    // The starter database is built once per test program and copied for every test.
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
                cale = QDir(dir.path()).filePath(QStringLiteral("Tarvolin.mdb"));
            else
                ADD_FAILURE() << eroare.toStdString();
        }
        return cale;
    }

    testing_support::ScriptedPrompts nimicNeasteptat_;  // any prompt a test does not expect fails it
    QTemporaryDir dir_;
    std::shared_ptr<db::Database> baza_;
};

}  // namespace app_test
