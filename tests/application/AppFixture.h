// A temporary database folder with a starter database built by code, made the program's open
// database for the test, and a reader that dumps tables for comparisons.
#pragma once

#include "core/routines/Azi.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/ScriptedPrompts.h"
#include "support/StarterDbFixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace app_test {

class BazaTest : public testing_support::StarterDbTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testing_support::StarterDbTest::SetUp());
        core::setAzi(QDate(2008, 3, 14));
    }

    void TearDown() override
    {
        core::setAzi(QDate());
        testing_support::StarterDbTest::TearDown();
    }

    QString folder() const { return caleBD(); }

    // Every row of a table, columns named, in a fixed order.
    QStringList randuri(const QString& tabel, const QString& coloane = QStringLiteral("*"),
                        const QString& ordine = {})
    {
        QStringList r;
        const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(coloane, tabel)
            + (ordine.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + ordine);
        try {
            db::Query::forEach(baza(), sql, {}, [&r](const db::Query& q) {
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
        return baza().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabel, conditie)).toInt();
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
    testing_support::ScriptedPrompts nimicNeasteptat_;  // any prompt a test does not expect fails it
};

}  // namespace app_test
