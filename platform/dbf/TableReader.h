// Reads a dBASE table's records in the order they are stored, passing over those marked
// deleted. Text comes back from the file's code page; numbers and dates exactly as stored.
//
//   dbf::TableReader table(folder.tablePath("Trez_101"));
//   const int nume = table.field("NumePren");
//   while (table.next()) use(table.record().text(nume));
#pragma once

#include "platform/dbf/CodePage.h"
#include "platform/dbf/Field.h"
#include "platform/dbf/Value.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace dbf {

namespace detail { class ShapeHandle; }
class DbfError;

// The record a reader stands on; valid until the reader moves on.
class Record {
public:
    QByteArray bytes(int field) const;                // as stored
    QString text(int field) const;                    // decoded, trailing blanks removed
    std::optional<Decimal> number(int field) const;   // nothing for a blank field
    // Invalid for a blank field (blanks, NULs or zeros); throws fieldError for anything else
    // that is not a date.
    QDate date(int field) const;
    int storedIndex() const { return index_; }        // its place in the file, deleted ones counted
    const Field& field(int field) const { return (*fields_)[field]; }

    // An error about one field of this record that names the file, the record (counted from 1,
    // as stored) and the field: what a loader shows when a value cannot be taken.
    DbfError fieldError(int field, const QString& problem) const;

private:
    friend class TableReader;
    const QString* path_ = nullptr;
    const char* raw_ = nullptr;
    const QList<Field>* fields_ = nullptr;
    const QList<int>* offsets_ = nullptr;
    const CodePage* codePage_ = nullptr;
    int index_ = -1;
};

class TableReader {
public:
    // Throws DbfError when the file cannot be opened or names a code page we cannot convert.
    explicit TableReader(const QString& path);
    ~TableReader();

    const QList<Field>& fields() const;
    // The field named `name` without regard to case; throws DbfError when the table has none.
    int field(const QString& name) const;
    uint8_t languageDriver() const;
    int storedRecordCount() const;  // the header's count, deleted records included

    // Moves to the next record not marked deleted; false after the last one.
    bool next();
    const Record& record() const { return record_; }

private:
    QString path_;
    std::unique_ptr<detail::ShapeHandle> handle_;
    CodePage codePage_;
    Record record_;
    int position_ = -1;
};

}  // namespace dbf
