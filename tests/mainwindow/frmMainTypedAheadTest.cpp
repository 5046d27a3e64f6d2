// The keys a fast clerk types right after an access key of the main window go to the window it
// opens: one editor, on the chosen application, with what was typed in its first field, and no
// command of the main window run under it. The same holds for an access key inside the editor.
// The keys go in one burst to the control with the focus, all queued before any is processed.
#include "MainFixture.h"

#include "application/frmAddCerere.h"
#include "core/routines/Functii.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/frmMain.h"
#include "platform/grid/EntryGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeySender.h"
#include "support/DateTyping.h"
#include "support/DialogRunnerForTest.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using mwtest::MainDb;

namespace {

constexpr int ColNr = 1;
// Rounds of events a window or a burst is given; a window that no key closed is closed after them.
constexpr int Rounds = 30;

// What a window of the program held when it closed.
struct Opened {
    QString window;
    QString title;
    QString nrDosar;
    QString nrCerere;
    QString amount;  // the incomes window: the first income's amount, in its cell or its editor
    bool closedByKeys = false;
};

// Each dialog of the program runs as exec runs it (modal over the application) for a bounded
// number of rounds of events, and what it held is written down. The runner of the program is
// back once the test ends, also when an assertion failed.
class DialogsWrittenDown {
public:
    explicit DialogsWrittenDown(std::map<QString, std::function<void(QDialog&)>> onOpen = {})
        : onOpen_(std::move(onOpen))
    {
    }

    std::vector<Opened> opened;

private:
    int run(QDialog& dialog)
    {
        const size_t index = opened.size();
        opened.push_back(Opened{dialog.objectName(), {}, {}, {}, {}, false});
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        if (auto it = onOpen_.find(dialog.objectName()); it != onOpen_.end())
            it->second(dialog);
        for (int round = 0; round < Rounds && dialog.isVisible(); ++round)
            QApplication::processEvents();
        Opened& o = opened[index];
        o.closedByKeys = !dialog.isVisible();
        o.title = dialog.windowTitle();
        if (auto* nr = dialog.findChild<QLineEdit*>(QStringLiteral("txtCerere_0")))
            o.nrDosar = nr->text();
        if (auto* nr = dialog.findChild<QLineEdit*>(QStringLiteral("txtCerere_1")))
            o.nrCerere = nr->text();
        if (auto* grid = dialog.findChild<grid::EntryGrid*>(QStringLiteral("Grid"))) {
            auto* editor = qobject_cast<QLineEdit*>(testing_support::openCellEditor(*grid));
            o.amount = editor ? editor->text() : grid->text(1, 2);
        }
        dialog.hide();
        return int(QDialog::Rejected);
    }

    std::map<QString, std::function<void(QDialog&)>> onOpen_;
    const testing_support::DialogRunnerForTest runner_{[this](QDialog& dialog) { return run(dialog); }};
};

class MainTypedAheadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.addTownHallAndTwoApplications();
        for (int nrPers = 1; nrPers <= 6; ++nrPers) {
            data.db().execute(QStringLiteral("INSERT INTO Barem (NrPers, Barem, BaremPerPers) VALUES (?, ?, 0)"),
                              {nrPers, qlonglong(100 * nrPers) * 10000});
        }
        // Two income categories, so that the incomes window has amounts to type.
        for (int cod = 1; cod <= 2; ++cod) {
            data.db().execute(QStringLiteral("INSERT INTO ListaVenituri (CodVenit, Denumire) VALUES (?, ?)"),
                              {cod, QStringLiteral("Venit %1").arg(cod)});
        }
        core::InitLuni();
    }

    // The real main window, active, its list with the focus on the application numbered 20.
    std::unique_ptr<mainwindow::frmMain> openOnApplication20()
    {
        mainwindow::MainCommands commands = mainwindow::hubCommands();
        commands.endProgram = [] {};
        auto w = std::make_unique<mainwindow::frmMain>(commands);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        auto* list = w->findChild<QTreeView*>(QStringLiteral("lvwCereri"));
        EXPECT_NE(list, nullptr);
        if (!list)
            return w;
        list->setFocus();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex cell = list->model()->index(row, ColNr);
            if (cell.data().toString() == QStringLiteral("20")) {
                list->setCurrentIndex(cell);
                list->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
        }
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), list);
        return w;
    }

    static void burst(const QString& keys)
    {
        ui::sendKeys(keys, ui::KeyDelivery::Queued);
        for (int round = 0; round < Rounds; ++round)
            QApplication::processEvents();
    }

    MainDb data;
    testing_support::ScriptedPrompts unexpected;  // the delete question, or any other, fails the test
};

// Alt+M with Return, with "a", with Delete, with digits: one editor, on the chosen application,
// no question; the digits in "Nr dosar". Alt+A with Tab, Tab, Escape: the new application's
// editor, closed by the Escape.
TEST_F(MainTypedAheadTest, KeysTypedRightAfterAnAccessKeyGoToTheEditorItOpened)
{
    struct Case {
        const char* keys;
        const char* title;
        const char* nrDosar;
        const char* nrCerere;
        bool closedByKeys;
    };
    const Case cases[] = {
        {"%m~", "Modificare cerere", "", "20", false},
        {"%ma", "Modificare cerere", "", "20", false},
        {"%m{del}", "Modificare cerere", "", "20", false},
        {"%m97", "Modificare cerere", "97", "20", false},
        {"%a{tab}{tab}{esc}", nullptr, nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        DialogsWrittenDown dialogs;
        auto w = openOnApplication20();
        burst(QString::fromLatin1(c.keys));
        EXPECT_EQ(dialogs.opened.size(), 1u);
        if (dialogs.opened.empty())
            continue;
        const Opened& editor = dialogs.opened.front();
        EXPECT_EQ(editor.window, QStringLiteral("frmAddCerere"));
        if (c.title) {
            EXPECT_EQ(editor.title, QString::fromLatin1(c.title));
        }
        if (c.nrDosar) {
            EXPECT_EQ(editor.nrDosar, QString::fromLatin1(c.nrDosar));
        }
        if (c.nrCerere) {
            EXPECT_EQ(editor.nrCerere, QString::fromLatin1(c.nrCerere));
        }
        EXPECT_EQ(editor.closedByKeys, c.closedByKeys);
    }
}

// In the editor, Alt+V then Tab and an amount in one burst: the incomes window opens once and the
// amount goes into its first income; the editor's own boxes keep what they held.
TEST_F(MainTypedAheadTest, KeysTypedRightAfterAnAccessKeyInTheEditorGoToTheWindowItOpened)
{
    DialogsWrittenDown dialogs({{QStringLiteral("frmAddCerere"), [](QDialog& editor) {
                                     editor.activateWindow();
                                     ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
                                     QApplication::processEvents();
                                     ui::sendKeys(QStringLiteral("%v{tab}125"), ui::KeyDelivery::Queued);
                                 }}});
    auto w = openOnApplication20();
    burst(QStringLiteral("%m"));
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[0].window, QStringLiteral("frmAddCerere"));
    EXPECT_EQ(dialogs.opened[0].nrDosar, QString());
    EXPECT_EQ(dialogs.opened[0].nrCerere, QStringLiteral("20"));
    EXPECT_EQ(dialogs.opened[1].window, QStringLiteral("frmAddVenituri"));
    EXPECT_EQ(dialogs.opened[1].amount, QStringLiteral("125"));
}

}  // namespace
