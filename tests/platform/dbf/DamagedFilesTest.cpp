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

class DamagedFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // A table of `fields` holding `rows`, written by the library as the program writes its files.
    QString sound(const QString& name, const QList<Field>& fields, const QList<QList<Value>>& rows)
    {
        const QString templatePath = dir_.filePath(name + ".sablon.dbf");
        dbf::createTable(templatePath, fields);
        QStringList names;
        for (const Field& f : fields)
            names << f.name;
        dbf::TableWriter writer(templatePath, names);
        for (const QList<Value>& row : rows)
            writer.add(row);
        const QString path = dir_.filePath(name + ".dbf");
        writer.writeTo(path);
        return path;
    }

    QTemporaryDir dir_;
};

const QList<Field> kAnnex = {{"Nume", 'C', 20, 0}, {"Suma", 'N', 16, 4}};

TEST_F(DamagedFilesTest, AHeaderThatDisagreesWithItselfIsRefusedAsDamaged)
{
    const QString path = sound("anexa", kAnnex, {{QString("Pop"), Decimal{1705, 1}}, {QString("Ion"), Decimal{725, 2}}});
    const QByteArray soundBytes = fileBytes(path);
    const int headerLength = RawDbf::read(path).headerLength;
    ASSERT_EQ(headerLength, 32 + 2 * 32 + 1);
    struct Damage {
        const char* name;
        std::function<void(QByteArray&)> apply;
    };
    const Damage damages[] = {
        {"header length one byte longer", [&](QByteArray& b) { setUInt16(b, 8, headerLength + 1); }},
        {"header length one byte shorter", [&](QByteArray& b) { setUInt16(b, 8, headerLength - 1); }},
        {"header length one descriptor longer", [&](QByteArray& b) { setUInt16(b, 8, headerLength + 32); }},
        {"a header one byte long", [](QByteArray& b) { setUInt16(b, 8, 1); }},
        {"record count with its top bit set", [](QByteArray& b) { b[7] = char(uchar(b[7]) | 0x80); }},
        {"record length one byte longer", [](QByteArray& b) { setUInt16(b, 10, 1 + 20 + 16 + 1); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        QByteArray bytes = soundBytes;
        d.apply(bytes);
        ASSERT_TRUE(writeFileBytes(path, bytes));
        try {
            dbf::TableReader reader(path);
            ADD_FAILURE() << "read as sound, first name \"" << (reader.next() ? reader.record().text(0).toStdString() : "")
                          << "\"";
        } catch (const dbf::DbfError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Fisierul dBASE %1 are un antet deteriorat").arg(path));
        }
        // A damaged template is refused the same way before anything is written.
        EXPECT_THROW(dbf::TableWriter(path, {"Nume"}), dbf::DbfError);
    }

    // The sound file reads, and so does the same table with the back-link area Visual FoxPro
    // writes after the descriptors.
    for (const bool foxPro : {false, true}) {
        SCOPED_TRACE(foxPro ? "Visual FoxPro" : "as written");
        QByteArray bytes = soundBytes;
        if (foxPro) {
            bytes[0] = char(0x30);
            bytes.insert(headerLength, QByteArray(263, '\0'));
            setUInt16(bytes, 8, headerLength + 263);
        }
        ASSERT_TRUE(writeFileBytes(path, bytes));
        dbf::TableReader reader(path);
        const int suma = reader.field("Suma");
        QStringList read;
        while (reader.next())
            read << reader.record().text(0) + '=' + dbf::amount(reader.record(), suma)->toPlainString();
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
        if (!c.stored.isEmpty() || c.declaredDecimals >= 0) {
            const RawDbf raw = RawDbf::read(path);
            QByteArray bytes = raw.bytes;
            if (!c.stored.isEmpty()) {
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
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Inregistrarea 1 a fisierului dBASE %1, campul Suma: ").arg(path)))
                << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.refusal))) << e.what();
        }
    }
}

TEST_F(DamagedFilesTest, ATotalPastTheBoundsIsAnErrorAtItsRecord)
{
    QList<QList<Value>> rows;
    for (int i = 0; i < 200; ++i)
        rows.append({QString("Rand %1").arg(i + 1), Decimal::whole(900000000000000)});
    const QString path = sound("total", {{"Nume", 'C', 10, 0}, {"Suma", 'N', 20, 4}}, rows);
    dbf::TableReader reader(path);
    db::Currency total;
    int added = 0;
    try {
        while (reader.next()) {
            dbf::addToTotal(total, *dbf::amount(reader.record(), 1), reader.record(), 1);
            ++added;
        }
        ADD_FAILURE() << "total " << total.toPlainString().toStdString();
    } catch (const dbf::DbfError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Inregistrarea 2 a fisierului dBASE %1, campul Suma: totalul").arg(path)))
            << e.what();
    }
    EXPECT_EQ(added, 1);
    EXPECT_EQ(total, db::Currency::fromUnits(900000000000000));
}

}  // namespace
