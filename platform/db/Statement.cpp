/*
 * Wraps one SQLite prepared statement and turns the engine's result codes into DbException with
 * JetError numbers and user-facing messages. The constructor prepares exactly one statement and
 * rejects anything after it. bind fills every parameter by position, step runs the statement, and
 * the column readers read the current row; reset lets the same statement run again with new
 * bindings. errorFor is where codes become errors, and it reads the handle's last message, so it
 * must be called right after the failing call. exec joins these for statements whose rows are
 * ignored.
 */
#include "Statement.h"

#include "FieldValues.h"
#include "SqlText.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace db::detail {

namespace {

// Upper-cased text of the first token, or empty for text with no tokens; errorFor uses it to tell
// a DELETE from any other statement when a foreign key fails.
QString firstKeyword(const QString& sql)
{
    const auto tokens = sql::tokenize(sql);
    return tokens.empty() ? QString() : tokens[0].text.toUpper();
}

// The trimmed text after the first colon, or empty when there is none: "no such table: Clienti"
// gives "Clienti".
QString afterColon(const QString& message)
{
    const int colon = int(message.indexOf(u':'));
    return colon < 0 ? QString() : message.mid(colon + 1).trimmed();
}

}  // namespace

DbError errorFor(sqlite3* handle, int rc, const QString& sql, const QString& source)
{
    // With a handle, the extended code and the message come from the connection; without one, only
    // the generic text for rc is available and the extended code falls back to rc itself.
    const int extended = handle ? sqlite3_extended_errcode(handle) : rc;
    const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    DbError e;
    e.source = source;
    e.description = message;
    // Masking with 0xff keeps the primary code, so an extended code such as
    // SQLITE_CONSTRAINT_UNIQUE still lands in the SQLITE_CONSTRAINT case; the finer distinctions
    // come from `extended` below.
    switch (rc & 0xff) {
    case SQLITE_ERROR:
        // SQLITE_ERROR covers many faults, so the message text picks the number. The tests run in
        // order and the first match wins; anything unmatched gets Generic and keeps the engine's
        // own message.
        if (message.startsWith(u"no such table")) {
            e.number = JetError::TableNotFound;
            e.description = QStringLiteral("Nu se gaseste tabela sau interogarea '%1'. "
                                           "Verificati ca exista si ca numele este scris corect.")
                                .arg(afterColon(message));
        } else if (message.startsWith(u"no such column")) {
            e.number = JetError::ItemNotFound;
            e.description = QStringLiteral("Elementul '%1' nu a fost gasit in aceasta colectie.")
                                .arg(afterColon(message));
        } else if (message.contains(u"has no column named")) {
            e.number = JetError::ItemNotFound;
            // The name is the message's last word: "table T has no column named Cod" gives "Cod".
            e.description = QStringLiteral("Elementul '%1' nu a fost gasit in aceasta colectie.")
                                .arg(message.section(u' ', -1));
        } else if (message.contains(u"already exists")) {
            // A message beginning with "table" gives TableExists, and any other object gives
            // ObjectExists; both keep the engine's message.
            e.number = message.startsWith(u"table") ? JetError::TableExists : JetError::ObjectExists;
        } else if (message.startsWith(u"duplicate column name")) {
            e.number = JetError::FieldExists;
        } else if (message.contains(u"syntax error") || message.startsWith(u"near ")
                   || message.startsWith(u"unrecognized token")) {
            e.number = JetError::SyntaxError;
            e.description = QStringLiteral("Eroare de sintaxa in interogare: %1").arg(message);
        } else {
            e.number = JetError::Generic;
        }
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        e.number = JetError::LockedByOther;
        e.description = QStringLiteral("Nu se poate actualiza: baza de date este blocata de alt "
                                       "utilizator. Asteptati putin si incercati din nou.");
        break;
    case SQLITE_CONSTRAINT:
        // Constraint failures are told apart by the extended code. With a null handle and a
        // primary rc, `extended` is plain SQLITE_CONSTRAINT and falls to Generic.
        switch (extended) {
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            // The statement's first keyword picks the number: DELETE gives RelatedRecordsExist,
            // and every other statement gives RelatedRecordRequired.
            if (firstKeyword(sql) == u"DELETE") {
                e.number = JetError::RelatedRecordsExist;
                e.description = QStringLiteral("Inregistrarea nu poate fi stearsa sau modificata "
                                               "deoarece exista inregistrari legate de ea.");
            } else {
                e.number = JetError::RelatedRecordRequired;
                e.description = QStringLiteral("Nu se poate adauga sau modifica inregistrarea "
                                               "deoarece lipseste inregistrarea legata de ea.");
            }
            break;
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
            e.number = JetError::DuplicateKey;
            e.description = QStringLiteral("Modificarile nu au reusit deoarece ar crea valori "
                                           "duplicate in cheie (%1).")
                                .arg(afterColon(message));
            break;
        case SQLITE_CONSTRAINT_NOTNULL:
            e.number = JetError::RequiredField;
            e.description = QStringLiteral("Campul '%1' nu poate contine valoarea Null.").arg(afterColon(message));
            break;
        case SQLITE_CONSTRAINT_CHECK:
            // The only checks the layer declares are the sizes of text columns.
            if (message.contains(u"length(")) {
                // "CHECK constraint failed: length("Nume") <= 50": the same error as the layer's own
                // check of a value before it is written.
                static const QRegularExpression check(QStringLiteral(R"re(length\("?([^")]+)"?\)\s*<=\s*(\d+))re"));
                // Without a match the name is empty and the limit 0, so the error still carries
                // fieldTooSmall's number. Only its number and description are taken; the source
                // stays the one passed here.
                const QRegularExpressionMatch m = check.match(message);
                const DbError tooSmall = values::fieldTooSmall(m.hasMatch() ? m.captured(1) : QString(),
                                                               m.hasMatch() ? m.captured(2).toInt() : 0);
                e.number = tooSmall.number;
                e.description = tooSmall.description;
            } else {
                e.number = JetError::Generic;
            }
            break;
        default:
            e.number = JetError::Generic;
        }
        break;
    case SQLITE_NOTADB:
        e.number = JetError::NotADatabase;
        e.description = QStringLiteral("Fisierul nu este o baza de date Tarvolin valida.");
        break;
    case SQLITE_CORRUPT:
        e.number = JetError::CorruptDatabase;
        e.description = QStringLiteral("Baza de date este deteriorata.");
        break;
    case SQLITE_CANTOPEN:
        e.number = JetError::CannotOpen;
        e.description = QStringLiteral("Baza de date nu poate fi deschisa.");
        break;
    case SQLITE_READONLY:
        e.number = JetError::ReadOnly;
        e.description = QStringLiteral("Nu se poate actualiza: baza de date sau obiectul este "
                                       "doar pentru citire.");
        break;
    case SQLITE_IOERR:
    // A full disk is reported with the same number as an I/O failure.
    case SQLITE_FULL:
        e.number = JetError::NetworkError;
        e.description = QStringLiteral("Eroare de disc sau de retea.");
        break;
    case SQLITE_MISMATCH:
        e.number = JetError::ConversionError;
        e.description = QStringLiteral("Eroare de conversie a tipului de date.");
        break;
    case SQLITE_RANGE:
        e.number = JetError::TooFewParameters;
        e.description = QStringLiteral("Numarul parametrilor nu corespunde interogarii.");
        break;
    default:
        e.number = JetError::Generic;
    }
    return e;
}

Statement::Statement(sqlite3* handle, const QString& sql, const QString& source)
    : handle_(handle), sql_(sql), source_(source)
{
    // These bytes must outlive the prepare call, since `tail` points into them and is read below.
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    // Passing the byte length lets SQLite stop at the end of the buffer; `tail` is set to where
    // the first statement ends.
    const int rc = sqlite3_prepare_v2(handle_, utf8.constData(), int(utf8.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        DbError e = errorFor(handle_, rc, sql_, source_);
        // The destructor does not run when the constructor throws, so the statement is released
        // here.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbException(e);
    }
    // One statement per call: text after it would otherwise be dropped without a word.
    const auto rest = tail ? sql::tokenize(QString::fromUtf8(tail)) : std::vector<sql::Token>();
    // Only semicolons may follow. "SELECT 1;;" passes, while "SELECT 1; SELECT 2" leaves a SELECT
    // token and fails. An empty rest also passes.
    const bool onlySemicolons = std::all_of(rest.begin(), rest.end(), [](const sql::Token& t) { return t.isSymbol(u';'); });
    if (stmt_ && !onlySemicolons) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbException(DbError{JetError::TextAfterStatement,
                                  QStringLiteral("Caractere gasite dupa sfarsitul instructiunii SQL."), source_});
    }
    // Text holding no statement, such as an empty or whitespace-only string, prepares with
    // SQLITE_OK but yields a null statement.
    if (!stmt_)  // empty text
        throw DbException(DbError{JetError::SyntaxError, QStringLiteral("Instructiune SQL goala."), source_});
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::reset()
{
    // Reset first so the statement runs again from the start, then clear bindings so no earlier
    // value lingers if bind is not called.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void Statement::bind(const QVariantList& params)
{
    const int expected = sqlite3_bind_parameter_count(stmt_);
    // The count must match exactly, so too many values fail as well as too few, though both use
    // TooFewParameters.
    if (expected != params.size())
        throw DbException(DbError{JetError::TooFewParameters,
                                  QStringLiteral("Numar gresit de parametri: se asteptau %1, s-au dat %2.")
                                      .arg(expected)
                                      .arg(params.size()),
                                  source_});
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        int rc = SQLITE_OK;
        // An invalid or null QVariant is stored as NULL. SQLite numbers parameters from 1, hence i
        // + 1.
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt_, i + 1);
        } else if (v.metaType().id() == QMetaType::Bool) {
            rc = sqlite3_bind_int(stmt_, i + 1, v.toBool() ? 1 : 0);
        } else if (values::isIntegral(v)) {
            rc = sqlite3_bind_int64(stmt_, i + 1, v.toLongLong());
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, i + 1, v.toDouble());
                break;
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `b` is
            // destroyed at the end of this case.
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob64(stmt_, i + 1, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
                break;
            }
            // Any other type goes in as its QVariant::toString form in UTF-8, copied for the same
            // reason.
            default: {
                const QByteArray s = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt_, i + 1, s.constData(), sqlite3_uint64(s.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            }
        }
        // A failed bind stops at that parameter; the parameters bound before it keep their values
        // until the next reset.
        if (rc != SQLITE_OK)
            throw DbException(errorFor(handle_, rc, sql_, source_));
    }
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is read before the reset, so the message describes the failed step. The reset
    // leaves the statement able to run again after the caller catches the exception.
    const DbError e = errorFor(handle_, rc, sql_, source_);
    sqlite3_reset(stmt_);
    throw DbException(e);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, i));
}

QString Statement::declaredType(int i) const
{
    return QString::fromUtf8(sqlite3_column_decltype(stmt_, i));
}

QString Statement::originTable(int i) const
{
    return QString::fromUtf8(sqlite3_column_table_name(stmt_, i));
}

QString Statement::originColumn(int i) const
{
    return QString::fromUtf8(sqlite3_column_origin_name(stmt_, i));
}

QVariant Statement::column(int i) const
{
    // Each storage class maps to one QVariant type. INTEGER becomes qlonglong whatever the
    // declared type, and NULL becomes an invalid QVariant.
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT:
        return QVariant(text(i));
    case SQLITE_BLOB: {
        const char* data = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        // A zero-length blob gives a null pointer; with a length of 0 that still makes an empty
        // QByteArray.
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, i)));
    }
    default:
        return QVariant();
    }
}

Statement::Storage Statement::storage(int i) const
{
    // Same mapping as column(), but without building a QVariant, so a reader can branch on it and
    // then call integer() or utf8().
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return Storage::Integer;
    case SQLITE_FLOAT: return Storage::Real;
    case SQLITE_TEXT: return Storage::Text;
    case SQLITE_BLOB: return Storage::Blob;
    default: return Storage::Null;
    }
}

qint64 Statement::integer(int i) const
{
    return sqlite3_column_int64(stmt_, i);
}

QString Statement::text(int i) const
{
    return QString::fromUtf8(utf8(i));
}

QByteArrayView Statement::utf8(int i) const
{
    // Text is fetched before its length, the order SQLite asks for, so the byte count is that of
    // the UTF-8 form. For NULL the pointer is null and the view is empty.
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, i));
}

void exec(sqlite3* handle, const QString& sql, const QString& source)
{
    // Steps until SQLITE_DONE and discards the rows; the statement is finalized when st leaves
    // scope, also when step throws.
    Statement st(handle, sql, source);
    while (st.step()) {
    }
}

}  // namespace db::detail
