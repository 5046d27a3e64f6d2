#include "TempDatabase.h"

#include "platform/db/Currency.h"
#include "platform/db/Query.h"

#include <QDate>

using db::Currency;
using db::FieldDef;
using db::FieldType;

namespace {

class QueryTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        db().createTable(QStringLiteral("Cereri"),
                         {{QStringLiteral("CerereID"), FieldType::Long},
                          {QStringLiteral("Nume"), FieldType::Text, 20},
                          {QStringLiteral("Suma"), FieldType::Currency},
                          {QStringLiteral("Data"), FieldType::Date}},
                         QStringLiteral("CerereID"));
        db().execute(QStringLiteral("INSERT INTO Cereri VALUES (?, ?, ?, ?)"),
                     {1, QStringLiteral("Popescu"), Currency::fromRaw(1234500).toVariant(), QDate(2008, 3, 1)});
        db().execute(QStringLiteral("INSERT INTO Cereri VALUES (?, ?, ?, ?)"),
                     {2, QVariant(), Currency::fromUnits(10).toVariant(), QVariant()});
        db().execute(QStringLiteral("INSERT INTO Cereri VALUES (?, ?, ?, ?)"),
                     {40000, QStringLiteral("Ştefănescu"), QVariant(), QDate(2008, 4, 30)});
    }
};

}  // namespace

TEST_F(QueryTest, ReadsTypedColumnsByPositionAndNullsAsEmpty)
{
    db::Query q(db(), QStringLiteral("SELECT CerereID, Nume, Suma, Data FROM Cereri ORDER BY CerereID"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 1);
    EXPECT_EQ(q.text(1), QStringLiteral("Popescu"));
    EXPECT_EQ(q.currency(2), Currency::fromRaw(1234500));
    EXPECT_EQ(q.date(3), QDate(2008, 3, 1));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(1));
    EXPECT_EQ(q.text(1), QString());
    EXPECT_FALSE(q.date(3).isValid());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 40000);
    EXPECT_EQ(q.currency(2), Currency());
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(q.next());
}

TEST_F(QueryTest, RunsAgainWithNewParametersAndAbandonsARunInProgress)
{
    db::Query q(db(), QStringLiteral("SELECT CerereID FROM Cereri WHERE CerereID >= ? ORDER BY CerereID"));
    q.exec({2});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 2);
    q.exec({1});  // before the first run ended
    QList<qint64> ids;
    while (q.next())
        ids << q.integer(0);
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 40000}));
    q.exec({50000});
    EXPECT_FALSE(q.next());
}

TEST_F(QueryTest, SumOverAnAmountReadsAsCurrencyAndDatesBindAsIsoText)
{
    db::Query q(db(), QStringLiteral("SELECT SUM(Suma), COUNT(*) FROM Cereri WHERE Data >= ? AND Data < ?"));
    q.exec({QDate(2008, 3, 1), QDate(2008, 5, 1)});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.currency(0), Currency::fromRaw(1234500));
    EXPECT_EQ(q.integer(1), 2);
}

TEST_F(QueryTest, ErrorsCarryTheEngineNumbers)
{
    EXPECT_EQ(errorNumber([&] { db::Query(db(), QStringLiteral("SELECT * FROM Lipsa")); }), db::JetError::TableNotFound);
    EXPECT_EQ(errorNumber([&] { db::Query(db(), QStringLiteral("SELECT Lipsa FROM Cereri")); }), db::JetError::ItemNotFound);
    db::Query q(db(), QStringLiteral("SELECT CerereID FROM Cereri WHERE CerereID = ?"));
    EXPECT_EQ(errorNumber([&] { q.exec({}); }), db::JetError::TooFewParameters);
}
