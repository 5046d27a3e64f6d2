// The income levels: shown and saved by position in NrPers order, whatever order the table
// stores its rows in; a level of 0 refused; boxes read as numbers with a decimal point.
#include "core/registers/ProgramFolder.h"

#include "mainwindow/registers/IncomeLevels.h"
#include "mainwindow/registers/frmBaremBun.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QKeyEvent>
#include <array>

using testing_support::ScriptedPrompts;
using registers::kIncomeLevelZero;
using registers::readLevel;

namespace {

class IncomeLevelsTest : public registers_test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        // The base SetUp runs first because it provides the database; the table then gets the four
        // columns the window reads and writes, the two levels as currency.
        database->createTable(QStringLiteral("Barem"),
                              {{QStringLiteral("NrPers"), db::FieldType::Byte},
                               {QStringLiteral("Barem"), db::FieldType::Currency},
                               {QStringLiteral("PerPers"), db::FieldType::Byte},
                               {QStringLiteral("BaremPerPers"), db::FieldType::Currency}});
    }

    // Rows stored out of NrPers order, as an edited table may hold them.
    void shuffledLevels(int rows = 6)
    {
        // levels is indexed by NrPers, so its entry 0 is never read; sizes 5 and 6 both hold 372,
        // and only row 6 gets a BaremPerPers, 25, which the seventh box shows.
        const int order[] = {3, 1, 6, 2, 5, 4};
        const int levels[] = {0, 100, 181, 252, 314, 372, 372};
        for (int nrPers : order) {
            // With rows = 4 the rows for 5 and 6 are skipped, leaving 3, 1, 2 and 4 stored in that
            // order.
            if (nrPers > rows)
                continue;
            database->execute(QStringLiteral("INSERT INTO Barem (NrPers, Barem, PerPers, BaremPerPers) VALUES (?, ?, 0, ?)"),
                              {nrPers, db::Currency::fromUnits(levels[nrPers]).toVariant(),
                               db::Currency::fromUnits(nrPers == 6 ? 25 : 0).toVariant()});
        }
    }
    db::Currency level(int nrPers, const char* column = "Barem")
    {
        // The column name goes into the SQL text through arg and the family size as a bound value;
        // the result is read back as a currency.
        return db::Currency::fromVariant(database->scalar(
            QStringLiteral("SELECT %1 FROM Barem WHERE NrPers = ?").arg(QLatin1String(column)), {nrPers}));
    }
    // The boxes in the order of d.txt: six levels by family size, then the per-person amount of
    // row 6.
    static QStringList texts(const frmBaremBun& d)
    {
        QStringList t;
        for (QLineEdit* box : d.txt)
            t << box->text();
        return t;
    }
};

TEST_F(IncomeLevelsTest, BoxesShowTheRowsInNrPersOrder)
{
    shuffledLevels();
    ScriptedPrompts prompts;
    frmBaremBun d(*database);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nivel venit minim garantat"));
    // The rows were stored as 3, 1, 6, 2, 5, 4, yet the boxes read in NrPers order from 1 to 6.
    EXPECT_EQ(texts(d), (QStringList{"100", "181", "252", "314", "372", "372", "25"}));
}

TEST_F(IncomeLevelsTest, SaveWritesEachBoxToItsFamilySize)
{
    shuffledLevels();
    ScriptedPrompts prompts;
    {
        frmBaremBun d(*database);
        // Box 6 gets a fraction and box 7 a new per-person amount, which goes to row 6 only.
        const char* typed[] = {"108", "196", "272", "339", "402", "402.5", "27"};
        for (int i = 0; i < 7; ++i)
            d.txt[i]->setText(QString::fromLatin1(typed[i]));
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const int64_t expected[] = {108, 196, 272, 339, 402};
    for (int nrPers = 1; nrPers <= 5; ++nrPers) {
        EXPECT_EQ(level(nrPers), db::Currency::fromUnits(expected[nrPers - 1])) << nrPers;
        EXPECT_EQ(level(nrPers, "BaremPerPers"), db::Currency()) << "rows 1 to 5 keep their own";
    }
    // One unit is 10000 raw, so 402.5 is stored as 4025000; reopening below shows it again as
    // 402.5.
    EXPECT_EQ(level(6), db::Currency::fromRaw(4025000));
    EXPECT_EQ(level(6, "BaremPerPers"), db::Currency::fromUnits(27));

    frmBaremBun reopened(*database);
    EXPECT_EQ(texts(reopened), (QStringList{"108", "196", "272", "339", "402", "402.5", "27"}));
}

TEST_F(IncomeLevelsTest, ZeroLevelIsRefusedWithTheFocusOnTheFirstSuchBox)
{
    shuffledLevels();
    struct Case {
        int box;
        const char* text;
    };
    // Empty text, 0, 0.0 and a lone point all read as a zero level; the last case tests box 6, the
    // per-person amount.
    const Case cases[] = {{0, ""}, {2, "0"}, {3, "0.0"}, {4, "."}, {6, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        ScriptedPrompts prompts;
        prompts.expectMessage(QString::fromLatin1(kIncomeLevelZero));
        frmBaremBun d(*database);
        d.show();
        // The window is made active so that the focus the refusal gives a box is what
        // QApplication::focusWidget returns.
        QApplication::setActiveWindow(&d);
        d.txt[c.box]->setText(QString::fromLatin1(c.text));
        if (c.box == 6)
            d.txt[5]->setText(QString());  // an earlier zero box is reported first
        d.cmdOK->click();
        // A result of 0 means the refusal left the window open.
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(QApplication::focusWidget(), d.txt[c.box == 6 ? 5 : c.box]);
        EXPECT_EQ(prompts.seen().back().buttons, ui::Buttons::Ok);
    }
    // Every case refused its save, so the stored level of row 1 is still 100.
    EXPECT_EQ(level(1), db::Currency::fromUnits(100));
}

TEST_F(IncomeLevelsTest, BoxesTakeOnlyDigitsAndThePointAndACommaEntersThePoint)
{
    shuffledLevels();
    ScriptedPrompts prompts;
    frmBaremBun d(*database);
    d.show();
    QApplication::setActiveWindow(&d);
    d.txt[0]->setFocus();
    d.txt[0]->clear();
    for (const QChar c : QStringLiteral("1a2-3,5")) {
        // Key code 0 with only text, so the box's handling of the character decides: a and - are
        // dropped, the comma becomes the point.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(d.txt[0], &press);
    }
    EXPECT_EQ(d.txt[0]->text(), QStringLiteral("123.5"));
}

TEST_F(IncomeLevelsTest, LettersNeverEnterABoxAndUnsoundValuesAreRefusedWithNothingSaved)
{
    shuffledLevels();
    ScriptedPrompts prompts;
    frmBaremBun d(*database);
    d.show();
    QApplication::setActiveWindow(&d);

    // Typed, pasted or dropped: the letters do not get in, the comma enters the point.
    d.txt[0]->clear();
    // Typed keys are filtered one by one: the letters fall out and 1,5 becomes 1.5.
    QTest::keyClicks(d.txt[0], QStringLiteral("ab1,5"));
    EXPECT_EQ(d.txt[0]->text(), QStringLiteral("1.5"));
    d.txt[1]->clear();
    QApplication::clipboard()->setText(QStringLiteral("ab1,5"));
    // A paste with letters in it is refused whole, leaving the box empty, while a paste of digits
    // and a comma goes in with the comma as the point.
    d.txt[1]->paste();
    EXPECT_EQ(d.txt[1]->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("196,5"));
    d.txt[1]->paste();
    EXPECT_EQ(d.txt[1]->text(), QStringLiteral("196.5"));

    // OK refuses the first box at fault, with the focus on it; nothing is saved.
    struct Case {
        int box;
        const char* text;
        const char* message;
    };
    // Both long numbers are above the limit and neither counts as zero; 12.5.3 has a second point
    // and is refused as not a number, although readLevel would take its leading 12.5.
    const Case cases[] = {
        {2, "999999999999", "Nivelul de venit nu poate fi mai mare de 900719925474 lei"},
        {6, "99999999999999999999", "Nivelul de venit nu poate fi mai mare de 900719925474 lei"},  // no zero
        {3, "12.5.3", "Nivelul de venit trebuie sa fie un numar (cifre si punctul zecimal)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString before = d.txt[c.box]->text();
        d.txt[c.box]->clear();
        QTest::keyClicks(d.txt[c.box], QString::fromLatin1(c.text));
        ASSERT_EQ(d.txt[c.box]->text(), QString::fromLatin1(c.text));
        prompts.expectMessage(QString::fromLatin1(c.message));
        d.cmdOK->click();
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(QApplication::focusWidget(), d.txt[c.box]);
        // The old text goes back so that each case has a single box at fault.
        d.txt[c.box]->setText(before);
    }
    for (int nrPers = 1; nrPers <= 6; ++nrPers)
        EXPECT_EQ(level(nrPers), db::Currency::fromUnits(std::array{100, 181, 252, 314, 372, 372}[nrPers - 1]));
    EXPECT_EQ(level(6, "BaremPerPers"), db::Currency::fromUnits(25));

    // Once every value is sound the levels are saved, the largest kept one included.
    d.txt[2]->setText(QStringLiteral("900719925474"));
    d.cmdOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(level(1), db::Currency::fromRaw(15000));
    EXPECT_EQ(level(2), db::Currency::fromRaw(1965000));
    EXPECT_EQ(level(3), db::Currency::fromUnits(900719925474));
}

TEST_F(IncomeLevelsTest, AWholeNumberColumnKeepsNoLevelBeyondItsRange)
{
    // A database whose levels are whole numbers of 32 bits.
    database->execute(QStringLiteral("DROP TABLE Barem"));
    // Barem as Long and BaremPerPers as Integer: the limits follow the column type, 2147483647 for
    // the first and 32767 for the second.
    database->createTable(QStringLiteral("Barem"),
                          {{QStringLiteral("NrPers"), db::FieldType::Byte},
                           {QStringLiteral("Barem"), db::FieldType::Long},
                           {QStringLiteral("PerPers"), db::FieldType::Byte},
                           {QStringLiteral("BaremPerPers"), db::FieldType::Integer}});
    for (int nrPers = 1; nrPers <= 6; ++nrPers)
        database->execute(QStringLiteral("INSERT INTO Barem (NrPers, Barem, PerPers, BaremPerPers) VALUES (?, 100, 0, 0)"),
                          {nrPers});
    registers::IncomeLevelTexts texts{"100", "100", "100", "100", "2147483647", "100", "32767"};
    registers::IncomeLevels levels;
    // Every value at its column's limit passes, box -1 meaning no box at fault.
    EXPECT_EQ(registers::checkIncomeLevels(*database, texts, levels).box, -1);

    struct Case {
        int box;
        const char* text;
        const char* largest;
    };
    // One past each limit is too large, and so is 32767.5, a fraction above the largest whole
    // number the column keeps.
    const Case cases[] = {{4, "2147483648", "2147483647"}, {6, "32768", "32767"}, {6, "32767.5", "32767"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        registers::IncomeLevelTexts bad = texts;
        bad[c.box] = QString::fromLatin1(c.text);
        const registers::LevelCheck check = registers::checkIncomeLevels(*database, bad, levels);
        EXPECT_EQ(check.box, c.box);
        EXPECT_EQ(check.fault, registers::LevelFault::TooLarge);
        EXPECT_EQ(check.message(),
                  QStringLiteral("Nivelul de venit nu poate fi mai mare de %1 lei").arg(QLatin1String(c.largest)));
    }
}

TEST(IncomeLevelReading, LeadingNumberWithAPoint)
{
    struct Case {
        const char* text;
        int64_t raw;
    };
    // readLevel takes the leading number: it stops at a second point or a letter, reads empty text
    // or a lone point as 0, and rounds to four decimals, so 1.23456 gives 12346.
    const Case cases[] = {{"12.5.3", 125000}, {"100", 1000000}, {"", 0}, {".", 0}, {".5", 5000},
                          {"7.", 70000}, {"0.0", 0}, {"3x9", 30000}, {"1.23456", 12346}};
    for (const Case& c : cases)
        EXPECT_EQ(readLevel(QString::fromLatin1(c.text)).raw(), c.raw) << c.text;
}

TEST_F(IncomeLevelsTest, FewerThanSixRowsShowsTheErrorAndWritesNothing)
{
    shuffledLevels(4);
    ScriptedPrompts prompts;
    // The same message is expected twice: once as the window opens on four rows, once when OK
    // tries to save.
    prompts.expectMessage(QStringLiteral("3021"));
    frmBaremBun d(*database);
    // The boxes for sizes 5 and 6 and for the per-person amount of row 6 stay empty, those rows
    // being absent.
    EXPECT_EQ(texts(d), (QStringList{"100", "181", "252", "314", "", "", ""}));
    for (int i = 4; i < 7; ++i)
        d.txt[i]->setText(QStringLiteral("50"));
    d.txt[0]->setText(QStringLiteral("999"));
    prompts.expectMessage(QStringLiteral("3021"));
    d.cmdOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted) << "the window closes after the error";
    EXPECT_EQ(level(1), db::Currency::fromUnits(100)) << "nothing half written";
}

TEST_F(IncomeLevelsTest, CancelWritesNothing)
{
    shuffledLevels();
    ScriptedPrompts prompts;
    frmBaremBun d(*database);
    d.txt[0]->setText(QStringLiteral("555"));
    d.cmdCancel->click();
    // Cancel closes without a save, so the typed 555 never reaches row 1.
    EXPECT_EQ(level(1), db::Currency::fromUnits(100));
}

TEST_F(IncomeLevelsTest, UnreachableDatabaseStopsTheSave)
{
    shuffledLevels();
    // The global database name now names a file that is not found, so OK stops with the message
    // and the window stays open, while the fixture's database still holds 100.
    core::globale().NumeBD = QStringLiteral("Lipsa.mdb");
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Baza de date nu a fost gasita"));
    frmBaremBun d(*database);
    d.txt[0]->setText(QStringLiteral("555"));
    d.cmdOK->click();
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(level(1), db::Currency::fromUnits(100));
}

}  // namespace
