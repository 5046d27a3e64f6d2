// The one open database: an SQLite file behind the record-set layer. Opened with foreign keys
// on, a rollback journal (the file may sit on a network share), synchronous writes and a busy
// timeout. Every value travels as a bound parameter; SQL text never holds outside input.
#pragma once

#include "DbError.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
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

class Database {
public:
    // Throws DbException: a missing file, a file that is not an SQLite database (an old Access
    // file gets NotADatabase with a clear message), a file that cannot be opened.
    static std::shared_ptr<Database> open(const QString& path);
    // Creates a new empty database file (fails when one exists).
    static std::shared_ptr<Database> create(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const;
    QSqlDatabase connection() const;

    // Runs one statement with bound parameters; returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // Largest value of `column` + 1, or 1 for an empty table, as a 16-bit identifier. Call it
    // inside a Transaction so that two workstations never take the same number. Throws
    // DbException (IdentifierOverflow, with a clear Romanian message) past 32767.
    int nextId(const QString& table, const QString& column);

    // Schema inspection and change.
    bool tableExists(const QString& table) const;
    bool fieldExists(const QString& table, const QString& field) const;
    std::vector<FieldInfo> fields(const QString& table) const;  // throws TableNotFound
    FieldInfo field(const QString& table, const QString& field) const;  // throws ItemNotFound
    void createTable(const QString& table, const std::vector<FieldDef>& fields,
                     const QString& primaryKey = {});
    // Adds a field at the end, or right after `after` (the table is rebuilt to place it).
    void addField(const QString& table, const FieldDef& field, const QString& after = {});
    void renameField(const QString& table, const QString& from, const QString& to);
    void dropField(const QString& table, const QString& field);
    bool relationExists(const QString& name) const;
    void createRelation(const RelationDef& relation);

    static QString declaredType(const FieldDef& field);  // "TEXT(50)", "CURRENCY", ...

private:
    Database();
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class RecordSet;
    friend class Transaction;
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
