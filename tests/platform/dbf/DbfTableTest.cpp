// dBASE tables: a template made here, rows appended through the writer and read back both by a
// byte-level parser of the test's own and by the reader; refusals; replacing a file only whole.
#include "RawDbf.h"

#include "platform/dbf/CreateTable.h"
#include "platform/dbf/DbfError.h"
#include "platform/dbf/Folder.h"
#include "platform/dbf/TableReader.h"
#include "platform/dbf/TableWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <shapefil.h>

#include <gtest/gtest.h>

namespace {

using dbf::Decimal;
using dbf::Field;
using dbf::Value;

// Five fields, one of each type the tests use; the widths add to 42, and each record adds one
// deletion byte in front, for the record length of 43 checked below.
const QList<Field> kLayout = {
    {"Nume", 'C', 20, 0},
    {"NrPers", 'N', 3, 0},
    {"Suma", 'N', 10, 2},
    {"Data", 'D', 8, 0},
    {"Activ", 'L', 1, 0},
};
const QStringList kAll = {"nume", "NRPERS", "Suma", "Data", "Activ"};  // any case finds the field

// Romanian letters typed with the comma-below forms are stored as the cedilla forms the code
// page holds, and come back as those.
const QString kNumeVirgula = QString::fromUtf8("\xC8\x98tef\xC4\x83nescu \xC8\x9A\xC3\xAEr\xC3\xA2\xC8\x99");
const QString kNumeCedila = QString::fromUtf8("\xC5\x9Etef\xC4\x83nescu \xC5\xA2\xC3\xAEr\xC3\xA2\xC5\x9F");
const QByteArray kNume1250("\xAAtef\xE3nescu \xDE\xEEr\xE2\xBA");

// Every test runs once per locale name given at the bottom, so the same expected bytes must come
// out whatever the process locale is.
class DbfTableTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // "C" always exists; any other locale that setlocale cannot switch to skips the test
        // instead of failing it.
        if (std::string(GetParam()) != "C" && !std::setlocale(LC_ALL, GetParam()))
            GTEST_SKIP() << GetParam() << " is not generated here (scripts/install-deps.sh makes it)";
        templatePath_ = dir_.filePath("sablon.dbf");
        // The template is dated in the past, so the header date checked after a write can only be
        // the writer's own stamp of today.
        dbf::createTable(templatePath_, kLayout, dbf::kLanguageDriverWindows1250, QDate(2001, 2, 3));
    }
    void TearDown() override
    {
        // Restores the locale that SetUp may have changed, so later tests in the same process
        // start from "C".
        std::setlocale(LC_ALL, "C");
        std::setlocale(LC_NUMERIC, "C");
        // The row hook is set on the class, not on one writer, so one left installed would fire in
        // every later test.
        dbf::TableWriter::setRowWrittenHook({});
    }

    // Holds the template and each test's output files; QTemporaryDir deletes the folder and its
    // contents when the fixture is destroyed.
    QTemporaryDir dir_;
    QString templatePath_;
};

TEST_P(DbfTableTest, AppendedRowsKeepTheTemplateLayoutAndReadBackByteForByte)
{
    dbf::TableWriter writer(templatePath_, kAll);
    writer.add({kNumeVirgula, Decimal::whole(4), Decimal{1234500, 4}, QDate(2024, 3, 15), true});
    writer.add({QString("Pop Ion"), Decimal::whole(-12), Decimal{-5, 1}, QDate(1999, 12, 31), false});
    // A row of empty values must come out as a record of nothing but spaces, deletion byte
    // included.
    writer.add({Value{}, Value{}, Value{}, Value{}, Value{}});
    const QString target = dir_.filePath("Iesire.dbf");
    writer.writeTo(target);

    const RawDbf raw = RawDbf::read(target);
    const RawDbf tmpl = RawDbf::read(templatePath_);
    EXPECT_EQ(raw.recordCount, 3);
    // The template was made with kLanguageDriverWindows1250, and that driver must reach byte 29 of
    // the output as 0xC8.
    EXPECT_EQ(raw.languageDriver, 0xC8);
    EXPECT_EQ(raw.headerLength, tmpl.headerLength);
    EXPECT_EQ(raw.recordLength, 1 + 20 + 3 + 10 + 8 + 1);
    ASSERT_EQ(raw.fields.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(raw.fields[i].name, kLayout[i].name.toLatin1());
        EXPECT_EQ(raw.fields[i].type, kLayout[i].type);
        EXPECT_EQ(raw.fields[i].width, kLayout[i].width);
        EXPECT_EQ(raw.fields[i].decimals, kLayout[i].decimals);
    }
    // The header past the date is the template's, byte for byte.
    EXPECT_EQ(raw.bytes.mid(8, raw.headerLength - 8), tmpl.bytes.mid(8, tmpl.headerLength - 8));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(QDate(raw.year, raw.month, raw.day), today);

    // A space in the first byte of a record means it is not deleted.
    EXPECT_EQ(raw.record(0).at(0), ' ');
    EXPECT_EQ(raw.field(0, 0), kNume1250 + QByteArray(20 - kNume1250.size(), ' '));
    EXPECT_EQ(raw.field(0, 1), QByteArray("  4"));
    // Decimal{1234500, 4} is 123.4500; the field keeps two decimals, so it is written as "123.45",
    // right-aligned in 10 bytes.
    EXPECT_EQ(raw.field(0, 2), QByteArray("    123.45"));
    EXPECT_EQ(raw.field(0, 3), QByteArray("20240315"));
    EXPECT_EQ(raw.field(0, 4), QByteArray("T"));
    EXPECT_EQ(raw.field(1, 1), QByteArray("-12"));
    // Decimal{-5, 1} is -0.5, widened to the field's two decimals as "-0.50" and padded on the
    // left to 10 bytes.
    EXPECT_EQ(raw.field(1, 2), QByteArray("     -0.50"));
    EXPECT_EQ(raw.field(1, 3), QByteArray("19991231"));
    EXPECT_EQ(raw.field(1, 4), QByteArray("F"));
    EXPECT_EQ(raw.record(2), QByteArray(raw.recordLength, ' '));
    // Header, three records of 43 bytes, and one end-of-file byte, which must be 0x1A.
    EXPECT_EQ(raw.bytes.size(), raw.headerLength + 3 * raw.recordLength + 1);
    EXPECT_EQ(raw.bytes.back(), '\x1A');

    dbf::TableReader reader(target);
    EXPECT_EQ(reader.languageDriver(), 0xC8);
    // Field lookup in the reader ignores case, just as it does in the writer.
    const int nume = reader.field("NUME"), nr = reader.field("nrpers"), suma = reader.field("suma"),
              data = reader.field("data");
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.record().text(nume), kNumeCedila);
    EXPECT_EQ(reader.record().number(nr), Decimal::whole(4));
    // On reading back, the number has the field's two decimals, not the four it was given.
    EXPECT_EQ(reader.record().number(suma), (Decimal{12345, 2}));
    EXPECT_EQ(reader.record().date(data), QDate(2024, 3, 15));
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.record().text(nume), "Pop Ion");
    EXPECT_EQ(reader.record().number(suma), (Decimal{-50, 2}));
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.record().text(nume), "");
    // A field of blanks reads as no number and as an invalid date, not as zero.
    EXPECT_FALSE(reader.record().number(suma).has_value());
    EXPECT_FALSE(reader.record().date(data).isValid());
    EXPECT_FALSE(reader.next());
    EXPECT_THROW(reader.field("Lipsa"), dbf::DbfError);
}

TEST_P(DbfTableTest, TemplateRowsStayAndDeletedRecordsAreSkippedInStoredOrder)
{
    {
        // The three rows are written into the template itself, so the next writer finds them
        // already there.
        dbf::TableWriter seed(templatePath_, {"Nume"});
        for (const char* n : {"Unu", "Doi", "Trei"})
            seed.add({QString(n)});
        seed.writeTo(templatePath_);
        DBFHandle h = DBFOpen(QFile::encodeName(templatePath_).constData(), "r+b");
        ASSERT_NE(h, nullptr);
        // shapelib marks the second record, "Doi", as deleted, while it stays in the file.
        DBFMarkRecordDeleted(h, 1, 1);
        DBFClose(h);
    }
    dbf::TableWriter writer(templatePath_, {"Nume"});
    writer.add({QString("Patru")});
    const QString target = dir_.filePath("copie.dbf");
    writer.writeTo(target);
    // The writer keeps every template record, the deleted one included, and adds its own row after
    // them.
    EXPECT_EQ(RawDbf::read(target).recordCount, 4);

    dbf::TableReader reader(target);
    EXPECT_EQ(reader.storedRecordCount(), 4);
    QStringList names;
    QList<int> places;
    while (reader.next()) {
        names << reader.record().text(0);
        // storedIndex is the record's position in the file, so the deleted record leaves a gap at
        // 1.
        places << reader.record().storedIndex();
    }
    EXPECT_EQ(names, QStringList({"Unu", "Trei", "Patru"}));
    EXPECT_EQ(places, QList<int>({0, 2, 3}));
}

struct Refusal {
    const char* what;
    Value value;
    int column;  // into kLayout
};

TEST_P(DbfTableTest, AValueThatDoesNotFitItsFieldIsRefusedAndTheRowIsNotKept)
{
    const Refusal refusals[] = {
        {"text longer than its field", QString(21, u'x'), 0},
        {"Romanian text one byte too long", kNumeVirgula + QString(20 - kNume1250.size() + 1, u'x'), 0},
        {"number wider than its field", Decimal::whole(1000), 1},
        {"negative number wider than its field", Decimal::whole(-100), 1},
        {"amount with more decimals than the field keeps", Decimal{12345, 3}, 2},
        {"amount too large", Decimal::whole(10000000), 2},
        {"text into a number field", QString("12"), 1},
        {"number into a text field", Decimal::whole(1), 0},
        {"text into a date field", QString("20240101"), 3},
        {"date into a logical field", QDate(2024, 1, 1), 4},
    };
    dbf::TableWriter writer(templatePath_, kAll);
    for (const Refusal& r : refusals) {
        // Five empty values, then only the column under test is set, so any refusal comes from
        // that one value.
        QList<Value> values(5);
        values[r.column] = r.value;
        EXPECT_THROW(writer.add(values), dbf::DbfError) << r.what;
    }
    // None of the refused rows was kept, even though add threw partway through checking each one.
    EXPECT_EQ(writer.rowCount(), 0);
    // What just fits is taken: the widest number, trailing zeros past the field's decimals.
    writer.add({QString(20, u'y'), Decimal::whole(-99), Decimal{99999999900, 4}, QDate(2024, 1, 1), false});
    EXPECT_EQ(writer.rowCount(), 1);
    EXPECT_THROW(dbf::TableWriter(templatePath_, {"Nume", "Lipsa"}), dbf::DbfError);
    // Both an unknown field name and a template that is not there are refused when the writer is
    // built.
    EXPECT_THROW(dbf::TableWriter(dir_.filePath("nu-exista.dbf"), {"Nume"}), dbf::DbfError);
}

TEST_P(DbfTableTest, AFailureHalfwayLeavesThePreviousFileAsItWasAndNoStrayFile)
{
    const QString target = dir_.filePath("Trez.dbf");
    {
        dbf::TableWriter first(templatePath_, {"Nume"});
        first.add({QString("Vechi")});
        first.writeTo(target);
    }
    const QByteArray before = fileBytes(target);
    dbf::TableWriter second(templatePath_, {"Nume"});
    for (int i = 0; i < 10; ++i)
        second.add({QString("Nou %1").arg(i)});
    // The hook throws once the fifth row has been written, in the middle of writing the new file.
    dbf::TableWriter::setRowWrittenHook([](int row) {
        if (row == 4)
            throw dbf::DbfError("disc plin");
    });
    EXPECT_THROW(second.writeTo(target), dbf::DbfError);
    EXPECT_EQ(fileBytes(target), before);
    // Hidden files are listed too, so a temporary file left behind by the failed write would make
    // this count larger.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "template and target only";

    dbf::TableWriter::setRowWrittenHook({});
    // The rows added before the failed write are still in the writer, and writing them a second
    // time succeeds.
    second.writeTo(target);
    EXPECT_EQ(RawDbf::read(target).recordCount, 10);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_P(DbfTableTest, AFolderFindsItsTablesWithoutRegardToCase)
{
    QDir(dir_.path()).mkdir("radacina");
    const dbf::Folder folder(dir_.filePath("radacina"));
    EXPECT_FALSE(folder.contains("Trez_101.dbf"));
    // With no table there yet, the path is built from the name given, with a lower-case ".dbf"
    // added.
    EXPECT_EQ(folder.tablePath("Trez_101"), dir_.filePath("radacina/Trez_101.dbf"));
    ASSERT_TRUE(QFile::copy(templatePath_, dir_.filePath("radacina/TREZ_101.DBF")));
    EXPECT_TRUE(folder.contains("trez_101.dbf"));
    // Once a file matches without regard to case, the path is the name that is actually on disk.
    EXPECT_EQ(folder.tablePath("Trez_101"), dir_.filePath("radacina/TREZ_101.DBF"));

    dbf::TableWriter writer(templatePath_, {"Nume"});
    writer.add({QString("A")});
    writer.writeTo(folder.tablePath("Trez_101"));
    // Writing to that path replaces the upper-case file in place; no second table with a different
    // case appears.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"TREZ_101.DBF"}));
    EXPECT_EQ(RawDbf::read(folder.tablePath("trez_101")).recordCount, 1);

    // An extension in mixed case, which shapelib alone would not open.
    ASSERT_TRUE(QFile::rename(folder.tablePath("Trez_101"), dir_.filePath("radacina/Trez_101.Dbf")));
    // The reader opens the file through the Folder's path, whatever the case of the extension on
    // disk.
    dbf::TableReader reader(folder.tablePath("TREZ_101"));
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.record().text(0), "A");
}

TEST_P(DbfTableTest, TextFollowsTheLanguageDriverOfTheFile)
{
    // No language driver: Windows-1250.
    const QString none = dir_.filePath("fara.dbf");
    dbf::createTable(none, {{"Nume", 'C', 20, 0}}, dbf::kLanguageDriverNone);
    dbf::TableWriter writer(none, {"Nume"});
    writer.add({kNumeVirgula});
    writer.writeTo(none);
    // The writer leaves the file's language driver as it found it: still zero.
    EXPECT_EQ(RawDbf::read(none).languageDriver, 0);
    EXPECT_EQ(RawDbf::read(none).field(0, 0).left(kNume1250.size()), kNume1250);

    // Windows-1252 (0x57) has no s-cedilla or t-cedilla, but a-circumflex and i-circumflex.
    const QString latin = dir_.filePath("latin.dbf");
    dbf::createTable(latin, {{"Nume", 'C', 20, 0}}, 0x57);
    try {
        dbf::TableWriter w(latin, {"Nume"});
        w.add({QString::fromUtf8("C\xC3\xA2mp \xC3\xAEntins")});
        w.writeTo(latin);
    } catch (const dbf::DbfError& e) {
        // The writer reports a text codec that Qt lacks as a DbfError, and the test skips instead
        // of failing.
        GTEST_SKIP() << "this Qt converts no windows-1252: " << e.message().toStdString();
    }
    // Eleven encoded bytes, then nine spaces to fill the field's width of 20.
    EXPECT_EQ(RawDbf::read(latin).field(0, 0), QByteArray("C\xE2mp \xEEntins") + QByteArray(9, ' '));
    dbf::TableReader reader(latin);
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.record().text(0), QString::fromUtf8("C\xC3\xA2mp \xC3\xAEntins"));

    // A language driver nobody knows is refused rather than guessed.
    const QString unknown = dir_.filePath("necunoscut.dbf");
    dbf::createTable(unknown, {{"Nume", 'C', 20, 0}}, 0x7F);
    // The braces make this an expression; with parentheses the statement would declare a variable
    // named unknown.
    EXPECT_THROW(dbf::TableReader{unknown}, dbf::DbfError);
}

// The locale names are replaced by plain suffixes, because gtest test names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Locales, DbfTableTest, ::testing::Values("C", "ro_RO.UTF-8"),
                         [](const auto& info) { return std::string(info.index == 0 ? "C" : "Romanian"); });

}  // namespace
