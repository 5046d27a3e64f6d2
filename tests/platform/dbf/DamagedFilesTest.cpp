// dBASE files that come from outside, damaged or foreign: each is made here from a sound file
// written by the library, then changed byte by byte. A damaged header is refused whole; a number
// read as an amount is read with the amount type's bounds, and a total never wraps.
#include "RawDbf.h"

#include "platform/dbf/Amount.h"
#include "platform/dbf/CreateTable.h"
#include "platform/dbf/DbfError.h"
#include "platform/dbf/TableReader.h"
#include "platform/dbf/TableWriter.h"

#include <QTemporaryDir>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

using dbf::Decimal;
using dbf::Field;
using dbf::Value;

// Each test writes its files into its own temporary folder, removed with the fixture.
class DamagedFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // A table of `fields` holding `rows`, written by the library as the program writes its files.
    QString sound(const QString& name, const QList<Field>& fields, const QList<QList<Value>>& rows)
    {
        // The library first creates an empty template, then TableWriter fills it and writes the
        // result to a separate file, name + ".dbf". The template stays behind as it was made.
        const QString templatePath = dir_.filePath(name + ".sablon.dbf");
        dbf::createTable(templatePath, fields);
        QStringList names;
        for (const Field& f : fields)
            names << f.name;
        // The names are given in field order, so each row's values line up with the fields by
        // position.
        dbf::TableWriter writer(templatePath, names);
        for (const QList<Value>& row : rows)
            writer.add(row);
        const QString path = dir_.filePath(name + ".dbf");
        writer.writeTo(path);
        return path;
    }

    QTemporaryDir dir_;
};

// Two fields, 20 + 16 bytes wide. With the deletion flag each record is 1 + 20 + 16 = 37 bytes,
// the figure the tests below build on.
const QList<Field> kAnnex = {{"Nume", 'C', 20, 0}, {"Suma", 'N', 16, 4}};

TEST_F(DamagedFilesTest, AHeaderThatDisagreesWithItselfIsRefusedAsDamaged)
{
    const QString path = sound("anexa", kAnnex, {{QString("Pop"), Decimal{1705, 1}}, {QString("Ion"), Decimal{725, 2}}});
    const QByteArray soundBytes = fileBytes(path);
    // The 32-byte header, one 32-byte descriptor for each of the two fields, and the 0x0D
    // terminator make 97 bytes.
    const int headerLength = RawDbf::read(path).headerLength;
    ASSERT_EQ(headerLength, 32 + 2 * 32 + 1);
    struct Damage {
        const char* name;
        std::function<void(QByteArray&)> apply;
    };
    // The offsets are those of the dBASE header: record count at 4 (byte 7 is its top byte),
    // header length at 8, record length at 10. Field width is at 16 within a descriptor, and the
    // first descriptor starts at 32.
    const Damage damages[] = {
        {"header length one byte longer", [&](QByteArray& b) { setUInt16(b, 8, headerLength + 1); }},
        {"header length one byte shorter", [&](QByteArray& b) { setUInt16(b, 8, headerLength - 1); }},
        {"header length one descriptor longer", [&](QByteArray& b) { setUInt16(b, 8, headerLength + 32); }},
        {"a header one byte long", [](QByteArray& b) { setUInt16(b, 8, 1); }},
        {"record count with its top bit set", [](QByteArray& b) { b[7] = char(uchar(b[7]) | 0x80); }},
        {"record length one byte longer", [](QByteArray& b) { setUInt16(b, 10, 1 + 20 + 16 + 1); }},
        {"a field one byte wider than the record", [](QByteArray& b) { b[32 + 16] = char(21); }},
        {"a field one byte narrower than the record", [](QByteArray& b) { b[32 + 16] = char(19); }},
        {"padding that is not NUL", [&](QByteArray& b) {
             // Puts three NULs and an 'x' between the terminator and the records, and raises the
             // header length by those 4 bytes.
             b.insert(headerLength, QByteArray(3, '\0') + 'x');
             setUInt16(b, 8, headerLength + 4);
         }},
        {"NUL padding without the terminator before it", [&](QByteArray& b) {
             // Turns the 0x0D terminator into a NUL, so the header ends in NULs alone.
             b[headerLength - 1] = '\0';
             b.insert(headerLength, QByteArray(2, '\0'));
             setUInt16(b, 8, headerLength + 2);
         }},
        {"record count one lower than the records held", [](QByteArray& b) { b[4] = char(1); }},
        {"record count of none with records held", [](QByteArray& b) { b[4] = char(0); }},
        {"record count one above the records held", [](QByteArray& b) { b[4] = char(3); }},
        {"the last record cut short", [&](QByteArray& b) { b.truncate(headerLength + 37 + 20); }},
        // The slack after the records: one record's length is one record too many.
        {"the end-of-file mark and 36 bytes more", [](QByteArray& b) { b.append(QByteArray(36, ' ')); }},
        {"a whole record after the end-of-file mark", [](QByteArray& b) { b.append(QByteArray(37, ' ')); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // Each damage starts from a fresh copy of the sound bytes, so damages never add up.
        QByteArray bytes = soundBytes;
        d.apply(bytes);
        ASSERT_TRUE(writeFileBytes(path, bytes));
        try {
            dbf::TableReader reader(path);
            // If the reader accepted the file, the first name it gives is shown, to make the
            // failure easier to trace.
            ADD_FAILURE() << "read as sound, first name \"" << (reader.next() ? reader.record().text(0).toStdString() : "")
                          << "\"";
        } catch (const dbf::DbfError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Fisierul dBASE %1 are un antet deteriorat").arg(path));
        }
        // A damaged template is refused the same way before anything is written.
        EXPECT_THROW(dbf::TableWriter(path, {"Nume"}), dbf::DbfError);
    }

    // The sound file reads, and so does the same table as other writers lay it out: the
    // back-link area of Visual FoxPro after the descriptors, NUL bytes counted in the header
    // length after the terminator, an end-of-file mark or none.
    const auto padded = [&](QByteArray& b, int nuls) {
        // Inserts NULs right after the terminator and counts them in the header length, as a
        // writer that pads its header would.
        b.insert(headerLength, QByteArray(nuls, '\0'));
        setUInt16(b, 8, headerLength + nuls);
    };
    const Damage variants[] = {
        {"as written", [](QByteArray&) {}},
        {"Visual FoxPro", [&](QByteArray& b) {
             // The version byte the test gives to Visual FoxPro, followed by 263 bytes of
             // back-link area.
             b[0] = char(0x30);
             padded(b, 263);
         }},
        {"Visual FoxPro with NUL padding", [&](QByteArray& b) {
             b[0] = char(0x30);
             padded(b, 263 + 2);
         }},
        {"one NUL after the terminator", [&](QByteArray& b) { padded(b, 1); }},
        {"NULs longer than a descriptor", [&](QByteArray& b) { padded(b, 40); }},
        {"no end-of-file mark", [](QByteArray& b) { b.chop(1); }},
        {"slack one byte short of a record", [](QByteArray& b) { b.append(QByteArray(37 - 2, '\x1A')); }},
    };
    // 97 header bytes, two 37-byte records and the end-of-file mark make 172 bytes.
    ASSERT_EQ(soundBytes.size(), headerLength + 2 * 37 + 1);
    ASSERT_EQ(soundBytes.back(), '\x1A');
    for (const Damage& v : variants) {
        SCOPED_TRACE(v.name);
        QByteArray bytes = soundBytes;
        v.apply(bytes);
        ASSERT_TRUE(writeFileBytes(path, bytes));
        dbf::TableReader reader(path);
        const int suma = reader.field("Suma");
        QStringList read;
        while (reader.next())
            read << reader.record().text(0) + '=' + dbf::amount(reader.record(), suma)->toPlainString();
        EXPECT_EQ(read, QStringList({"Pop=170.5", "Ion=7.25"}));
    }
}

// A template from a writer that counts NUL padding in its header length: rows are appended
// after the padding, the padding stays, and the file reads back whole.
TEST_F(DamagedFilesTest, ATemplatePaddedWithNulsIsFilledAndKeepsItsPadding)
{
    // The template already holds one row, so the writer has to append after the padding rather
    // than overwrite it.
    const QString templatePath = sound("sablon", kAnnex, {{QString("Pop"), Decimal{1705, 1}}});
    const QByteArray soundBytes = fileBytes(templatePath);
    const int headerLength = RawDbf::read(templatePath).headerLength;
    // 1 NUL, and 40, which is longer than a 32-byte descriptor.
    for (const int nuls : {1, 40}) {
        SCOPED_TRACE(nuls);
        QByteArray bytes = soundBytes;
        bytes.insert(headerLength, QByteArray(nuls, '\0'));
        setUInt16(bytes, 8, headerLength + nuls);
        ASSERT_TRUE(writeFileBytes(templatePath, bytes));

        dbf::TableWriter writer(templatePath, {"Nume", "Suma"});
        writer.add({QString("Ion"), Decimal{725, 2}});
        const QString target = dir_.filePath("completat.dbf");
        writer.writeTo(target);

        const RawDbf raw = RawDbf::read(target);
        EXPECT_EQ(raw.headerLength, headerLength + nuls);
        // From the terminator on: 0x0D followed by exactly the NULs inserted, so the writer kept
        // the padding.
        EXPECT_EQ(raw.bytes.mid(headerLength - 1, nuls + 1), '\x0D' + QByteArray(nuls, '\0'));
        EXPECT_EQ(raw.recordCount, 2);
        // Record 1, field 0, holds "Ion" padded with blanks to the field's 20 bytes.
        EXPECT_EQ(raw.field(1, 0), QByteArray("Ion").leftJustified(20));
        dbf::TableReader reader(target);
        QStringList read;
        while (reader.next())
            read << reader.record().text(0) + '=' + dbf::amount(reader.record(), 1)->toPlainString();
        EXPECT_EQ(read, QStringList({"Pop=170.5", "Ion=7.25"}));
    }
}

TEST_F(DamagedFilesTest, NumbersAreReadAsAmountsWithinTheBoundsOfTheAmountType)
{
    struct Case {
        const char* name;
        Field field;
        Value written;                      // through the library, as a sound file holds it
        QByteArray stored;                  // or these bytes put in its place afterwards
        int declaredDecimals = -1;          // or the descriptor's decimals changed afterwards
        std::optional<int64_t> raw;         // the amount in ten-thousandths, when read
        const char* refusal = nullptr;      // or the words of the refusal
    };
    // raw is in ten-thousandths: 170.5 gives 1705000, and 0.5 in N(20,18) gives 5000. 12.345650
    // has its extra decimals rounded half away from zero to 12.3457, which gives 123457.
    const Case cases[] = {
        {"an amount as stored", {"Suma", 'N', 16, 4}, Decimal{1705, 1}, {}, -1, 1705000},
        {"a blank field", {"Suma", 'N', 16, 4}, Value{}, {}, -1, std::nullopt},
        {"a field of NULs is blank", {"Suma", 'N', 16, 4}, Value{}, QByteArray(16, '\0'), -1, std::nullopt},
        {"more decimals than four round half away", {"Suma", 'N', 20, 6}, Decimal{12345650, 6}, {}, -1, 123457},
        {"the widest dBASE number", {"Suma", 'N', 20, 18}, Decimal{5, 1}, {}, -1, 5000},
        {"16 nines in N(16,4)", {"Suma", 'N', 16, 4}, Value{}, "9999999999999999", -1, std::nullopt,
         "valoarea \"9999999999999999\""},
        {"twenty digits", {"Suma", 'N', 20, 0}, Value{}, "99999999999999999999", -1, std::nullopt,
         "valoarea \"99999999999999999999\""},
        {"asterisks of a number too wide when written", {"Suma", 'N', 16, 4}, Value{}, "****************", -1,
         std::nullopt, "valoarea \"****************\""},
        {"letters", {"Suma", 'N', 16, 4}, Value{}, "        12a.0000", -1, std::nullopt, "valoarea \"12a.0000\""},
        {"huge declared decimals with as many written", {"Suma", 'N', 100, 80}, Decimal{1705, 1}, {}, -1,
         std::nullopt, "numarul declarat N 100,80"},
        {"huge decimals in the standard field's descriptor", {"Suma", 'N', 16, 4}, Decimal{1705, 1}, {}, 200,
         std::nullopt, "numarul declarat N 16,200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = sound("suma", {{"Nume", 'C', 10, 0}, c.field}, {{QString("Pop"), c.written}});
        // The sound file is changed only when a case gives bytes to store or a descriptor decimal
        // count.
        if (!c.stored.isEmpty() || c.declaredDecimals >= 0) {
            const RawDbf raw = RawDbf::read(path);
            QByteArray bytes = raw.bytes;
            if (!c.stored.isEmpty()) {
                // The stored bytes must fill the field exactly, or the record layout would shift.
                ASSERT_EQ(c.stored.size(), c.field.width);
                bytes.replace(raw.fieldStart(0, 1), c.stored.size(), c.stored);
            }
            if (c.declaredDecimals >= 0)
                bytes[32 + 32 + 17] = char(c.declaredDecimals);
            ASSERT_TRUE(writeFileBytes(path, bytes));
        }
        dbf::TableReader reader(path);
        ASSERT_TRUE(reader.next());
        if (!c.refusal) {
            // A blank field, or one made of NULs, reads as no amount rather than as zero.
            const std::optional<db::Currency> value = dbf::amount(reader.record(), 1);
            ASSERT_EQ(value.has_value(), c.raw.has_value());
            if (value) {
                EXPECT_EQ(value->raw(), *c.raw);
            }
            continue;
        }
        try {
            dbf::amount(reader.record(), 1);
            ADD_FAILURE() << "read as an amount";
        } catch (const dbf::DbfError& e) {
            // The message starts with the record numbered from 1 and the field name. For "letters"
            // it quotes the value without its leading blanks.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Inregistrarea 1 a fisierului dBASE %1, campul Suma: ").arg(path)))
                << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.refusal))) << e.what();
        }
    }
}

// A date field holds a date or is empty; anything else is no date never given but a fault of
// the file, told at its record and field.
TEST_F(DamagedFilesTest, ADateFieldThatHoldsNoDateIsRefusedAtItsRecord)
{
    struct Case {
        QByteArray stored;
        QDate read;  // invalid: empty
        bool refused = false;
    };
    const Case cases[] = {
        {"20100105", QDate(2010, 1, 5)},
        {"        ", QDate()},
        {QByteArray(8, '\0'), QDate()},
        {"00000000", QDate()},  // how some writers leave a date empty
        {"2010ab01", QDate(), true},
        {"20100230", QDate(), true},
        {"2010    ", QDate(), true},
    };
    // Two rows with the same date; only the second row's date is replaced, so the first shows that
    // reading stays in step past a good record.
    const QString path = sound("data", {{"Nume", 'C', 10, 0}, {"Ang", 'D', 8, 0}},
                               {{QString("Pop"), QDate(2009, 1, 1)}, {QString("Ion"), QDate(2009, 1, 1)}});
    const RawDbf raw = RawDbf::read(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        QByteArray bytes = raw.bytes;
        // The second record's date field, 8 bytes.
        bytes.replace(raw.fieldStart(1, 1), 8, c.stored);
        ASSERT_TRUE(writeFileBytes(path, bytes));
        dbf::TableReader reader(path);
        ASSERT_TRUE(reader.next());
        EXPECT_EQ(reader.record().date(1), QDate(2009, 1, 1));
        ASSERT_TRUE(reader.next());
        try {
            // "00000000", blanks and NULs all read as an empty date. 30 February, letters and a
            // half-filled date are refused.
            EXPECT_EQ(reader.record().date(1), c.read);
            EXPECT_FALSE(c.refused) << "read as a date";
        } catch (const dbf::DbfError& e) {
            EXPECT_TRUE(c.refused) << e.what();
            // The refusal names record 2 and field Ang.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Inregistrarea 2 a fisierului dBASE %1, campul Ang: ").arg(path)))
                << e.what();
        }
    }
}

TEST_F(DamagedFilesTest, ATotalPastTheBoundsIsAnErrorAtItsRecord)
{
    QList<QList<Value>> rows;
    // Each row holds 900,000,000,000,000 units, 9e18 ten-thousandths. Two rows would make 1.8e19,
    // past what an int64_t holds.
    for (int i = 0; i < 200; ++i)
        rows.append({QString("Rand %1").arg(i + 1), Decimal::whole(900000000000000)});
    const QString path = sound("total", {{"Nume", 'C', 10, 0}, {"Suma", 'N', 20, 4}}, rows);
    dbf::TableReader reader(path);
    db::Currency total;
    // Counts the amounts actually added, to check where the total stopped.
    int added = 0;
    try {
        while (reader.next()) {
            dbf::addToTotal(total, *dbf::amount(reader.record(), 1), reader.record(), 1);
            ++added;
        }
        // Reached only if all 200 rows were added without a refusal.
        ADD_FAILURE() << "total " << total.toPlainString().toStdString();
    } catch (const dbf::DbfError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Inregistrarea 2 a fisierului dBASE %1, campul Suma: totalul").arg(path)))
            << e.what();
    }
    // Only the first row was added; the second was refused.
    EXPECT_EQ(added, 1);
    // The refused addition leaves the total at the first row's value.
    EXPECT_EQ(total, db::Currency::fromUnits(900000000000000));
}

}  // namespace
