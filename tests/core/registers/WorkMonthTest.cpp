// The working-month dialog: what it refuses, what it sets, and the panel text it hands back.
#include "ProgramFolder.h"
#include "platform/ui/Dialogs.h"

#include "core/routines/Functii.h"
#include "core/workmonth/WorkMonth.h"
#include "core/workmonth/frmChLunaAn.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using testing_support::ScriptedPrompts;
using namespace core::workmonth;

namespace {

// Adds to the program folder a StatePlata table of payroll months, which check() looks the typed
// month up in.
class WorkMonthTest : public registers_test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        // Only An and Luna matter to the lookup. ProcSanatate is filled with a fixed 5.5 for every
        // row.
        database->createTable(QStringLiteral("StatePlata"),
                              {{QStringLiteral("An"), db::FieldType::Integer},
                               {QStringLiteral("Luna"), db::FieldType::Byte},
                               {QStringLiteral("ProcSanatate"), db::FieldType::Double}});
        // Every month of 2008 and the last month the dialog allows; 2009 is missing.
        for (int luna = 1; luna <= 12; ++luna)
            payrollMonth(2008, luna);
        // The last allowed month, 2500/12, is present so the upper bound can be accepted; year
        // 2501 is refused as BadYear.
        payrollMonth(2500, 12);
        // Fills the month names that the panel text uses, such as "Februarie".
        core::InitLuni();
    }

    void payrollMonth(int an, int luna)
    {
        // The two ? placeholders are bound in order to an and luna.
        database->execute(QStringLiteral("INSERT INTO StatePlata (An, Luna, ProcSanatate) VALUES (?, ?, 5.5)"), {an, luna});
    }

    // Types the texts into a fresh dialog and presses OK; true when the dialog closed.
    bool pressOk(const QString& luna, const QString& an)
    {
        frmChLunaAn dialog(*database);
        dialog.txtLuna->setText(luna);
        dialog.txtAn->setText(an);
        dialog.cmdOK->click();
        // True only when OK accepted the dialog; a refusal leaves the result at 0.
        return dialog.result() == QDialog::Accepted;
    }
};

// One check() case: the typed month and year texts, the verdict expected, and for Ok the month
// that must come out.
struct Case {
    const char* luna;
    const char* an;
    Check expected;
    int month;  // the month set, for Ok
};

TEST_F(WorkMonthTest, ChecksMonthThenYearThenPayrollMonth)
{
    // Checks run month first, then year, then the StatePlata row. The month is read by its leading
    // number, so "3abc" gives 3 and " 7" gives 7. "2.5" passes the month check but matches no
    // whole Luna in the table. The years 2008 through 2500 pass the year check.
    const Case cases[] = {
        {"0", "2008", Check::BadMonth, 0},
        {"13", "2008", Check::BadMonth, 0},
        {"", "2008", Check::BadMonth, 0},
        {"abc", "2008", Check::BadMonth, 0},
        {"0", "2007", Check::BadMonth, 0},  // the month is reported before the year
        {"3", "2007", Check::BadYear, 0},
        {"3", "2501", Check::BadYear, 0},
        {"3", "", Check::BadYear, 0},
        {"1", "2009", Check::NoPayrollMonth, 0},
        {"2.5", "2008", Check::NoPayrollMonth, 0},  // no month of StatePlata is a fraction
        {"3abc", "2008", Check::Ok, 3},
        {" 7", "2008", Check::Ok, 7},
        {"12", "2500", Check::Ok, 12},
        {"1", "2008", Check::Ok, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.luna) + "/" + c.an);
        WorkMonth out;
        EXPECT_EQ(check(*database, QString::fromLatin1(c.luna), QString::fromLatin1(c.an), &out), c.expected);
        if (c.expected == Check::Ok) {
            // out is only compared for Ok rows.
            EXPECT_EQ(out.luna, c.month);
        }
    }
}

TEST_F(WorkMonthTest, RefusalShowsItsMessageFocusesTheBoxAndChangesNothing)
{
    struct Refusal {
        const char* luna;
        const char* an;
        const char* message;
        const char* focus;
    };
    // Each verdict has its own message and focused box. A missing payroll month sends the focus
    // back to the month box, not the year box.
    const Refusal refusals[] = {
        {"13", "2008", "Luna incorecta!", "txtLuna"},
        {"5", "2007", "An incorect!", "txtAn"},
        {"5", "2009", "An sau Luna incorecta!", "txtLuna"},
    };
    // A known working month, so the test can see that no refusal changes it.
    core::setari().LunaSetata = 2;
    core::setari().AnSetat = 2008;
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.message);
        ScriptedPrompts prompts;
        prompts.expectMessage(QString::fromLatin1(r.message));
        frmChLunaAn dialog(*database);
        // Shown and activated so that focusWidget reports the box the refusal focused.
        dialog.show();
        dialog.activateWindow();
        dialog.txtLuna->setText(QString::fromLatin1(r.luna));
        dialog.txtAn->setText(QString::fromLatin1(r.an));
        dialog.cmdOK->click();
        EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
        EXPECT_EQ(prompts.seen().back().text, QString::fromLatin1(r.message));
        EXPECT_EQ(prompts.seen().back().buttons, ui::Buttons::Ok);
        EXPECT_EQ(dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString(), QString::fromLatin1(r.focus));
        EXPECT_EQ(core::setari().LunaSetata, 2);
        EXPECT_EQ(core::setari().AnSetat, 2008);
    }
    // No refusal in the loop created the settings file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("setari416.ini"))));
}

TEST_F(WorkMonthTest, AcceptedMonthIsSetInMemoryAndInTheSettingsFile)
{
    ScriptedPrompts prompts;
    EXPECT_TRUE(pressOk(QStringLiteral("3abc"), QStringLiteral("2008")));
    EXPECT_EQ(core::setari().LunaSetata, 3);
    EXPECT_EQ(core::setari().AnSetat, 2008);
    // The accepted month and year go to the Setari section of setari416.ini.
    EXPECT_EQ(setari416(QStringLiteral("Setari"), QStringLiteral("LunaSetata")), QStringLiteral("3"));
    EXPECT_EQ(setari416(QStringLiteral("Setari"), QStringLiteral("AnSetat")), QStringLiteral("2008"));

    // The next start reads them back.
    core::resetSetari();
    auto file = com::createFile();
    core::LoadSetari(*file);
    EXPECT_EQ(core::setari().LunaSetata, 3);
    EXPECT_EQ(core::setari().AnSetat, 2008);
}

TEST_F(WorkMonthTest, DialogOpensOnTheWorkingMonth)
{
    core::setari().LunaSetata = 11;
    core::setari().AnSetat = 2008;
    frmChLunaAn dialog(*database);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Schimbare Luna si An"));
    EXPECT_EQ(dialog.txtLuna->text(), QStringLiteral("11"));
    EXPECT_EQ(dialog.txtAn->text(), QStringLiteral("2008"));
    EXPECT_EQ(dialog.cmdOK->text(), QStringLiteral("Setare ca Luna Curenta"));
    EXPECT_EQ(dialog.cmdCancel->text(), QStringLiteral("Renuntare"));
}

TEST_F(WorkMonthTest, ShowGivesThePanelTextWhicheverButtonClosedIt)
{
    core::setari().LunaSetata = 2;
    core::setari().AnSetat = 2008;
    ScriptedPrompts prompts;

    // The runner replaces running the dialog modally: it gets the built dialog, drives it, and
    // returns its result. Here "5" is typed and then cancelled, so the panel still names February
    // 2008.
    ui::setDialogRunner([](QDialog& d) {
        auto& dialog = static_cast<frmChLunaAn&>(d);
        dialog.txtLuna->setText(QStringLiteral("5"));
        dialog.cmdCancel->click();
        return dialog.result();
    });
    // The panel text is the working month's name and year, padded with a space on each side.
    EXPECT_EQ(ShowChLunaAn(nullptr, *database), QStringLiteral(" LUNA ACTIVA: Februarie 2008 "));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("setari416.ini"))));

    ui::setDialogRunner([](QDialog& d) {
        auto& dialog = static_cast<frmChLunaAn&>(d);
        dialog.txtLuna->setText(QStringLiteral("3"));
        dialog.cmdOK->click();
        return dialog.result();
    });
    // OK with "3" sets March and the text follows it.
    EXPECT_EQ(ShowChLunaAn(nullptr, *database), QStringLiteral(" LUNA ACTIVA: Martie 2008 "));
    // Clears the runner, so later dialogs run normally.
    ui::setDialogRunner({});
}

}  // namespace
