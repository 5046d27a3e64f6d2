// The registers and the maintenance commands on a database as a new installation gets it: the
// real tables, field order, types and relations, not a fixture shaped after them.
#include "core/maintenance/Maintenance.h"
#include "core/registers/ProgramFolder.h"
#include "core/routines/Functii.h"
#include "core/schema/StarterDatabase.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "core/workmonth/WorkMonth.h"
#include "mainwindow/registers/frmBaremBun.h"
#include "mainwindow/registers/frmDatePrimarie.h"
#include "platform/db/Currency.h"
#include "platform/db/RecordSet.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompts;

namespace {

// Whatever the builder reports while it seeds the tables is not under test here.
class AnswerAnything : public ui::Responder {
public:
    // Installs itself as the responder and keeps the one it replaced; the destructor puts that one
    // back, so instances must be destroyed in the reverse order of their creation, which the inner
    // block in SetUp ensures.
    AnswerAnything() : previous_(ui::setResponder(this)) {}
    ~AnswerAnything() override { ui::setResponder(previous_); }
    // Every prompt gets a default-constructed response, so nothing the builder asks can stall or
    // fail the setup.
    ui::Response respond(const ui::Prompt&) override { return {}; }

private:
    ui::Responder* previous_;
};

class StarterDatabaseTest : public registers_test::ProgramFolder {
protected:
    void SetUp() override
    {
        // The database file is written into this folder, so without it every later step would fail
        // in less obvious ways.
        ASSERT_TRUE(dir.isValid());
        startInFolder();
        QString error;
        {
            // The quiet responder lives only for this block; once it ends, the previous responder
            // is back, and each test's own ScriptedPrompts sees every prompt the code under test
            // raises.
            AnswerAnything quiet;
            const QString seed = QDir(qEnvironmentVariable("TARVOLIN_SOURCE_DIR")).filePath(QStringLiteral("data"));
            // The builder explains a failure through error, which is printed with the failed
            // assertion.
            ASSERT_TRUE(core::schema::CreeazaBazaDeStart(dir.path(), seed, &error)) << error.toStdString();
        }
        // The tests open the file the builder wrote under its fixed name, so they work on the real
        // starter schema rather than on tables made by the fixture.
        useDatabase(db::Database::open(dir.filePath(QStringLiteral("Tarvolin.mdb"))));
    }
};

TEST_F(StarterDatabaseTest, IncomeLevelsShowTheStarterLevelsAndSaveRoundTrips)
{
    ScriptedPrompts prompts;
    {
        // The dialog sits in its own scope, so it is closed and destroyed before the Barem table
        // is read back.
        frmBaremBun d(*database);
        QStringList shown;
        for (QLineEdit* box : d.txt)
            shown << box->text();
        // The seven boxes hold, in order, the starter levels for one to six persons (372 appears
        // twice) and then the per-person amount, 25.
        EXPECT_EQ(shown, (QStringList{"100", "181", "252", "314", "372", "372", "25"}));
        // Box 0 goes to Barem on row NrPers 1 and box 6 to BaremPerPers on row NrPers 6, so the
        // checks below expect 108 and 27 there, and 181 unchanged on row 2.
        d.txt[0]->setText(QStringLiteral("108"));
        d.txt[6]->setText(QStringLiteral("27"));
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // The column name is spliced into the text because a column cannot be a bound parameter; the
    // person count is bound.
    const auto level = [&](const char* column, int nrPers) {
        return db::Currency::fromVariant(database->scalar(
            QStringLiteral("SELECT %1 FROM Barem WHERE NrPers = ?").arg(QLatin1String(column)), {nrPers}));
    };
    EXPECT_EQ(level("Barem", 1), db::Currency::fromUnits(108));
    EXPECT_EQ(level("Barem", 2), db::Currency::fromUnits(181));
    EXPECT_EQ(level("BaremPerPers", 6), db::Currency::fromUnits(27));
    // Only row 6 carries a per-person amount, so row 1 reads back as a default Currency.
    EXPECT_EQ(level("BaremPerPers", 1), db::Currency());
}

TEST_F(StarterDatabaseTest, TownHallBoxesFollowTheTableAndTheSaveNamesCountyAndLocality)
{
    ScriptedPrompts prompts;
    frmDatePrimarie d(*database);
    // The first three labels are indexed below, so fewer than three must stop the test instead of
    // reading past the end.
    ASSERT_GE(d.lbl.size(), 3u);
    EXPECT_EQ(d.lbl[0]->text(), QStringLiteral("Denumire"));
    EXPECT_EQ(d.lbl[1]->text(), QStringLiteral("Judet"));
    EXPECT_EQ(d.lbl[2]->text(), QStringLiteral("Localitate"));
    // The form makes one label per field of the real DatePrimarie table, so the count follows the
    // schema rather than a fixed number.
    EXPECT_EQ(d.lbl.size(), database->fields(QStringLiteral("DatePrimarie")).size());
    // CodJudet is found by its label rather than its position, so its five-character limit is
    // checked wherever the schema places it.
    for (size_t i = 0; i < d.lbl.size(); ++i) {
        if (d.lbl[i]->text() == QStringLiteral("CodJudet")) {
            EXPECT_EQ(d.txtText[i]->maxLength(), 5);
        }
    }
    d.txtText[0]->setText(QStringLiteral("Primaria Vale"));
    d.txtText[1]->setText(QStringLiteral("Olt"));
    d.txtText[2]->setText(QStringLiteral("Vale"));
    d.cmdOK->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM DatePrimarie")).toInt(), 1);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT Denumire FROM DatePrimarie")).toString(), QStringLiteral("Primaria Vale"));
    // The county and locality typed in boxes 1 and 2 are expected in the Denumire of the first row
    // the record set reads from each table.
    db::RecordSet judete(*database, QStringLiteral("SELECT * FROM Judete"));
    EXPECT_EQ(judete.value(QStringLiteral("Denumire")).toString(), QStringLiteral("Olt"));
    db::RecordSet localitati(*database, QStringLiteral("SELECT * FROM Localitati"));
    EXPECT_EQ(localitati.value(QStringLiteral("Denumire")).toString(), QStringLiteral("Vale"));
}

TEST_F(StarterDatabaseTest, WorkingMonthsAreThoseOfStatePlata)
{
    using namespace core::workmonth;
    // Month and year are passed as text; January 2008 and December of UltimulAnStatePlata both lie
    // inside the range the starter StatePlata covers.
    EXPECT_EQ(check(*database, QStringLiteral("1"), QStringLiteral("2008"), nullptr), Check::Ok);
    EXPECT_EQ(check(*database, QStringLiteral("12"), QString::number(core::schema::UltimulAnStatePlata), nullptr), Check::Ok);
    // One year past the last StatePlata year has no payroll month, so the check reports
    // NoPayrollMonth rather than Ok.
    EXPECT_EQ(check(*database, QStringLiteral("1"), QString::number(core::schema::UltimulAnStatePlata + 1), nullptr),
              Check::NoPayrollMonth);
}

TEST_F(StarterDatabaseTest, MaintenanceCommandsRunOnTheRealTables)
{
    using namespace core::maintenance;
    // A fresh database has no orphaned rows, so both purge counters are zero.
    const PurgeCounts purged = purgeOrphans(*database);
    EXPECT_EQ(purged.adeverinte, 0);
    EXPECT_EQ(purged.locuinte, 0);
    EXPECT_EQ(dateApprovedStates(*database, 3, 2008, true), 0);
    EXPECT_EQ(approveWithoutDecision(*database), 0);
    EXPECT_EQ(copyCuantumToPlata(*database), 0);
    // With no rows to convert, all four counts are zero, yet the call still marks the codes as
    // converted.
    EXPECT_EQ(convertRelationCodes(*database), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(relationCodesConverted(*database));
    // The order matters: after one conversion, a second call must throw AlreadyConverted instead
    // of converting again.
    EXPECT_THROW(convertRelationCodes(*database), AlreadyConverted);
}

}  // namespace
