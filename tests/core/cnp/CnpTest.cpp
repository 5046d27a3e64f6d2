/*
 * Checks the CNP routines against table-driven cases: VerificaCNP's pass or fail result and the
 * one reason it shows, the letter SexDinCNP returns, the two string helpers, and EsteMajor's
 * age-18 test. ScriptedPrompts stands in for message boxes, so each test states the messages it
 * expects and can read back those it saw. EsteMajor takes today's date from core::setAzi, so its
 * fixture resets that date after each test.
 */
#include "core/cnp/Cnp.h"
#include "core/routines/Azi.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using testing_support::ScriptedPrompts;

namespace {

struct CazValid {
    const char* cnp;
    const char* sex;
};

// One valid code for each first digit (digit 1 is not checked), with the sex it gives.
const CazValid kValide[] = {
    {"0850315123453", "n"}, {"1850315123455", "m"}, {"2850315123457", "f"}, {"3850315123459", "m"},
    {"4850315123450", "f"}, {"5000101123457", "m"}, {"6000101123459", "f"}, {"7850315123456", "m"},
    {"8850315123458", "f"}, {"9850315123451", "n"},
};

// The table's sexes follow the first digit: odd digits give m, even digits 2 to 8 give f, and 0
// and 9 give n.
TEST(VerificaCNP, ValidCodesPassSilentlyAndGiveTheirSex)
{
    ScriptedPrompts script;  // no prompt expected
    for (const CazValid& c : kValide) {
        const QString cnp = QString::fromLatin1(c.cnp);
        EXPECT_TRUE(core::VerificaCNP(cnp, true)) << c.cnp;
        EXPECT_EQ(core::SexDinCNP(cnp), QString::fromLatin1(c.sex)) << c.cnp;
    }
}

struct CazInvalid {
    const char* cnp;
    const char* motiv;
};

// Cases are grouped by the check they reach: length (12, 14 and 0 characters), digits, month (13
// and 00), day (00 of March, 30 February 1985, 31 April), county (48, 50, 53 and 00), then control
// digit.
const CazInvalid kInvalide[] = {
    {"185031512345", "Nr caractere insuficiente"},
    {"18503151234555", "Nr caractere insuficiente"},
    {"", "Nr caractere insuficiente"},
    // a letter in position 7 and a wrong month: the digit test comes first
    {"185131A123455", "Codul numeric personal nu este un numar"},
    {"1851315123456", "LUNA nasterii din CNP nu este una valida."},
    {"1850015123454", "LUNA nasterii din CNP nu este una valida."},
    {"1850300123456", "ZIUA nasterii din CNP nu este una valida."},
    {"1850230123459", "ZIUA nasterii din CNP nu este una valida."},
    {"1850431123459", "ZIUA nasterii din CNP nu este una valida."},
    {"1850315481231", "CNP-ul e posibil sa aiba codul judetului incorect."},
    {"1850315501236", "CNP-ul e posibil sa aiba codul judetului incorect."},
    {"1850315531238", "CNP-ul e posibil sa aiba codul judetului incorect."},
    {"1850315001233", "CNP-ul e posibil sa aiba codul judetului incorect."},
    // control digit changed: reported with the county's reason line
    {"1850315123456", "CNP-ul e posibil sa aiba codul judetului incorect."},
    // remainder 10 requires control digit 1
    {"1850315120020", "CNP-ul e posibil sa aiba codul judetului incorect."},
};

// Each code gets a fresh script, so exactly one message titled CNP is counted per code, and its
// text is the fixed first line followed by the table's reason.
TEST(VerificaCNP, EachFailingTestShowsItsReason)
{
    for (const CazInvalid& c : kInvalide) {
        ScriptedPrompts script;
        script.expectMessage(QStringLiteral("CNP invalid.\n") + QString::fromUtf8(c.motiv));
        EXPECT_FALSE(core::VerificaCNP(QString::fromLatin1(c.cnp), true)) << c.cnp;
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].title, QStringLiteral("CNP"));
    }
}

// With the message flag off the same codes must still return false; this script is given no
// expected message.
TEST(VerificaCNP, WithoutMessagesShowsNothing)
{
    ScriptedPrompts script;
    for (const CazInvalid& c : kInvalide)
        EXPECT_FALSE(core::VerificaCNP(QString::fromLatin1(c.cnp), false)) << c.cnp;
}

// Boundary codes that must pass: 29 February 1980, a leap year, in county 40; counties 51 and 99;
// and remainder 10 with control digit 1, the valid partner of the last invalid case.
TEST(VerificaCNP, EdgeDaysAndCountiesThatPass)
{
    ScriptedPrompts script;
    for (const char* cnp : {"1800229400012", "1850315512341", "1850315990019", "1850315120021"})
        EXPECT_TRUE(core::VerificaCNP(QString::fromLatin1(cnp), true)) << cnp;
}

// IsCifra accepts exactly one digit character; IsInInterval reads the leading number and checks it
// against inclusive bounds, so 12 passes for 1 to 12 and 13 does not.
TEST(CnpHelpers, IsCifraAndIsInInterval)
{
    EXPECT_TRUE(core::IsCifra(QStringLiteral("0")));
    EXPECT_TRUE(core::IsCifra(QStringLiteral("9")));
    EXPECT_FALSE(core::IsCifra(QStringLiteral("a")));
    EXPECT_FALSE(core::IsCifra(QStringLiteral("12")));
    EXPECT_FALSE(core::IsCifra(QString()));
    EXPECT_TRUE(core::IsInInterval(QStringLiteral("12"), 1, 12));
    EXPECT_FALSE(core::IsInInterval(QStringLiteral("13"), 1, 12));
    EXPECT_FALSE(core::IsInInterval(QStringLiteral("x1"), 1, 12));  // no leading number: 0
}

// SexDinCNP never refuses its input: empty or non-digit text gives n, just as the digits 0 and 9
// do.
TEST(SexDinCNP, AnyTextIsAccepted)
{
    EXPECT_EQ(core::SexDinCNP(QString()), QStringLiteral("n"));
    EXPECT_EQ(core::SexDinCNP(QStringLiteral("x")), QStringLiteral("n"));
    EXPECT_EQ(core::SexDinCNP(QStringLiteral("1")), QStringLiteral("m"));
}

// Sets today back to a null QDate after each test, so an overridden day does not carry over into
// the next test.
class EsteMajorTest : public ::testing::Test {
protected:
    void TearDown() override { core::setAzi(QDate()); }
};

// Being of age starts the day after the eighteenth birthday: 5080614 is born on 14 June 2008, so
// the result is false on 14 June 2026 and true on 15 June. A code born on 29 February 1988 reaches
// 18 on 1 March 2006 and counts as of age from 2 March.
TEST_F(EsteMajorTest, AroundTheEighteenthBirthday)
{
    struct Caz {
        const char* cnp;
        QDate azi;
        bool major;
    };
    const Caz cazuri[] = {
        {"5080614123454", QDate(2026, 6, 13), false},
        {"5080614123454", QDate(2026, 6, 14), false},  // the birthday itself
        {"5080614123454", QDate(2026, 6, 15), true},
        {"3080614123450", QDate(1826, 6, 14), false},  // 3 and 4 are the 1800s
        {"3080614123450", QDate(1826, 6, 15), true},
        // 29 February + 18 years moves into March
        {"1880229123452", QDate(2006, 2, 28), false},
        {"1880229123452", QDate(2006, 3, 1), false},
        {"1880229123452", QDate(2006, 3, 2), true},
    };
    ScriptedPrompts script;  // the centuries 1-6 ask nothing
    for (const Caz& c : cazuri) {
        core::setAzi(c.azi);
        EXPECT_EQ(core::EsteMajor(QString::fromLatin1(c.cnp)), c.major) << c.cnp << " " << c.azi.toString(Qt::ISODate).toStdString();
    }
}

// A first digit outside 1 to 6 shows one century message and then counts the year in the 2000s, so
// 7080614 is born in 2008 and is of age on 15 June 2026.
TEST_F(EsteMajorTest, OtherFirstDigitsShowTheCenturyMessageAndCount2000s)
{
    core::setAzi(QDate(2026, 6, 15));
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("A aparut o exceptie la calculul anului de nastere. Contactati Calderix: 0700-000000"));
    EXPECT_TRUE(core::EsteMajor(QStringLiteral("7080614123458")));
    EXPECT_EQ(script.seen().at(0).title, QStringLiteral("Tarvolin"));
}

// A 12-digit code fails the check inside EsteMajor, which shows the length reason and returns
// false.
TEST_F(EsteMajorTest, InvalidCodeIsNotOfAgeAfterTheCheckMessage)
{
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("Nr caractere insuficiente"));
    EXPECT_FALSE(core::EsteMajor(QStringLiteral("185031512345")));
}

}  // namespace
