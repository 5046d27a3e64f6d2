#include "Database.h"

#include "Currency.h"
#include "DatabaseImpl.h"
#include "FieldValues.h"
#include "SqlText.h"
#include "Statement.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

namespace db {

namespace {

QAtomicInteger<quint64> connectionCounter;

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
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

}  // namespace

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    if (d->inTransaction && d->handle)
        sqlite3_exec(d->handle, "ROLLBACK", nullptr, nullptr, nullptr);
    {
        QSqlDatabase c = QSqlDatabase::database(d->connectionName, false);
        c.close();
    }
    QSqlDatabase::removeDatabase(d->connectionName);
}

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
    Currency::registerConversions();
    std::shared_ptr<Database> database(new Database());
    Database::Impl& d = *database->d;
    d.path = path;
    d.connectionName = QStringLiteral("tarvolin-db-%1").arg(++connectionCounter);
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d.connectionName);
        c.setDatabaseName(path);
        c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Database::DefaultBusyTimeoutMs));
        if (!c.open())
            throw openError(JetError::CannotOpen,
                            QStringLiteral("Baza de date '%1' nu poate fi deschisa: %2")
                                .arg(QDir::toNativeSeparators(path), c.lastError().text()));
        const QVariant h = c.driver()->handle();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
            throw openError(JetError::CannotOpen, QStringLiteral("Driverul bazei de date nu este SQLite."));
        d.handle = *static_cast<sqlite3* const*>(h.constData());
    }
    sqlite3_busy_timeout(d.handle, d.busyTimeoutMs);
    // Reading the schema first makes a damaged or foreign file fail here, with its own number.
    detail::exec(d.handle, QStringLiteral("SELECT count(*) FROM sqlite_master"), QStringLiteral("DAO.Workspace"));
    detail::exec(d.handle, QStringLiteral("PRAGMA foreign_keys = ON"));
    detail::exec(d.handle, QStringLiteral("PRAGMA journal_mode = DELETE"));
    detail::exec(d.handle, QStringLiteral("PRAGMA synchronous = FULL"));
    if (fresh)  // writes the header, so that the file is an SQLite database from the start
        detail::exec(d.handle, QStringLiteral("PRAGMA application_id = %1").arg(0x54525600));
    return database;
}

QString Database::path() const
{
    return d->path;
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(d->connectionName, false);
}

void Database::setBusyTimeout(int milliseconds)
{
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
    st.bind(values::parameters(params));
    while (st.step()) {
    }
    return sqlite3_changes(d->handle);
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    detail::Statement st(d->handle, sql);
    st.bind(values::parameters(params));
    if (!st.step() || st.columnCount() == 0)
        return QVariant();
    return values::fromStorage(st.column(0), values::fromDeclared(st.declaredType(0)));
}

int Database::nextId(const QString& table, const QString& column)
{
    const QVariant largest = scalar(QStringLiteral("SELECT MAX(%1) FROM %2")
                                        .arg(quoteIdentifier(column), quoteIdentifier(table)));
    const qlonglong next = largest.isNull() ? 1 : largest.toLongLong() + 1;
    if (next > 32767)
        throw DbException(DbError{JetError::IdentifierOverflow,
                                  QStringLiteral("Tabela %1 a atins numarul maxim de inregistrari "
                                                 "(32767). Nu se mai pot adauga inregistrari noi.")
                                      .arg(table),
                                  QStringLiteral("Tarvolin")});
    return int(next < 1 ? 1 : next);
}

Transaction::Transaction(Database& database) : db_(database)
{
    if (db_.d->inTransaction)
        throw DbException(DbError{JetError::Generic,
                                  QStringLiteral("O tranzactie este deja deschisa pe aceasta conexiune."),
                                  QStringLiteral("DAO.Workspace")});
    detail::exec(db_.d->handle, QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("DAO.Workspace"));
    db_.d->inTransaction = true;
}

Transaction::~Transaction()
{
    if (!done_ && db_.d->inTransaction) {
        sqlite3_exec(db_.d->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        db_.d->inTransaction = false;
    }
}

void Transaction::commit()
{
    if (done_)
        throw DbException(DbError{JetError::NotInTransaction,
                                  QStringLiteral("Commit fara tranzactie deschisa."),
                                  QStringLiteral("DAO.Workspace")});
    // A failed commit (another connection still reading) leaves the transaction open; the
    // destructor then rolls it back.
    detail::exec(db_.d->handle, QStringLiteral("COMMIT"), QStringLiteral("DAO.Workspace"));
    done_ = true;
    db_.d->inTransaction = false;
}

}  // namespace db
