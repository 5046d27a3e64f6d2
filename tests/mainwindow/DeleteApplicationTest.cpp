// The delete of an application as one unit of work.
#include "MainFixture.h"

#include "mainwindow/DeleteApplication.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using mwtest::Application;
using mwtest::MainDb;

namespace {

// Each test gets a fresh database with two applications that share person 3. Application 1 has
// persons 1, 2 and 3, with 1 as its titular. Application 2 has persons 4 and 3, with 4 as its
// titular.
class DeleteApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Person 3 is listed in both applications, so deleting application 1 has to leave that
        // person in Membrii.
        data.addPerson({1, "Titular", "Unu", "1800101000011"});
        data.addPerson({2, "Copil", "Unu", "5000101000012"});
        data.addPerson({3, "Comun", "Doi", "1700101000013"});
        data.addPerson({4, "Titular", "Doi", "1800101000014"});
        data.addApplication(Application{1, 1, 1, {1, 2, 3}});
        data.addApplication(Application{2, 2, 4, {4, 3}});
        // addDependants gives each application one row in Venituri, Locuinte, Dispozitii and
        // Anchete, plus one Adeverinte row per listed member: three for application 1 and two for
        // application 2.
        data.addDependants(1, {1, 2, 3});
        data.addDependants(2, {4, 3});
    }

    // Table and column names are spliced into the SQL text and only the id is bound. For example,
    // rows("Membrii", "MembruID", 3) runs SELECT COUNT(*) FROM Membrii WHERE MembruID = ? with 3.
    int rows(const char* table, const char* where, int id)
    {
        return data.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(where)), {id});
    }

    MainDb data;
};

TEST_F(DeleteApplicationTest, RemovesTheApplicationItsRowsAndItsOwnPersonsOnly)
{
    const mainwindow::DeleteOutcome outcome = mainwindow::deleteApplication(data.db(), 1);
    // Persons 1 and 2 appear only in application 1, and person 3 also belongs to application 2, so
    // two persons go rather than three.
    EXPECT_EQ(outcome.personsDeleted, 2);
    for (const char* table : {"Cereri", "CereriMembrii", "Venituri", "Locuinte", "Adeverinte", "Dispozitii", "Anchete"})
        EXPECT_EQ(rows(table, "CerereID", 1), 0) << table;
    EXPECT_EQ(rows("Familii", "FamilieID", 1), 0);
    EXPECT_EQ(rows("Membrii", "MembruID", 1), 0);
    EXPECT_EQ(rows("Membrii", "MembruID", 2), 0);
    // The person shared with application 2 stays, with everything of application 2.
    EXPECT_EQ(rows("Membrii", "MembruID", 3), 1);
    for (const char* table : {"Cereri", "Venituri", "Locuinte", "Dispozitii", "Anchete"})
        EXPECT_EQ(rows(table, "CerereID", 2), 1) << table;
    // Application 2 keeps both of its member rows (4 and 3) and one certificate row per member.
    EXPECT_EQ(rows("CereriMembrii", "CerereID", 2), 2);
    EXPECT_EQ(rows("Adeverinte", "CerereID", 2), 2);
}

TEST_F(DeleteApplicationTest, AFailureDeletesNothing)
{
    // The family's delete fails after the persons have gone: everything must come back.
    data.db().execute(QStringLiteral(
        "CREATE TRIGGER refuz BEFORE DELETE ON Familii BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    // The exception has to leave deleteApplication. The counts below, the same as SetUp wrote
    // them, show that the deletes already done by this call were undone.
    EXPECT_THROW(mainwindow::deleteApplication(data.db(), 1), db::DbException);
    EXPECT_EQ(rows("Cereri", "CerereID", 1), 1);
    // Three member rows and three certificate rows, as SetUp added for application 1.
    EXPECT_EQ(rows("CereriMembrii", "CerereID", 1), 3);
    EXPECT_EQ(rows("Adeverinte", "CerereID", 1), 3);
    EXPECT_EQ(rows("Membrii", "MembruID", 1), 1);
    EXPECT_EQ(rows("Membrii", "MembruID", 2), 1);
}

}  // namespace
