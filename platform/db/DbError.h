// Errors of the database layer: a number (the engine numbers the program tests, see JetErrors),
// a description and a source, shown to the clerk as "number description source".
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace db {

// Engine error numbers that callers test or show.
namespace JetError {
inline constexpr long ItemNotFound = 3265;       // field or item not in collection
inline constexpr long RecordDeleted = 3167;      // row deleted meanwhile
inline constexpr long TableNotFound = 3078;      // table or query not found
inline constexpr long NoCurrentRecord = 3021;    // BOF or EOF
inline constexpr long FieldTooSmall = 3163;      // text longer than the field's declared size
inline constexpr long DuplicateKey = 3022;
inline constexpr long RelatedRecordRequired = 3201;
inline constexpr long LockedByOther = 3260;      // busy: another workstation holds the lock
inline constexpr long WriteConflict = 3197;      // another workstation changed the same data meanwhile
inline constexpr long NotADatabase = 3343;       // unrecognised database format
inline constexpr long CannotOpen = 3044;         // not a valid path / cannot open
inline constexpr long UpdateWithoutEdit = 3020;
inline constexpr long SyntaxError = 3075;
inline constexpr long IdentifierOverflow = 6;    // a new identifier past the 16-bit range
inline constexpr long Generic = 3146;
inline constexpr long FileNotFound = 3024;       // the database file does not exist
inline constexpr long ReadOnly = 3027;           // database or object is read-only
inline constexpr long NetworkError = 3043;       // disk or network error
inline constexpr long CorruptDatabase = 3049;    // damaged file
inline constexpr long TooFewParameters = 3061;   // parameters do not match the statement
inline constexpr long TableExists = 3010;
inline constexpr long ObjectExists = 3012;       // a relation of that name exists
inline constexpr long FieldNotUpdatable = 3164;  // calculated field or field of a read-only set
inline constexpr long FieldExists = 3191;        // field defined more than once
inline constexpr long RelatedRecordsExist = 3200;  // delete refused: related rows exist
inline constexpr long IndexedField = 3280;       // field is part of the key
inline constexpr long RequiredField = 3314;      // field cannot be Null
inline constexpr long NumericOverflow = 3349;    // value outside the field's range
inline constexpr long ConversionError = 3421;    // value of the wrong type for the field
inline constexpr long NotInTransaction = 3034;   // commit without a transaction
inline constexpr long InvalidArgument = 3001;    // e.g. a position outside the set
inline constexpr long TextAfterStatement = 3142; // characters found after the end of the statement
}  // namespace JetError

struct DbError {
    long number = 0;
    QString description;
    QString source = QStringLiteral("DAO.Database");

    // "number description source", as the messages show it.
    QString text() const { return QString::number(number) + u' ' + description + u' ' + source; }
};

class DbException : public std::exception {
public:
    explicit DbException(DbError error) : error_(std::move(error)), what_(error_.text().toStdString()) {}
    const DbError& error() const { return error_; }
    long number() const { return error_.number; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    DbError error_;
    std::string what_;
};

}  // namespace db
