// A dBASE file parsed byte by byte, with no help from the library under test: what another
// program reading the file would see.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

struct RawField {
    QByteArray name;
    char type = 0;
    int width = 0;
    int decimals = 0;
    int offset = 0;  // within the record, after the deletion mark
};

struct RawDbf {
    QByteArray bytes;
    int year = 0, month = 0, day = 0;  // date of last change
    qint64 recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    unsigned char languageDriver = 0;
    QList<RawField> fields;

    static RawDbf read(const QString& path)
    {
        RawDbf d;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return d;
        d.bytes = f.readAll();
        const auto u = [&d](int i) { return int(uchar(d.bytes[i])); };
        d.year = 1900 + u(1);
        d.month = u(2);
        d.day = u(3);
        d.recordCount = qint64(u(4)) | qint64(u(5)) << 8 | qint64(u(6)) << 16 | qint64(u(7)) << 24;
        d.headerLength = u(8) | u(9) << 8;
        d.recordLength = u(10) | u(11) << 8;
        d.languageDriver = uchar(d.bytes[29]);
        int offset = 1;
        for (int p = 32; p + 32 <= d.headerLength && d.bytes[p] != '\x0D'; p += 32) {
            RawField field;
            field.name = d.bytes.mid(p, 11);
            field.name.truncate(field.name.indexOf('\0') < 0 ? 11 : field.name.indexOf('\0'));
            field.type = d.bytes[p + 11];
            field.width = u(p + 16);
            field.decimals = u(p + 17);
            field.offset = offset;
            offset += field.width;
            d.fields.append(field);
        }
        return d;
    }

    QByteArray record(int i) const { return bytes.mid(headerLength + qsizetype(i) * recordLength, recordLength); }
    QByteArray field(int record, int field) const
    {
        return this->record(record).mid(fields[field].offset, fields[field].width);
    }
    int fieldIndex(const QByteArray& name) const
    {
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].name == name)
                return i;
        return -1;
    }
    // Where a record's field starts in `bytes`.
    qsizetype fieldStart(int record, int field) const
    {
        return headerLength + qsizetype(record) * recordLength + fields[field].offset;
    }
};

// The bytes of a file, and bytes written in its place: how tests make a damaged file from a
// sound one.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A little-endian 16-bit number of a header (lengths at bytes 8 and 10).
inline void setUInt16(QByteArray& bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}
