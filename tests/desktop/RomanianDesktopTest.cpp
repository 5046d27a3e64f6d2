// The program on a desktop whose language is the usual default (C.UTF-8, no LC_ALL: CTest runs
// this program so, whatever the locale of the run): a calendar names its month and days in
// Romanian, a report writes its dates as a Romanian desktop does, and Qt's file dialog reads
// Romanian through the program's translation table.
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/RomanianTexts.h"
#include "reports/ActeExpira.h"
#include "reports/ReportsFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// What the rest of this program relies on: the desktop really speaks the default language.
class RomanianDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qgetenv("LANG"), QByteArray("C.UTF-8"));
        ASSERT_FALSE(qEnvironmentVariableIsSet("LC_ALL"));
        ASSERT_EQ(QLocale::system().monthName(12), QStringLiteral("December"));
    }
};

TEST_F(RomanianDesktop, ACalendarNamesItsMonthAndDaysInRomanianFromMonday)
{
    ui::NullableDateEdit box;
    box.setDate(QDate(2026, 12, 1));
    box.show();
    QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* calendar = box.calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("decembrie"));
    const QAbstractItemModel* days = calendar->findChild<QTableView*>()->model();
    QStringList header;
    for (int c = 0; c < days->columnCount(); ++c)
        header << days->data(days->index(0, c)).toString();
    EXPECT_EQ(header, (QStringList{"lun.", "mar.", "mie.", "joi", "vin.", QString::fromUtf8("s\u00e2m."), "dum."}));
}

class RomanianDesktopReport : public reports_test::ReportsTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qgetenv("LANG"), QByteArray("C.UTF-8"));
        ReportsTest::SetUp();
    }
};

TEST_F(RomanianDesktopReport, AReportWritesItsDatesAsARomanianDesktopDoes)
{
    const int cerere = adauga({});
    act(cerere, titularul(cerere), 1, QDate(2009, 3, 14), QDate(2008, 9, 1), QDate(2008, 8, 20));
    reports::RapActeExpira(grila, baza());
    // On this desktop its own short date would read "14 Mar 2009".
    EXPECT_EQ(grila.text(7, 7), "01.09.2008");
    EXPECT_EQ(grila.text(7, 8), "20.08.2008");
    EXPECT_EQ(grila.text(7, 9), "14.03.2009");
}

TEST_F(RomanianDesktop, TheFileDialogReadsRomanian)
{
    ui::installRomanianTexts(*QCoreApplication::instance());
    QTemporaryDir folder;
    QFileDialog dialog(nullptr, QStringLiteral("Salvare lista"), folder.path(), QStringLiteral("Excel (*.xlsx)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QCoreApplication::processEvents();

    const QHeaderView* columns = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
    QStringList titles;
    for (int c = 0; c < columns->count(); ++c)
        titles << columns->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Nume", "Marime", "Tip", "Data modificarii"}));
    EXPECT_EQ(dialog.findChild<QFileSystemModel*>()->myComputer().toString(), QStringLiteral("Calculator"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Cauta in:"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), QStringLiteral("&Nume fisier:"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"))->text(), QStringLiteral("Fisiere de tipul:"));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anulare"));
    EXPECT_EQ(dialog.findChild<QToolButton*>(QStringLiteral("backButton"))->toolTip(), QStringLiteral("Inapoi"));
    EXPECT_EQ(dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton"))->toolTip(),
              QStringLiteral("Folder nou"));
}

}  // namespace
