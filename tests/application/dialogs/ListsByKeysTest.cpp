// The lists of the windows chosen by the keys alone: a list that takes the focus by Tab has a
// current row but no chosen one; Home, End and the arrows choose the row they land on, also when
// it is the current row already, and the window's commands then act on it. Through the real
// windows, from the main window's list to the application editor's member list to the member
// editor, and the villages' register. After a window chose an entry itself (the one it added,
// renamed or kept after a delete) the arrows move from that entry.
#include "DialogFixture.h"

#include "application/ScriereCerere.h"
#include "application/frmAddCerere.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/registers/frmSate.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/Dialogs.h"
#include "support/AddCerereCallerFake.h"
#include "support/ScriptedPrompts.h"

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

// The villages' register after "Modificare" (left with Escape or saved under a new name) or
// "Adaugare": the list has the focus on the item the register chose, Up moves to the row above
// it and chooses that row, and "Modificare" opens it.
TEST_F(ListsByKeysTest, AfterAnEditOrAnAddUpChoosesTheRowAboveTheRegistersItem)
{
    const struct {
        const char* what;
        Qt::Key letter;  // with Alt: the command run on the last row
        const char* button;
        const char* typed;  // saved in the dialog; nullptr: the dialog is left with Escape
        const char* afterUp;
    } cases[] = {
        {"Modificare, Escape", Qt::Key_M, "cmdEdit", nullptr, "Livezii"},
        {"Modificare, a new name", Qt::Key_M, "cmdEdit", "Garii Noi", "Livezii"},
        {"Adaugare", Qt::Key_A, "cmdAdd", "Vale Rece", "Garii"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        baza().execute(QStringLiteral("DELETE FROM Strazi"));
        int id = 0;
        for (const char* name : {"Principala", "Morii", "Livezii", "Garii"})
            baza().execute(QStringLiteral("INSERT INTO Strazi (StradaID, Denumire) VALUES (?, ?)"),
                           {++id, QString::fromLatin1(name)});
        QStringList opened;
        when("frmAdSate", [&](QDialog& d) {
            auto* box = d.findChild<QLineEdit*>();
            opened << box->text();
            if (opened.size() > 1)
                return;  // the row Up chose is only looked at
            if (c.typed) {
                box->setText(QString::fromLatin1(c.typed));
                ctl<QPushButton>(d, QStringLiteral("cmdOK"))->click();
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        frmSate register_(baza());
        activate(register_);
        auto* list = ctl<QTreeWidget>(register_, QStringLiteral("lvwSate"));
        tabInto(ctl<QWidget>(register_, QStringLiteral("cmdClose")), list);
        QTest::keyClick(list, Qt::Key_End);
        pressAccessKey(register_, c.letter, c.button);
        EXPECT_EQ(QApplication::focusWidget(), list);

        QTest::keyClick(list, Qt::Key_Up);
        const QList<QTreeWidgetItem*> highlighted = list->selectedItems();
        EXPECT_EQ(highlighted.size() == 1 ? highlighted.first()->text(1) : QString(), QString::fromLatin1(c.afterUp));
        EXPECT_EQ(highlighted, QList<QTreeWidgetItem*>{list->currentItem()}) << "the row highlighted is the current one";
        pressAccessKey(register_, Qt::Key_M, "cmdEdit");  // no "Selectati mai intai un sat / strada /"
        EXPECT_EQ(opened.value(1), QString::fromLatin1(c.afterUp));
    }
}

// The same in the application editor's member list, after a member was added and after one was
// removed: Up chooses the member above the one the editor chose, and Enter ("Modificare
// membru") opens that member.
TEST_F(ListsByKeysTest, AfterAnAddOrADeleteUpChoosesTheMemberAboveTheEditorsChoice)
{
    struct Step {
        const char* what;
        int membersBefore;
        std::function<void(application::frmAddCerere&, QTreeWidget*)> command;
        const char* afterUp;
    };
    const Step cases[] = {
        {"Adaugare membru, the fourth", 3,
         [](application::frmAddCerere& e, QTreeWidget*) { ctl<QPushButton>(e, QStringLiteral("cmdAdd"))->click(); }, "Dumitru"},
        {"Stergere membru, the third of four", 4,
         [](application::frmAddCerere& e, QTreeWidget* list) {
             list->setCurrentItem(list->topLevelItem(2), 1);
             testing_support::ScriptedPrompts prompts;
             prompts.expectMessage(QStringLiteral("Sigur doriti sa eliminati datele persoanei Dumitru"), ui::Answer::Yes);
             ctl<QPushButton>(e, QStringLiteral("cmdDelete"))->click();
         },
         "Barbu"},
    };
    const QStringList names = {QStringLiteral("Albu"), QStringLiteral("Barbu"), QStringLiteral("Dumitru"), QStringLiteral("Enache")};
    for (const Step& c : cases) {
        SCOPED_TRACE(c.what);
        // Stands in for the member editor: adds the next of `names`, or notes the member it opens.
        QStringList opened;
        struct Restore {
            application::DialoguriCerere old;
            ~Restore() { application::setDialoguriCerere(old); }
        } restore{application::setDialoguriCerere({[&](application::frmAddCerere& e) {
            auto& members = e.cerere().MatMembrii;
            e.ESTE_OK = false;
            if (e.Adaug == 2) {
                opened << members[e.ElemMat].Nume;
                return;
            }
            core::Membru m = dialogs_test::titularCuCnpValid(names[members.size()]);
            m.RudenieID = members.empty() ? 1 : 2;
            e.ElemMat = static_cast<uint8_t>(members.size());
            members.push_back(m);
            e.ESTE_OK = true;
        }, {}, {}, {}})};
        testing_support::AddCerereCallerFake caller;
        application::frmAddCerere editor(caller);
        activate(editor);
        auto* list = ctl<QTreeWidget>(editor, QStringLiteral("lvw"));
        auto* add = ctl<QPushButton>(editor, QStringLiteral("cmdAdd"));
        for (int i = 0; i < c.membersBefore; ++i)
            add->click();
        c.command(editor, list);
        EXPECT_EQ(QApplication::focusWidget(), list);

        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.afterUp)});
    }
}

}  // namespace
