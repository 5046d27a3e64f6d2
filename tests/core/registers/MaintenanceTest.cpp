// The maintenance commands on a small database: each asks first, changes what it should, and
// reports its count; the relation conversion runs once only.
#include "ProgramFolder.h"

#include "core/maintenance/Maintenance.h"
#include "platform/db/Currency.h"
#include "core/maintenance/frmMentenanta.h"
#include "support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QPushButton>

using testing_support::ScriptedPrompts;

namespace {

// Adds to the fixture's database the four tables the maintenance commands read, and sets the
// working month to March 2008.
class MaintenanceTest : public registers_test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        using db::FieldType;
        database->createTable(QStringLiteral("Cereri"),
                              {{QStringLiteral("CerereID"), FieldType::Integer},
                               {QStringLiteral("DataCerere"), FieldType::Date},
                               {QStringLiteral("Stare"), FieldType::Byte},
                               {QStringLiteral("DataStare"), FieldType::Date},
                               {QStringLiteral("Cuantum"), FieldType::Currency},
                               {QStringLiteral("Plata"), FieldType::Currency}},
                              QStringLiteral("CerereID"));
        database->createTable(QStringLiteral("CereriMembrii"),
                              {{QStringLiteral("CerereID"), FieldType::Integer},
                               {QStringLiteral("MembruID"), FieldType::Integer},
                               {QStringLiteral("RudenieID"), FieldType::Byte}});
        database->createTable(QStringLiteral("Adeverinte"),
                              {{QStringLiteral("CerereID"), FieldType::Integer},
                               {QStringLiteral("MembruID"), FieldType::Integer}});
        database->createTable(QStringLiteral("Locuinte"),
                              {{QStringLiteral("CerereID"), FieldType::Integer},
                               {QStringLiteral("Cod"), FieldType::Byte}});
        // The date-stating command only touches applications of this month and year.
        core::setari().LunaSetata = 3;
        core::setari().AnSetat = 2008;
    }

    // Inserts one application; cuantum and plata pass through db::Currency::fromUnits before
    // binding.
    void application(int id, const QString& dataCerere, int stare, const QVariant& dataStare = {},
                     qint64 cuantum = 0, qint64 plata = 0)
    {
        database->execute(QStringLiteral("INSERT INTO Cereri (CerereID, DataCerere, Stare, DataStare, Cuantum, Plata) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          {id, dataCerere, stare, dataStare, db::Currency::fromUnits(cuantum).toVariant(),
                           db::Currency::fromUnits(plata).toVariant()});
    }
    void member(int cerere, int membru, int rudenie)
    {
        database->execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, ?)"),
                          {cerere, membru, rudenie});
    }
    // Looks a row up by member id alone; every test gives its members distinct ids, so one row
    // matches.
    int rudenie(int membru)
    {
        return database->scalar(QStringLiteral("SELECT RudenieID FROM CereriMembrii WHERE MembruID = ?"), {membru}).toInt();
    }
    QVariant dataStare(int cerere)
    {
        return database->scalar(QStringLiteral("SELECT DataStare FROM Cereri WHERE CerereID = ?"), {cerere});
    }
    // The table name is concatenated into the SQL, so only the literal names used in these tests
    // are passed here.
    int count(const QString& table)
    {
        return database->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    // The texts of the messages after the confirmation.
    static QStringList reports(const ScriptedPrompts& prompts)
    {
        QStringList texts;
        // Keeps only Ok-button prompts, in the order they were shown, so the Yes/No confirmation
        // is dropped.
        for (const ui::Prompt& p : prompts.seen())
            if (p.buttons == ui::Buttons::Ok)
                texts << p.text;
        return texts;
    }
};

// A row is removed when no application has its CerereID. Of the three documents, those for 2 and
// for NULL go and the one for 1 stays; of the two dwellings, the one for 7 goes.
TEST_F(MaintenanceTest, PurgeDeletesDocumentsAndDwellingsWithoutApplication)
{
    application(1, QStringLiteral("2008-03-01"), 2);
    database->execute(QStringLiteral("INSERT INTO Adeverinte (CerereID, MembruID) VALUES (1, 1), (2, 1), (NULL, 1)"));
    database->execute(QStringLiteral("INSERT INTO Locuinte (CerereID, Cod) VALUES (1, 1), (7, 2)"));

    ScriptedPrompts prompts;
    // The chain expects the confirmation, answered Yes, and then the two count reports in order.
    prompts.expectMessage(QString::fromLatin1(kConfirmMaintenance), ui::Answer::Yes)
        .expectMessage(QStringLiteral("2 adeverinte sterse"))
        .expectMessage(QStringLiteral("1 locuinte sterse"));
    frmMentenanta window(*database);
    window.cmdSterge->click();
    EXPECT_EQ(reports(prompts), (QStringList{QStringLiteral("2 adeverinte sterse"), QStringLiteral("1 locuinte sterse")}));
    EXPECT_EQ(count(QStringLiteral("Adeverinte")), 1);
    EXPECT_EQ(count(QStringLiteral("Locuinte")), 1);
}

// Answering No to each of the five commands shows only that confirmation and leaves the data as
// set up, including the unconverted relation codes.
TEST_F(MaintenanceTest, EveryCommandAsksFirstAndNoChangesNothing)
{
    application(1, QStringLiteral("2008-03-05"), 1);
    member(1, 1, 4);
    database->execute(QStringLiteral("INSERT INTO Adeverinte (CerereID, MembruID) VALUES (9, 1)"));
    frmMentenanta window(*database);
    // click() also runs the copy button, which the window keeps hidden.
    for (QPushButton* command : {window.cmdSterge, window.cmdDataStare, window.cmdRudenie, window.cmdFaraDisp,
                                 window.cmdCopiereCuantum}) {
        SCOPED_TRACE(command->objectName().toStdString());
        ScriptedPrompts prompts;
        prompts.expectMessage(QString(), ui::Answer::No);
        command->click();
        EXPECT_EQ(prompts.seen().size(), 1u);
        EXPECT_EQ(prompts.seen().front().buttons, ui::Buttons::YesNo);
    }
    EXPECT_EQ(count(QStringLiteral("Adeverinte")), 1);
    EXPECT_EQ(rudenie(1), 4);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT Stare FROM Cereri")).toInt(), 1);
    EXPECT_FALSE(core::maintenance::relationCodesConverted(*database));
}

// Only Stare 2 applications dated in March 2008 get DataStare set to their DataCerere. Without
// overwrite, a null date or 1899-12-30 counts as missing, so 1 and 3 change and the count is 2.
// With chkSuprascrie set, application 2 changes as well, giving 3, while 4 to 6 stay null.
TEST_F(MaintenanceTest, DatingTheStateTouchesOnlyApprovedApplicationsOfTheWorkingMonth)
{
    application(1, QStringLiteral("2008-03-05"), 2);                                   // no date yet
    application(2, QStringLiteral("2008-03-06"), 2, QStringLiteral("2008-01-01"));     // dated already
    application(3, QStringLiteral("2008-03-07"), 2, QStringLiteral("1899-12-30"));     // the engine's zero date
    application(4, QStringLiteral("2008-04-01"), 2);                                   // another month
    application(5, QStringLiteral("2007-03-10"), 2);                                   // another year
    application(6, QStringLiteral("2008-03-08"), 1);                                   // no decision

    frmMentenanta window(*database);
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QString(), ui::Answer::Yes)
            .expectMessage(QStringLiteral("A fost modificata Data Stare la 2 cereri"));
        window.cmdDataStare->click();
    }
    // Only the first ten characters are compared, so any time part in the returned value is
    // ignored.
    EXPECT_EQ(dataStare(1).toString().left(10), QStringLiteral("2008-03-05"));
    EXPECT_EQ(dataStare(2).toString().left(10), QStringLiteral("2008-01-01"));
    EXPECT_EQ(dataStare(3).toString().left(10), QStringLiteral("2008-03-07"));
    for (int untouched : {4, 5, 6})
        EXPECT_TRUE(dataStare(untouched).isNull()) << untouched;

    window.chkSuprascrie->setChecked(true);
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QString(), ui::Answer::Yes)
            .expectMessage(QStringLiteral("A fost modificata Data Stare la 3 cereri"));
        window.cmdDataStare->click();
    }
    EXPECT_EQ(dataStare(2).toString().left(10), QStringLiteral("2008-03-06"));
    EXPECT_TRUE(dataStare(4).isNull());
}

// Codes 3 to 6 each move down by one, while 1 and 2 stay. Each code moves only once: members 4 and
// 5 start at 4 and end at 3, not 2, even though 3 itself becomes 2. The reports give one count per
// code: one 3, two 4s, one 5 and three 6s.
TEST_F(MaintenanceTest, RelationConversionMovesEachCodeOnceAndRefusesASecondRun)
{
    const int codes[] = {1, 2, 3, 4, 4, 5, 6, 6, 6};
    for (int i = 0; i < int(std::size(codes)); ++i)
        member(1, i + 1, codes[i]);

    frmMentenanta window(*database);
    {
        ScriptedPrompts prompts;
        // One Yes for the confirmation, then four reports, one for each converted code.
        prompts.expectMessage(QString(), ui::Answer::Yes);
        for (int i = 0; i < 4; ++i)
            prompts.expectMessage(QString());
        window.cmdRudenie->click();
        EXPECT_EQ(reports(prompts),
                  (QStringList{
                      QStringLiteral("A fost modificat rudenie de la 3(concubin) la 2(sot/sotie) la 1 cereri"),
                      QStringLiteral("A fost modificat rudenie de la 4(elev-prg vechi) la 3(elev-prg nou) la 2 cereri"),
                      QStringLiteral("A fost modificat rudenie de la 5(alte pers-prg vechi) la 4(alte pers-prg nou) la 1 cereri"),
                      QStringLiteral("A fost modificat rudenie de la 6(parinte-prg vechi) la 5(parinte-prg nou) la 3 cereri"),
                  }));
    }
    const int converted[] = {1, 2, 2, 3, 3, 4, 5, 5, 5};
    for (int i = 0; i < int(std::size(codes)); ++i)
        EXPECT_EQ(rudenie(i + 1), converted[i]) << "member " << i + 1;

    {
        ScriptedPrompts prompts;
        // A second run shows only the already-converted message and changes no row; calling the
        // conversion directly throws AlreadyConverted.
        prompts.expectMessage(QString::fromLatin1(kRelationsAlreadyConverted));
        window.cmdRudenie->click();
    }
    for (int i = 0; i < int(std::size(codes)); ++i)
        EXPECT_EQ(rudenie(i + 1), converted[i]) << "member " << i + 1;
    EXPECT_THROW(core::maintenance::convertRelationCodes(*database), core::maintenance::AlreadyConverted);
}

// With empty tables every command still reports a count of zero. One script collects all three
// commands, so its seven reports are the purge (0 and 1), the approval (2) and the relations (3 to
// 6).
TEST_F(MaintenanceTest, NothingToChangeStillReportsZero)
{
    frmMentenanta window(*database);
    ScriptedPrompts prompts;
    prompts.expectMessage(QString(), ui::Answer::Yes).expectMessage(QStringLiteral("0 adeverinte sterse"))
        .expectMessage(QStringLiteral("0 locuinte sterse"));
    window.cmdSterge->click();
    // Expectations are added before each click, in the order the prompts will appear.
    prompts.expectMessage(QString(), ui::Answer::Yes).expectMessage(QStringLiteral("A fost modificata Stare la 0 cereri"));
    window.cmdFaraDisp->click();
    prompts.expectMessage(QString(), ui::Answer::Yes);
    for (int i = 0; i < 4; ++i)
        prompts.expectMessage(QString());
    window.cmdRudenie->click();
    const QStringList texts = reports(prompts);
    ASSERT_EQ(texts.size(), 7);
    for (int i = 3; i < 7; ++i)
        EXPECT_TRUE(texts[i].endsWith(QStringLiteral(" la 0 cereri"))) << texts[i].toStdString();
}

// Approval moves every Stare 1 application to 2 and leaves state 4 alone. The copy command, hidden
// together with optDispozitii, then sets Plata equal to Cuantum on all three applications,
// whatever their state.
TEST_F(MaintenanceTest, ApprovalAndTheHiddenCopyChangeEveryMatchingApplication)
{
    application(1, QStringLiteral("2008-03-01"), 1, {}, 150, 0);
    application(2, QStringLiteral("2008-03-01"), 1, {}, 90, 10);
    application(3, QStringLiteral("2008-03-01"), 4, {}, 70, 70);

    frmMentenanta window(*database);
    EXPECT_FALSE(window.cmdCopiereCuantum->isVisibleTo(&window));
    EXPECT_FALSE(window.optDispozitii->isVisibleTo(&window));
    ScriptedPrompts prompts;
    prompts.expectMessage(QString(), ui::Answer::Yes).expectMessage(QStringLiteral("A fost modificata Stare la 2 cereri"));
    window.cmdFaraDisp->click();
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE Stare = 2")).toInt(), 2);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT Stare FROM Cereri WHERE CerereID = 3")).toInt(), 4);

    prompts.expectMessage(QStringLiteral("ATENTIE!!! DATELE VECHI DIN PLATA SI DISPOZITII SE VOR PIERDE.\nSigur doriti sa suprascrieti?"),
                          ui::Answer::Yes)
        .expectMessage(QStringLiteral("Copiere efectuata cu succes!"));
    window.cmdCopiereCuantum->click();
    for (int id : {1, 2, 3}) {
        const QVariant plata = database->scalar(QStringLiteral("SELECT Plata FROM Cereri WHERE CerereID = ?"), {id});
        const QVariant cuantum = database->scalar(QStringLiteral("SELECT Cuantum FROM Cereri WHERE CerereID = ?"), {id});
        // Both columns are read back through db::Currency::fromVariant so that equal amounts
        // compare equal.
        EXPECT_EQ(db::Currency::fromVariant(plata), db::Currency::fromVariant(cuantum)) << id;
    }
}

TEST_F(MaintenanceTest, DatabaseErrorIsShownAndLeavesNothingHalfDone)
{
    // Without the dwellings table the purge fails after its first delete: that delete is
    // undone with it.
    database->execute(QStringLiteral("DROP TABLE Locuinte"));
    database->execute(QStringLiteral("INSERT INTO Adeverinte (CerereID, MembruID) VALUES (5, 1)"));
    frmMentenanta window(*database);
    ScriptedPrompts prompts;
    prompts.expectMessage(QString(), ui::Answer::Yes).expectMessage(QString());
    window.cmdSterge->click();
    EXPECT_EQ(count(QStringLiteral("Adeverinte")), 1);
    // The shown error takes the place of the count reports, so the last message cannot mention
    // sterse, and a count of 1 shows the row for CerereID 5 was kept.
    EXPECT_FALSE(prompts.seen().back().text.contains(QStringLiteral("sterse")));
}

}  // namespace
