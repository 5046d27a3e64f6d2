// The about box: its texts, and the system-information tool found on this machine or the
// message that there is none.
#include "mainwindow/registers/SysInfo.h"
#include "mainwindow/registers/frmAbout.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompts;

namespace {

// An executable that does nothing, standing for an installed tool.
void installTool(const QTemporaryDir& dir, const QString& name)
{
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A shell script that exits at once with status 0, so starting it does nothing.
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // Only the owner may read, write and run the file; without the execute bit it could not be
    // started as a program.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(AboutBox, ShowsTitleAndTheProgramsVersion)
{
    frmAbout d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Despre programul Razed azazi rodudoze"));
    EXPECT_EQ(d.lblTitle->text(), QStringLiteral("Razed azazi rodudoze- 416"));
    EXPECT_EQ(d.lblVersion->text(), QStringLiteral("Versiunea ") + QStringLiteral(TARVOLIN_VERSION));
    EXPECT_EQ(d.cmdOK->text(), QStringLiteral("&OK"));
    // As the default button, OK is what Enter presses; its click closes the box as Accepted.
    EXPECT_TRUE(d.cmdOK->isDefault());
    EXPECT_EQ(d.cmdSysInfo->text(), QStringLiteral("Informatii despre calculator"));
    d.cmdOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(AboutBox, NoToolGivesTheUnavailableMessageAndStaysOpen)
{
    // Searching only an empty directory finds no tool, so the click shows the message once and
    // leaves the result at 0: the box stays open.
    QTemporaryDir empty;
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("System Information Is Unavailable At This Time"));
    frmAbout d;
    d.searchPaths = {empty.path()};
    d.cmdSysInfo->click();
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(prompts.seen().size(), 1u);
}

TEST(AboutBox, StartsTheFirstToolFound)
{
    QTemporaryDir dir;
    installTool(dir, QStringLiteral("kinfocenter"));
    // With both files in one directory the search returns hardinfo once it is there, although
    // kinfocenter was created first: the choice follows the name, not the order of creation.
    EXPECT_EQ(registers::findSysInfoTool({dir.path()}), dir.filePath(QStringLiteral("kinfocenter")));
    installTool(dir, QStringLiteral("hardinfo"));
    EXPECT_EQ(registers::findSysInfoTool({dir.path()}), dir.filePath(QStringLiteral("hardinfo")));

    ScriptedPrompts prompts;  // no message expected
    frmAbout d;
    d.searchPaths = {dir.path()};
    d.cmdSysInfo->click();
    EXPECT_TRUE(prompts.seen().empty());
}

}  // namespace
