// The main window's print commands for the application form and for the social inquiry: through
// the hub each opens the print-preview window on the selected application, with its form.
#include "MainFixture.h"

#include "mainwindow/frmMain.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"
#include "printforms/frmPrint.h"
#include "support/ScriptedPrompts.h"

#include <QPushButton>
#include <QAbstractItemModel>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.addTownHallAndTwoApplications();
    }

    mwtest::MainDb data;
    testing_support::ScriptedPrompts prompts;
};

struct Command {
    const char* button;
    int tip;  // 1 the application form, 2 the social inquiry
};

class PrintCommands : public PrintCommandTest, public ::testing::WithParamInterface<Command> {};

TEST_P(PrintCommands, OpenTheirFormOnTheSelectedApplication)
{
    std::vector<std::pair<int, int>> opened;  // Tip, CerereID the pages read
    ui::DialogRunner previous = ui::setDialogRunner([&opened](QDialog& dialog) {
        auto* window = dynamic_cast<printforms::frmPrint*>(&dialog);
        EXPECT_NE(window, nullptr);
        if (window)
            opened.emplace_back(window->Tip, window->context().CerereID());
        return 0;
    });
    mainwindow::MainCommands commands = mainwindow::hubCommands();
    commands.endProgram = [] {};
    mainwindow::frmMain w(commands);
    auto* print = w.findChild<QPushButton*>(QLatin1String(GetParam().button));
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());

    // Without a selection: the command's own message, and no window.
    w.lvwCereri()->clearSelection();
    prompts.expectMessage(QStringLiteral("Selecati mai intai o cerere!"));
    print->click();
    EXPECT_TRUE(opened.empty());

    w.lvwCereri()->setCurrentIndex(w.lvwCereri()->model()->index(1, mainwindow::ColNrCerere));
    print->click();
    ui::setDialogRunner(previous);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{GetParam().tip, 2}}));
}

INSTANTIATE_TEST_SUITE_P(Forms, PrintCommands,
                         ::testing::Values(Command{"cmdAnexa1", 1}, Command{"cmdPrintAncheta", 2}),
                         [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.button); });

}  // namespace
