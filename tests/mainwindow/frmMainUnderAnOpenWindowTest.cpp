// What may still reach the main window while a window it opened stands open above it: a key
// typed ahead on its list, a button's late click (the one an access key gives a moment after the
// key), the exit item's queued call. None of them runs a command under that window: no second
// editor over the same application, no question hidden under the first window.
#include "MainFixture.h"

#include "application/AddCerereCaller.h"
#include "application/frmAddCerere.h"
#include "mainwindow/frmMain.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/KeySender.h"
#include "support/DialogRunnerForTest.h"
#include "support/RealMessageBoxes.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

void press(QWidget* to, Qt::Key key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &event);
}

// Keys the program aims at one control stay with it also while a window covers that control's
// window (a key typed ahead would go on to the window on top instead); the list's own answer to
// them is what is tried here.
void aimAt(QWidget* to, const QString& keys)
{
    ui::sendKeys(keys, ui::KeyDelivery::Queued, to);
}

// One way a command of the main window can be reached, done as it happens while a window is open
// above it.
struct Reach {
    const char* name;
    std::function<void(mainwindow::frmMain&)> act;
};

std::vector<Reach> reaches()
{
    std::vector<Reach> all = {
        {"Return on the list", [](mainwindow::frmMain& w) { aimAt(w.lvwCereri(), QStringLiteral("~")); }},
        {"Delete on the list", [](mainwindow::frmMain& w) { aimAt(w.lvwCereri(), QStringLiteral("{delete}")); }},
        {"A on the list", [](mainwindow::frmMain& w) { aimAt(w.lvwCereri(), QStringLiteral("a")); }},
        {"the exit item's queued call",
         [](mainwindow::frmMain& w) { w.findChild<QAction*>(QStringLiteral("mnuExit2"))->trigger(); }},
        {"a menu item", [](mainwindow::frmMain& w) { w.findChild<QAction*>(QStringLiteral("mnuSate"))->trigger(); }},
    };
    for (const char* button : {"cmdAdd", "cmdEdit", "cmdDelete", "cmdAnexa1", "cmdDisp", "cmdAncheta",
                               "cmdPrintAncheta", "cmdPrintDisp", "cmdFisa", "cmdCauta", "cmdExit"}) {
        all.push_back({button, [button](mainwindow::frmMain& w) {
                           auto* b = w.findChild<QPushButton*>(QLatin1String(button));
                           ASSERT_NE(b, nullptr) << button;
                           ASSERT_TRUE(b->isEnabled()) << button;
                           b->click();  // as a late timer clicks it
                       }});
    }
    return all;
}

class MainUnderAnOpenWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.addTownHallAndTwoApplications();
    }

    // Every command of the window counted where it would open something, the editor as given.
    mainwindow::MainCommands counted(std::function<void(application::IAddCerereCaller&)> editor)
    {
        mainwindow::MainCommands commands;
        commands.showAddCerere = std::move(editor);
        commands.showPrint = [this](mainwindow::frmMain&, int) { ++ran["print"]; };
        commands.showAddDispozitie = [this](QWidget*, db::RecordSet&) { ++ran["decision"]; };
        commands.showAddAnchete = [this](QWidget*, db::RecordSet&) { ++ran["inquiry"]; };
        commands.cmdFisa = [this](const documents::SelectieLista&) { ++ran["sheet"]; };
        commands.cmdPrintDisp = [this](const documents::SelectieLista&) { ++ran["decision print"]; };
        commands.showSate = [this](QWidget*) { ++ran["villages"]; };
        commands.endProgram = [this] { ++ran["program end"]; };
        return commands;
    }

    static void chooseRow(mainwindow::frmMain& w, int row)
    {
        // A name typed for a search that is not run: a search run under the window would leave
        // one row of the two.
        w.findChild<QLineEdit*>(QStringLiteral("txtCauta_1"))->setText(QStringLiteral("Popa"));
        QTreeView* list = w.lvwCereri();
        list->setCurrentIndex(list->model()->index(row, 1));
        list->selectionModel()->select(list->currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->setFocus();
    }

    // Each way in, under the window open now: what ran, the questions asked, the rows left.
    void reachEach(mainwindow::frmMain& w, const std::function<std::size_t()>& windowsOpened,
                   const std::function<std::size_t()>& questions)
    {
        for (const Reach& reach : reaches()) {
            const std::size_t opened = windowsOpened();
            const std::size_t asked = questions();
            reach.act(w);
            QApplication::processEvents();  // a queued call runs now, while the window is still open
            EXPECT_EQ(windowsOpened(), opened) << reach.name;
            EXPECT_EQ(questions(), asked) << reach.name;
            EXPECT_TRUE(ran.empty()) << reach.name << ": " << ran.begin()->first;
            ran.clear();
            EXPECT_EQ(w.listModel()->rowCount(), 2) << reach.name;
        }
    }

    mwtest::MainDb data;
    testing_support::ScriptedPrompts unexpected;  // a question asked fails the test
    std::map<std::string, int> ran;
};

TEST_F(MainUnderAnOpenWindowTest, UnderTheEditorItOpenedNoKeyOrClickOfTheMainWindowRunsACommand)
{
    // The real editor, opened by the main window's Return and shown modal as it is.
    std::vector<QVariant> editors;  // the application each editor opened on
    mainwindow::frmMain* main = nullptr;
    const testing_support::DialogRunnerForTest runner([&](QDialog& dialog) {
        auto* editor = dynamic_cast<application::frmAddCerere*>(&dialog);
        EXPECT_NE(editor, nullptr) << dialog.metaObject()->className();
        if (!editor)
            return int(QDialog::Rejected);
        db::RecordSet* cereri = editor->f().RecCereri();
        editors.push_back(cereri ? cereri->value(QStringLiteral("CerereID")) : QVariant());
        if (editors.size() > 1)
            return int(QDialog::Rejected);  // a second editor, under the mend never reached
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        reachEach(*main, [&] { return editors.size(); }, [&] { return unexpected.seen().size(); });
        dialog.hide();
        return int(QDialog::Rejected);
    });
    mainwindow::MainCommands commands = counted(mainwindow::hubCommands().showAddCerere);
    mainwindow::frmMain w(commands);
    main = &w;
    w.show();
    chooseRow(w, 1);
    press(w.lvwCereri(), Qt::Key_Return);
    EXPECT_EQ(editors, std::vector<QVariant>{QVariant(2)});
    EXPECT_TRUE(unexpected.seen().empty());

    // Back from the editor the keys work again.
    press(w.lvwCereri(), Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(editors.size(), 2u);
    EXPECT_EQ(w.Adaug(), 1);
}

TEST_F(MainUnderAnOpenWindowTest, UnderTheDeleteQuestionNoKeyOrClickOfTheMainWindowRunsACommand)
{
    int editors = 0;
    mainwindow::frmMain w(counted([&](application::IAddCerereCaller& f) {
        ++editors;
        f.setESTE_OK(false);
    }));
    w.show();
    chooseRow(w, 0);
    // The real question, answered by Escape once the keys and clicks have been tried under it.
    testing_support::RealMessageBoxes boxes(Qt::Key_Escape);
    boxes.whileFirstOpen = [&] {
        reachEach(w, [&] { return std::size_t(editors); }, [&] { return std::size_t(boxes.shown().size()); });
    };
    press(w.lvwCereri(), Qt::Key_Delete);

    ASSERT_EQ(boxes.shown().size(), 1) << boxes.shown().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes.shown().first().startsWith(QStringLiteral("Sigur doriti sa stergeti cererea 10")));
    EXPECT_EQ(editors, 0);
    EXPECT_EQ(data.count(QStringLiteral("SELECT COUNT(*) FROM Cereri")), 2);  // answered No
}

}  // namespace
