/*
 * Exercises db::RecordSet, a navigable, editable set of rows opened from a table name or from a
 * SELECT with positional parameters. The fixture creates a Cereri table keyed on CerereID, with
 * one column per field type, and inserts three rows. Writes follow one protocol: Edit or AddNew
 * opens a buffer, setValue fills it, and Update commits it or CancelUpdate drops it. The tests
 * also cover BOF/EOF, AbsolutePosition, bookmarks from LastModified, FindFirst with NoMatch,
 * Requery, read-only sources and rows changed through a second connection from other(). Failures
 * are checked as JetError numbers through errorNumber.
 */
#include "TempDatabase.h"

#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>

using db::Currency;
using db::FieldType;
using db::RecordSet;
namespace JetError = db::JetError;

namespace {

// Adds a Cereri table to the temporary database, with one column of each FieldType and CerereID as
// its key.
class DbRecordSetTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        db().createTable(QStringLiteral("Cereri"),
                         {{QStringLiteral("CerereID"), FieldType::Integer},
                          {QStringLiteral("NrCerere"), FieldType::Long},
                          {QStringLiteral("MotivStare"), FieldType::Text, 10},
                          {QStringLiteral("Observatii"), FieldType::Memo},
                          {QStringLiteral("Stare"), FieldType::Byte},
                          {QStringLiteral("NrOreLucrate"), FieldType::Single},
                          {QStringLiteral("Cuantum"), FieldType::Currency},
                          {QStringLiteral("Scutit"), FieldType::Boolean},
                          {QStringLiteral("DataStare"), FieldType::Date}},
                         QStringLiteral("CerereID"));
        // Inserts rows 1 to 3 with NrCerere 10, 20, 30 and MotivStare "motiv 1" to "motiv 3".
        // These values fit the ten-character limit and are relied on by most tests.
        for (int id = 1; id <= 3; ++id)
            db().execute(QStringLiteral("INSERT INTO Cereri (CerereID, NrCerere, MotivStare) VALUES (?, ?, ?)"),
                         {id, id * 10, QStringLiteral("motiv %1").arg(id)});
    }

    // Adds a row that sets only the key, leaving every other column null.
    void addRequest(RecordSet& rs, int id)
    {
        rs.AddNew();
        rs.setValue(QStringLiteral("CerereID"), id);
        rs.Update();
    }
};

}  // namespace

TEST_F(DbRecordSetTest, EveryTypeRoundTripsItsValueAndNull)
{
    // Each case lists what is written and what must come back. Writing 20 to a Single reads back
    // 20.0, and the integer 250 becomes Currency::fromUnits(250). From 0.145 giving raw 1450 and
    // "99,5" giving raw 995000, the expected raw value is ten thousand per unit, with a comma
    // accepted as the decimal mark. A midnight date-time reads back as a plain QDate, an invalid
    // QDate stores null, and both "5.1.2008" and "05/01/2008" are read day first.
    struct Case {
        const char* field;
        QVariant written;
        QVariant read;  // what the set and a fresh set give back
    } cases[] = {
        {"MotivStare", QStringLiteral("Plecat"), QStringLiteral("Plecat")},
        {"MotivStare", QStringLiteral(""), QStringLiteral("")},
        {"MotivStare", QStringLiteral("0012"), QStringLiteral("0012")},
        {"Observatii", QString(300, u'x'), QString(300, u'x')},
        {"Observatii", QStringLiteral("007"), QStringLiteral("007")},
        {"NrCerere", 123456, 123456},
        {"NrCerere", QStringLiteral("42"), 42},
        {"Stare", 255, 255},
        {"NrOreLucrate", 12.5, 12.5},
        {"NrOreLucrate", 20, 20.0},
        {"Cuantum", QVariant::fromValue(Currency::fromRaw(1234567)), QVariant::fromValue(Currency::fromRaw(1234567))},
        {"Cuantum", 250, QVariant::fromValue(Currency::fromUnits(250))},
        {"Cuantum", Currency::fromRaw(2500001).toVariant(), QVariant::fromValue(Currency::fromRaw(2500001))},
        {"Cuantum", 0.145, QVariant::fromValue(Currency::fromRaw(1450))},
        {"Cuantum", QStringLiteral("99,5"), QVariant::fromValue(Currency::fromRaw(995000))},
        {"Scutit", true, true},
        {"Scutit", false, false},
        {"DataStare", QDate(2008, 1, 31), QDate(2008, 1, 31)},
        {"DataStare", QDateTime(QDate(2008, 1, 31), QTime(13, 45, 7)), QDateTime(QDate(2008, 1, 31), QTime(13, 45, 7))},
        {"DataStare", QDateTime(QDate(2008, 1, 31), QTime(0, 0)), QDate(2008, 1, 31)},
        {"DataStare", QDate(), QVariant()},
        {"DataStare", QStringLiteral("2008-01-31"), QDate(2008, 1, 31)},
        {"DataStare", QStringLiteral("5.1.2008"), QDate(2008, 1, 5)},
        {"DataStare", QStringLiteral("05/01/2008"), QDate(2008, 1, 5)},
    };
    // The parameter keeps the set on row 1, so every case edits that same row.
    RecordSet rs(db(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"), {1});
    for (const Case& c : cases) {
        const QString field = QString::fromLatin1(c.field);
        SCOPED_TRACE(std::string(c.field) + " " + c.written.toString().toStdString());
        // Every case is written twice: first its value, then null. For the null pass the expected
        // result is null, whatever the case reads back.
        for (const QVariant& value : {c.written, QVariant()}) {
            const QVariant expected = value.isNull() ? QVariant() : c.read;
            rs.Edit();
            rs.setValue(field, value);
            rs.Update();
            // A set opened anew on the table shows what reached storage, not what sits in the
            // edited set's buffer.
            RecordSet fresh(db(), QStringLiteral("Cereri"));
            for (const QVariant& got : {rs.value(field), fresh.value(field)}) {
                EXPECT_EQ(got.isNull(), expected.isNull());
                if (!expected.isNull()) {
                    // Comparing metaType catches a value that is equal after conversion but
                    // returned as the wrong type, such as an amount coming back as a double.
                    EXPECT_EQ(got.metaType(), expected.metaType());
                    EXPECT_EQ(got, expected);
                }
            }
            EXPECT_EQ(rs.isNull(field), expected.isNull());
        }
    }
}

TEST_F(DbRecordSetTest, FieldsAreFoundWithoutRegardToCase)
{
    // Fields are matched without regard to case, whether the name comes from the table or from an
    // alias.
    RecordSet rs(db(), QStringLiteral("select cerereid, NRCERERE as Numar from cereri order by CerereID"));
    for (const char* name : {"CerereID", "cerereid", "CEREREID", "numar", "NUMAR"})
        EXPECT_FALSE(rs.value(QString::fromLatin1(name)).isNull()) << name;
    // A column keeps the name the table gives it; an alias its own.
    EXPECT_EQ(rs.fieldNames(), (QStringList{QStringLiteral("CerereID"), QStringLiteral("Numar")}));
    // A field name that does not exist throws a DbException whose number is ItemNotFound and whose
    // description names the field.
    try {
        rs.value(QStringLiteral("Lipsa"));
        ADD_FAILURE();
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.number(), JetError::ItemNotFound);
        EXPECT_TRUE(e.error().description.contains(QStringLiteral("Lipsa")));
    }
    // An aliased column still writes back to its own column.
    rs.Edit();
    // The lowercase alias still resolves to NrCerere, so row 1's NrCerere becomes 77.
    rs.setValue(QStringLiteral("numar"), 77);
    rs.Update();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NrCerere FROM Cereri WHERE CerereID = 1")).toInt(), 77);
}

TEST_F(DbRecordSetTest, ValuesTheColumnCannotHoldAreRefused)
{
    // MotivStare holds at most 10 characters, Stare must lie in 0..255, and the Integer key must
    // overflow at 32768. Text that cannot convert to the column's type is refused.
    struct Case {
        const char* field;
        QVariant value;
        long number;
    } cases[] = {
        {"MotivStare", QStringLiteral("12345678901"), JetError::FieldTooSmall},
        {"Stare", 256, JetError::NumericOverflow},
        {"Stare", -1, JetError::NumericOverflow},
        {"CerereID", 32768, JetError::NumericOverflow},
        {"NrCerere", QStringLiteral("abc"), JetError::ConversionError},
        {"Cuantum", QStringLiteral("12 lei"), JetError::ConversionError},
        {"DataStare", QStringLiteral("31.02.2008"), JetError::ConversionError},
        {"Scutit", QStringLiteral("poate"), JetError::ConversionError},
    };
    RecordSet rs(db(), QStringLiteral("Cereri"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        rs.Edit();
        EXPECT_EQ(errorNumber([&] { rs.setValue(QString::fromLatin1(c.field), c.value); }), c.number);
        // A refused setValue leaves the edit open, so Update still has to close it, committing the
        // unchanged row.
        rs.Update();
    }
    RecordSet fresh(db(), QStringLiteral("Cereri"));
    // Row 1 still holds its original text, so none of the refused values reached storage.
    EXPECT_EQ(fresh.value(QStringLiteral("MotivStare")).toString(), QStringLiteral("motiv 1"));
    // Exactly the declared size is accepted; SQL that bypasses the set meets the same limit.
    rs.Edit();
    rs.setValue(QStringLiteral("MotivStare"), QStringLiteral("1234567890"));
    rs.Update();
    EXPECT_EQ(errorNumber([&] {
                  db().execute(QStringLiteral("UPDATE Cereri SET MotivStare = ?"), {QStringLiteral("12345678901")});
              }),
              JetError::FieldTooSmall);
}

TEST_F(DbRecordSetTest, MovingThroughTheRows)
{
    RecordSet rs(db(), QStringLiteral("SELECT * FROM Cereri ORDER BY CerereID"));
    // RecordCount is known as soon as the set opens, before any movement.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.BOF());
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    QList<int> seen;
    while (!rs.EOF()) {
        seen << rs.value(QStringLiteral("CerereID")).toInt();
        rs.MoveNext();
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3}));
    // At EOF, AbsolutePosition is -1, and reading a value or moving further forward throws
    // NoCurrentRecord.
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    EXPECT_EQ(errorNumber([&] { rs.value(QStringLiteral("CerereID")); }), JetError::NoCurrentRecord);
    EXPECT_EQ(errorNumber([&] { rs.MoveNext(); }), JetError::NoCurrentRecord);
    // MovePrevious from EOF lands on the last row, 3.
    rs.MovePrevious();
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 3);
    rs.MoveFirst();
    // Stepping back from the first row reaches BOF, while EOF stays false because the set has
    // rows.
    rs.MovePrevious();
    EXPECT_TRUE(rs.BOF());
    EXPECT_FALSE(rs.EOF());
    rs.MoveLast();
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.setAbsolutePosition(1);
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 2);
    // Positions run from 0 to RecordCount - 1, so 3 is out of range for three rows. The error
    // leaves the position where it was.
    EXPECT_EQ(errorNumber([&] { rs.setAbsolutePosition(3); }), JetError::InvalidArgument);
    EXPECT_EQ(rs.AbsolutePosition(), 1);

    // No row has a key above 100, so the set opens at both BOF and EOF.
    RecordSet none(db(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID > ?"), {100});
    EXPECT_TRUE(none.BOF() && none.EOF());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_EQ(errorNumber([&] { none.MoveFirst(); }), JetError::NoCurrentRecord);
    EXPECT_EQ(errorNumber([&] { none.Edit(); }), JetError::NoCurrentRecord);
    // A missing table is reported by the constructor, for a bare table name and for a
    // parameterised SELECT alike.
    EXPECT_EQ(errorNumber([&] { RecordSet(db(), QStringLiteral("Lipsa")); }), JetError::TableNotFound);
    EXPECT_EQ(errorNumber([&] { RecordSet(db(), QStringLiteral("SELECT * FROM Lipsa WHERE x = ?"), {1}); }),
              JetError::TableNotFound);
}

TEST_F(DbRecordSetTest, LastModifiedNamesTheRowAddedOrEdited)
{
    // Only rows 2 and 3 have NrCerere >= 20, so the set opens on row 2.
    RecordSet rs(db(), QStringLiteral("SELECT * FROM Cereri WHERE NrCerere >= ? ORDER BY CerereID"), {20});
    ASSERT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 2);
    // Before any add or edit, LastModified has no row to name.
    EXPECT_EQ(errorNumber([&] { rs.LastModified(); }), JetError::NoCurrentRecord);

    rs.AddNew();
    rs.setValue(QStringLiteral("CerereID"), 9);
    rs.setValue(QStringLiteral("Cuantum"), QVariant::fromValue(Currency::fromUnits(150)));
    // During AddNew, value reads the pending new row rather than the current one.
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 9);  // the row being added
    rs.Update();
    // AddNew leaves the set where it stood; the new row is reached through LastModified.
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 2);
    // The count grows from 2 to 3 even though the new row's null NrCerere fails the source's
    // filter. An added row joins the set without the source being run again.
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.setBookmark(rs.LastModified());
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 9);
    EXPECT_EQ(Currency::fromVariant(rs.value(QStringLiteral("Cuantum"))), Currency::fromUnits(150));
    EXPECT_TRUE(rs.isNull(QStringLiteral("NrCerere")));

    rs.MoveFirst();
    rs.Edit();
    rs.setValue(QStringLiteral("Stare"), 2);
    rs.Update();
    // MoveLast leaves the edited row, so only the bookmark jump brings the set back to row 2.
    rs.MoveLast();
    rs.setBookmark(rs.LastModified());
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("Stare")).toInt(), 2);

    // A set that was empty stays at its end after an add.
    RecordSet empty(db(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"), {50});
    addRequest(empty, 50);
    // The set was empty, so after the add it is still at EOF, yet it now counts the added row.
    EXPECT_TRUE(empty.EOF());
    EXPECT_EQ(empty.RecordCount(), 1);
    empty.setBookmark(empty.LastModified());
    EXPECT_EQ(empty.value(QStringLiteral("CerereID")).toInt(), 50);
}

TEST_F(DbRecordSetTest, CancelUpdateAndUpdateWithoutEdit)
{
    RecordSet rs(db(), QStringLiteral("Cereri"));
    // Outside an edit, Update, setValue and CancelUpdate all throw UpdateWithoutEdit.
    EXPECT_EQ(errorNumber([&] { rs.Update(); }), JetError::UpdateWithoutEdit);
    EXPECT_EQ(errorNumber([&] { rs.setValue(QStringLiteral("Stare"), 1); }), JetError::UpdateWithoutEdit);
    EXPECT_EQ(errorNumber([&] { rs.CancelUpdate(); }), JetError::UpdateWithoutEdit);
    rs.Edit();
    rs.setValue(QStringLiteral("MotivStare"), QStringLiteral("nou"));
    rs.CancelUpdate();
    // CancelUpdate after Edit discards the buffered value, and the row shows its stored text
    // again.
    EXPECT_EQ(rs.value(QStringLiteral("MotivStare")).toString(), QStringLiteral("motiv 1"));
    rs.AddNew();
    rs.setValue(QStringLiteral("CerereID"), 4);
    rs.CancelUpdate();
    // A cancelled AddNew writes nothing, so the table still has three rows.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Cereri")).toInt(), 3);
    // A failed write leaves the row as it was and the edit open for another try.
    rs.AddNew();
    rs.setValue(QStringLiteral("CerereID"), 1);
    // Key 1 already exists. After the refused Update the same AddNew buffer takes a new key and
    // commits, making four rows.
    EXPECT_EQ(errorNumber([&] { rs.Update(); }), JetError::DuplicateKey);
    rs.setValue(QStringLiteral("CerereID"), 4);
    rs.Update();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Cereri")).toInt(), 4);
}

TEST_F(DbRecordSetTest, RequeryRunsTheSourceAgainWithItsParameters)
{
    // NrCerere > 15 picks rows 2 and 3.
    RecordSet rs(db(), QStringLiteral("SELECT * FROM Cereri WHERE NrCerere > ? ORDER BY CerereID"), {15});
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveLast();
    db().execute(QStringLiteral("INSERT INTO Cereri (CerereID, NrCerere) VALUES (4, 40)"));
    db().execute(QStringLiteral("INSERT INTO Cereri (CerereID, NrCerere) VALUES (5, 5)"));
    db().execute(QStringLiteral("UPDATE Cereri SET MotivStare = 'schimbat' WHERE CerereID = 2"));
    // Writes made after opening are not seen until Requery.
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.Requery();
    // Requery runs the source again with the stored parameter 15, picking rows 2, 3 and 4 but not
    // row 5. It resets the position to the first row, which shows the updated text.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    EXPECT_EQ(rs.value(QStringLiteral("MotivStare")).toString(), QStringLiteral("schimbat"));
    // A Requery that fails leaves the set as it was.
    auto second = other();
    // A second connection renames the table, so the next Requery cannot find its source.
    second->execute(QStringLiteral("ALTER TABLE Cereri RENAME TO CereriVechi"));
    EXPECT_EQ(errorNumber([&] { rs.Requery(); }), JetError::TableNotFound);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.value(QStringLiteral("MotivStare")).toString(), QStringLiteral("schimbat"));
    second->execute(QStringLiteral("ALTER TABLE CereriVechi RENAME TO Cereri"));
    // Once the table's name is restored and its rows deleted, Requery gives an empty set.
    db().execute(QStringLiteral("DELETE FROM Cereri"));
    rs.Requery();
    EXPECT_TRUE(rs.BOF() && rs.EOF());
}

TEST_F(DbRecordSetTest, RowsRemovedByAnotherWorkstation)
{
    RecordSet rs(db(), QStringLiteral("SELECT * FROM Cereri ORDER BY CerereID"));
    auto second = other();
    // A second connection removes rows 1 and 2 while this set still lists all three.
    second->execute(QStringLiteral("DELETE FROM Cereri WHERE CerereID IN (1, 2)"));
    // Delete and Edit of a row that is gone report it as deleted.
    EXPECT_EQ(errorNumber([&] { rs.Delete(); }), JetError::RecordDeleted);
    rs.MoveNext();
    // Reading a row removed elsewhere still gives the value the set loaded, but Edit on it is
    // refused.
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 2);
    EXPECT_EQ(errorNumber([&] { rs.Edit(); }), JetError::RecordDeleted);
    rs.MoveNext();
    // Row 3 still exists, so this Delete succeeds. After it, reading the current row throws
    // RecordDeleted.
    rs.Delete();
    EXPECT_EQ(errorNumber([&] { rs.value(QStringLiteral("CerereID")); }), JetError::RecordDeleted);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Cereri")).toInt(), 0);
    rs.Requery();
    EXPECT_TRUE(rs.isEmpty());
}

TEST_F(DbRecordSetTest, DeleteSkipsTheRowWhenMoving)
{
    RecordSet rs(db(), QStringLiteral("SELECT * FROM Cereri ORDER BY CerereID"));
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(rs.RecordCount(), 2);
    // After Delete the set has no current row, so AbsolutePosition is -1.
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    rs.MoveNext();
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 3);
    // Positions count only the remaining rows, so row 3 is now at position 1.
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    rs.setAbsolutePosition(1);  // counts the rows still in the set
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 3);
    // MovePrevious from row 3 skips the deleted row 2 and lands on row 1.
    rs.MovePrevious();
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Cereri WHERE CerereID = 2")).toInt(), 0);
}

TEST_F(DbRecordSetTest, SetsThatCannotBeWrittenBack)
{
    // Familii row 1 matches CerereID 1, so every join below yields a row.
    db().createTable(QStringLiteral("Familii"), {{QStringLiteral("FamilieID"), FieldType::Integer},
                                                  {QStringLiteral("Strada"), FieldType::Text, 50}});
    db().execute(QStringLiteral("INSERT INTO Familii VALUES (1, 'Unirii')"));
    // Each source is a join (explicit or comma), DISTINCT, an aggregate, a grouping, a UNION or a
    // view. Each opens on a row, but Edit, AddNew and Delete all throw ReadOnly.
    const char* readOnlySources[] = {
        "SELECT c.CerereID, f.Strada FROM Cereri c INNER JOIN Familii f ON f.FamilieID = c.CerereID",
        "SELECT c.CerereID, f.Strada FROM Cereri c, Familii f WHERE f.FamilieID = c.CerereID",
        "SELECT DISTINCT CerereID FROM Cereri",
        "SELECT MAX(CerereID) AS Nr FROM Cereri",
        "SELECT Stare, count(*) AS N FROM Cereri GROUP BY Stare",
        "SELECT CerereID FROM Cereri UNION SELECT FamilieID FROM Familii",
        "Adrese",
    };
    db().execute(QStringLiteral("CREATE VIEW Adrese AS SELECT CerereID, Strada FROM Cereri JOIN Familii ON FamilieID = CerereID"));
    for (const char* source : readOnlySources) {
        SCOPED_TRACE(source);
        RecordSet rs(db(), QString::fromLatin1(source));
        // The set must have a current row, so the ReadOnly errors below come from the source
        // itself and not from an empty set.
        ASSERT_FALSE(rs.EOF());
        EXPECT_EQ(errorNumber([&] { rs.Edit(); }), JetError::ReadOnly);
        EXPECT_EQ(errorNumber([&] { rs.AddNew(); }), JetError::ReadOnly);
        EXPECT_EQ(errorNumber([&] { rs.Delete(); }), JetError::ReadOnly);
    }
    // A join still reads amounts and dates through their declared types.
    db().execute(QStringLiteral("UPDATE Cereri SET Cuantum = ?, DataStare = ?"),
                 {QVariant::fromValue(Currency::fromUnits(3)), QDate(2020, 5, 1)});
    RecordSet join(db(), QStringLiteral("SELECT c.Cuantum, c.DataStare, f.Strada FROM Cereri c "
                                        "JOIN Familii f ON f.FamilieID = c.CerereID"));
    // The join's amount still reads as Currency and its date as QDate.
    EXPECT_EQ(join.value(QStringLiteral("Cuantum")).value<Currency>(), Currency::fromUnits(3));
    EXPECT_EQ(join.value(QStringLiteral("DataStare")).toDate(), QDate(2020, 5, 1));

    // In a single-table set a computed field is read-only while the others can be written.
    RecordSet rs(db(), QStringLiteral("SELECT CerereID, NrCerere * 2 AS Dublu FROM Cereri WHERE CerereID = ?"), {1});
    rs.Edit();
    // Dublu is computed, so it refuses writes, while CerereID in the same edit can still change to
    // 11.
    EXPECT_EQ(errorNumber([&] { rs.setValue(QStringLiteral("Dublu"), 1); }), JetError::FieldNotUpdatable);
    rs.setValue(QStringLiteral("CerereID"), 11);
    rs.Update();
    // Dublu still reads 20 (NrCerere 10 × 2) after the key change, so the set found the row under
    // its new key.
    EXPECT_EQ(rs.value(QStringLiteral("Dublu")).toInt(), 20);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Cereri WHERE CerereID = 11")).toInt(), 1);
}

TEST_F(DbRecordSetTest, KeyThatIsTheRowIdCanChange)
{
    // A table written by hand may make its key the row's own id.
    db().execute(QStringLiteral("CREATE TABLE Judete (JudetID INTEGER PRIMARY KEY, Denumire TEXT(30))"));
    db().execute(QStringLiteral("INSERT INTO Judete VALUES (1, 'Alba')"));
    RecordSet rs(db(), QStringLiteral("Judete"));
    // The key changes from 1 to 5. The next Edit and the Delete must both find the row under key
    // 5.
    rs.Edit();
    rs.setValue(QStringLiteral("JudetID"), 5);
    rs.Update();
    rs.Edit();
    rs.setValue(QStringLiteral("Denumire"), QStringLiteral("Arad"));
    rs.Update();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Denumire FROM Judete WHERE JudetID = 5")).toString(), QStringLiteral("Arad"));
    rs.Delete();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Judete")).toInt(), 0);
}

TEST_F(DbRecordSetTest, FindFirst)
{
    RecordSet rs(db(), QStringLiteral("SELECT * FROM Cereri ORDER BY CerereID"));
    // 20 finds row 2, and the text "30" matches the number 30. "MOTIV 2" matches "motiv 2" without
    // regard to case. A null Cuantum matches row 1, the first of the all-null rows.
    struct Case {
        const char* field;
        QVariant value;
        int foundId;  // 0: no match
    } cases[] = {
        {"NrCerere", 20, 2},
        {"NrCerere", QStringLiteral("30"), 3},
        {"MotivStare", QStringLiteral("MOTIV 2"), 2},
        {"MotivStare", QStringLiteral("motiv 9"), 0},
        {"Cuantum", QVariant(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Each search starts from the last row, so a found id of 1 shows that FindFirst searches
        // from the top, not from the current row.
        rs.MoveLast();
        EXPECT_EQ(rs.FindFirst(QString::fromLatin1(c.field), c.value), c.foundId != 0);
        EXPECT_EQ(rs.NoMatch(), c.foundId == 0);
        // Without a match the set stays where it stood.
        EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), c.foundId ? c.foundId : 3);
    }
}

TEST_F(DbRecordSetTest, LoadsTheLargestListQuickly)
{
    // The main list holds up to 30,000 applications; loading them must not be a wait.
    db::Transaction t(db());
    for (int id = 4; id <= 30000; ++id)
        db().execute(QStringLiteral("INSERT INTO Cereri (CerereID, NrCerere, MotivStare, Cuantum) VALUES (?, ?, ?, ?)"),
                     {id, id, QStringLiteral("m"), QVariant::fromValue(Currency::fromUnits(id))});
    t.commit();
    // Only opening the set is timed. The time is recorded as a test property, not asserted.
    QElapsedTimer timer;
    timer.start();
    RecordSet rs(db(), QStringLiteral("SELECT * FROM Cereri ORDER BY NrCerere DESC"));
    RecordProperty("load_ms", int(timer.elapsed()));
    EXPECT_EQ(rs.RecordCount(), 30000);
    // In descending NrCerere order row 30000 comes first, because rows 4 to 30000 have NrCerere
    // equal to their id, above the fixture's 10, 20 and 30.
    EXPECT_EQ(rs.value(QStringLiteral("CerereID")).toInt(), 30000);
    // Row 1 has NrCerere 10 and comes last in this order, so finding it means scanning the whole
    // set.
    EXPECT_TRUE(rs.FindFirst(QStringLiteral("CerereID"), 1));
}
