#include "platform/ui/RomanianTexts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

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

}  // namespace
