// The texts of a list row and the count label, read from a small database.
#include "MainFixture.h"

#include "mainwindow/ApplicationRows.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordSet.h"

#include <gtest/gtest.h>

using mwtest::Application;
using mwtest::MainDb;

namespace {

mainwindow::ApplicationRow rowOf(MainDb& data, int cerereId)
{
    db::RecordSet cereri(data.db(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"), {cerereId});
    mainwindow::ApplicationRowReader reader(data.db());
    return reader.read(cereri);
}

TEST(ApplicationRows, ColumnTextsFromTheApplicationItsApplicantAndFamily)
{
    MainDb data;
    data.addPerson({1, "Ionescu", "Vasile", "1800101000011"});
    struct Case {
        const char* name;
        Application app;
        QString nr, data, adresa, membrii, scutire, stare, cuantum;
    };
    const auto app = [](int id) { return Application{id, 7, 1, {1}}; };
    std::vector<Case> cases;
    {
        Application a = app(1);
        a.dataCerere = QStringLiteral("2008-03-02");
        a.strada = QStringLiteral("Florilor");
        a.nr = QStringLiteral("12");
        a.nrMembrii = 3;
        a.nrLucratori = 2;
        a.cuantumRaw = 1255000;  // 125.5
        cases.push_back({"full row", a, "7", "2 Martie 2008", "Florilor, nr. 12", "3", "", "APROBAT", "125.5"});
    }
    {
        Application a = app(2);
        a.nr = QStringLiteral("12");
        a.nrLucratori = 0;
        a.stare = 4;
        cases.push_back({"no street, no date, no workers", a, "7", "", ", nr. 12", "", "DA", "INCETAT", ""});
    }
    {
        Application a = app(3);
        a.strada = QStringLiteral("Lunga");
        a.nrLucratori = QVariant();
        a.nrCerere = QVariant();
        a.cuantumRaw = 3000000;
        cases.push_back({"street alone, Null workers and number", a, "", "", "Lunga", "", "DA", "APROBAT", "300"});
    }
    for (const Case& c : cases) {
        data.addApplication(c.app);
        const mainwindow::ApplicationRow row = rowOf(data, c.app.id);
        EXPECT_EQ(row.columns[mainwindow::ColID], QString::number(c.app.id)) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColNrCerere], c.nr) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColData], c.data) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColSolicitant], QStringLiteral("Ionescu Vasile")) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColCNP], QStringLiteral("1800101000011")) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColAdresa], c.adresa) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColNrMembrii], c.membrii) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColScutireMedicala], c.scutire) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColStare], c.stare) << c.name;
        EXPECT_EQ(row.columns[mainwindow::ColCuantum], c.cuantum) << c.name;
        EXPECT_TRUE(row.columns[mainwindow::ColVTotal].isEmpty()) << c.name;
    }
}

TEST(ApplicationRows, ApplicantMissingLeavesHisColumnsUnwritten)
{
    MainDb data;
    data.addApplication(Application{1, 1, 42, {}});
    const mainwindow::ApplicationRow row = rowOf(data, 1);
    EXPECT_FALSE(row.applicantFound);
    EXPECT_TRUE(row.columns[mainwindow::ColSolicitant].isEmpty());
}

TEST(ApplicationRows, StateWithoutItsTextOrNullStopsTheRow)
{
    MainDb data;
    data.addPerson({1, "A", "B", "1800101000011"});
    Application unknown{1, 1, 1, {1}};
    unknown.stare = 77;
    Application null{2, 2, 1, {1}};
    null.stare = QVariant();
    data.addApplication(unknown);
    data.addApplication(null);
    EXPECT_THROW(rowOf(data, 1), db::DbException);
    EXPECT_THROW(rowOf(data, 2), db::DbException);
}

TEST(ApplicationRows, ColourByState)
{
    using mainwindow::RowColour;
    const std::pair<QVariant, RowColour> cases[] = {
        {1, RowColour::Unchanged}, {2, RowColour::Black}, {3, RowColour::Red}, {4, RowColour::Red},
        {5, RowColour::Red},       {6, RowColour::Black}, {7, RowColour::Unchanged}, {QVariant(), RowColour::Unchanged},
    };
    for (const auto& [stare, colour] : cases)
        EXPECT_EQ(mainwindow::colourForState(stare), colour) << stare.toString().toStdString();
}

TEST(ApplicationRows, CountLabel)
{
    EXPECT_EQ(mainwindow::countLabel(0), QStringLiteral(" Nu exista nici o cerere"));
    EXPECT_EQ(mainwindow::countLabel(1), QStringLiteral(" o cerere"));
    EXPECT_EQ(mainwindow::countLabel(12), QStringLiteral("12 cereri"));
}

}  // namespace

namespace {

TEST(ApplicationRows, LongFillReadsTheSameRowsAsLookUps)
{
    MainDb data;
    data.addPerson({1, "Ionescu", "Vasile", "1800101000011"});
    Application withApplicant{1, 7, 1, {1}};
    withApplicant.strada = QStringLiteral("Florilor");
    withApplicant.nr = QStringLiteral("3");
    data.addApplication(withApplicant);
    data.addApplication(Application{2, 8, 42, {}});  // no such applicant
    data.addApplication(Application{3, 9, 1, {}});
    data.db().execute(QStringLiteral("DELETE FROM Familii WHERE FamilieID = 3"));  // no family

    db::RecordSet cereri(data.db(), QStringLiteral("SELECT * FROM Cereri ORDER BY CerereID"));
    mainwindow::ApplicationRowReader lookUps(data.db());
    mainwindow::ApplicationRowReader preloaded(data.db(), 100000);
    for (cereri.MoveFirst(); !cereri.EOF(); cereri.MoveNext()) {
        const int id = cereri.value(QStringLiteral("CerereID")).toInt();
        if (id == 3) {
            EXPECT_THROW(lookUps.read(cereri), db::DbException);
            EXPECT_THROW(preloaded.read(cereri), db::DbException);
            continue;
        }
        const mainwindow::ApplicationRow a = lookUps.read(cereri);
        const mainwindow::ApplicationRow b = preloaded.read(cereri);
        EXPECT_EQ(a.columns, b.columns) << id;
        EXPECT_EQ(a.applicantFound, b.applicantFound) << id;
        EXPECT_EQ(a.applicantFound, id == 1);
    }
}

}  // namespace
