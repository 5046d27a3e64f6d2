// Enter with the focus on a button presses that button, in the windows where the clerk meets it:
// the main window's search, the application editor's cancel, the dwelling and town-hall dialogs'
// OK, the working-month dialog's cancel, and the about box's second button (not its default OK).
#include "DialogFixture.h"

#include "application/dwelling/frmAddLocuinta.h"
#include "application/frmAddCerere.h"
#include "core/workmonth/frmChLunaAn.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/registers/frmAbout.h"
#include "mainwindow/registers/frmDatePrimarie.h"
#include "support/AddCerereCallerFake.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

using testing_support::ScriptedPrompts;

class EnterOnAButtonTest : public dialogs_test::DialogTest {
public:
    // What the windows of the table open on.
    db::Database& bazaDeDate() { return baza(); }
    testing_support::AddCerereCallerFake apelant;
    application::CerereEditata cerere;
    QTemporaryDir faraUnelte;  // no system-information tool in it
};

struct Case {
    const char* window;
    const char* button;
    std::function<std::unique_ptr<QWidget>(EnterOnAButtonTest&)> open;
    // What the button's command says when it runs (nothing when empty).
    const char* message;
    // What else shows that this button, and only this one, was pressed.
    std::function<void(QWidget&)> check;
};

QDialog& dialog(QWidget& w)
{
    return static_cast<QDialog&>(w);
}

TEST_F(EnterOnAButtonTest, EnterPressesTheButtonThatHasTheFocus)
{
    const Case cases[] = {
        {"main window", "cmdCauta",
         [](EnterOnAButtonTest& t) -> std::unique_ptr<QWidget> {
             t.bazaDeDate().execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire) VALUES ('Primaria Testeni')"));
             auto w = std::make_unique<mainwindow::frmMain>();
             // A number box that holds no number: the search says so.
             w->findChild<QLineEdit*>(QStringLiteral("txtCauta_3"))->setText(QStringLiteral("abc"));
             return w;
         },
         "Eroare: ", [](QWidget&) {}},
        {"application editor", "cmdCancel",
         [](EnterOnAButtonTest& t) -> std::unique_ptr<QWidget> {
             return std::make_unique<application::frmAddCerere>(t.apelant);
         },
         nullptr,
         [](QWidget& w) {
             EXPECT_EQ(dialog(w).result(), QDialog::Rejected);
             EXPECT_FALSE(w.isVisible());
         }},
        {"dwelling dialog", "cmdOK",
         [](EnterOnAButtonTest& t) -> std::unique_ptr<QWidget> {
             return std::make_unique<application::frmAddLocuinta>(t.cerere);
         },
         nullptr, [](QWidget& w) { EXPECT_EQ(dialog(w).result(), QDialog::Accepted); }},
        {"town-hall dialog", "cmdOK",
         [](EnterOnAButtonTest& t) -> std::unique_ptr<QWidget> {
             return std::make_unique<frmDatePrimarie>(t.bazaDeDate());
         },
         "Nu puteti salva datele inainte de a introduce denumirea",  // the first required box left empty
         [](QWidget& w) { EXPECT_TRUE(w.isVisible()); }},
        {"working-month dialog", "cmdCancel",
         [](EnterOnAButtonTest& t) -> std::unique_ptr<QWidget> {
             return std::make_unique<frmChLunaAn>(t.bazaDeDate());
         },
         nullptr,
         [](QWidget& w) {
             EXPECT_EQ(dialog(w).result(), QDialog::Rejected);
             EXPECT_FALSE(w.isVisible());
         }},
        {"about box", "cmdSysInfo",
         [](EnterOnAButtonTest& t) -> std::unique_ptr<QWidget> {
             auto d = std::make_unique<frmAbout>();
             d->searchPaths = {t.faraUnelte.path()};
             return d;
         },
         "System Information Is Unavailable At This Time",
         [](QWidget& w) {
             EXPECT_TRUE(w.isVisible()) << "the default OK pressed instead";
             EXPECT_EQ(dialog(w).result(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> w = c.open(*this);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();  // what the window queued at its opening
        auto* button = ctl<QPushButton>(*w, QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QSignalSpy pressed(button, &QPushButton::clicked);
        {
            ScriptedPrompts prompts;
            if (c.message)
                prompts.expectMessage(QString::fromLatin1(c.message));
            QTest::keyClick(button, Qt::Key_Return);
        }
        EXPECT_EQ(pressed.count(), 1);
        c.check(*w);
        w->close();
    }
}

}  // namespace
