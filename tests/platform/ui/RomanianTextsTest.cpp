#include "platform/ui/RomanianTexts.h"
#include "support/ApplicationAsFound.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(RomanianTexts, StandardButtonsOfQuestionsAndDialogsReadInRomanian)
{
    ui::installRomanianTexts(*QCoreApplication::instance());
    QMessageBox intrebare(QMessageBox::Question, QStringLiteral("Tarvolin"), QStringLiteral("Salvati?"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(intrebare.button(QMessageBox::Yes)->text(), QStringLiteral("&Da"));
    EXPECT_EQ(intrebare.button(QMessageBox::No)->text(), QStringLiteral("&Nu"));
    EXPECT_EQ(intrebare.button(QMessageBox::Cancel)->text(), QStringLiteral("Anulare"));
    QDialogButtonBox butoane(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(butoane.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(butoane.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anulare"));
    // Texts it does not know stay as they are.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Not a button"), QStringLiteral("Not a button"));
}

// Each test leaves the application as it found it, so Qt's own texts are back for the next one
// in any order the tests run: at this test's start whatever ran before in the same program has
// been taken off, and one test's start and end, with the Romanian texts installed between them,
// are played here through the listener that the tests' main runs around every test (each test
// may run alone, in a program of its own).
TEST(RomanianTexts, QtsOwnTextsAreBackOnceTheTestThatInstalledTheRomanianOnesEnded)
{
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    const auto paste = [] { return QCoreApplication::translate("QLineEdit", "&Paste"); };
    EXPECT_EQ(yes(), QStringLiteral("&Yes"));
    EXPECT_EQ(paste(), QStringLiteral("&Paste"));

    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    testing_support::ApplicationAsFound listener;
    listener.OnTestStart(test);
    ui::installRomanianTexts(*QCoreApplication::instance());
    ASSERT_EQ(yes(), QStringLiteral("&Da"));
    ASSERT_NE(paste(), QStringLiteral("&Paste"));
    listener.OnTestEnd(test);
    EXPECT_EQ(yes(), QStringLiteral("&Yes"));
    EXPECT_EQ(paste(), QStringLiteral("&Paste"));
}

TEST(RomanianTexts, FontStylesReadWordByWordAndUnknownWordsAsTheFontNamesThem)
{
    const std::pair<const char*, const char*> names[] = {
        {"Regular", "Obisnuit"},
        {"Bold", "Aldin"},
        {"Italic", "Cursiv"},
        {"Bold Italic", "Aldin cursiv"},
        {"Book Oblique", "Obisnuit oblic"},
        {"Condensed Bold Oblique", "Condensat aldin oblic"},
        {"Demi Italic", "Semialdin cursiv"},
        {"Medium Italic", "Mediu cursiv"},
        {"SemiBold", "Semialdin"},
        {"semibold italic", "Semialdin cursiv"},
        {"ExtraLight", "Extrasubtire"},
        {"Black", "Negru"},
        // Words the table does not know stay as the font wrote them, with their blanks.
        {"Heavy", "Heavy"},
        {"W3 Bold", "W3 aldin"},
        {"Bold  Retina", "Aldin  Retina"},
        {"", ""},
        // A name already shown in Romanian reads the same again.
        {"Aldin cursiv", "Aldin cursiv"},
        {"Obisnuit", "Obisnuit"},
    };
    for (const auto& [english, romanian] : names)
        EXPECT_EQ(ui::romanianStyleName(QString::fromLatin1(english)).toStdString(), romanian) << english;
}

// On this desktop, the styles of every installed face still read apart once in Romanian, so a
// clerk can tell each from the others.
TEST(RomanianTexts, EveryFacesStylesReadApartInRomanian)
{
    for (const QString& family : QFontDatabase::families()) {
        const QStringList styles = QFontDatabase::styles(family);
        QStringList shown;
        for (const QString& style : styles)
            shown << ui::romanianStyleName(style);
        shown.removeDuplicates();
        EXPECT_EQ(shown.size(), styles.size()) << family.toStdString() << ": " << styles.join(u'/').toStdString();
    }
}

}  // namespace
