// Every window of the program opened as the clerk opens it (the main window's buttons and menus,
// the application editor's commands), each listed with the control that has the focus once it
// shows: its first field in the Tab order, never a button, so that what is typed at once lands
// in a field and Enter at once presses nothing.
#include "MainFixture.h"

#include "core/routines/Functii.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/Dialogs.h"
#include "support/DialogRunnerForTest.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

using mwtest::Application;
using mwtest::MainDb;
using mwtest::Person;

namespace {

class WindowsFirstFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.addPrimarie(QStringLiteral("Primaria Testeni"));
        data.addPerson({1, "Pop", "Ion", "1800101000011"});
        data.addApplication(Application{1, 10, 1, {1}});
        for (int nrPers = 1; nrPers <= 6; ++nrPers) {
            data.db().execute(QStringLiteral("INSERT INTO Barem (NrPers, Barem, BaremPerPers) VALUES (?, ?, 0)"),
                              {nrPers, qlonglong(100 * nrPers) * 10000});
        }
        core::InitLuni();
    }

    MainDb data;
};

// The window class and, after a dot, the control with the focus.
QString focusOf(QDialog& dialog)
{
    QWidget* focus = QApplication::focusWidget();
    QString name = focus ? focus->objectName() : QStringLiteral("(none)");
    // A combo's own line edit stands for the combo.
    if (focus && name.isEmpty() && focus->parentWidget())
        name = focus->parentWidget()->objectName();
    if (focus && focus->window() != &dialog)
        name = QStringLiteral("(outside the window) ") + name;
    return name;
}

TEST_F(WindowsFirstFieldTest, EveryWindowOpensWithTheFocusOnItsFirstField)
{
    // What each window does while it shows, before it is closed: the application editor opens
    // the dialogs of its commands, the register of streets its add dialog.
    std::map<QString, std::function<void(QDialog&)>> inside;
    std::map<QString, QString> opened;
    testing_support::DialogRunnerForTest runner([&](QDialog& dialog) {
        const QString name = dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                                            : dialog.objectName();
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog)) << name.toStdString();
        QApplication::processEvents();
        opened[name] = focusOf(dialog);
        if (auto it = inside.find(name); it != inside.end())
            it->second(dialog);
        dialog.hide();
        return int(QDialog::Rejected);
    });

    const auto press = [](QDialog& dialog, const char* button) {
        auto* b = dialog.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    };
    inside[QStringLiteral("frmAddCerere")] = [&](QDialog& editor) {
        for (const char* command : {"cmdAdd", "cmdVenit", "cmdLocuinta", "cmdBife"})
            press(editor, command);
    };
    inside[QStringLiteral("frmSate")] = [&](QDialog& register_) { press(register_, "cmdAdd"); };
    inside[QStringLiteral("frmStatPlata")] = [&](QDialog& report) { press(report, "cmdPreview"); };

    mainwindow::MainCommands commands = mainwindow::hubCommands();
    commands.endProgram = [] {};
    mainwindow::frmMain w(commands);
    w.show();
    auto* list = w.findChild<QTreeView*>(QStringLiteral("lvwCereri"));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->model()->index(0, 1));
    list->selectionModel()->select(list->currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    for (const char* button : {"cmdAdd", "cmdAnexa1", "cmdDisp", "cmdAncheta"}) {
        auto* b = w.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    for (const char* item : {"mnuDatePrimarie", "mnuBarem", "mnuSate", "mnuSetLunaCurenta", "mnuPassword",
                             "mnuMentenanta", "mnuOptiuni", "mnuAbout", "mnuBorderou", "mnuBorderouri",
                             "mnuSitCentrLemne", "mnuExpTrezo", "mnuToateDisp"}) {
        auto* action = w.findChild<QAction*>(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    commands.showStatPlata(&w);
    commands.showSanatate(&w);

    // The window and the control with the focus as it shows. The about box has no field: its
    // OK is the default button that Enter presses. The maintenance tools are buttons only.
    const std::map<QString, QString> expected = {
        {"frmAbout", "cmdOK"},
        {"frmAdSate", "txtText_0"},
        {"frmAddAnchete", "txtCerere_18"},
        {"frmAddCerere", "txtCerere_0"},
        {"frmAddDispozitie", "txtDispoz_0"},
        {"frmAddLocuinta", "chkLocuinta_0"},
        {"frmAddMembru", "cboCNP"},
        {"frmAddVenituri", "cboVenit_0"},
        {"frmAnexa2", "opt_0"},
        {"frmBaremBun", "txt_0"},
        {"frmBife", "lstBife"},
        {"frmBorderou", "chkExtern"},
        {"frmChLunaAn", "txtLuna"},
        {"frmDatePrimarie", "txtText_0"},
        {"frmExportTrezo", "txtCodJudet"},
        {"frmGrid", "Grid"},
        {"frmMentenanta", "cmdIesire"},
        {"frmOptiuni", "opt_0"},
        {"frmParola", "txtPassOld"},
        {"frmPreview", "scrPagini"},
        {"frmPrint", "VBar"},
        {"frmRapoarte", "cboTipRaport"},
        {"frmSanatate", "txtCodFiscal"},
        {"frmSate", "lvwSate"},
        {"frmStatPlata", "Grid"},
    };
    EXPECT_EQ(opened, expected);
}

// The controls that Tab reaches from the one that has the focus as the window opens, in order,
// until it comes back to it.
QStringList tabWalk(QDialog& dialog)
{
    QStringList walk{focusOf(dialog)};
    QWidget* first = QApplication::focusWidget();
    for (int step = 0; step < 40 && first; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        if (QApplication::focusWidget() == first)
            break;
        walk << focusOf(dialog);
    }
    return walk;
}

// The treasury export, the decision print and the report windows set their Tab order as they
// stand on the screen: the fields top to bottom and left to right, then the buttons in the same
// order.
TEST_F(WindowsFirstFieldTest, TabFollowsTheScreenFieldsFirstThenButtons)
{
    std::map<QString, QString> walks;
    testing_support::DialogRunnerForTest runner([&](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QApplication::processEvents();
        walks[dialog.objectName()] = tabWalk(dialog).join(u' ');
        dialog.hide();
        return int(QDialog::Rejected);
    });
    mainwindow::MainCommands commands = mainwindow::hubCommands();
    commands.endProgram = [] {};
    mainwindow::frmMain w(commands);
    w.show();
    for (const char* item : {"mnuExpTrezo", "mnuToateDisp", "mnuBorderouri"}) {
        auto* action = w.findChild<QAction*>(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    EXPECT_EQ(walks[QStringLiteral("frmExportTrezo")].toStdString(),
              "txtCodJudet txtCodFiscal dtpData txtNrLuni Grid cmdExit cmdPrint cmdPreview cmdExportTre101 "
              "cmdExportTre102 cmdExpRap2 cmdPrintPage cmdExport cmdLoad");
    // The options are one stop: the chosen one (the arrows move between them); the fields of
    // the options not chosen are disabled at opening.
    EXPECT_EQ(walks[QStringLiteral("frmAnexa2")].toStdString(),
              "opt_0 cboTipIncalzire cboAn cboCuantum cboTipCerere dtpData_0 cboDispoz_1 txtDispoz_1 txtDispoz_0 "
              "cmdOK cmdCancel cmdGenerate");
    EXPECT_EQ(walks[QStringLiteral("frmRapoarte")].toStdString(),
              "cboTipRaport cboFormatPagina chkPortret lstStare Grid cmdPrint cmdPreview cmdOK cmdClose cmdPrintPage "
              "cmdExport");
}

}  // namespace
