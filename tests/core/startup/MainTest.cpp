/*
 * Tests core::Main, the start-up, from the settings load to the main window. Main takes the
 * database folder from CaleBD, or from the program folder when the setting is missing, and stops
 * with a prompt when the folder is unreachable, the file is missing or unreadable, or the library
 * cannot be created. Otherwise it runs the upgrade callback, shows the login only when a password
 * is stored, and builds the main window through the factory. ScriptedPrompts answers the messages
 * and the dialog runner answers the modal forms, so each test plays the clerk's part. Main returns
 * null whenever the program ends before the main window.
 */
#include "../settings/SettingsFixture.h"
#include "platform/ui/Dialogs.h"

#include "core/general/frmGeneral.h"
#include "core/login/frmLogin.h"
#include "core/password/HashParola.h"
#include "core/routines/Functii.h"
#include "core/routines/SumaPreaMare.h"
#include "core/startup/Main.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using testing_support::ScriptedPrompts;

namespace {

// The start-up in a program folder of its own, with a database folder beside it. The schema
// upgrade is recorded instead of run, and the main window is a plain widget whose creation is
// recorded with the state of the month names at that moment.
class Pornire : public core_test::FolderProgram {
protected:
    // The base SetUp runs first so that the program folder and the reset settings exist before
    // this fixture's own state.
    void SetUp() override
    {
        FolderProgram::SetUp();
        ASSERT_TRUE(bd.isValid());
        // The month names are cleared so that the window factory sees only what Main itself set.
        core::resetNumeLuni();
    }

    void TearDown() override
    {
        // The runner is cleared before the base TearDown, because its lambda captures this fixture
        // and must not outlive it.
        ui::setDialogRunner({});
        FolderProgram::TearDown();
    }

    void creeazaBazaDate()
    {
        // Creates a real, empty database under the file name Main looks for.
        db::Database::create(bd.filePath(QStringLiteral("Tarvolin.mdb")));
    }

    void folderBD(const QString& cale)
    {
        // Writes only CaleBD, so every other setting comes from the defaults at load.
        scrieFisier(QStringLiteral("setari416.ini"), "[Generale]\r\nCaleBD=" + cale.toUtf8() + "\r\n");
    }

    std::unique_ptr<QWidget> porneste()
    {
        // The window factory records the first month name at the moment it is called and counts
        // the windows made. The upgrade callback records the CaleBD it receives and fails the test
        // if a dialog opened before it.
        return core::Main(
            [this] {
                lunileLaFereastra = core::NumeLuni()[0];
                ++ferestre;
                return std::make_unique<QWidget>();
            },
            [this](db::Database&, const QString& CaleBD) {
                actualizari.append(CaleBD);
                if (dialogDeschis)
                    ADD_FAILURE() << "the upgrade must run before the login";
                if (laActualizare)
                    laActualizare();
            });
    }

    // Answers the modal dialogs of the start-up by driving them like the clerk.
    void raspundeDialog(std::function<void(QDialog&)> raspuns)
    {
        // Plays the role of exec: it marks that a dialog opened, records the dialog's objectName,
        // lets the test answer, and returns the dialog's result.
        ui::setDialogRunner([this, raspuns](QDialog& d) {
            dialogDeschis = true;
            dialoguri.append(d.objectName());
            raspuns(d);
            return d.result();
        });
    }

    QTemporaryDir bd;
    std::function<void()> laActualizare;  // what the recorded upgrade does besides
    // CaleBD of each upgrade call, in order; empty means the upgrade never ran.
    QStringList actualizari;
    QStringList dialoguri;
    // Set by the dialog runner and checked by the upgrade callback to enforce the
    // upgrade-before-login order.
    bool dialogDeschis = false;
    int ferestre = 0;
    QString lunileLaFereastra;
};

// With no settings file, the program folder is used and stored as CaleBD. The missing database is
// reported with that path in a Yes/No question titled "?", and No ends the program without a
// window.
TEST_F(Pornire, WithoutSettingsTheProgramFolderIsTheDatabaseFolderAndIsWrittenBack)
{
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("Baza de date Tarvolin.mdb nu a fost gasita in locatia ") + dir.path()
                             + QStringLiteral("\nDoriti sa selectati o noua locatie?"),
                         ui::Answer::No);
    EXPECT_EQ(porneste(), nullptr);
    EXPECT_EQ(core::globale().NumeBD, QStringLiteral("Tarvolin.mdb"));
    EXPECT_EQ(core::globale().CaleBD, dir.path());
    EXPECT_EQ(citeste("Generale", "CaleBD"), dir.path());
    EXPECT_EQ(script.seen().at(0).title, QStringLiteral("?"));
    EXPECT_EQ(script.seen().at(0).buttons, ui::Buttons::YesNo);
    EXPECT_EQ(ferestre, 0);
}

// Yes opens frmGeneral on the stored folder. Cancel ends the program, keeps CaleBD, and runs no
// upgrade.
TEST_F(Pornire, DatabaseMissingYesOpensTheFolderDialogAndTheProgramEnds)
{
    folderBD(bd.path());
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("nu a fost gasita in locatia ") + bd.path(), ui::Answer::Yes);
    QString titlu, text;
    raspundeDialog([&](QDialog& d) {
        auto& general = dynamic_cast<core::frmGeneral&>(d);
        titlu = general.windowTitle();
        text = general.txt->text();
        general.cmdCancel->click();
    });
    EXPECT_EQ(porneste(), nullptr);
    EXPECT_EQ(dialoguri, QStringList{QStringLiteral("frmGeneral")});
    EXPECT_EQ(titlu, QStringLiteral("Selectati locatia Bazei de Date"));
    EXPECT_EQ(text, bd.path());  // the folder as stored
    EXPECT_EQ(citeste("Generale", "CaleBD"), bd.path());
    EXPECT_TRUE(actualizari.isEmpty());
}

TEST_F(Pornire, FolderDialogStoresTheChosenFolderForTheNextStart)
{
    folderBD(bd.path());
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("Doriti sa selectati o noua locatie?"), ui::Answer::Yes)
        .expectFile(ui::PromptKind::Folder, QStringLiteral("/srv/date 416"))
        .expectMessage(QStringLiteral("Programul se va inchide. Dati clic pe OK si reporniti-l din nou"));
    bool inchis = false;
    raspundeDialog([&](QDialog& d) {
        auto& general = dynamic_cast<core::frmGeneral&>(d);
        general.cmdBrowse->click();
        // Spaces are added around the chosen folder to show they are trimmed before it is stored.
        general.txt->setText(QStringLiteral("  ") + general.txt->text() + QStringLiteral("  "));
        general.cmdOK->click();
        // ProgramInchis is read while the form is still alive, because the runner's caller owns
        // it.
        inchis = general.ProgramInchis;
    });
    EXPECT_EQ(porneste(), nullptr);
    EXPECT_TRUE(inchis);
    EXPECT_EQ(citeste("Generale", "CaleBD"), QStringLiteral("/srv/date 416"));
}

TEST_F(Pornire, DatabaseMissingNoEndsWithoutTheDialog)
{
    folderBD(bd.path());
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("Doriti sa selectati o noua locatie?"), ui::Answer::No);
    raspundeDialog([](QDialog&) { ADD_FAILURE() << "no dialog after No"; });
    EXPECT_EQ(porneste(), nullptr);
    EXPECT_TRUE(dialoguri.isEmpty());
}

// A folder two levels below one that does not exist cannot be reached, so the network message
// comes instead of the question about the missing database.
TEST_F(Pornire, UnreachableFolderShowsTheNetworkMessageAndEnds)
{
    folderBD(bd.filePath(QStringLiteral("lipsa/adanc")));
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("Reteaua nu functioneaza sau locatia catre baza de date nu e corecta. Verificati!"));
    EXPECT_EQ(porneste(), nullptr);
    EXPECT_EQ(script.seen().at(0).title, QStringLiteral("Tarvolin"));
    EXPECT_TRUE(actualizari.isEmpty());
}

TEST_F(Pornire, AFileThatIsNoDatabaseShowsTheErrorAndEnds)
{
    folderBD(bd.path());
    QFile f(bd.filePath(QStringLiteral("Tarvolin.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file starts with a header text and is padded with zero bytes to 4096, so it exists but
    // cannot open as a database.
    f.write(QByteArray("Standard Jet DB").leftJustified(4096, '\0'));
    f.close();
    ScriptedPrompts script;
    script.expectMessage(QString());
    EXPECT_EQ(porneste(), nullptr);
    // The error is shown as its number followed by its description, so the text must begin with a
    // digit.
    EXPECT_TRUE(script.seen().at(0).text.at(0).isDigit());  // number, then description
    EXPECT_TRUE(actualizari.isEmpty());
}

TEST_F(Pornire, LibraryThatCannotBeCreatedShowsTheErrorAndEnds)
{
    const QByteArray registru = qgetenv("TARVOLIN_CLASS_REGISTRY");
    QFile gol(dir.filePath(QStringLiteral("gol.reg")));
    ASSERT_TRUE(gol.open(QIODevice::WriteOnly));
    gol.close();
    // Points the class registry at an empty file so that the library object cannot be created. The
    // variable is restored afterwards for later tests.
    qputenv("TARVOLIN_CLASS_REGISTRY", QFile::encodeName(gol.fileName()));
    ScriptedPrompts script;
    script.expectMessage(QStringLiteral("429 "));
    EXPECT_EQ(porneste(), nullptr);
    qputenv("TARVOLIN_CLASS_REGISTRY", registru);
}

// An upgrade stopped by an amount past the range (an old income total) is told with the range
// message as the program tells it anywhere, and the program ends before the login.
TEST_F(Pornire, AnUpgradeStoppedByAnAmountPastTheRangeShowsTheRangeMessageAndEnds)
{
    creeazaBazaDate();
    folderBD(bd.path());
    laActualizare = [] { throw core::SumaPreaMare(); };
    ScriptedPrompts script;
    raspundeDialog([](QDialog&) { ADD_FAILURE() << "no window after a stopped upgrade"; });
    script.expectMessage(core::mesajSumaPreaMare());
    EXPECT_EQ(porneste(), nullptr);
    // Exactly one prompt, with the exact range message text, proves the program stopped right
    // after the upgrade.
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text.toStdString(), core::mesajSumaPreaMare().toStdString());
    EXPECT_EQ(ferestre, 0);
}

TEST_F(Pornire, LoginCancelledEndsAfterTheUpgrade)
{
    creeazaBazaDate();
    // A hashed password is stored so that the login appears; cancelling it ends the program after
    // the single upgrade.
    scrieFisier(QStringLiteral("setari416.ini"), "[Generale]\r\nCaleBD=" + bd.path().toUtf8() + "\r\npass="
                                                     + core::hashParola(QStringLiteral("x"), 1000).toLatin1() + "\r\n");
    ScriptedPrompts script;
    raspundeDialog([](QDialog& d) { dynamic_cast<core::frmLogin&>(d).cmdCancel->click(); });
    EXPECT_EQ(porneste(), nullptr);
    EXPECT_EQ(dialoguri, QStringList{QStringLiteral("frmLogin")});
    EXPECT_EQ(actualizari, QStringList{bd.path()});
    EXPECT_EQ(ferestre, 0);
}

TEST_F(Pornire, SuccessShowsTheMainWindowAfterTheMonthNames)
{
    creeazaBazaDate();
    folderBD(bd.path());
    ScriptedPrompts script;
    // Without a stored password there is no login, so any dialog here fails the test.
    raspundeDialog([](QDialog&) { ADD_FAILURE() << "no login without a password"; });
    std::unique_ptr<QWidget> fereastra = porneste();
    ASSERT_NE(fereastra, nullptr);
    EXPECT_TRUE(fereastra->isVisible());
    // "Ianuarie" seen inside the factory proves the month names were set before the window was
    // made.
    EXPECT_EQ(lunileLaFereastra, QStringLiteral("Ianuarie"));
    EXPECT_EQ(actualizari, QStringList{bd.path()});
    EXPECT_EQ(core::BazaDate().path(), bd.filePath(QStringLiteral("Tarvolin.mdb")));
    EXPECT_EQ(core::setari().FontSize0, 10);  // the settings were loaded
    EXPECT_EQ(citeste("Fonturi", "FontSize0"), QStringLiteral("10"));
}

TEST_F(Pornire, SuccessThroughTheLogin)
{
    creeazaBazaDate();
    // A plain password is written so that this run covers both the hashing at load and a login
    // that accepts the original text.
    scrieFisier(QStringLiteral("setari416.ini"),
                "[Generale]\r\nCaleBD=" + bd.path().toUtf8() + "\r\npass=Secret\r\n");
    ScriptedPrompts script;
    raspundeDialog([](QDialog& d) {
        auto& login = dynamic_cast<core::frmLogin&>(d);
        login.txtPassword->setText(QStringLiteral("Secret"));
        login.cmdOK->click();
    });
    std::unique_ptr<QWidget> fereastra = porneste();
    ASSERT_NE(fereastra, nullptr);
    EXPECT_EQ(dialoguri, QStringList{QStringLiteral("frmLogin")});
    // the plain password was stored hashed when the settings were loaded
    EXPECT_TRUE(core::esteFormaHash(citeste("Generale", "pass")));
}

}  // namespace
