#include "platform/dbf/TableWriter.h"

#include "platform/dbf/DbfError.h"
#include "platform/dbf/FieldText.h"
#include "platform/dbf/FileHeader.h"
#include "platform/dbf/ShapeHandle.h"
#include "platform/files/ReplacedFile.h"
#include "platform/files/WholeRead.h"
#include "platform/files/WriteFailure.h"

#include <QDate>
#include <QFileInfo>

#include <cerrno>

namespace dbf {
namespace {

TableWriter::RowHook& rowHook()
{
    static TableWriter::RowHook hook;
    return hook;
}

}  // namespace

void TableWriter::setRowWrittenHook(RowHook hook)
{
    rowHook() = std::move(hook);
}

TableWriter::TableWriter(const QString& templatePath, const QStringList& fieldNames)
    : templatePath_(templatePath)
{
    // The template's bytes become the head of every file written from it: all of them, or none.
    if (QString reason; !files::readWhole(templatePath, &templateBytes_, &reason))
        throw DbfError(QStringLiteral("Sablonul dBASE %1 nu poate fi citit (%2)").arg(templatePath, reason));
    detail::ShapeHandle handle(templatePath, "rb");
    fields_ = handle.fields();
    offsets_ = handle.offsets();
    recordLength_ = handle.recordLength();
    codePage_ = CodePage::forLanguageDriver(handle.languageDriver());
    for (const QString& name : fieldNames) {
        const int i = indexOfField(fields_, name);
        if (i < 0)
            throw DbfError(QStringLiteral("Sablonul dBASE %1 nu are campul %2").arg(templatePath, name));
        columns_.append(i);
    }
}

void TableWriter::add(const QList<Value>& values)
{
    if (values.size() != columns_.size())
        throw DbfError(QStringLiteral("Randul are %1 valori pentru %2 campuri").arg(values.size()).arg(columns_.size()));
    QByteArray image(recordLength_, ' ');
    for (int i = 0; i < values.size(); ++i) {
        const int column = columns_[i];
        const QByteArray bytes = fieldBytes(fields_[column], values[i], codePage_);
        image.replace(offsets_[column], bytes.size(), bytes);
    }
    rows_.append(image);
}

void TableWriter::writeTo(const QString& targetPath) const
{
    // The temporary name keeps the ".dbf" ending, the only name shapelib opens a table under.
    files::ReplacedFile file(targetPath);
    QString reason;
    if (!file.create(&reason) || !file.write(templateBytes_, &reason))
        throw DbfError(file.notWritten(reason));
    const QString tempPath = file.temporaryPath();

    qint64 expected = 0;
    int closeError = 0;
    {
        detail::ShapeHandle handle(tempPath, "r+b");
        if (handle.fields() != fields_)
            throw DbfError(QStringLiteral("Sablonul dBASE %1 s-a schimbat in timpul exportului").arg(templatePath_));
        DBFHandle h = handle.get();
        const QDate today = QDate::currentDate();
        DBFSetLastModifiedDate(h, today.year() - 1900, today.month(), today.day());
        int record = DBFGetRecordCount(h);
        QByteArray field;
        for (int r = 0; r < rows_.size(); ++r, ++record) {
            const QByteArray& image = rows_[r];
            for (int column : columns_) {
                // Each value already has its field's exact width, padding included.
                field = image.mid(offsets_[column], fields_[column].width);
                // shapelib writes the record before this one here; the system's number says why
                // it could not.
                errno = 0;
                if (!DBFWriteAttributeDirectly(h, record, column, field.data()))
                    throw DbfError(file.notWritten(files::systemReason(errno)));
            }
            if (rowHook())
                rowHook()(r);
        }
        expected = record;
        // shapelib writes the last record and the header as it closes and keeps a failure to
        // itself; the system's error number is the only word of it.
        errno = 0;
        handle.close();
        closeError = errno;
    }
    if (closeError != 0)
        throw DbfError(file.notWritten(files::systemReason(closeError)));

    const std::optional<detail::FileHeader> written = detail::readFileHeader(tempPath);
    if (!written || written->recordCount != expected
        || QFileInfo(tempPath).size() < written->headerLength + qint64(written->recordLength) * expected)
        throw DbfError(
            file.notWritten(QStringLiteral("fisierul scris este incomplet, discul sau spatiul permis pot fi pline")));
    // Flushed to its disk, given the old file's group and rights and renamed over it in one step.
    if (!file.commit(&reason))
        throw DbfError(file.notWritten(reason));
}

}  // namespace dbf
