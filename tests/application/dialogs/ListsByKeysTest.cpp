// The lists of the windows chosen by the keys alone: a list that takes the focus by Tab has a
// current row but no chosen one; Home, End and the arrows choose the row they land on, also when
// it is the current row already, and the window's commands then act on it. Through the real
// windows, from the main window's list to the application editor's member list to the member
// editor, and the villages' register.
#include "DialogFixture.h"

#include "application/ScriereCerere.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/registers/frmSate.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <map>

namespace {

const QString Cnp = QStringLiteral("1800101123450");

// The window active, as the clerk's window is: its access keys work.
void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);  // as the desktop activates a window shown over another
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Alt with the letter of `button`'s access key, typed in the control that has the focus; the
// button is clicked once its press has shown.
void pressAccessKey(QWidget& window, Qt::Key letter, const char* button)
{
    auto* command = window.findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(command, nullptr) << button;
    QSignalSpy clicked(command, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    if (clicked.isEmpty()) {
        EXPECT_TRUE(clicked.wait()) << button;
    }
}

// The list takes the focus by Tab from the control before it, or by Shift+Tab from the one after.
void tabInto(QWidget* from, QAbstractItemView* list, Qt::Key tab = Qt::Key_Tab)
{
    list->clearSelection();
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), tab);
    ASSERT_EQ(QApplication::focusWidget(), list) << QApplication::focusWidget()->objectName().toStdString();
    ASSERT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
}

class ListsByKeysTest : public dialogs_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        previous_ = ui::setDialogRunner([this](QDialog& d) {
            const auto it = when_.find(d.objectName());
            if (it == when_.end()) {
                ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            it->second(d);
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        ui::setDialogRunner(previous_);
        DialogTest::TearDown();
    }

    // What the clerk does in `dialog` when it opens; it is then closed without saving.
    void when(const char* dialog, std::function<void(QDialog&)> action)
    {
        when_[QString::fromLatin1(dialog)] = std::move(action);
    }

    // A stored application with the number `nrCerere` whose one member is the titular `nume`.
    void storeApplication(const char* nrCerere, const QString& nume, const QString& cnp)
    {
        application::CerereEditata cerere;
        core::Membru titular = dialogs_test::titularCuCnpValid(nume);
        titular.CNP = cnp;
        cerere.MatMembrii = {titular};
        application::DateFormular formular;
        formular.NrDosar = formular.NrCerere = QString::fromLatin1(nrCerere);
        formular.DataCerere = formular.DataStare = QDate(2008, 3, 1);
        formular.Stare = 2;
        application::ScrieCerere(baza(), 1, {}, formular, cerere, {});
    }

private:
    std::map<QString, std::function<void(QDialog&)>> when_;
    ui::DialogRunner previous_;
};

// The clerk goes down the main window's list to its last application and modifies it with
// Alt+M; in the editor, Tab reaches the member list of one member, and Home, End or an arrow
// chooses that member, whom Alt+M ("Modificare membru") then opens.
TEST_F(ListsByKeysTest, TheRowsChosenByTheKeysAreTheOnesTheCommandsOpen)
{
    baza().execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire) VALUES ('Primaria Testeni')"));
    storeApplication("7", QStringLiteral("Ionescu"), QStringLiteral("2850315123465"));
    storeApplication("8", QStringLiteral("Popescu"), Cnp);

    QStringList membersOpened;
    when("frmAddCerere", [&](QDialog& editor) {
        EXPECT_EQ(ctl<QLineEdit>(editor, QStringLiteral("txtCerere_1"))->text(), QStringLiteral("8"));
        activate(editor);
        auto* members = ctl<QTreeWidget>(editor, QStringLiteral("lvw"));
        ASSERT_EQ(members->topLevelItemCount(), 1);
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown}) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            tabInto(ctl<QWidget>(editor, QStringLiteral("cmdAdd")), members, Qt::Key_Backtab);
            QTest::keyClick(members, key);
            pressAccessKey(editor, Qt::Key_M, "cmdEdit");  // no "Selectati o cerere"
        }
    });
    when("frmAddMembru", [&](QDialog& member) {
        membersOpened << ctl<ui::CodeCombo>(member, QStringLiteral("cboCNP"))->currentText();
    });

    mainwindow::frmMain w;
    activate(w);
    auto* list = ctl<QTreeView>(w, QStringLiteral("lvwCereri"));
    ASSERT_EQ(list->model()->rowCount(), 2);
    tabInto(ctl<QWidget>(w, QStringLiteral("cmdAnexa1")), list);
    QTest::keyClick(list, Qt::Key_End);
    pressAccessKey(w, Qt::Key_M, "cmdEdit");
    EXPECT_EQ(membersOpened, QStringList(5, Cnp));
}

// The villages' register: the street chosen by Home is the one "Modificare" opens.
TEST_F(ListsByKeysTest, TheRegistersStreetChosenByTheKeysIsTheOneModified)
{
    baza().execute(QStringLiteral("DELETE FROM Strazi"));
    baza().execute(QStringLiteral("INSERT INTO Strazi (StradaID, Denumire) VALUES (1, 'Morii')"));
    QStringList opened;
    when("frmAdSate", [&](QDialog& d) { opened << d.findChild<QLineEdit*>()->text(); });
    frmSate register_(baza());
    activate(register_);
    auto* list = ctl<QTreeWidget>(register_, QStringLiteral("lvwSate"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    tabInto(ctl<QWidget>(register_, QStringLiteral("cmdClose")), list);
    QTest::keyClick(list, Qt::Key_Home);
    pressAccessKey(register_, Qt::Key_M, "cmdEdit");
    EXPECT_EQ(opened, QStringList{QStringLiteral("Morii")});
}

}  // namespace
