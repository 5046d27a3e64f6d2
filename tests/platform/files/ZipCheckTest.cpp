// The read-back of a finished workbook: a whole one passes; one cut anywhere, one with a damaged
// byte, and one that is a sound zip holding a cut XML part (what the library leaves when its
// scratch file could not be written) are each refused with what is wrong.
#include "platform/files/WorkbookFile.h"
#include "platform/files/ZipCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

void put16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8 & 0xFF));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A zip of uncompressed parts, sound as a zip whatever the parts hold.
QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>>& parts)
{
    QByteArray zip, contents;
    for (const auto& [name, data] : parts) {
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        const quint32 offset = quint32(zip.size());
        put32(zip, 0x04034b50);
        for (quint32 v : {20u, 0u, 0u, 0u, 0u})  // version, flags, stored, time, date
            put16(zip, v);
        put32(zip, crc);
        put32(zip, quint32(data.size()));
        put32(zip, quint32(data.size()));
        put16(zip, quint32(name.size()));
        put16(zip, 0);
        zip += name + data;

        put32(contents, 0x02014b50);
        for (quint32 v : {20u, 20u, 0u, 0u, 0u, 0u})  // made by, needed, flags, stored, time, date
            put16(contents, v);
        put32(contents, crc);
        put32(contents, quint32(data.size()));
        put32(contents, quint32(data.size()));
        for (quint32 v : {quint32(name.size()), 0u, 0u, 0u, 0u})  // name, extra, comment, disk, attributes
            put16(contents, v);
        put32(contents, 0);
        put32(contents, offset);
        contents += name;
    }
    const quint32 start = quint32(zip.size());
    zip += contents;
    put32(zip, 0x06054b50);
    for (quint32 v : {0u, 0u, quint32(parts.size()), quint32(parts.size())})
        put16(zip, v);
    put32(zip, quint32(contents.size()));
    put32(zip, start);
    put16(zip, 0);
    return zip;
}

class ZipCheck : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("proba.xlsx"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    // A real workbook from the library.
    QByteArray workbook()
    {
        const QString path = dir_.filePath(QStringLiteral("registru.xlsx"));
        files::WorkbookFile file(path);
        lxw_worksheet* sheet = file.addWorksheet();
        for (int r = 0; r < 200; ++r)
            file.checkCell(worksheet_write_string(sheet, lxw_row_t(r), 0, "Popescu Ion", nullptr), lxw_row_t(r), 0);
        file.close();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

TEST_F(ZipCheck, AWholeWorkbookPassesAndAnyDamageIsNamed)
{
    const QByteArray whole = workbook();
    ASSERT_GT(whole.size(), 1000);
    EXPECT_EQ(files::zipArchiveFault(write(whole)), std::nullopt);

    QByteArray damaged = whole;
    damaged[whole.size() / 3] = char(damaged[whole.size() / 3] ^ 0x5A);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* fault;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "fisierul scris este gol"},
        {"not a zip", QByteArray(4000, 'x'), "arhiva nu are sfarsit"},
        {"cut by one byte", whole.left(whole.size() - 1), "arhiva nu are sfarsit"},
        {"cut in half", whole.left(whole.size() / 2), "arhiva nu are sfarsit"},
        {"a byte damaged inside a part", damaged, "este deteriorata"},
        {"the table of contents moved", whole.left(whole.size() - 22) + QByteArray(1, 0) + whole.right(22),
         "cuprinsul arhivei este deteriorat"},
        {"a sound zip with a cut sheet",
         storedZip({{"[Content_Types].xml", "<Types/>"}, {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"}}),
         "partea xl/worksheets/sheet1.xml este incompleta"},
        {"a sound zip with a cut part list", storedZip({{"_rels/.rels", "<Relationships><Rel"}}),
         "partea _rels/.rels este incompleta"},
        {"a part cut inside its last end tag",
         storedZip({{"xl/workbook.xml", "<?xml version=\"1.0\"?>\n<workbook><sheets/></workb"}}),
         "partea xl/workbook.xml este incompleta"},
        {"a part cut before its root", storedZip({{"docProps/app.xml", "<?xml version=\"1.0\"?>\n"}}),
         "partea docProps/app.xml este incompleta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> fault = files::zipArchiveFault(write(c.bytes));
        ASSERT_TRUE(fault);
        EXPECT_TRUE(fault->contains(QString::fromUtf8(c.fault))) << fault->toStdString();
    }
    // The hand-made zip itself is read as sound when its parts are whole, whatever comes before
    // the root and however the root ends.
    EXPECT_EQ(files::zipArchiveFault(write(storedZip({{"a.xml", "<?xml version=\"1.0\"?>\n<!-- <x> -->\n<a><b/></a>\r\n"},
                                                      {"e.xml", "<e attr=\"1\"/>\n"},
                                                      {"b.bin", "\x01\x02"}}))),
              std::nullopt);
}

}  // namespace
