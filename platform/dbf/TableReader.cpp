/*
 * Reads a table's records through a shapelib handle, one at a time. Record is a view of the
 * current raw tuple; it holds pointers to the path, fields, offsets and code page that the reader
 * owns. The constructor sets those pointers, and next moves the raw pointer from one record not
 * marked deleted to the next.
 */
#include "platform/dbf/TableReader.h"

#include "platform/dbf/DbfError.h"
#include "platform/dbf/FieldText.h"
#include "platform/dbf/ShapeHandle.h"

#include <algorithm>

namespace dbf {

QByteArray Record::bytes(int field) const
{
    // Offsets start at 1, past the deletion mark; raw_ must point at a record, which only a true
    // next() ensures.
    return QByteArray(raw_ + (*offsets_)[field], (*fields_)[field].width);
}

QString Record::text(int field) const
{
    QByteArray b = bytes(field);
    qsizetype end = b.size();
    // Trailing NULs are stripped along with spaces, since some writers pad with either.
    while (end > 0 && (b[end - 1] == ' ' || b[end - 1] == '\0'))
        --end;
    b.truncate(end);
    return codePage_->decode(b);
}

std::optional<Decimal> Record::number(int field) const
{
    return parseDecimal(bytes(field));
}

QDate Record::date(int field) const
{
    const QByteArray b = bytes(field);
    // Some writers leave an empty date as zeros rather than blanks.
    if (std::all_of(b.begin(), b.end(), [](char c) { return c == ' ' || c == '\0'; }) || b == "00000000")
        return {};
    const QDate d = parseDate(b);
    // An empty cell would pass for a date never given; the clerk is told where the file is wrong.
    if (!d.isValid())
        throw fieldError(field, QStringLiteral("valoarea \"%1\" nu este o data").arg(QString::fromLatin1(b.trimmed())));
    return d;
}

DbfError Record::fieldError(int field, const QString& problem) const
{
    return DbfError(QStringLiteral("Inregistrarea %1 a fisierului dBASE %2, campul %3: %4")
                        .arg(index_ + 1)
                        .arg(*path_, (*fields_)[field].name, problem));
}

TableReader::TableReader(const QString& path)
    : path_(path),
      handle_(std::make_unique<detail::ShapeHandle>(path, "rb")),
      codePage_(CodePage::forLanguageDriver(handle_->languageDriver()))
{
    // These pointers aim into this reader and its handle, so a Record stays usable only while the
    // reader lives.
    record_.path_ = &path_;
    record_.fields_ = &handle_->fields();
    record_.offsets_ = &handle_->offsets();
    record_.codePage_ = &codePage_;
}

TableReader::~TableReader() = default;

const QList<Field>& TableReader::fields() const
{
    return handle_->fields();
}

int TableReader::field(const QString& name) const
{
    const int i = indexOfField(handle_->fields(), name);
    if (i < 0)
        throw DbfError(QStringLiteral("Fisierul dBASE %1 nu are campul %2").arg(path_, name));
    return i;
}

uint8_t TableReader::languageDriver() const
{
    return handle_->languageDriver();
}

int TableReader::storedRecordCount() const
{
    return DBFGetRecordCount(handle_->get());
}

bool TableReader::next()
{
    const int count = storedRecordCount();
    // position_ starts at -1, so the first call reads record 0; rows whose mark is '*' are deleted
    // and skipped.
    while (++position_ < count) {
        const char* raw = DBFReadTuple(handle_->get(), position_);
        if (!raw)
            throw DbfError(QStringLiteral("Inregistrarea %1 a fisierului dBASE %2 nu poate fi citita")
                               .arg(position_ + 1)
                               .arg(path_));
        if (raw[0] == '*')
            continue;
        record_.raw_ = raw;
        record_.index_ = position_;
        return true;
    }
    // Pinned at the count, so later calls return false without reading.
    position_ = count;
    record_.raw_ = nullptr;
    return false;
}

}  // namespace dbf
