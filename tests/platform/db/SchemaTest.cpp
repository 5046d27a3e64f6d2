#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/RecordSet.h"

using db::Database;
using db::FieldDef;
using db::FieldInfo;
using db::FieldType;
using db::RelationDef;
namespace JetError = db::JetError;

namespace {

class DbSchemaTest : public TempDatabase {
protected:
    // Lists the field names in the order fields() reports them, so a test can tell where an added
    // field landed after a rebuild.
    QStringList names(const QString& table)
    {
        QStringList result;
        for (const FieldInfo& f : db().fields(table))
            result << f.name;
        return result;
    }
    // Reads the first value of a one-value query as an int; a null result becomes 0 through
    // QVariant::toInt.
    int count(const QString& sql) { return db().scalar(sql).toInt(); }

    // Cereri with its children, as the relations of the upgrade expect them.
    void makeApplications()
    {
        // CerereID is the key, which the later tests rely on for DuplicateKey, IndexedField and as
        // the referenced side of a relation.
        db().createTable(QStringLiteral("Cereri"),
                         {{QStringLiteral("CerereID"), FieldType::Integer}, {QStringLiteral("Stare"), FieldType::Byte}},
                         QStringLiteral("CerereID"));
        db().createTable(QStringLiteral("Venituri"), {{QStringLiteral("CerereID"), FieldType::Integer},
                                                      {QStringLiteral("CodVenit"), FieldType::Byte},
                                                      {QStringLiteral("Valoare"), FieldType::Currency}});
        // A plain index on the child table, so the tests can check that it survives a rebuild and
        // goes away with its field.
        db().execute(QStringLiteral("CREATE INDEX VenituriCod ON Venituri (CodVenit)"));
        // Two applications, 1 and 2, both with Stare 1, so Stare is not unique.
        for (int id : {1, 2})
            db().execute(QStringLiteral("INSERT INTO Cereri VALUES (?, 1)"), {id});
        // Application 1 gets codes 1, 2, 3 with values 10000, 20000 and 30000, and the next line
        // gives application 2 one income of 50000. That makes 4 rows in Venituri whose values sum
        // to 110000.
        for (int code : {1, 2, 3})
            db().execute(QStringLiteral("INSERT INTO Venituri VALUES (1, ?, ?)"), {code, code * 10000});
        db().execute(QStringLiteral("INSERT INTO Venituri VALUES (2, 1, 50000)"));
    }
};

}  // namespace

// A Text size of 0 falls back to 255, Memo is unsized TEXT, and every other type has a fixed name
// without a size.
TEST(DbDeclaredTypes, EveryFieldTypeHasItsDeclaredName)
{
    struct Case {
        FieldDef def;
        const char* declared;
    } cases[] = {
        {{QStringLiteral("a"), FieldType::Text, 50}, "TEXT(50)"},
        {{QStringLiteral("a"), FieldType::Text, 0}, "TEXT(255)"},
        {{QStringLiteral("a"), FieldType::Memo}, "TEXT"},
        {{QStringLiteral("a"), FieldType::Byte}, "BYTE"},
        {{QStringLiteral("a"), FieldType::Integer}, "SHORT"},
        {{QStringLiteral("a"), FieldType::Long}, "LONG"},
        {{QStringLiteral("a"), FieldType::Single}, "SINGLE"},
        {{QStringLiteral("a"), FieldType::Double}, "DOUBLE"},
        {{QStringLiteral("a"), FieldType::Currency}, "CURRENCY"},
        {{QStringLiteral("a"), FieldType::Boolean}, "BOOLEAN"},
        {{QStringLiteral("a"), FieldType::Date}, "DATE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Database::declaredType(c.def), QString::fromLatin1(c.declared));
}

TEST_F(DbSchemaTest, FieldsReportTypeSizeAndOrder)
{
    // Positions are counted from 0 in declaration order, and a size is reported only for text
    // fields.
    db().createTable(QStringLiteral("Membrii"), {{QStringLiteral("MembruID"), FieldType::Integer},
                                                 {QStringLiteral("Nume"), FieldType::Text, 30},
                                                 {QStringLiteral("DataElib"), FieldType::Date},
                                                 {QStringLiteral("Note"), FieldType::Memo}});
    // A table written by hand with other spellings of the types reads the same way.
    db().execute(QStringLiteral("CREATE TABLE Vechi (a INTEGER, b VARCHAR(12), c MONEY, d BIT, e datetime, f LONGTEXT, g)"));
    struct Case {
        const char* table;
        const char* field;
        FieldType type;
        int size;
        int position;
        const char* declared;
    } cases[] = {
        {"Membrii", "MembruID", FieldType::Integer, 0, 0, "SHORT"},
        {"membrii", "NUME", FieldType::Text, 30, 1, "TEXT(30)"},
        {"Membrii", "DataElib", FieldType::Date, 0, 2, "DATE"},
        {"Membrii", "Note", FieldType::Memo, 0, 3, "TEXT"},
        {"Vechi", "a", FieldType::Integer, 0, 0, "INTEGER"},
        {"Vechi", "b", FieldType::Text, 12, 1, "VARCHAR(12)"},
        {"Vechi", "c", FieldType::Currency, 0, 2, "MONEY"},
        {"Vechi", "d", FieldType::Boolean, 0, 3, "BIT"},
        {"Vechi", "e", FieldType::Date, 0, 4, "datetime"},
        {"Vechi", "f", FieldType::Memo, 0, 5, "LONGTEXT"},
    };
    // Lookups such as "membrii"/"NUME" find the field whatever the case. declaredType keeps the
    // spelling the table was written with, for example VARCHAR(12) or datetime, while type is
    // mapped to the nearest FieldType.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const FieldInfo f = db().field(QString::fromLatin1(c.table), QString::fromLatin1(c.field));
        EXPECT_EQ(f.type, c.type);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.position, c.position);
        EXPECT_EQ(f.declaredType, QString::fromLatin1(c.declared));
        EXPECT_TRUE(db().fieldExists(QString::fromLatin1(c.table), QString::fromLatin1(c.field)));
    }
    // Table names ignore case too.
    EXPECT_TRUE(db().tableExists(QStringLiteral("MEMBRII")));
    EXPECT_FALSE(db().tableExists(QStringLiteral("Lipsa")));
    EXPECT_FALSE(db().fieldExists(QStringLiteral("Membrii"), QStringLiteral("Lipsa")));
    EXPECT_FALSE(db().fieldExists(QStringLiteral("Lipsa"), QStringLiteral("Nume")));
    // A missing field and a field of a missing table are both "not in the collection".
    EXPECT_EQ(errorNumber([&] { db().field(QStringLiteral("Membrii"), QStringLiteral("Lipsa")); }), JetError::ItemNotFound);
    EXPECT_EQ(errorNumber([&] { db().field(QStringLiteral("Lipsa"), QStringLiteral("Nume")); }), JetError::ItemNotFound);
    // Unlike field(), fields() on a missing table reports TableNotFound rather than ItemNotFound.
    EXPECT_EQ(errorNumber([&] { db().fields(QStringLiteral("Lipsa")); }), JetError::TableNotFound);
    // The clash with Membrii is found despite the different case.
    EXPECT_EQ(errorNumber([&] { db().createTable(QStringLiteral("membrii"), {{QStringLiteral("x")}}); }),
              JetError::TableExists);
}

TEST_F(DbSchemaTest, TextColumnsCompareWithoutCase)
{
    db().createTable(QStringLiteral("Strazi"), {{QStringLiteral("Denumire"), FieldType::Text, 50}});
    db().execute(QStringLiteral("INSERT INTO Strazi VALUES ('Unirii')"));
    // 'Unirii' was stored and 'UNIRII' matches it, so equality on a text column ignores case.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Strazi WHERE Denumire = 'UNIRII'")), 1);
}

TEST_F(DbSchemaTest, AddFieldAtTheEndOrAfterAnotherKeepsTheRows)
{
    makeApplications();
    // With no field to follow, the new field is appended.
    db().addField(QStringLiteral("Cereri"), {QStringLiteral("MotivStare"), FieldType::Text, 50});
    // Placing it after MotivStare, which is already last, still appends it.
    db().addField(QStringLiteral("Cereri"), {QStringLiteral("DataStare"), FieldType::Date}, QStringLiteral("MotivStare"));
    EXPECT_EQ(names(QStringLiteral("Cereri")),
              (QStringList{QStringLiteral("CerereID"), QStringLiteral("Stare"), QStringLiteral("MotivStare"),
                           QStringLiteral("DataStare")}));
    // In the middle: the table is rebuilt around the new field, and a record set opened before
    // still writes to the rows it names.
    db().execute(QStringLiteral("DELETE FROM Cereri WHERE CerereID = 1"));
    // Deleting and re-inserting row 1 stores it after row 2, while ORDER BY CerereID still lists
    // it first. The later checks show the edit reached CerereID 1 only.
    db().execute(QStringLiteral("INSERT INTO Cereri (CerereID, Stare) VALUES (1, 1)"));
    db::RecordSet open(db(), QStringLiteral("SELECT * FROM Cereri ORDER BY CerereID"));
    // The lowercase "cerereid" still finds the field to follow. Inserting in the middle rebuilds
    // the table while the record set is open on it.
    db().addField(QStringLiteral("Cereri"), {QStringLiteral("NrCerere"), FieldType::Long}, QStringLiteral("cerereid"));
    // Edits the record set's current row, the first by CerereID, after the rebuild.
    open.Edit();
    open.setValue(QStringLiteral("MotivStare"), QStringLiteral("primul"));
    open.Update();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MotivStare FROM Cereri WHERE CerereID = 1")).toString(), QStringLiteral("primul"));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT MotivStare FROM Cereri WHERE CerereID = 2")).isNull());
    EXPECT_EQ(names(QStringLiteral("Cereri")),
              (QStringList{QStringLiteral("CerereID"), QStringLiteral("NrCerere"), QStringLiteral("Stare"),
                           QStringLiteral("MotivStare"), QStringLiteral("DataStare")}));
    // Both rows keep their Stare of 1 across the copy, and the new field starts out null.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Cereri WHERE Stare = 1 AND NrCerere IS NULL")), 2);
    // The key survives the copy, and so does the size check of a text field.
    EXPECT_EQ(errorNumber([&] { db().execute(QStringLiteral("INSERT INTO Cereri (CerereID) VALUES (1)")); }),
              JetError::DuplicateKey);
    EXPECT_EQ(errorNumber([&] {
                  // 51 characters into the Text 50 field MotivStare.
                  db().execute(QStringLiteral("UPDATE Cereri SET MotivStare = ?"), {QString(51, u'x')});
              }),
              JetError::FieldTooSmall);
    // Rebuilds the table that carries VenituriCod. The index must still be listed, and the sum
    // must still be 10000+20000+30000+50000 = 110000.
    db().addField(QStringLiteral("Venituri"), {QStringLiteral("Nota"), FieldType::Text, 5}, QStringLiteral("CerereID"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'VenituriCod'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT sum(Valoare) FROM Venituri")), 110000);

    // Each case names the table, the new field, the field to follow ("" means the end) and the
    // error expected.
    struct Case {
        const char* table;
        FieldDef def;
        const char* after;
        long number;
    } refused[] = {
        {"Cereri", {QStringLiteral("stare"), FieldType::Byte}, "", JetError::FieldExists},
        {"Cereri", {QStringLiteral("Nou"), FieldType::Byte}, "Lipsa", JetError::ItemNotFound},
        {"Lipsa", {QStringLiteral("Nou"), FieldType::Byte}, "", JetError::ItemNotFound},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.after);
        EXPECT_EQ(errorNumber([&] { db().addField(QString::fromLatin1(c.table), c.def, QString::fromLatin1(c.after)); }),
                  c.number);
    }
}

TEST_F(DbSchemaTest, RenameAndDropFields)
{
    makeApplications();
    db().addField(QStringLiteral("Cereri"), {QStringLiteral("CodRudenie"), FieldType::Byte});
    // Both applications get 3, so the later sum is 2 × 3 = 6.
    db().execute(QStringLiteral("UPDATE Cereri SET CodRudenie = 3"));
    // The old name is matched without case, and the renamed field keeps its Byte type and its
    // values.
    db().renameField(QStringLiteral("Cereri"), QStringLiteral("codrudenie"), QStringLiteral("RudenieID"));
    EXPECT_FALSE(db().fieldExists(QStringLiteral("Cereri"), QStringLiteral("CodRudenie")));
    EXPECT_EQ(db().field(QStringLiteral("Cereri"), QStringLiteral("RudenieID")).type, FieldType::Byte);
    EXPECT_EQ(count(QStringLiteral("SELECT sum(RudenieID) FROM Cereri")), 6);
    EXPECT_EQ(errorNumber([&] { db().renameField(QStringLiteral("Cereri"), QStringLiteral("Lipsa"), QStringLiteral("X")); }),
              JetError::ItemNotFound);
    // The new name "rudenieid" clashes with RudenieID without regard to case.
    EXPECT_EQ(errorNumber([&] { db().renameField(QStringLiteral("Cereri"), QStringLiteral("Stare"), QStringLiteral("rudenieid")); }),
              JetError::FieldExists);

    // The name to drop is matched without case.
    db().dropField(QStringLiteral("Cereri"), QStringLiteral("RUDENIEID"));
    EXPECT_EQ(names(QStringLiteral("Cereri")), (QStringList{QStringLiteral("CerereID"), QStringLiteral("Stare")}));
    // An indexed field goes with its index.
    db().dropField(QStringLiteral("Venituri"), QStringLiteral("CodVenit"));
    EXPECT_EQ(names(QStringLiteral("Venituri")), (QStringList{QStringLiteral("CerereID"), QStringLiteral("Valoare")}));
    // All 4 rows survive the drop of CodVenit.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Venituri")), 4);
    EXPECT_EQ(errorNumber([&] { db().dropField(QStringLiteral("Cereri"), QStringLiteral("Lipsa")); }), JetError::ItemNotFound);
    // The key field is refused with IndexedField, while CodVenit, which only had a plain index,
    // was dropped together with it.
    EXPECT_EQ(errorNumber([&] { db().dropField(QStringLiteral("Cereri"), QStringLiteral("CerereID")); }), JetError::IndexedField);
}

TEST_F(DbSchemaTest, RelationCascadesUpdatesAndDeletes)
{
    makeApplications();
    // Name, then the referenced table and field, then the referring table and field, as the
    // cascades below show.
    const RelationDef relation{QStringLiteral("CereriVenituri"), QStringLiteral("Cereri"), QStringLiteral("CerereID"),
                               QStringLiteral("Venituri"), QStringLiteral("CerereID")};
    EXPECT_FALSE(db().relationExists(QStringLiteral("CereriVenituri")));
    db().createRelation(relation);
    // Relation names are matched without case.
    EXPECT_TRUE(db().relationExists(QStringLiteral("cereriVENITURI")));
    // Creating the same relation twice is refused with ObjectExists.
    EXPECT_EQ(errorNumber([&] { db().createRelation(relation); }), JetError::ObjectExists);
    // The rebuilt table keeps its rows and index.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Venituri")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'VenituriCod'")), 1);

    // The three incomes of application 1 follow its key to 7.
    db().execute(QStringLiteral("UPDATE Cereri SET CerereID = 7 WHERE CerereID = 1"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Venituri WHERE CerereID = 7")), 3);
    // Deleting application 7 takes its three incomes with it, leaving only application 2's one
    // row.
    db().execute(QStringLiteral("DELETE FROM Cereri WHERE CerereID = 7"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Venituri")), 1);
    // Venituri rows must name an existing CerereID, and 99 does not.
    EXPECT_EQ(errorNumber([&] { db().execute(QStringLiteral("INSERT INTO Venituri VALUES (99, 1, 0)")); }),
              JetError::RelatedRecordRequired);

    // The field operations keep working on both sides of a relation, and rebuilding the
    // referenced table does not take the related rows with it.
    db().addField(QStringLiteral("Venituri"), {QStringLiteral("Nota"), FieldType::Text, 5}, QStringLiteral("CerereID"));
    db().dropField(QStringLiteral("Venituri"), QStringLiteral("Nota"));
    db().addField(QStringLiteral("Cereri"), {QStringLiteral("NrCerere"), FieldType::Long}, QStringLiteral("CerereID"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Venituri")), 1);
    EXPECT_TRUE(db().relationExists(QStringLiteral("CereriVenituri")));
    // Foreign keys must be back on after the rebuilds.
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    db().execute(QStringLiteral("DELETE FROM Cereri"));
    // The one remaining income went with its application, so the cascade still holds after both
    // tables were rebuilt.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Venituri")), 0);
}

TEST_F(DbSchemaTest, RelationIsRefusedByOrphanRowsOrANonUniqueField)
{
    makeApplications();
    // Venituri now holds 5 rows.
    db().execute(QStringLiteral("INSERT INTO Venituri VALUES (5, 1, 1)"));  // names no application
    const RelationDef orphans{QStringLiteral("CereriVenituri"), QStringLiteral("Cereri"), QStringLiteral("CerereID"),
                              QStringLiteral("Venituri"), QStringLiteral("CerereID")};
    // Stare is 1 in both Cereri rows, so it cannot be the referenced field.
    const RelationDef notUnique{QStringLiteral("StareVenituri"), QStringLiteral("Cereri"), QStringLiteral("Stare"),
                                QStringLiteral("Venituri"), QStringLiteral("CodVenit")};
    const RelationDef missing{QStringLiteral("X"), QStringLiteral("Cereri"), QStringLiteral("Lipsa"),
                              QStringLiteral("Venituri"), QStringLiteral("CerereID")};
    for (const RelationDef& r : {orphans, notUnique, missing}) {
        SCOPED_TRACE(r.name.toStdString());
        // Only that some error is raised is checked, not its number.
        EXPECT_NE(errorNumber([&] { db().createRelation(r); }), 0);
        EXPECT_FALSE(db().relationExists(r.name));
    }
    // Nothing was changed by the refusals, and the relation comes once the orphan is gone.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Venituri")), 5);
    db().execute(QStringLiteral("DELETE FROM Venituri WHERE CerereID = 5"));
    db().createRelation(orphans);
    EXPECT_TRUE(db().relationExists(orphans.name));
}

TEST_F(DbSchemaTest, InsideATransactionOnlyInPlaceChangesAreMade)
{
    makeApplications();
    db().createRelation({QStringLiteral("CereriVenituri"), QStringLiteral("Cereri"), QStringLiteral("CerereID"),
                         QStringLiteral("Venituri"), QStringLiteral("CerereID")});
    // Added outside the transaction so that it is committed, and its drop below has something to
    // roll back.
    db().addField(QStringLiteral("Cereri"), {QStringLiteral("VenitPermanent"), FieldType::Currency});
    {
        // Leaving this scope without a commit rolls back, as the checks after the block show.
        db::Transaction t(db());
        // Adding at the end and dropping a plain field happen in place, and roll back with it.
        db().addField(QStringLiteral("Cereri"), {QStringLiteral("Nou"), FieldType::Byte});
        db().dropField(QStringLiteral("Cereri"), QStringLiteral("VenitPermanent"));
        EXPECT_FALSE(db().fieldExists(QStringLiteral("Cereri"), QStringLiteral("VenitPermanent")));
        // A copy of the table needs foreign keys off, which a transaction does not allow.
        EXPECT_EQ(errorNumber([&] {
                      db().addField(QStringLiteral("Cereri"), {QStringLiteral("X"), FieldType::Byte},
                                    QStringLiteral("CerereID"));
                  }),
                  JetError::Generic);
        // The refusal leaves foreign keys on.
        EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    }
    // The drop was undone and the added field removed by the rollback.
    EXPECT_TRUE(db().fieldExists(QStringLiteral("Cereri"), QStringLiteral("VenitPermanent")));
    EXPECT_FALSE(db().fieldExists(QStringLiteral("Cereri"), QStringLiteral("Nou")));
    // No rows were lost either.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Venituri")), 4);
}
