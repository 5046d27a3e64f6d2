// The texts of a list row and the count label, read from a small database.
#include "MainFixture.h"

#include "mainwindow/ApplicationListModel.h"
#include "mainwindow/ApplicationRows.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <stdexcept>

#include <gtest/gtest.h>

using mwtest::Application;
using mwtest::MainDb;

namespace {

// Runs the single-application query for one id and reads its first row. When there is no row it
// throws runtime_error, which tells a missing application apart from the reader's DbException.
mainwindow::ApplicationRow rowOf(MainDb& data, int cerereId)
{
    const mainwindow::SqlWithParams one = mainwindow::rowQuery(cerereId);
    db::Query join(data.db(), one.sql);
    join.exec(one.params);
    if (!join.next())
        throw std::runtime_error("no such application");
    return mainwindow::ApplicationRowReader(data.db()).read(join);
}

// Every row of a join, or the error that stopped it after the rows before.
struct JoinRows {
    std::vector<mainwindow::ApplicationRow> rows;
    long error = 0;
};
// Reads every row with one reader. A DbException stops reading, keeps the rows already read and
// records its number; errors from exec itself are not caught.
JoinRows rowsOf(MainDb& data, const mainwindow::SqlWithParams& query)
{
    JoinRows r;
    db::Query join(data.db(), query.sql);
    join.exec(query.params);
    const mainwindow::ApplicationRowReader reader(data.db());
    try {
        while (join.next())
            r.rows.push_back(reader.read(join));
    } catch (const db::DbException& e) {
        r.error = e.number();
    }
    return r;
}

// Amounts are shown as the stored value divided by 10000 (1255000 gives 125.5, 3000000 gives 300).
// The exemption column shows DA only when the worker count is 0 or Null. The address joins street
// and number with ", nr. ", keeping the separator when the street is missing and dropping it when
// the number is missing.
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
    // The applications build up in one database, and each is read back by its own id.
    for (const Case& c : cases) {
        data.addApplication(c.app);
        const mainwindow::ApplicationRow row = rowOf(data, c.app.id);
        EXPECT_EQ(row.text(mainwindow::ColID), QString::number(c.app.id)) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColNrCerere), c.nr) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColData), c.data) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColSolicitant), QStringLiteral("Ionescu Vasile")) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColCNP), QStringLiteral("1800101000011")) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColAdresa), c.adresa) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColNrMembrii), c.membrii) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColScutireMedicala), c.scutire) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColStare), c.stare) << c.name;
        EXPECT_EQ(row.text(mainwindow::ColCuantum), c.cuantum) << c.name;
        EXPECT_TRUE(row.text(mainwindow::ColVTotal).isEmpty()) << c.name;
    }
}

// The reader takes the common stored forms straight from the query and keeps the texts as UTF-8:
// other stored forms come out as the list always wrote them, and Romanian letters survive.
TEST(ApplicationRows, OtherStoredFormsAndRomanianLetters)
{
    MainDb data;
    data.addPerson({1, "Ştefănescu", "Ţuţu", "2800101000011"});
    Application a{1, QStringLiteral("7b"), 1, {1}};  // a number column holding a text
    // A date with a time of day is still written as day, month name and year.
    a.dataCerere = QStringLiteral("2008-03-02 10:30:00");
    a.strada = QStringLiteral("Învăţătorului");
    a.nr = QStringLiteral("3 bis");
    a.nrMembrii = 0.1 + 0.2;  // a real: written to 15 digits, not as stored
    // -1250 divided by 10000 shows as -0.125.
    a.cuantumRaw = -1250;
    data.addApplication(a);
    const mainwindow::ApplicationRow row = rowOf(data, 1);
    EXPECT_EQ(row.text(mainwindow::ColNrCerere), QStringLiteral("7b"));
    EXPECT_EQ(row.text(mainwindow::ColData), QStringLiteral("2 Martie 2008"));
    EXPECT_EQ(row.text(mainwindow::ColSolicitant), QStringLiteral("Ştefănescu Ţuţu"));
    EXPECT_EQ(row.text(mainwindow::ColCNP), QStringLiteral("2800101000011"));
    EXPECT_EQ(row.text(mainwindow::ColAdresa), QStringLiteral("Învăţătorului, nr. 3 bis"));
    EXPECT_EQ(row.text(mainwindow::ColNrMembrii), QStringLiteral("0.3"));
    EXPECT_EQ(row.text(mainwindow::ColCuantum), QStringLiteral("-0.125"));
    EXPECT_EQ(row.text(mainwindow::ColStare), QStringLiteral("APROBAT"));
}

// An applicant id with no person behind it does not throw; it clears applicantFound and leaves the
// name column empty.
TEST(ApplicationRows, ApplicantMissingLeavesHisColumnsUnwritten)
{
    MainDb data;
    data.addApplication(Application{1, 1, 42, {}});
    const mainwindow::ApplicationRow row = rowOf(data, 1);
    EXPECT_FALSE(row.applicantFound);
    EXPECT_TRUE(row.text(mainwindow::ColSolicitant).isEmpty());
}

// A state with no matching text, and a Null state, both make the reader throw DbException instead
// of giving empty text.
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

// States 3, 4 and 5 are red and states 2 and 6 black; 1, 7 and Null leave the colour unchanged.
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

// Zero and one have their own wording, each starting with a blank; any other count is the number
// followed by cereri.
TEST(ApplicationRows, CountLabel)
{
    EXPECT_EQ(mainwindow::countLabel(0), QStringLiteral(" Nu exista nici o cerere"));
    EXPECT_EQ(mainwindow::countLabel(1), QStringLiteral(" o cerere"));
    EXPECT_EQ(mainwindow::countLabel(12), QStringLiteral("12 cereri"));
}

}  // namespace

namespace {

// The list join reads in table order. Application 2 has no applicant and is still read, with
// applicantFound false. Application 3 lost family 3 and stops the join with NoCurrentRecord, so
// application 4 is never read. Turning off SQLite's foreign_keys lets that family row be deleted
// while still referenced.
TEST(ApplicationRows, ListJoinReadsTheTableInOrderAndStopsAtAMissingFamily)
{
    MainDb data;
    data.addPerson({1, "Ionescu", "Vasile", "1800101000011"});
    Application withApplicant{1, 7, 1, {1}};
    withApplicant.strada = QStringLiteral("Florilor");
    withApplicant.nr = QStringLiteral("3");
    data.addApplication(withApplicant);
    data.addApplication(Application{2, 8, 42, {}});  // no such applicant
    data.addApplication(Application{3, 9, 1, {}});
    data.addApplication(Application{4, 5, 1, {}});
    data.db().execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    data.db().execute(QStringLiteral("DELETE FROM Familii WHERE FamilieID = 3"));  // no family

    const JoinRows all = rowsOf(data, mainwindow::listQuery());
    EXPECT_EQ(all.error, db::JetError::NoCurrentRecord);
    ASSERT_EQ(all.rows.size(), 2u);
    EXPECT_EQ(all.rows[0].cerereId, 1);
    EXPECT_TRUE(all.rows[0].applicantFound);
    EXPECT_EQ(all.rows[0].text(mainwindow::ColAdresa), QStringLiteral("Florilor, nr. 3"));
    EXPECT_EQ(all.rows[1].cerereId, 2);
    EXPECT_FALSE(all.rows[1].applicantFound);

    // The search: the same join over the applications with an applicant, in number order.
    data.db().execute(QStringLiteral("DELETE FROM Cereri WHERE CerereID = 3"));
    const JoinRows found = rowsOf(data, mainwindow::searchQuery({}));
    EXPECT_EQ(found.error, 0);
    ASSERT_EQ(found.rows.size(), 2u);
    EXPECT_EQ(found.rows[0].text(mainwindow::ColNrCerere), QStringLiteral("5"));
    EXPECT_EQ(found.rows[1].text(mainwindow::ColNrCerere), QStringLiteral("7"));
}

// Person 42 does not exist, so the rewrite keeps the old name and CNP while the number and state
// text change. State 1 gives Unchanged, so the colour stays red; state 6 gives Black, which
// replaces it.
TEST(ApplicationRows, RewrittenRowKeepsTheApplicantAndColourItHasNoNewValueFor)
{
    MainDb data;
    data.addPerson({1, "Ionescu", "Vasile", "1800101000011"});
    Application a{1, 7, 1, {1}};
    a.stare = 4;  // red
    data.addApplication(a);
    mainwindow::ApplicationRow row = rowOf(data, 1);
    ASSERT_EQ(row.colour, mainwindow::RowColour::Red);

    data.db().execute(QStringLiteral("UPDATE Cereri SET MembruID1 = 42, Stare = 1, NrCerere = 99 WHERE CerereID = 1"));
    row.rewriteWith(rowOf(data, 1));
    EXPECT_EQ(row.text(mainwindow::ColSolicitant), QStringLiteral("Ionescu Vasile"));
    EXPECT_EQ(row.text(mainwindow::ColCNP), QStringLiteral("1800101000011"));
    EXPECT_EQ(row.text(mainwindow::ColNrCerere), QStringLiteral("99"));
    EXPECT_EQ(row.text(mainwindow::ColStare), QStringLiteral("FARA DISPOZITIE"));
    EXPECT_EQ(row.colour, mainwindow::RowColour::Red);

    data.db().execute(QStringLiteral("UPDATE Cereri SET Stare = 6 WHERE CerereID = 1"));
    row.rewriteWith(rowOf(data, 1));
    EXPECT_EQ(row.colour, mainwindow::RowColour::Black);
}

}  // namespace

namespace {

// Builds a row by hand, with no database. The first text shows under ColNrCerere (id 3 gives 30),
// and the name shows under ColSolicitant.
mainwindow::ApplicationRow listRow(int id, const char* nume, mainwindow::RowColour colour)
{
    mainwindow::ApplicationRow row;
    row.cerereId = id;
    row.applicantFound = true;
    row.colour = colour;
    row.setTexts({QString::number(id * 10), QString(), QString::fromLatin1(nume), QString(), QString(), QString(),
                  QString(), QStringLiteral("APROBAT"), QString()});
    return row;
}

// Sorting compares with letter case: Ana comes before Popa, and Popa before popa. The two equal
// Popa rows keep their order, 1 then 3. The persistent index made before the sort still reaches
// application 3's row and its text 30.
TEST(ApplicationListModel, SortsByTextStablyAndTheSelectionFollowsItsRow)
{
    using mainwindow::RowColour;
    mainwindow::ApplicationListModel model;
    model.setRows({listRow(1, "Popa", RowColour::Black), listRow(2, "Ana", RowColour::Red),
                   listRow(3, "Popa", RowColour::Unchanged), listRow(4, "popa", RowColour::Black)});
    const QPersistentModelIndex selected = model.index(2, mainwindow::ColNrCerere);  // application 3

    model.sortByText(mainwindow::ColSolicitant);
    QStringList ids;
    for (int i = 0; i < model.rowCount(); ++i)
        ids << model.index(i, mainwindow::ColID).data().toString();
    EXPECT_EQ(ids, (QStringList{"2", "1", "3", "4"}));  // letter case counts, equal texts keep their order
    EXPECT_EQ(selected.row(), 2);
    EXPECT_EQ(selected.data().toString(), QStringLiteral("30"));

    // In column 5, the red row (application 2, now first) is drawn pure red, while the unchanged
    // row gives no foreground value.
    EXPECT_EQ(model.index(0, 5).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(model.index(2, 5).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.headerData(mainwindow::ColSolicitant, Qt::Horizontal).toString(), QStringLiteral("Solicitant"));

    // Removing the first row and appending one puts the new row last. A column the row has no text
    // for, such as ColVTotal, reads as an empty QString.
    model.removeRowAt(0);
    model.appendRow(listRow(5, "Zed", RowColour::Unchanged));
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.text(3, mainwindow::ColSolicitant), QStringLiteral("Zed"));
    EXPECT_EQ(model.text(3, mainwindow::ColVTotal), QString());
}

}  // namespace
