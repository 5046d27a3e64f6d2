// One prepared statement on the connection's SQLite handle, with bound parameters and the
// engine's errors turned into DbException with the numbers the program tests.
#pragma once

#include "DbError.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

class Statement {
public:
    // Prepares `sql`; `source` names the object that reports errors ("DAO.Database", ...).
    Statement(sqlite3* handle, const QString& sql, const QString& source = QStringLiteral("DAO.Database"));
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values in order (already in stored form, see values::parameter); the count must
    // match the statement's parameters.
    void bind(const QVariantList& params);
    // Makes the statement ready to run again (bindings are replaced by the next bind).
    void reset();
    // True when a row is ready, false when the statement is done.
    bool step();

    int columnCount() const;
    QString columnName(int i) const;
    QString declaredType(int i) const;   // empty for expressions
    QString originTable(int i) const;    // empty for expressions
    QString originColumn(int i) const;
    QVariant column(int i) const;        // qlonglong, double, QString, QByteArray or null

    // How the engine stores column `i` of the current row, and the value read straight in that
    // form, for readers that need no QVariant.
    enum class Storage { Integer, Real, Text, Blob, Null };
    Storage storage(int i) const;
    qint64 integer(int i) const;
    QString text(int i) const;           // the engine's text of the value
    QByteArrayView utf8(int i) const;    // the same as UTF-8, valid until the next step

private:
    sqlite3* handle_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    QString source_;
};

// The engine's last error on `handle` after result code `rc`, for statement `sql`.
DbError errorFor(sqlite3* handle, int rc, const QString& sql, const QString& source);

// Runs statements that return nothing of interest (pragmas, BEGIN, COMMIT).
void exec(sqlite3* handle, const QString& sql, const QString& source = QStringLiteral("DAO.Database"));

}  // namespace db::detail
