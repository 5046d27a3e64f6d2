/*
 * Tests the password store and the two dialogs built on it. ScrieParola writes a hashed form to
 * both setari().pass and the Generale/pass key of the fixture's ini file, or clears both when
 * given empty text. VerificaParola then compares exactly and accepts a plain stored value
 * character for character. frmLogin sets OK only on a match and rewrites a plain stored value as a
 * hash, while frmParola checks the old password before changing or clearing the stored one.
 */
#include "../settings/SettingsFixture.h"

#include "core/login/frmLogin.h"
#include "core/login/frmParola.h"
#include "core/password/HashParola.h"
#include "core/password/Parola.h"
#include "support/RealMessageBoxes.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testing_support::RealMessageBoxes;
using testing_support::ScriptedPrompts;

namespace {

using Parola = core_test::FolderProgram;

// Against a stored hash, a change of case and empty text both fail, and memory and file hold the
// same string.
TEST_F(Parola, WrittenHashedAndCheckedExactly)
{
    core::ScrieParola(QStringLiteral("Ana are mere"));
    const QString stocat = citeste("Generale", "pass");
    EXPECT_TRUE(core::esteFormaHash(stocat));
    EXPECT_EQ(core::setari().pass, stocat);
    EXPECT_TRUE(core::VerificaParola(QStringLiteral("Ana are mere")));
    EXPECT_FALSE(core::VerificaParola(QStringLiteral("ana are mere")));
    EXPECT_FALSE(core::VerificaParola(QString()));
}

// Storing empty text after a password clears both copies; from then on only empty input matches,
// so a single space fails.
TEST_F(Parola, EmptyClearsAndThenOnlyEmptyPasses)
{
    core::ScrieParola(QStringLiteral("x"));
    core::ScrieParola(QString());
    EXPECT_TRUE(core::setari().pass.isEmpty());
    EXPECT_TRUE(citeste("Generale", "pass").isEmpty());
    EXPECT_TRUE(core::VerificaParola(QString()));
    EXPECT_FALSE(core::VerificaParola(QStringLiteral(" ")));
}

// This value is set only in memory: a value not in hash form counts as plain text and is compared
// without trimming or case folding.
TEST_F(Parola, PlainStoredTextMatchesCharacterForCharacter)
{
    core::setari().pass = QStringLiteral("Parola");
    EXPECT_TRUE(core::ParolaInClar());
    EXPECT_TRUE(core::VerificaParola(QStringLiteral("Parola")));
    EXPECT_FALSE(core::VerificaParola(QStringLiteral("parola")));
    EXPECT_FALSE(core::VerificaParola(QStringLiteral("Parola ")));
}

// A successful login against a plain value replaces it with its hash in memory and in the file,
// and the same password still verifies afterwards.
TEST_F(Parola, LoginAcceptsAPlainPasswordOnceAndStoresItHashed)
{
    // A plain value still in memory: the file could not take its hashed form at load.
    core::setari().pass = QStringLiteral("Secret");
    core::frmLogin login;
    EXPECT_FALSE(login.OK);
    login.txtPassword->setText(QStringLiteral("Secret"));
    login.cmdOK->click();
    EXPECT_TRUE(login.OK);
    EXPECT_TRUE(core::esteFormaHash(core::setari().pass));
    EXPECT_EQ(citeste("Generale", "pass"), core::setari().pass);
    EXPECT_TRUE(core::VerificaParola(QStringLiteral("Secret")));
}

// Each refusal keeps the window open, shows one Login message and selects the refused text. The
// cursor is moved to 0 first so that any selection can only come from the refusal; empty text is
// refused as well.
TEST_F(Parola, LoginRefusesWrongPasswordsAndSelectsTheText)
{
    core::setari().pass = core::hashParola(QStringLiteral("Secret"), 1000);
    core::frmLogin login;
    login.show();
    login.activateWindow();
    QApplication::processEvents();
    for (const QString& gresita : {QStringLiteral("secret"), QStringLiteral("Secret "), QString()}) {
        ScriptedPrompts script;
        script.expectMessage(QStringLiteral("Parola gresita, mai incercati!"));
        login.txtPassword->setText(gresita);
        login.txtPassword->setCursorPosition(0);
        login.cmdOK->click();
        // Runs the events posted during the click before the window and the selection are checked.
        QApplication::sendPostedEvents();
        EXPECT_FALSE(login.OK);
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(script.seen().at(0).title, QStringLiteral("Login"));
        EXPECT_EQ(login.txtPassword->selectedText(), gresita);
    }
}

// The clerk types a wrong password and Enter, closes the message with Enter, and types again:
// what is typed replaces the refused text, so the right password passes at the next try.
TEST_F(Parola, LoginRetypedAfterAWrongPasswordPasses)
{
    core::setari().pass = core::hashParola(QStringLiteral("Secret"), 1000);
    core::frmLogin login;
    login.show();
    QApplication::setActiveWindow(&login);
    // Real message boxes are used here, answered with the Return key given, and their texts are
    // recorded for the final check.
    RealMessageBoxes boxes(Qt::Key_Return);
    const auto tryPassword = [&](const QString& typed) {
        // The desktop gives the window back its focus once the message has gone.
        QApplication::setActiveWindow(&login);
        QWidget* focus = QApplication::focusWidget();
        // Typing must land in the password box; if focus stayed elsewhere after a message, the
        // keys would not reach it.
        ASSERT_EQ(focus, login.txtPassword);
        QTest::keyClicks(focus, typed);
        QTest::keyClick(focus, Qt::Key_Return);
    };
    // If the refused text were not replaced, the box would read secretSecre after the second try
    // and secretSecreSecret after the third, and the login would never pass.
    tryPassword(QStringLiteral("secret"));
    tryPassword(QStringLiteral("Secre"));
    EXPECT_FALSE(login.OK);
    tryPassword(QStringLiteral("Secret"));
    EXPECT_TRUE(login.OK);
    EXPECT_EQ(boxes.shown(), QStringList(2, QStringLiteral("Parola gresita, mai incercati!")));
}

// Return in the password box runs the same check as OK, while Cancel with the right password typed
// still leaves OK false.
TEST_F(Parola, LoginEnterActsAsOkAndCancelLeavesOkFalse)
{
    core::setari().pass = core::hashParola(QStringLiteral("Secret"), 1000);
    {
        core::frmLogin login;
        login.txtPassword->setText(QStringLiteral("Secret"));
        emit login.txtPassword->returnPressed();
        EXPECT_TRUE(login.OK);
    }
    core::frmLogin login;
    login.txtPassword->setText(QStringLiteral("Secret"));
    login.cmdCancel->click();
    EXPECT_FALSE(login.OK);
}

// The password dialog: typed texts, the message expected (empty: none), and what the stored
// password is afterwards ("=" keeps the old one).
struct CazParola {
    const char* veche;
    const char* noua;
    const char* repetata;
    const char* mesaj;
    // Null when the change must be refused; otherwise the password that must verify afterwards.
    const char* acceptata;
};

TEST_F(Parola, PasswordDialogChecksThenStoresTheTrimmedText)
{
    // The old password is compared untrimmed and the new ones trimmed: vechi with a trailing space
    // is refused, new entries of spaces trim to nothing, and noua against nouA differ only in
    // case.
    const CazParola cazuri[] = {
        {"gresit", "n", "n", "Parola veche este incorecta!", nullptr},
        {"vechi ", "n", "n", "Parola veche este incorecta!", nullptr},  // not trimmed
        {"vechi", "   ", "   ", "Parola noua inexistenta!", nullptr},
        {"vechi", "noua", "nouA", "Parola noua trebuie sa fie la fel in cele doua casute de text!", nullptr},
        {"vechi", " noua ", " noua ", "", "noua"},
        {"vechi", "noua", " noua", "", "noua"},  // both entries trimmed before they are compared
    };
    for (const CazParola& c : cazuri) {
        // Each case restarts from the same old password. inainte keeps that hash, which gets a
        // fresh salt each time, so the refused cases compare against this exact string.
        core::ScrieParola(QStringLiteral("vechi"));
        const QString inainte = core::setari().pass;
        ScriptedPrompts script;
        // Only a non-empty mesaj is registered as an expected message.
        if (*c.mesaj)
            script.expectMessage(QString::fromLatin1(c.mesaj));
        core::frmParola dialog;
        dialog.txtPassOld->setText(QString::fromLatin1(c.veche));
        dialog.txtPassNew->setText(QString::fromLatin1(c.noua));
        dialog.txtPassRenew->setText(QString::fromLatin1(c.repetata));
        dialog.cmdOK->click();
        if (c.acceptata) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.noua;
            EXPECT_TRUE(core::VerificaParola(QString::fromLatin1(c.acceptata))) << c.noua;
            EXPECT_EQ(citeste("Generale", "pass"), core::setari().pass);
        } else {
            EXPECT_EQ(core::setari().pass, inainte) << c.mesaj;
            EXPECT_EQ(citeste("Generale", "pass"), inainte) << c.mesaj;
        }
    }
}

// Reset with the old password in the wrong case shows the refusal and keeps the password; with the
// right one it clears memory and file and accepts the dialog.
TEST_F(Parola, StergeParolaNeedsTheOldPasswordThenClearsIt)
{
    core::ScrieParola(QStringLiteral("vechi"));
    {
        ScriptedPrompts script;
        script.expectMessage(QStringLiteral(
            "Parola veche este incorecta! Pentru a putea sterge parola trebuie sa o scrieti pe ce veche mai intai"));
        core::frmParola dialog;
        dialog.txtPassOld->setText(QStringLiteral("Vechi"));
        dialog.cmdReset->click();
        EXPECT_FALSE(core::setari().pass.isEmpty());
    }
    core::frmParola dialog;
    dialog.txtPassOld->setText(QStringLiteral("vechi"));
    dialog.cmdReset->click();
    EXPECT_TRUE(core::setari().pass.isEmpty());
    EXPECT_TRUE(citeste("Generale", "pass").isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The old box is left empty and the change is still accepted, so a first password can be set this
// way.
TEST_F(Parola, WithNoPasswordAnEmptyOldBoxPasses)
{
    core::frmParola dialog;
    dialog.txtPassNew->setText(QStringLiteral("prima"));
    dialog.txtPassRenew->setText(QStringLiteral("prima"));
    dialog.cmdOK->click();
    EXPECT_TRUE(core::VerificaParola(QStringLiteral("prima")));
}

}  // namespace
