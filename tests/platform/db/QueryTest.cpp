/*
 * Checks db::Query, a forward-only reader over a prepared SELECT, against a temporary database.
 * Each test builds a query on db(), runs exec with optional positional parameters, walks the rows
 * with next and reads columns by index through the typed readers or isNull. The tests expect these
 * behaviours: a null reads as each reader's empty default, exec may be called again to restart
 * with new parameters, and preparation or binding failures surface as engine error numbers through
 * errorNumber. They also expect every typed reader to agree with the converted QVariant that
 * value() gives, for every stored form.
 */
#include "TempDatabase.h"

#include "platform/db/Currency.h"
#include "platform/db/Query.h"

#include <QDate>

using db::Currency;
using db::FieldDef;
using db::FieldType;

namespace {

// Adds a three-row Cereri table to the temporary database. The rows are chosen so each typed
// reader meets both a value and a null.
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
        // Row 2 leaves Nume and Data null, and row 40000 leaves Suma null and carries a non-ASCII
        // name, so each reader's null path is reached on some row.
        db().execute(QStringLiteral("INSERT INTO Cereri VALUES (?, ?, ?, ?)"),
                     {2, QVariant(), Currency::fromUnits(10).toVariant(), QVariant()});
        db().execute(QStringLiteral("INSERT INTO Cereri VALUES (?, ?, ?, ?)"),
                     {40000, QStringLiteral("Ştefănescu"), QVariant(), QDate(2008, 4, 30)});
    }
};

}  // namespace

TEST_F(QueryTest, ReadsTypedColumnsByPositionAndNullsAsEmpty)
{
    // ORDER BY fixes the row order at 1, 2, 40000, which the positional checks below depend on.
    db::Query q(db(), QStringLiteral("SELECT CerereID, Nume, Suma, Data FROM Cereri ORDER BY CerereID"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 1);
    EXPECT_EQ(q.text(1), QStringLiteral("Popescu"));
    EXPECT_EQ(q.currency(2), Currency::fromRaw(1234500));
    EXPECT_EQ(q.date(3), QDate(2008, 3, 1));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(1));
    // A null text column reads as a null QString, and a null date reads as an invalid QDate.
    EXPECT_EQ(q.text(1), QString());
    EXPECT_FALSE(q.date(3).isValid());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 40000);
    // A null amount reads as a default-constructed Currency.
    EXPECT_EQ(q.currency(2), Currency());
    EXPECT_FALSE(q.next());
    // Once the rows are exhausted, further calls to next keep returning false.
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
    // A bound value above every key leaves the run with no rows.
    q.exec({50000});
    EXPECT_FALSE(q.next());
}

TEST_F(QueryTest, SumOverAnAmountReadsAsCurrencyAndDatesBindAsIsoText)
{
    db::Query q(db(), QStringLiteral("SELECT SUM(Suma), COUNT(*) FROM Cereri WHERE Data >= ? AND Data < ?"));
    // Rows 1 and 40000 fall in the March–April range, and row 2 is dropped because its Data is
    // null. SUM skips the null Suma of row 40000, so the sum is row 1's raw 1234500 and the count
    // is 2.
    q.exec({QDate(2008, 3, 1), QDate(2008, 5, 1)});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.currency(0), Currency::fromRaw(1234500));
    EXPECT_EQ(q.integer(1), 2);
}

TEST_F(QueryTest, ErrorsCarryTheEngineNumbers)
{
    // Preparation errors are thrown by the constructor alone, so each lambda only constructs a
    // query and never runs it.
    EXPECT_EQ(errorNumber([&] { db::Query(db(), QStringLiteral("SELECT * FROM Lipsa")); }), db::JetError::TableNotFound);
    EXPECT_EQ(errorNumber([&] { db::Query(db(), QStringLiteral("SELECT Lipsa FROM Cereri")); }), db::JetError::ItemNotFound);
    db::Query q(db(), QStringLiteral("SELECT CerereID FROM Cereri WHERE CerereID = ?"));
    // The statement has one placeholder, but exec is given an empty list.
    EXPECT_EQ(errorNumber([&] { q.exec({}); }), db::JetError::TooFewParameters);
}

namespace {

// What the typed readers give, worked out from the converted value as value() returns it.
struct FromValue {
    bool null;
    QString text;
    qint64 integer;
    Currency currency;
    QDate date;
};

// Builds the expected reader results from value(). An invalid or null variant counts as null. A
// date is taken directly from a QDateTime or QDate; anything else is parsed from its first ten
// characters as ISO, so text such as 2008-03-10 14:05:00 gives just its date part.
FromValue fromValue(const QVariant& v)
{
    const bool null = !v.isValid() || v.isNull();
    QDate date;
    if (!null) {
        if (v.metaType().id() == QMetaType::QDateTime)
            date = v.toDateTime().date();
        else if (v.metaType().id() == QMetaType::QDate)
            date = v.toDate();
        else
            date = QDate::fromString(v.toString().left(10), Qt::ISODate);
    }
    // In the null case the expected results are an empty QString, 0, a default Currency and an
    // invalid date.
    return {null, null ? QString() : v.toString(), null ? 0 : v.toLongLong(), null ? Currency() : Currency::fromVariant(v),
            date};
}

}  // namespace

// Every declared type holding every stored form the engine may give it (its affinity converts
// some): the typed readers read what value() converts, whichever way they read it.
TEST_F(QueryTest, TypedReadersAgreeWithTheConvertedValueForEveryStoredForm)
{
    // U has no declared type. Each declared type gets its own column, so one literal inserted into
    // all eleven columns meets every type's conversion.
    db().execute(QStringLiteral("CREATE TABLE Forme (T TEXT(20), M TEXT, B BYTE, S SHORT, L LONG, F SINGLE, D DOUBLE, "
                                "C CURRENCY, Y BOOLEAN, DT DATE, U)"));
    // The literals cover null, small integers, a value beyond 32 bits, a real, numeric-looking
    // text, well- and ill-formed dates, non-ASCII text and a blob.
    const char* const stored[] = {"NULL",         "0",          "12",         "-7",          "5000000000", "2.5",
                                  "'12'",         "'007'",      "'12a'",      "''",          "'2008-03-10'",
                                  "'2008-3-10'",  "'2008-03-10 14:05:00'",    "'2008-03-10 25:00:00'", "'2008-02-30'",
                                  "'0000-01-01'", "'2008-13-01'", "'2008-03-10x'", "'Ştefan'",
                                  "X'0041'"};
    for (const char* value : stored)
        db().execute(QStringLiteral("INSERT INTO Forme VALUES (%1, %1, %1, %1, %1, %1, %1, %1, %1, %1, %1)")
                         .arg(QLatin1String(value)));
    // L + 1 and the window SUM add expression results that carry no declared column type.
    db::Query q(db(), QStringLiteral("SELECT T, M, B, S, L, F, D, C, Y, DT, U, L + 1, SUM(C) OVER () FROM Forme"));
    q.exec();
    int row = 0;
    while (q.next()) {
        for (int c = 0; c < q.columnCount(); ++c) {
            // The expectations come from value() on the same row, so the test checks that the
            // readers agree with it, not any fixed values.
            const FromValue expected = fromValue(q.value(c));
            const std::string where = q.columnName(c).toStdString() + " holding " + stored[row];
            EXPECT_EQ(q.isNull(c), expected.null) << where;
            EXPECT_EQ(q.text(c), expected.text) << where;
            // textUtf8 must decode to the same text that text() returns.
            EXPECT_EQ(QString::fromUtf8(q.textUtf8(c)), expected.text) << where;
            EXPECT_EQ(q.integer(c), expected.integer) << where;
            EXPECT_EQ(q.currency(c), expected.currency) << where;
            EXPECT_EQ(q.date(c), expected.date) << where;
        }
        ++row;
    }
    // Checks that every inserted row came back. row also indexes stored for the failure messages,
    // so both must stay in step.
    EXPECT_EQ(row, int(std::size(stored)));
}
