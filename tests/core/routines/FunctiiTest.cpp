/*
 * Unit tests of the shared routines, each built as a plain table of inputs and expected results.
 * They cover month names, rounding, amount text, two-digit padding, first-letter capitals, name
 * splitting, path roots, numeric parsing and member-list handling. Tests whose routine may show a
 * message install ScriptedPrompts and script the exact text expected. The RadacinaCale tests use
 * real temporary folders.
 */
#include "core/routines/Functii.h"
#include "core/routines/ListaMembri.h"
#include "core/routines/Val.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompts;

namespace {

TEST(NumeLuni, FilledByInitLuni)
{
    // Reset first, so the empty name proves it is InitLuni that fills the table.
    core::resetNumeLuni();
    EXPECT_TRUE(core::NumeLuni()[0].isEmpty());
    core::InitLuni();
    EXPECT_EQ(core::NumeLuni()[0], QStringLiteral("Ianuarie"));
    EXPECT_EQ(core::NumeLuni()[8], QStringLiteral("Septembrie"));
    EXPECT_EQ(core::NumeLuni()[11], QStringLiteral("Decembrie"));
}

TEST(Rotunjire, HalfUpAndNegativesCutTowardZero)
{
    // Halves of positive numbers go up, while negatives are cut toward zero: -2.7 and -2.5 both
    // give -2, and -0.4 gives 0.
    const struct { double n; int32_t r; } cazuri[] = {
        {0.5, 1}, {0.4999, 0}, {7, 7}, {2.5, 3}, {2.49, 2}, {-2.7, -2}, {-2.5, -2}, {-0.4, 0},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(core::Rotunjire(c.n), c.r) << c.n;
        // A Currency raw value holds four decimals, so 2.5 becomes 25000; the Currency overload
        // must agree with the double one.
        EXPECT_EQ(core::Rotunjire(db::Currency::fromRaw(std::llround(c.n * 10000))), c.r) << c.n;
    }
}

TEST(FormatSuma, TwoDecimalsWithAPoint)
{
    // Raw values carry four decimal places: 31000 is 3.1 and prints "3.10". 123450 is 12.345 and
    // keeps all three decimals.
    const struct { int64_t raw; const char* text; } cazuri[] = {
        {0, "0.00"},          {30000, "3.00"},     {31000, "3.10"},   {-30000, "-3.00"},
        {120000, "12.00"},    {125000, "12.50"},   {5000, "0.50"},    {-5000, "-0.50"},
        {123450, "12.345"},  // two or more decimals: all of them, as the system writes them
        {123400, "12.34"},
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(core::FormatSuma(db::Currency::fromRaw(c.raw)), QString::fromLatin1(c.text)) << c.raw;
    EXPECT_EQ(core::FormatSuma(12.5), QStringLiteral("12.50"));
}

TEST(DouaCifre, PadsOneDigitAndEmptiesLongerTexts)
{
    // A single digit gets a leading zero, and -5 stays "-5". Three-character results such as 100
    // or -10 become empty.
    const struct { int16_t n; const char* text; } cazuri[] = {
        {9, "09"}, {0, "00"}, {10, "10"}, {-5, "-5"}, {100, ""}, {-10, ""},
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(core::DouaCifre(c.n), QString::fromLatin1(c.text)) << c.n;
}

TEST(PrimaMajuscula, OnlyTheFirstCharacter)
{
    EXPECT_EQ(core::PrimaMajuscula(QStringLiteral("ana maria")), QStringLiteral("Ana maria"));
    EXPECT_EQ(core::PrimaMajuscula(QStringLiteral("ANA")), QStringLiteral("ANA"));
    // A non-ASCII first letter is capitalised too.
    EXPECT_EQ(core::PrimaMajuscula(QString::fromUtf8("ştefan")), QString::fromUtf8("Ştefan"));
    EXPECT_EQ(core::PrimaMajuscula(QString()), QString());
}

TEST(SplitNumePrenume, SplitsAtTheFirstBlankOnly)
{
    // The split is at the first blank only. "Popescu  Ion" leaves the second blank at the start of
    // the first name, and a leading blank gives an empty surname.
    const struct { const char* text; const char* nume; const char* prenume; } cazuri[] = {
        {"A B", "A", "B"},
        {"A B C", "A", "B C"},
        {"Popescu  Ion", "Popescu", " Ion"},
        {"Popescu", "vechi", "vechi"},  // no blank: outputs stay as the caller set them
        {" Ion", "", "Ion"},
    };
    for (const auto& c : cazuri) {
        QString nume = QStringLiteral("vechi"), prenume = QStringLiteral("vechi");
        core::SplitNumePrenume(QString::fromLatin1(c.text), nume, prenume);
        EXPECT_EQ(nume, QString::fromLatin1(c.nume)) << c.text;
        EXPECT_EQ(prenume, QString::fromLatin1(c.prenume)) << c.text;
    }
}

TEST(RadacinaCale, AnExistingFolderGivesAFolderEndingInASlash)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedPrompts script;
    QString radacina = QStringLiteral("neschimbat");
    bool ok = false;
    // ok is set on success, and radacina is replaced with a folder ending in '/'.
    core::RadacinaCale(dir.path(), radacina, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(radacina.endsWith(u'/'));
    // the mount point when it is writable, else the folder itself: either holds the folder
    EXPECT_TRUE((dir.path() + u'/').startsWith(radacina)) << radacina.toStdString();
}

TEST(RadacinaCale, RelativeOrMissingPathsShowTheMessage)
{
    QTemporaryDir dir;
    // A relative path, an empty one, and a missing absolute folder each show the message, clear ok
    // and leave radacina untouched.
    for (const QString& cale : {QStringLiteral("Date/Baza"), QString(), dir.path() + QStringLiteral("/lipsa")}) {
        ScriptedPrompts script;
        script.expectMessage(QStringLiteral("CALE setata este incorecta! Sunati la 0700-000000"));
        QString radacina = QStringLiteral("neschimbat");
        bool ok = true;
        core::RadacinaCale(cale, radacina, ok);
        EXPECT_FALSE(ok) << cale.toStdString();
        EXPECT_EQ(radacina, QStringLiteral("neschimbat"));
    }
}

TEST(SirLaCaractere, OneElementPerCharacter)
{
    // The list is replaced, not appended to: "vechi" is gone.
    QStringList lista{QStringLiteral("vechi")};
    core::SirLaCaractere(QStringLiteral("abc"), lista);
    EXPECT_EQ(lista, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(Val, LeadingNumberAndHalfToEven)
{
    // Val reads the leading number after blanks and stops at the first other character, so "12abc"
    // is 12 and ".5" is 0.5. ValIntreg rounds halves to even: 2.5 gives 2, 3.5 gives 4, and -1.5
    // gives -2.
    const struct { const char* text; int64_t intreg; double real; } cazuri[] = {
        {"2.5", 2, 2.5},   {"3.5", 4, 3.5},   {"12abc", 12, 12}, {"abc", 0, 0},   {"", 0, 0},
        {"  36", 36, 36},  {"2.51", 3, 2.51}, {"-1.5", -2, -1.5}, {".5", 0, 0.5}, {"7.49", 7, 7.49},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(core::ValIntreg(QString::fromLatin1(c.text)), c.intreg) << c.text;
        EXPECT_DOUBLE_EQ(core::Val(QString::fromLatin1(c.text)), c.real) << c.text;
    }
}

// Three members, where only the second has documents. Its one filled document sits in slot 1 of
// MatAdev.
core::ListaMembri treiMembri()
{
    core::ListaMembri lista(3);
    lista[0].Nume = QStringLiteral("Unu");
    lista[1].Nume = QStringLiteral("Doi");
    lista[1].MatAdev.resize(2);
    lista[1].MatAdev[1].NrAdev = QStringLiteral("A2");
    lista[2].Nume = QStringLiteral("Trei");
    return lista;
}

TEST(ListaMembri, RemoveKeepsOrderAndDocuments)
{
    core::ListaMembri lista = treiMembri();
    EXPECT_EQ(core::ArrayMembriCount(lista), 3);
    // Removing index 0 shifts the others down, and each keeps its own documents.
    EXPECT_TRUE(core::ArrayMembriRemoveAt(lista, 0));
    ASSERT_EQ(core::ArrayMembriCount(lista), 2);
    EXPECT_EQ(lista[0].Nume, QStringLiteral("Doi"));
    EXPECT_TRUE(core::ExistaAdeverinte(lista[0].MatAdev));
    EXPECT_EQ(lista[0].MatAdev[1].NrAdev, QStringLiteral("A2"));
    EXPECT_EQ(lista[1].Nume, QStringLiteral("Trei"));
    EXPECT_FALSE(core::ExistaAdeverinte(lista[1].MatAdev));
}

TEST(ListaMembri, RemovingTheOnlyMemberLeavesItNotDimensioned)
{
    core::ListaMembri lista(1);
    EXPECT_TRUE(core::IsArrayMembriDim(lista));
    // Removing the last member leaves the list not dimensioned, with no members and a count of 0.
    EXPECT_TRUE(core::ArrayMembriRemoveAt(lista, 0));
    EXPECT_FALSE(core::IsArrayMembriDim(lista));
    EXPECT_FALSE(core::ExistaMembrii(lista));
    EXPECT_EQ(core::ArrayMembriCount(lista), 0);
}

TEST(ListaMembri, IndexOutsideTheListShowsTheErrorBox)
{
    core::ListaMembri lista = treiMembri();
    ScriptedPrompts script;
    // Index 3 equals the count, so it lies outside the list: the message is shown, false is
    // returned, and all three members stay.
    script.expectMessage(QStringLiteral("9 Subscript out of range"));
    EXPECT_FALSE(core::ArrayMembriRemoveAt(lista, 3));
    EXPECT_EQ(core::ArrayMembriCount(lista), 3);
}

TEST(ListaMembri, EraseEmptiesTheList)
{
    core::ListaMembri lista = treiMembri();
    core::ArrayMembriErase(lista);
    EXPECT_EQ(core::ArrayMembriCount(lista), 0);
    EXPECT_FALSE(core::IsArrayMembriDim(lista));
}

}  // namespace
