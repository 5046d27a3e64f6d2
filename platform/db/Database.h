// The one open database: an SQLite file behind the record-set layer. Opened with foreign keys
// on, a rollback journal (the file may sit on a network share), synchronous writes and a busy
// timeout. Every value travels as a bound parameter; SQL text never holds outside input.
//
// Declared column types (as PRAGMA table_info shows them) and what the layer makes of them:
//   TEXT(n)   text of at most n characters (VARCHAR(n), CHAR(n) too); a longer value is refused
//             with FieldTooSmall (3163). Reads as QString.
//   TEXT      long text without a size (MEMO, LONGTEXT, NOTE read the same way; declare TEXT,
//             because SQLite gives a column declared MEMO numeric affinity).
//   BYTE      0..255; SHORT (also INTEGER, SMALLINT) 16-bit; LONG (also INT, COUNTER) 32-bit.
//             Read as int; a value outside the range is refused with NumericOverflow (3349).
//   SINGLE, DOUBLE   read as double.
//   CURRENCY  stored as INTEGER ten-thousandths; read as db::Currency. SQL arithmetic and
//             aggregates over such a column give ten-thousandths (Currency::fromVariant reads a
//             64-bit integer that way); bind amounts as db::Currency (or its toVariant()), never
//             as double. A record set's setValue takes an int as whole units.
//   BOOLEAN   stored 0/1, read as bool.
//   DATE      ISO text "YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS" when a time is kept, so that range
//             conditions compare correctly; read as QDate (QDateTime when a time is stored).
//             A record set takes QDate, QDateTime, ISO text or d.M.yyyy text.
// Text columns made by createTable/addField compare without regard to case (COLLATE NOCASE), so
// a text looked up or compared matches whatever case it was typed in.
//
// Bound parameters: db::Currency binds its ten-thousandths, QDate/QDateTime their ISO text,
// bool 0/1, an invalid date or a null QVariant Null.
#pragma once

#include "DbError.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

namespace db {

enum class FieldType { Text, Memo, Byte, Integer, Long, Single, Double, Currency, Boolean, Date };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  // declared size of text fields; 0 for the others
};

struct FieldInfo {
    QString name;
    QString declaredType;  // as declared: "TEXT(50)", "CURRENCY", ...
    FieldType type = FieldType::Text;
    int size = 0;
    int position = 0;      // 0-based order in the table
};

struct RelationDef {
    QString name;
    QString table;          // primary side
    QString field;
    QString foreignTable;   // the side that refers to it
    QString foreignField;
    bool cascadeUpdate = true;
    bool cascadeDelete = true;
};

struct TableRebuild;

// Always owned by a shared_ptr (open/create); a record set keeps its database alive.
class Database : public std::enable_shared_from_this<Database> {
public:
    // Throws DbException: a missing file, a file that is not an SQLite database (an old Access
    // file gets NotADatabase with a clear message), a file that cannot be opened.
    static std::shared_ptr<Database> open(const QString& path);
    // Creates a new empty database file (fails when one exists).
    static std::shared_ptr<Database> create(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static constexpr int DefaultBusyTimeoutMs = 5000;

    QString path() const;

    // How long a statement waits for another connection's lock before LockedByOther (3260).
    void setBusyTimeout(int milliseconds);
    int busyTimeout() const;
    bool inTransaction() const;

    // "Name" quoted for SQL text (for names fixed in the code, never for values).
    static QString quoteIdentifier(const QString& name);

    // Runs one statement with bound parameters; returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // Column names (fixed in the code) with the values to write into them.
    using Values = std::vector<std::pair<QString, QVariant>>;
    // Inserts one row into `table`. Each value is converted by its column's declared type, as a
    // record set converts it: a text longer than its column gives FieldTooSmall (3163), a number
    // outside the column's range NumericOverflow (3349), an unknown column ItemNotFound (3265).
    void insert(const QString& table, const Values& values);
    // Writes `values` into the rows of `table` whose `keyField` equals `key`, converted as insert
    // converts them; returns the number of rows changed.
    int update(const QString& table, const Values& values, const QString& keyField, const QVariant& key);

    // Largest value of `column` + 1, or 1 for an empty table, as a 32-bit identifier. Call it
    // inside a Transaction so that two workstations never take the same number. Throws
    // DbException (IdentifierOverflow, with a clear Romanian message) past 2147483647.
    int nextId(const QString& table, const QString& column);

    // Schema inspection and change.
    bool tableExists(const QString& table) const;
    bool fieldExists(const QString& table, const QString& field) const;
    std::vector<FieldInfo> fields(const QString& table) const;  // throws TableNotFound
    // Throws ItemNotFound (3265) for a missing field, and for a missing table too, as the
    // engine's table definitions do.
    FieldInfo field(const QString& table, const QString& field) const;
    void createTable(const QString& table, const std::vector<FieldDef>& fields,
                     const QString& primaryKey = {});
    // Adds a field at the end, or right after `after` (the table is rebuilt to place it).
    void addField(const QString& table, const FieldDef& field, const QString& after = {});
    void renameField(const QString& table, const QString& from, const QString& to);
    void dropField(const QString& table, const QString& field);
    // Gives the named fields the declared types of `fields` (name, new type and size), keeping
    // every row, the key, the relations and the indexes (the table is rebuilt through a copy).
    // A value that the new type would refuse is not checked: widen, never narrow.
    void setFieldTypes(const QString& table, const std::vector<FieldDef>& fields);
    // Non-unique index `name` on one field; indexExists compares names without regard to case.
    bool indexExists(const QString& name) const;
    void createIndex(const QString& name, const QString& table, const QString& field);
    bool relationExists(const QString& name) const;
    // Enforced one-to-many relation with cascade update and delete (a named foreign key of
    // `foreignTable`, which is rebuilt to carry it). Refused when `field` is not a unique key of
    // `table` or when a row of `foreignTable` names no row of `table`.
    void createRelation(const RelationDef& relation);

    static QString declaredType(const FieldDef& field);  // "TEXT(50)", "CURRENCY", ...
    // The whole column definition used by createTable and addField:
    // "Name" TEXT(50) COLLATE NOCASE CHECK(length("Name") <= 50)
    static QString columnDefinition(const FieldDef& field);

private:
    Database();
    static std::shared_ptr<Database> connect(const QString& path, bool fresh);
    // Rewrites the table through a copy when SQLite cannot change it in place; `edit` gets the
    // parts of its CREATE TABLE statement and the names of the columns to carry over.
    void rebuildTable(const QString& table, const std::function<void(TableRebuild&)>& edit);
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class RecordSet;
    friend class Transaction;
    friend class Query;
    friend class Command;
};

// A transaction that begins with BEGIN IMMEDIATE (taking the write lock at once) and rolls back
// when it is destroyed without commit(). Transactions do not nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace db
