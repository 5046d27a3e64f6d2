#include "Database.h"

#include "Currency.h"
#include "DatabaseImpl.h"
#include "FieldValues.h"
#include "SqlText.h"
#include "Statement.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include "SearchFold.h"

#include <sqlite3.h>

namespace db {

namespace {

// Gives each Database its own Qt connection name; the atomic increment keeps two concurrent opens
// from taking the same number.
QAtomicInteger<quint64> connectionCounter;

// Largest identifier nextId hands out: the top of a signed 32-bit int, so the int it returns
// cannot wrap.
constexpr qlonglong MaxIdentifier = 2147483647;

// Every error raised while opening or creating carries the DAO.Workspace source.
DbException openError(long number, const QString& description)
{
    return DbException(DbError{number, description, QStringLiteral("DAO.Workspace")});
}

// An SQLite file starts with this text; anything else (an old Access file, a text file, an
// empty file) is not a database of ours.
bool hasSqliteHeader(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than 16 bytes yields fewer bytes and so fails the comparison.
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

}  // namespace

// Private: only connect builds a Database, and it wraps each one in a shared_ptr at once.
Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    d->writes = {};  // statements are finalized before the connection closes
    d->schemaVersion.reset();
    // Ends a transaction still open on this connection, for example when a Transaction outlived
    // its Database.
    if (d->inTransaction && d->handle)
        sqlite3_exec(d->handle, "ROLLBACK", nullptr, nullptr, nullptr);
    {
        // The QSqlDatabase copy lives only in this block, so it is gone before removeDatabase
        // runs; a copy still alive there would leave the connection in use.
        QSqlDatabase c = QSqlDatabase::database(d->connectionName, false);
        c.close();
    }
    QSqlDatabase::removeDatabase(d->connectionName);
}

// Checks go from the broadest cause to the narrowest, so each failure has its own number: a
// missing folder gives CannotOpen, a missing file FileNotFound, a folder or unreadable path
// CannotOpen, a file without the SQLite header NotADatabase.
std::shared_ptr<Database> Database::open(const QString& path)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        throw openError(JetError::CannotOpen,
                        QStringLiteral("'%1' nu este o cale valida.").arg(QDir::toNativeSeparators(info.absolutePath())));
    if (!info.exists())
        throw openError(JetError::FileNotFound,
                        QStringLiteral("Fisierul '%1' nu a fost gasit.").arg(QDir::toNativeSeparators(path)));
    if (!info.isFile() || !QFile(path).open(QIODevice::ReadOnly))
        throw openError(JetError::CannotOpen,
                        QStringLiteral("Fisierul '%1' nu poate fi deschis.").arg(QDir::toNativeSeparators(path)));
    if (!hasSqliteHeader(path))
        throw openError(JetError::NotADatabase,
                        QStringLiteral("Fisierul nu este o baza de date Tarvolin valida: %1")
                            .arg(QDir::toNativeSeparators(path)));
    return connect(path, false);
}

std::shared_ptr<Database> Database::create(const QString& path)
{
    // An existing file is refused before the folder is checked, so create never opens or changes a
    // file that is already there.
    if (QFileInfo::exists(path))
        throw openError(JetError::ObjectExists,
                        QStringLiteral("Fisierul '%1' exista deja.").arg(QDir::toNativeSeparators(path)));
    if (!QFileInfo(path).dir().exists())
        throw openError(JetError::CannotOpen,
                        QStringLiteral("'%1' nu este o cale valida.").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    return connect(path, true);
}

std::shared_ptr<Database> Database::connect(const QString& path, bool fresh)
{
    // Runs on every connect, before any value can be read or bound through this database.
    Currency::registerConversions();
    std::shared_ptr<Database> database(new Database());
    Database::Impl& d = *database->d;
    d.path = path;
    // Pre-increment, so the first connection's name ends in 1.
    d.connectionName = QStringLiteral("tarvolin-db-%1").arg(++connectionCounter);
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d.connectionName);
        c.setDatabaseName(path);
        // The driver gets the busy timeout here; the raw handle is given the same value once the
        // connection is open.
        c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Database::DefaultBusyTimeoutMs));
        if (!c.open())
            throw openError(JetError::CannotOpen,
                            QStringLiteral("Baza de date '%1' nu poate fi deschisa: %2")
                                .arg(QDir::toNativeSeparators(path), c.lastError().text()));
        const QVariant h = c.driver()->handle();
        // The driver hands out its connection as a QVariant; the type-name check makes sure the
        // pointer read next really is an sqlite3*.
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
            throw openError(JetError::CannotOpen, QStringLiteral("Driverul bazei de date nu este SQLite."));
        // The handle stays owned by the Qt connection, which the destructor closes by name.
        d.handle = *static_cast<sqlite3* const*>(h.constData());
    }
    sqlite3_busy_timeout(d.handle, d.busyTimeoutMs);
    // Reading the schema first makes a damaged or foreign file fail here, with its own number.
    detail::exec(d.handle, QStringLiteral("SELECT count(*) FROM sqlite_master"), QStringLiteral("DAO.Workspace"));
    // SQLite keeps foreign-key enforcement per connection, so each new connection switches it on.
    detail::exec(d.handle, QStringLiteral("PRAGMA foreign_keys = ON"));
    detail::exec(d.handle, QStringLiteral("PRAGMA journal_mode = DELETE"));
    detail::exec(d.handle, QStringLiteral("PRAGMA synchronous = FULL"));
    detail::registerSearchFold(d.handle);
    if (fresh)  // writes the header, so that the file is an SQLite database from the start
        detail::exec(d.handle, QStringLiteral("PRAGMA application_id = %1").arg(0x54525600));
    return database;
}

QString Database::path() const
{
    return d->path;
}

void Database::setBusyTimeout(int milliseconds)
{
    // Kept so busyTimeout can report it, and applied to the open handle at once.
    d->busyTimeoutMs = milliseconds;
    sqlite3_busy_timeout(d->handle, milliseconds);
}

int Database::busyTimeout() const
{
    return d->busyTimeoutMs;
}

bool Database::inTransaction() const
{
    return d->inTransaction;
}

QString Database::quoteIdentifier(const QString& name)
{
    return sql::quoteIdentifier(name);
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    detail::Statement st(d->handle, sql);
    // Parameters go through values::parameters, so Currency, dates and bool bind in their stored
    // forms.
    st.bind(values::parameters(params));
    // Steps until no row is left, discarding any rows read.
    while (st.step()) {
    }
    // sqlite3_changes counts only the most recent insert, update or delete on this connection.
    return sqlite3_changes(d->handle);
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    detail::Statement st(d->handle, sql);
    st.bind(values::parameters(params));
    if (!st.step() || st.columnCount() == 0)
        return QVariant();
    // The declared type of column 0 turns the raw value back into its layer type: a CURRENCY
    // column's integer becomes a Currency, a DATE column's text a QDate. An expression such as
    // MAX(x) has no declared type, so its value comes back as SQLite gave it.
    return values::fromStorage(st.column(0), values::fromDeclared(st.declaredType(0)));
}

Database::Impl::WriteCache& Database::Impl::writeCache()
{
    if (!schemaVersion)
        schemaVersion = std::make_unique<detail::Statement>(handle, QStringLiteral("PRAGMA schema_version"));
    // Reset before stepping so the statement starts fresh, and again after so it holds no read
    // open between calls.
    schemaVersion->reset();
    // No row reads as version 0.
    const qint64 current = schemaVersion->step() ? schemaVersion->column(0).toLongLong() : 0;
    schemaVersion->reset();
    // Any difference empties both maps, including the first call, when the cache still holds -1.
    if (current != writes.schemaVersion) {
        writes = {};
        writes.schemaVersion = current;
    }
    return writes;
}

const QHash<QString, values::ColumnType>& Database::Impl::columnTypes(Database& database, const QString& table)
{
    // Keyed by lower-case table name, so "Clients" and "clients" share one entry.
    const QString key = table.toLower();
    auto found = writes.columnTypes.constFind(key);
    if (found != writes.columnTypes.constEnd())
        return *found;
    QHash<QString, values::ColumnType> types;
    // On a miss the table's fields are read once and their types kept by lower-case column name.
    for (const FieldInfo& f : database.fields(table))
        types.insert(f.name.toLower(), values::fromDeclared(f.declaredType));
    return *writes.columnTypes.insert(key, types);
}

detail::Statement& Database::Impl::writeStatement(const QString& sql)
{
    // Keyed by the full SQL text, so each distinct column list of an insert or update is prepared
    // once per schema version.
    auto found = writes.statements.find(sql);
    if (found == writes.statements.end())
        found = writes.statements.insert(sql, std::make_shared<detail::Statement>(handle, sql));
    return **found;
}

namespace {

// The stored form of each value by its column's type; the quoted column names go to `names`.
QVariantList storedValues(const QHash<QString, values::ColumnType>& types, const QString& table,
                          const Database::Values& values, QStringList& names)
{
    QVariantList stored;
    stored.reserve(qsizetype(values.size()));
    for (const auto& [column, value] : values) {
        // Looked up in lower case, as the cache keys are, so the caller's spelling of a column
        // need not match its declaration.
        const auto type = types.constFind(column.toLower());
        // An unknown column is refused before anything is written.
        if (type == types.constEnd())
            throw DbException(DbError{JetError::ItemNotFound,
                                      QStringLiteral("Elementul '%1' nu a fost gasit in aceasta colectie.")
                                          .arg(table + u'.' + column),
                                      QStringLiteral("DAO.Fields")});
        // toStorage converts by the declared type and may throw FieldTooSmall, NumericOverflow or
        // ConversionError.
        stored << values::toStorage(value, *type, column);
        names << sql::quoteIdentifier(column);
    }
    return stored;
}

int run(sqlite3* handle, detail::Statement& statement, const QVariantList& stored)
{
    // The cached statement may have been stepped by an earlier call, so it is reset before new
    // values are bound.
    statement.reset();
    statement.bind(stored);
    try {
        while (statement.step()) {
        }
    } catch (...) {
        // Reset again before the exception goes on, so the cached statement is ready for its next
        // use.
        statement.reset();
        throw;
    }
    statement.reset();
    return sqlite3_changes(handle);
}

}  // namespace

void Database::insert(const QString& table, const Values& values)
{
    // Called first so that a schema change empties the cache before column types or statements are
    // taken from it.
    d->writeCache();
    QStringList names;
    const QVariantList stored = storedValues(d->columnTypes(*this, table), table, values, names);
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    // An empty Values list gives INSERT INTO "T" DEFAULT VALUES, filling every column with its
    // default.
    const QString sql = names.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quoteIdentifier(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    run(d->handle, d->writeStatement(sql), stored);
}

int Database::update(const QString& table, const Values& values, const QString& keyField, const QVariant& key)
{
    d->writeCache();
    const auto& types = d->columnTypes(*this, table);
    QStringList names;
    QVariantList stored = storedValues(types, table, values, names);
    // Nothing to set: returns 0 rows without touching the table, though unknown columns were still
    // refused above.
    if (names.isEmpty())
        return 0;
    QStringList sets;
    for (const QString& n : names)
        sets << n + QStringLiteral(" = ?");
    // The key goes last, matching the final ? of WHERE; it is bound as a plain parameter, not
    // converted by the key column's type. Example: values A and B with key field Id give SET "A" =
    // ?, "B" = ? WHERE "Id" = ? with three bound values.
    stored << values::parameter(key);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(quoteIdentifier(table), sets.join(QStringLiteral(", ")), quoteIdentifier(keyField));
    return run(d->handle, d->writeStatement(sql), stored);
}

int Database::nextId(const QString& table, const QString& column)
{
    const QVariant largest = scalar(QStringLiteral("SELECT MAX(%1) FROM %2")
                                        .arg(quoteIdentifier(column), quoteIdentifier(table)));
    // Example: MAX 41 gives 42; an empty table gives a null MAX and so 1.
    const qlonglong next = largest.isNull() ? 1 : largest.toLongLong() + 1;
    if (next > MaxIdentifier)
        throw DbException(DbError{JetError::IdentifierOverflow,
                                  QStringLiteral("Tabela %1 a atins numarul maxim de inregistrari "
                                                 "(%2). Nu se mai pot adauga inregistrari noi.")
                                      .arg(table)
                                      .arg(MaxIdentifier),
                                  QStringLiteral("Tarvolin")});
    // A largest value below 0 gives a next value below 1, which starts at 1 instead: MAX -5 gives
    // -4, returned as 1.
    return int(next < 1 ? 1 : next);
}

Transaction::Transaction(Database& database) : db_(database)
{
    // Refuses a second transaction on the same database, as transactions do not nest.
    if (db_.d->inTransaction)
        throw DbException(DbError{JetError::Generic,
                                  QStringLiteral("O tranzactie este deja deschisa pe aceasta conexiune."),
                                  QStringLiteral("DAO.Workspace")});
    detail::exec(db_.d->handle, QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("DAO.Workspace"));
    // Set only after BEGIN succeeds, so a failed begin leaves the database marked as free.
    db_.d->inTransaction = true;
}

Transaction::~Transaction()
{
    // Rolls back only when commit did not succeed and the flag is still set.
    if (!done_ && db_.d->inTransaction) {
        sqlite3_exec(db_.d->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        db_.d->inTransaction = false;
    }
}

void Transaction::commit()
{
    // A second commit after a successful one is refused with NotInTransaction.
    if (done_)
        throw DbException(DbError{JetError::NotInTransaction,
                                  QStringLiteral("Commit fara tranzactie deschisa."),
                                  QStringLiteral("DAO.Workspace")});
    // A failed commit (another connection still reading) leaves the transaction open; the
    // destructor then rolls it back.
    detail::exec(db_.d->handle, QStringLiteral("COMMIT"), QStringLiteral("DAO.Workspace"));
    // Both are set only after COMMIT succeeds.
    done_ = true;
    db_.d->inTransaction = false;
}

}  // namespace db
