#include "TempDatabase.h"

#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValues.h"
#include "platform/db/RecordSet.h"
#include "platform/db/SearchFold.h"

#include <QDate>
#include <QFile>
#include <functional>
#include <stdexcept>

using db::Currency;
using db::Database;
namespace JetError = db::JetError;

namespace {

// A fatal assertion in a void helper returns only from the helper, so a failed open does not end
// the test; the case for that path would then fail on its own.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(DbOpen, FilesThatAreNotDatabasesAreRefusedWithTheirNumber)
{
    QTemporaryDir dir;
    const QString access = dir.filePath(QStringLiteral("old.mdb"));
    // A file that begins like an old Access database and is then filled with filler: it is refused
    // as not a database, and its description must say so.
    writeFile(access, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 19) + QByteArray(2000, '\x11'));
    const QString empty = dir.filePath(QStringLiteral("empty.mdb"));
    writeFile(empty, QByteArray());
    const QString damaged = dir.filePath(QStringLiteral("damaged.mdb"));
    // A file with an SQLite header followed by garbage is refused with the same number. Its
    // description is not checked.
    writeFile(damaged, QByteArray("SQLite format 3\0", 16) + QByteArray(200, '\xff'));

    struct Case {
        QString path;
        long number;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.mdb")), JetError::FileNotFound},
        {dir.filePath(QStringLiteral("nofolder/Tarvolin.mdb")), JetError::CannotOpen},
        {access, JetError::NotADatabase},
        {empty, JetError::NotADatabase},
        {damaged, JetError::NotADatabase},
    };
    // Every path must throw on open. Reaching ADD_FAILURE means a file that should be refused was
    // opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            Database::open(c.path);
            ADD_FAILURE() << "opened";
        } catch (const db::DbException& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
            // The description is checked only for the NotADatabase files other than the damaged
            // one.
            if (c.number == JetError::NotADatabase && c.path != damaged) {
                EXPECT_TRUE(e.error().description.contains(QStringLiteral("nu este o baza de date Tarvolin valida")));
            }
        }
    }
    // The refused files are left as they were.
    EXPECT_EQ(QFile(empty).size(), 0);
}

TEST(DbOpen, CreateRefusesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.mdb"));
    // create makes a new file. A second create on the same path throws ObjectExists, and the file
    // made first still opens.
    Database::create(path);
    EXPECT_EQ(errorNumber([&] { Database::create(path); }), JetError::ObjectExists);
    EXPECT_NO_THROW(Database::open(path));
}

using DbDatabaseTest = TempDatabase;

TEST_F(DbDatabaseTest, ConnectionSettings)
{
    // Each new connection must have foreign keys on (the REFERENCES errors below need them), the
    // delete journal mode and FULL synchronous writes.
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);  // FULL
    EXPECT_EQ(db().busyTimeout(), Database::DefaultBusyTimeoutMs);
    // Each object is its own connection: one's transaction is not the other's.
    auto second = other();
    // A busy timeout of 0 makes the lock refusal immediate instead of waiting out the default
    // timeout.
    second->setBusyTimeout(0);
    db::Transaction t(db());
    try {
        // The first connection's open Transaction holds the write lock, so beginning one on the
        // second must throw LockedByOther.
        db::Transaction blocked(*second);
        ADD_FAILURE() << "the second connection took the write lock too";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.number(), db::JetError::LockedByOther);
    }
}

TEST_F(DbDatabaseTest, ParametersWithQuotesAndPercentSignsStayValues)
{
    // Each name would break a query built by pasting in text; bound as parameters they are stored
    // and matched as plain values.
    db().execute(QStringLiteral("CREATE TABLE Strazi (StradaID SHORT, Denumire TEXT(50))"));
    const QStringList names = {QStringLiteral("O'Brien"), QStringLiteral("50% reducere"), QStringLiteral("\"Unirii\""),
                               QStringLiteral("x'); DROP TABLE Strazi; --"), QStringLiteral("a_b"),
                               QStringLiteral("Stefan cel Mare")};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(db().execute(QStringLiteral("INSERT INTO Strazi VALUES (?, ?)"), {i + 1, names[i]}), 1);

    struct Case {
        QString sql;
        QVariant param;
        int count;
    } cases[] = {
        {QStringLiteral("SELECT count(*) FROM Strazi WHERE Denumire = ?"), QStringLiteral("O'Brien"), 1},
        {QStringLiteral("SELECT count(*) FROM Strazi WHERE Denumire = ?"), names[3], 1},
        {QStringLiteral("SELECT count(*) FROM Strazi WHERE Denumire LIKE ?"), QStringLiteral("%'%"), 2},
        {QStringLiteral("SELECT count(*) FROM Strazi WHERE Denumire LIKE ? ESCAPE '\\'"), QStringLiteral("%\\%%"), 1},
        {QStringLiteral("SELECT count(*) FROM Strazi WHERE Denumire LIKE ?"), QStringLiteral("%\"%"), 1},
        {QStringLiteral("SELECT count(*) FROM Strazi WHERE Denumire LIKE ?"), QStringLiteral("%"), 6},
    };
    // Two names contain a quote. Only one contains a literal percent, matched once ESCAPE makes \%
    // literal. A bare % matches all six.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param.toString().toStdString());
        EXPECT_EQ(db().scalar(c.sql, {c.param}).toInt(), c.count);
    }
    EXPECT_TRUE(db().tableExists(QStringLiteral("Strazi")));
}

TEST_F(DbDatabaseTest, SearchFoldIgnoresCaseAndDiacriticsOfEveryLetter)
{
    struct Case {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Ștefănescu", "stefanescu"}, {"ŞTEFĂNESCU", "stefanescu"},  // comma below and cedilla alike
        {"Îonuț Ţâru", "ionut taru"}, {"O'Brien 100%", "o'brien 100%"}, {"", ""},
    };
    // searchFold in code and FOLD in SQL must give the same lower-case text without diacritics, so
    // that code and queries compare names alike.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(db::searchFold(text), QString::fromUtf8(c.folded)) << c.text;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT FOLD(?)"), {text}).toString(), QString::fromUtf8(c.folded)) << c.text;
    }
    // FOLD keeps NULL as NULL rather than folding it to empty text.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT FOLD(NULL)")).isNull());
    // With the escaped pattern still bound: a wildcard typed stays literal.
    db().execute(QStringLiteral("CREATE TABLE M (Nume TEXT(50))"));
    for (const char* n : {"Ștefănescu", "Stefan", "ŞTEF_X", "Popa"})
        db().execute(QStringLiteral("INSERT INTO M VALUES (?)"), {QString::fromUtf8(n)});
    // Folding both the column and the pattern makes LIKE ignore case and diacritics, and ESCAPE
    // lets \_ stand for a literal underscore.
    const auto count = [&](const char* pattern) {
        return db().scalar(QStringLiteral("SELECT count(*) FROM M WHERE FOLD(Nume) LIKE FOLD(?) ESCAPE '\\'"),
                           {QString::fromUtf8(pattern)}).toInt();
    };
    // "stef" then anything matches Ștefănescu, Stefan and ŞTEF_X, but not Popa.
    EXPECT_EQ(count("ștef%"), 3);
    EXPECT_EQ(count("STEFĂ%"), 2);  // "stefa": Ștefănescu and Stefan
    // Only ŞTEF_X has a real underscore after "stef".
    EXPECT_EQ(count("stef\\_%"), 1);
}

TEST_F(DbDatabaseTest, ParameterForms)
{
    db().execute(QStringLiteral("CREATE TABLE T (Suma CURRENCY, Zi DATE, Da BOOLEAN, Nr LONG)"));
    db().execute(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?)"),
                 {QVariant::fromValue(Currency::fromRaw(12345)), QDate(2024, 2, 29), true, QVariant()});
    // An amount is stored as an SQLite integer of ten-thousandths (12345 is 1.2345), a date as ISO
    // text and true as 1.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT typeof(Suma) || ' ' || Suma FROM T")).toString(), QStringLiteral("integer 12345"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Zi || ' ' || Da FROM T")).toString(), QStringLiteral("2024-02-29 1"));
    // Read back through the declared types.
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT Suma FROM T"))), Currency::fromRaw(12345));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Zi FROM T")).toDate(), QDate(2024, 2, 29));
    // Read back through its declared type, Da comes out as a bool variant, not an integer.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Da FROM T")).metaType().id(), QMetaType::Bool);
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT Nr FROM T")).isNull());
    // A query that returns no row gives a null variant, the same as a NULL column.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT Nr FROM T WHERE 0")).isNull());
    // Range conditions on dates compare as dates.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM T WHERE Zi BETWEEN ? AND ?"),
                          {QDate(2024, 2, 1), QDate(2024, 3, 1)}).toInt(), 1);
}

TEST(DbValues, DatesAreWrittenInTheIsoForm)
{
    const QDate dates[] = {QDate(2024, 2, 29), QDate(2008, 10, 1), QDate(99, 1, 5), QDate(1, 12, 31),
                           QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-5, 3, 1), QDate()};
    // dateText must match Qt's ISO form for years below 1000, above 9999, negative years and the
    // null date. The check after the loop pins the four-digit zero padding for year 99.
    for (const QDate& d : dates)
        EXPECT_EQ(db::values::dateText(d), d.toString(Qt::ISODate)) << d.toJulianDay();
    EXPECT_EQ(db::values::dateText(QDate(99, 1, 5)), QStringLiteral("0099-01-05"));
}

TEST_F(DbDatabaseTest, EngineErrorsCarryTheNumbersTheProgramTests)
{
    // The PRIMARY KEY, REFERENCES and NOT NULL in these tables are what raise the duplicate,
    // related-record and required-field errors below.
    db().execute(QStringLiteral("CREATE TABLE P (ID SHORT PRIMARY KEY)"));
    db().execute(QStringLiteral("CREATE TABLE C (PID SHORT REFERENCES P(ID), Nume TEXT(5) NOT NULL)"));
    db().execute(QStringLiteral("INSERT INTO P VALUES (1)"));
    db().execute(QStringLiteral("INSERT INTO C VALUES (1, 'a')"));
    // A single statement may end with a semicolon.
    EXPECT_EQ(db().execute(QStringLiteral("UPDATE C SET Nume = 'b';  ")), 1);
    // Each statement must throw the given number both from execute and from opening a RecordSet.
    // Too few and too many parameters both give TooFewParameters. A second statement after a
    // semicolon gives TextAfterStatement.
    struct Case {
        const char* sql;
        QVariantList params;
        long number;
    } cases[] = {
        {"SELECT * FROM Lipsa", {}, JetError::TableNotFound},
        {"SELECT Lipsa FROM P", {}, JetError::ItemNotFound},
        {"INSERT INTO P (Lipsa) VALUES (1)", {}, JetError::ItemNotFound},
        {"UPDATE P SET Lipsa = 1", {}, JetError::ItemNotFound},
        {"INSERT INTO P VALUES (1)", {}, JetError::DuplicateKey},
        {"INSERT INTO C VALUES (9, 'b')", {}, JetError::RelatedRecordRequired},
        {"DELETE FROM P", {}, JetError::RelatedRecordsExist},
        {"INSERT INTO C VALUES (1, NULL)", {}, JetError::RequiredField},
        {"SELECT * FROM P WHERE ID = ?", {}, JetError::TooFewParameters},
        {"SELECT * FROM P WHERE ID = ?", {1, 2}, JetError::TooFewParameters},
        {"SELEC * FROM P", {}, JetError::SyntaxError},
        {"CREATE TABLE P (x)", {}, JetError::TableExists},
        {"DELETE FROM C WHERE PID = 2; DELETE FROM C", {}, JetError::TextAfterStatement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db().execute(QString::fromLatin1(c.sql), c.params);
            ADD_FAILURE() << "no error";
        } catch (const db::DbException& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
        }
        try {
            // A record set reports the same errors.
            db::RecordSet(db(), QString::fromLatin1(c.sql), c.params);
            ADD_FAILURE() << "no error";
        } catch (const db::DbException& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
            EXPECT_FALSE(e.error().description.isEmpty());
            EXPECT_FALSE(e.error().source.isEmpty());
            // The error text begins with its number and a space, which is the form the error
            // report shows.
            EXPECT_TRUE(e.error().text().startsWith(QString::number(c.number) + u' '));
        }
    }
}

TEST_F(DbDatabaseTest, NextIdIsLargestPlusOneWithinThirtyTwoBits)
{
    db().execute(QStringLiteral("CREATE TABLE Familii (FamilieID LONG PRIMARY KEY)"));
    // On an empty table the next id is 1.
    EXPECT_EQ(db().nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID")), 1);
    for (int id : {1, 2, 7})
        db().execute(QStringLiteral("INSERT INTO Familii VALUES (?)"), {id});
    // nextId is the largest id plus one, not the first gap: with 1, 2 and 7 it is 8.
    EXPECT_EQ(db().nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID")), 8);
    // Deleting the largest frees its number.
    db().execute(QStringLiteral("DELETE FROM Familii WHERE FamilieID = 7"));
    // Once 7 is gone the largest id is 2, so the next is 3.
    EXPECT_EQ(db().nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID")), 3);

    // The old 16-bit limit is no limit any more.
    db().execute(QStringLiteral("INSERT INTO Familii VALUES (32767)"));
    EXPECT_EQ(db().nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID")), 32768);
    db().execute(QStringLiteral("INSERT INTO Familii VALUES (2147483646)"));
    EXPECT_EQ(db().nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID")), 2147483647);
    db().execute(QStringLiteral("INSERT INTO Familii VALUES (2147483647)"));
    // With 2147483647 present there is no next value in 32 bits. The error is IdentifierOverflow,
    // and its description names both the limit and the table.
    try {
        db().nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID"));
        ADD_FAILURE() << "no error past 2147483647";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.number(), JetError::IdentifierOverflow);
        EXPECT_TRUE(e.error().description.contains(QStringLiteral("2147483647")));
        EXPECT_TRUE(e.error().description.contains(QStringLiteral("Familii")));
    }
}

TEST_F(DbDatabaseTest, TransactionRollsBackUnlessCommitted)
{
    db().execute(QStringLiteral("CREATE TABLE T (ID SHORT)"));
    // The exception leaves the scope before any commit, so the Transaction's destructor rolls back
    // the insert.
    try {
        db::Transaction t(db());
        EXPECT_TRUE(db().inTransaction());
        db().execute(QStringLiteral("INSERT INTO T VALUES (1)"));
        throw std::runtime_error("save failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 0);

    {
        db::Transaction t(db());
        db().execute(QStringLiteral("INSERT INTO T VALUES (2)"));
        // A second Transaction on a connection that already has one throws Generic. After a
        // commit, committing again throws NotInTransaction.
        EXPECT_EQ(errorNumber([&] { db::Transaction nested(db()); }), JetError::Generic);
        t.commit();
        EXPECT_EQ(errorNumber([&] { t.commit(); }), JetError::NotInTransaction);
    }
    // A different connection sees the committed row, so the commit reached the file.
    EXPECT_EQ(other()->scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
}

TEST_F(DbDatabaseTest, SecondConnectionIsHeldOffByBeginImmediateThenServed)
{
    db().execute(QStringLiteral("CREATE TABLE Familii (FamilieID SHORT)"));
    auto second = other();
    second->setBusyTimeout(0);  // report the lock at once instead of waiting for it
    {
        db::Transaction first(db());
        // The id is taken inside the open transaction, so no other connection can take the same id
        // until this one commits.
        const int id = db().nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID"));
        db().execute(QStringLiteral("INSERT INTO Familii VALUES (?)"), {id});

        // The other workstation can neither start its own numbering nor write...
        EXPECT_EQ(errorNumber([&] { db::Transaction t(*second); }), JetError::LockedByOther);
        EXPECT_EQ(errorNumber([&] { second->execute(QStringLiteral("INSERT INTO Familii VALUES (99)")); }),
                  JetError::LockedByOther);
        // The refused begin leaves the second connection outside any transaction.
        EXPECT_FALSE(second->inTransaction());
        // ...but still reads what was committed before.
        EXPECT_EQ(second->scalar(QStringLiteral("SELECT count(*) FROM Familii")).toInt(), 0);
        first.commit();
    }
    // Once the first commits, the second is served and numbers after it.
    db::Transaction t(*second);
    // Once served after the commit, the second connection sees id 1 and numbers 2.
    EXPECT_EQ(second->nextId(QStringLiteral("Familii"), QStringLiteral("FamilieID")), 2);
    second->execute(QStringLiteral("INSERT INTO Familii VALUES (2)"));
    t.commit();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Familii")).toInt(), 2);
}

// insert and update write by column name and convert each value by its column's type, as a
// record set does; a refused value leaves the table as it was.
TEST_F(DbDatabaseTest, InsertAndUpdateConvertByColumnType)
{
    // Each column is given a field type, and Text has a size, here 5 characters, which the refused
    // values below run into.
    db().createTable(QStringLiteral("T"), {{QStringLiteral("ID"), db::FieldType::Long},
                                           {QStringLiteral("Nume"), db::FieldType::Text, 5},
                                           {QStringLiteral("Suma"), db::FieldType::Currency},
                                           {QStringLiteral("Zi"), db::FieldType::Date},
                                           {QStringLiteral("Da"), db::FieldType::Boolean},
                                           {QStringLiteral("Cod"), db::FieldType::Byte}});
    // Column names match in any letter case. Suma 12 is whole units, stored as 120000, and the
    // text "7" is converted to the byte 7.
    db().insert(QStringLiteral("T"), {{QStringLiteral("ID"), 1},
                                      {QStringLiteral("nume"), QStringLiteral("Ana")},  // any letter case
                                      {QStringLiteral("Suma"), 12},                       // whole units
                                      {QStringLiteral("Zi"), QDate(2024, 2, 29)},
                                      {QStringLiteral("Da"), true},
                                      {QStringLiteral("Cod"), QStringLiteral("7")}});
    const auto row = [this] {
        return db().scalar(QStringLiteral("SELECT ID || '|' || Nume || '|' || Suma || '|' || Zi || '|' || Da || '|' || "
                                          "ifnull(Cod, 'NULL') FROM T")).toString();
    };
    EXPECT_EQ(row(), QStringLiteral("1|Ana|120000|2024-02-29|1|7"));

    // An amount variant stores its raw value, 5, and an empty variant writes NULL. update matches
    // rows by ID and returns how many it changed.
    EXPECT_EQ(db().update(QStringLiteral("T"), {{QStringLiteral("Suma"), QVariant::fromValue(Currency::fromRaw(5))},
                                                {QStringLiteral("Cod"), QVariant()}},
                          QStringLiteral("ID"), 1), 1);
    EXPECT_EQ(row(), QStringLiteral("1|Ana|5|2024-02-29|1|NULL"));
    // No row has ID 2, so nothing changes and 0 is returned.
    EXPECT_EQ(db().update(QStringLiteral("T"), {{QStringLiteral("Nume"), QStringLiteral("Ion")}}, QStringLiteral("ID"), 2), 0);

    const struct {
        const char* column;
        QVariant value;
        long number;
    } refused[] = {
        {"Nume", QStringLiteral("Popescu"), JetError::FieldTooSmall},
        {"Cod", 256, JetError::NumericOverflow},
        {"Suma", QStringLiteral("multi"), JetError::ConversionError},
        {"Lipsa", 1, JetError::ItemNotFound},
    };
    // Each bad value must throw the same number from insert and from update and leave the row as
    // it was. Popescu is 7 characters against a limit of 5, 256 does not fit in a byte, "multi" is
    // no amount, and Lipsa is not a column.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.column);
        const Database::Values values{{QStringLiteral("ID"), 3}, {QString::fromLatin1(r.column), r.value}};
        EXPECT_EQ(errorNumber([&] { db().insert(QStringLiteral("T"), values); }), r.number);
        EXPECT_EQ(errorNumber([&] { db().update(QStringLiteral("T"), values, QStringLiteral("ID"), 1); }), r.number);
        EXPECT_EQ(row(), QStringLiteral("1|Ana|5|2024-02-29|1|NULL"));
    }
    // One wording for a text too long, whichever way it is written.
    const std::function<void()> writes[] = {
        [this] { db().insert(QStringLiteral("T"), {{QStringLiteral("Nume"), QStringLiteral("Popescu")}}); },
        [this] { db().execute(QStringLiteral("UPDATE T SET Nume = ?"), {QStringLiteral("Popescu")}); },
    };
    // Both paths, insert and execute on SQL, must report FieldTooSmall with one description that
    // names the column and the limit.
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "no failure";
        } catch (const db::DbException& e) {
            EXPECT_EQ(e.number(), JetError::FieldTooSmall);
            EXPECT_EQ(e.error().description,
                      QStringLiteral("Campul 'Nume' este prea mic pentru datele introduse (cel mult 5 caractere)."));
        }
    }
    EXPECT_EQ(errorNumber([&] { db().insert(QStringLiteral("Lipsa"), {{QStringLiteral("ID"), 1}}); }),
              JetError::TableNotFound);
}

TEST_F(DbDatabaseTest, InsertFollowsAChangedTable)
{
    // insert must take in columns added after the table was first written to, whether added by
    // addField or by ALTER TABLE, and check the new column's size.
    db().createTable(QStringLiteral("T"), {{QStringLiteral("ID"), db::FieldType::Long}});
    db().insert(QStringLiteral("T"), {{QStringLiteral("ID"), 1}});
    db().addField(QStringLiteral("T"), {QStringLiteral("Nume"), db::FieldType::Text, 3});
    db().insert(QStringLiteral("T"), {{QStringLiteral("ID"), 2}, {QStringLiteral("Nume"), QStringLiteral("Ion")}});
    // Ioana has five characters, past the 3 of the added Nume.
    EXPECT_EQ(errorNumber([&] { db().insert(QStringLiteral("T"), {{QStringLiteral("Nume"), QStringLiteral("Ioana")}}); }),
              JetError::FieldTooSmall);
    db().execute(QStringLiteral("ALTER TABLE T ADD COLUMN Zi DATE"));
    db().update(QStringLiteral("T"), {{QStringLiteral("Zi"), QDate(2024, 1, 2)}}, QStringLiteral("ID"), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Nume || Zi FROM T WHERE ID = 2")).toString(), QStringLiteral("Ion2024-01-02"));
}
