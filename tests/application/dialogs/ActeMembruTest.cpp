// The supporting documents of a member: rows from records and back without a window, the
// documents grid of the member editor through its buttons and cells, and the rows typed there
// as the application's save stores them and the expiring-documents report lists them.
#include "DialogFixture.h"

#include "application/ScriereCerere.h"
#include "application/member/ActeMembru.h"
#include "application/member/GridActe.h"
#include "application/member/frmAddMembru.h"
#include "core/settings/Setari.h"
#include "platform/grid/EntryGrid.h"
#include "platform/grid/ReportGrid.h"
#include "reports/ActeExpira.h"
#include "support/DateTyping.h"

#include <QPushButton>
#include <QStringList>

namespace {

using application::ColoanaAct::DataAdev;
using application::ColoanaAct::DataDep;
using application::ColoanaAct::DataExp;
using application::ColoanaAct::Nr;
using application::ColoanaAct::Tip;
using testing_support::typeIntoCell;

core::AdevMembru act(int tip, const char* nr, QDate adev, QDate dep = {}, QDate exp = {})
{
    core::AdevMembru a;
    a.TipAdeverinta = static_cast<uint8_t>(tip);
    a.NrAdev = QString::fromLatin1(nr);
    a.DataAdeverinta = adev;
    a.DataDepunerii = dep;
    a.DataExpAdev = exp;
    return a;
}

bool acelasi(const core::AdevMembru& a, const core::AdevMembru& b)
{
    return a.AdevID == b.AdevID && a.TipAdeverinta == b.TipAdeverinta && a.NrAdev == b.NrAdev
        && a.DataAdeverinta == b.DataAdeverinta && a.DataDepunerii == b.DataDepunerii && a.DataExpAdev == b.DataExpAdev;
}

class ActeMembruTest : public dialogs_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        membri = {dialogs_test::titularCuCnpValid()};
    }

    std::unique_ptr<application::frmAddMembru> deschide()
    {
        adaug = 2;
        elemMat = 0;
        return std::make_unique<application::frmAddMembru>(application::GazdaMembru{adaug, elemMat, ok, membri});
    }

    grid::EntryGrid& grila(application::frmAddMembru& d) { return *ctl<grid::EntryGrid>(d, QStringLiteral("Grid")); }
    void click(application::frmAddMembru& d, const char* b) { ctl<QPushButton>(d, QString::fromLatin1(b))->click(); }

    uint8_t adaug = 2;
    uint8_t elemMat = 0;
    bool ok = false;
    core::ListaMembri membri;
};

TEST_F(ActeMembruTest, RowsAndRecordsWithoutAWindow)
{
    const core::ListaAdeverinte acte = {act(2, "N1", QDate(2008, 1, 5)), act(77, "", {}, QDate(2008, 2, 1))};
    const auto randuri = application::LoadActe(acte, [](int cod) { return cod == 2 ? QStringLiteral("Finante") : QString(); });
    ASSERT_EQ(randuri.size(), 2u);
    EXPECT_EQ(randuri[0].TipText, "Finante");
    EXPECT_EQ(randuri[0].TipCod, "2");
    EXPECT_EQ(randuri[1].TipText, "");   // a type without a row shows no text
    EXPECT_EQ(randuri[1].TipCod, "77");  // and keeps its code

    core::Membru m;
    m.MatAdev = {act(1, "old", {})};
    application::RandAct gol;
    application::SaveActe(m, {randuri[1], gol});
    ASSERT_EQ(m.MatAdev.size(), 1u);  // a wholly empty row is no document
    EXPECT_TRUE(acelasi(m.MatAdev[0], act(77, "", {}, QDate(2008, 2, 1))));
    application::SaveActe(m, {});
    EXPECT_TRUE(m.MatAdev.empty());
}

TEST_F(ActeMembruTest, LayoutOfTheGrid)
{
    auto d = deschide();
    grid::EntryGrid& g = grila(*d);
    EXPECT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.Rows(), 1);
    const int latimi[] = {0, 190, 70, 80, 80, 80};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(g.colWidth(c), latimi[c - 1]) << c;
    EXPECT_EQ(g.headerText(Tip), "Tip Adeverinta");
    EXPECT_EQ(g.headerText(DataExp), "Data Exp");
    ASSERT_EQ(g.listEntries(Tip).size(), 5);
    EXPECT_EQ(g.listEntries(Tip)[0].text, "AJOFM (somaj)");  // as stored, not in lower case
    EXPECT_EQ(g.listEntries(Tip)[4].code, "5");
    EXPECT_EQ(g.colMaxLength(Nr), 10);  // Adeverinte.NrAdev
}

TEST_F(ActeMembruTest, DocumentsAddedChangedAndRemovedComeBackTheSameAfterSaveAndReload)
{
    membri[0].MatAdev = {act(1, "A1", QDate(2008, 1, 2), QDate(2008, 1, 3), QDate(2008, 7, 2)),
                         act(2, "F2", QDate(2007, 12, 1)), act(9, "X9", QDate(2006, 5, 5))};
    {
        auto d = deschide();
        grid::EntryGrid& g = grila(*d);
        ASSERT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.text(1, Tip), "AJOFM (somaj)");
        EXPECT_EQ(g.text(1, DataExp), "02.07.2008");
        EXPECT_EQ(g.text(3, Tip), "");

        // Changed: the first document's type and number; removed: the second; added: a new one.
        g.chooseEntry(1, Tip, 4);
        g.setText(1, Nr, QStringLiteral("P1"));
        g.clearSelection();
        g.selectCell(2, Nr);
        click(*d, "cmdDelRand");
        click(*d, "cmdAddRand");
        ASSERT_EQ(g.Rows(), 4);
        g.chooseEntry(3, Tip, 2);
        g.setText(3, Nr, QStringLiteral("S3"));
        g.setDate(3, DataAdev, QDate(2008, 3, 1));
        g.setDate(3, DataDep, QDate(2008, 3, 2));
        click(*d, "cmdAddRand");  // left wholly empty: no document
        click(*d, "cmdOK");
    }
    ASSERT_TRUE(ok);
    const core::ListaAdeverinte asteptat = {act(5, "P1", QDate(2008, 1, 2), QDate(2008, 1, 3), QDate(2008, 7, 2)),
                                            act(9, "X9", QDate(2006, 5, 5)),
                                            act(3, "S3", QDate(2008, 3, 1), QDate(2008, 3, 2))};
    ASSERT_EQ(membri[0].MatAdev.size(), asteptat.size());
    for (size_t i = 0; i < asteptat.size(); ++i)
        EXPECT_TRUE(acelasi(membri[0].MatAdev[i], asteptat[i])) << i;

    // Opened again and confirmed without changes, the documents stay the same.
    {
        auto d = deschide();
        grid::EntryGrid& g = grila(*d);
        ASSERT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.text(1, Tip), "Pensie");
        EXPECT_EQ(g.text(3, DataDep), "02.03.2008");
        click(*d, "cmdOK");
    }
    ASSERT_EQ(membri[0].MatAdev.size(), asteptat.size());
    for (size_t i = 0; i < asteptat.size(); ++i)
        EXPECT_TRUE(acelasi(membri[0].MatAdev[i], asteptat[i])) << i;
}

TEST_F(ActeMembruTest, CancelAfterEditingTheGridKeepsTheDocuments)
{
    membri[0].MatAdev = {act(1, "A1", QDate(2008, 1, 2))};
    auto d = deschide();
    grid::EntryGrid& g = grila(*d);
    g.selectCell(1, Nr);
    click(*d, "cmdDelRand");
    EXPECT_EQ(g.Rows(), 1);
    click(*d, "cmdCancel");
    ASSERT_EQ(membri[0].MatAdev.size(), 1u);
    EXPECT_TRUE(acelasi(membri[0].MatAdev[0], act(1, "A1", QDate(2008, 1, 2))));

    // Deleting every row and confirming leaves the member without documents.
    auto e = deschide();
    grila(*e).selectCell(1, Nr);
    click(*e, "cmdDelRand");
    click(*e, "cmdOK");
    EXPECT_TRUE(membri[0].MatAdev.empty());
}

TEST_F(ActeMembruTest, DocumentDatesAreTypedTheUsualWaysAndAnImpossibleDateKeepsTheCell)
{
    membri[0].MatAdev = {act(1, "A1", QDate(2008, 1, 2))};
    auto d = deschide();
    grid::EntryGrid& g = grila(*d);
    d->show();
    const int coloane[] = {DataAdev, DataDep, DataExp};
    for (int i = 0; i < 3; ++i) {
        const char* scris = testing_support::UsualDateTexts[i];
        SCOPED_TRACE(scris);
        typeIntoCell(g, 1, coloane[i], QString::fromLatin1(scris));
        EXPECT_EQ(g.text(1, coloane[i]), "01.12.2026");
    }
    {
        testing_support::ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("\"31.02.2026\" nu este o data corecta"));
        typeIntoCell(g, 1, DataExp, QString::fromLatin1(testing_support::ImpossibleDateText));
    }
    EXPECT_EQ(g.text(1, DataExp), "01.12.2026");
    click(*d, "cmdOK");
    ASSERT_EQ(membri[0].MatAdev.size(), 1u);
    EXPECT_TRUE(acelasi(membri[0].MatAdev[0], act(1, "A1", testing_support::UsualDate, testing_support::UsualDate,
                                                   testing_support::UsualDate)));
}

// Alt+O while the cell's editor still holds the typed text: a date is saved, a text that is no
// date keeps the member editor open and saves nothing.
TEST_F(ActeMembruTest, OkPressedWhileADateCellIsBeingTypedTakesTheTypedDate)
{
    membri[0].MatAdev = {act(1, "A1", QDate(2008, 1, 2))};
    auto d = deschide();
    d->show();
    const auto dataExpSalvata = [this] { return membri[0].MatAdev.empty() ? QDate() : membri[0].MatAdev[0].DataExpAdev; };
    testing_support::expectCommandTakesTypedCell(
        grila(*d), 1, DataExp, {ctl<QPushButton>(*d, QStringLiteral("cmdOK")), QKeySequence(Qt::ALT | Qt::Key_O), dataExpSalvata});
    ASSERT_EQ(membri[0].MatAdev.size(), 1u);
    EXPECT_TRUE(acelasi(membri[0].MatAdev[0], act(1, "A1", QDate(2008, 1, 2), {}, testing_support::UsualDate)));
}

TEST_F(ActeMembruTest, TheCalendarOfADateCellOpensAtItsDateOrTodayAndWritesThePickedDay)
{
    membri[0].MatAdev = {act(1, "A1", QDate(2008, 1, 2))};
    auto d = deschide();
    grid::EntryGrid& g = grila(*d);
    d->show();
    const auto deschideCelula = [&g](int coloana) {
        g.selectCell(1, coloana);
        QTest::keyClick(&g, Qt::Key_F2);
        return qobject_cast<ui::NullableDateEdit*>(testing_support::openCellEditor(g));
    };
    ui::NullableDateEdit* editor = deschideCelula(DataAdev);
    ASSERT_NE(editor, nullptr);
    testing_support::expectCalendarOpensAt(editor, QDate(2008, 1, 2));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();

    editor = deschideCelula(DataDep);  // empty: today
    ASSERT_NE(editor, nullptr);
    testing_support::expectCalendarOpensAt(editor, QDate::currentDate());
    EXPECT_EQ(g.date(1, DataDep), QDate::currentDate());  // the picked day is in the cell at once
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.date(1, DataAdev), QDate(2008, 1, 2));
}

// Each kind of row typed into the grid, confirmed with OK and the application saved: what
// `Adeverinte` holds for it, and how the list of documents expiring in the working month shows
// it. A row with a number or a date and no type is a document of type 0, listed with the text
// of a type that has none; only a row left wholly empty stores nothing.
TEST_F(ActeMembruTest, EveryRowWithSomethingTypedIsStoredAndOnlyAWhollyEmptyRowIsLeftOut)
{
    struct Caz {
        const char* ce;
        int tip;  // entry chosen in the type list; -1 none
        const char* nr;
        const char* dataAdev;
        const char* dataDep;
        const char* dataExp;
        QStringList stocat;    // TipAdeverinta|NrAdev|DataAdeverinta|DataDepunerii|DataExpAdev
        const char* inRaport;  // the type's text in the report; null when not listed
    };
    const Caz cazuri[] = {
        {"a full row", 4, "P1", "02.03.2009", "03.03.2009", "31.03.2009",
         {QStringLiteral("5|P1|2009-03-02|2009-03-03|2009-03-31")}, "Pensie"},
        {"a number and a date, no type", -1, "D78", "", "", "20.03.2009",
         {QStringLiteral("0|D78|NULL|NULL|2009-03-20")}, "necunoscut"},
        {"only a date", -1, "", "", "05.03.2009", "", {QStringLiteral("0||NULL|2009-03-05|NULL")}, nullptr},
        {"a wholly empty row", -1, "", "", "", "", {}, nullptr},
    };
    core::setari().LunaSetata = 3;
    core::setari().AnSetat = 2009;
    QStringList listate;
    int nrCerere = 0;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.ce);
        membri = {dialogs_test::titularCuCnpValid()};
        {
            auto d = deschide();
            grid::EntryGrid& g = grila(*d);
            d->show();
            click(*d, "cmdAddRand");
            ASSERT_EQ(g.Rows(), 2);
            if (caz.tip >= 0)
                g.chooseEntry(1, Tip, caz.tip);
            const std::pair<int, const char*> celule[] = {
                {Nr, caz.nr}, {DataAdev, caz.dataAdev}, {DataDep, caz.dataDep}, {DataExp, caz.dataExp}};
            for (const auto& [coloana, text] : celule)
                if (*text)
                    typeIntoCell(g, 1, coloana, QString::fromLatin1(text));
            click(*d, "cmdOK");
        }
        ASSERT_TRUE(ok);

        application::CerereEditata cerere;
        cerere.MatMembrii = membri;
        application::DateFormular formular;
        formular.NrDosar = formular.NrCerere = QString::number(++nrCerere);
        formular.DataCerere = formular.DataStare = QDate(2009, 3, 1);
        formular.Localitate = formular.Judet = QStringLiteral("X");
        formular.Stare = 2;  // a running right: its documents are listed when they expire
        const application::CheiCerere chei = application::ScrieCerere(baza(), 1, {}, formular, cerere, {});
        QStringList stocat;
        db::Query::forEach(baza(),
                           QStringLiteral("SELECT TipAdeverinta, NrAdev, DataAdeverinta, DataDepunerii, DataExpAdev "
                                          "FROM Adeverinte WHERE CerereID = ?"),
                           {chei.CerereID}, [&stocat](const db::Query& q) {
                               QStringList campuri;
                               for (int i = 0; i < q.columnCount(); ++i)
                                   campuri << (q.isNull(i) ? QStringLiteral("NULL") : q.stored(i).toString());
                               stocat << campuri.join(u'|');
                           });
        EXPECT_EQ(stocat, caz.stocat);
        if (caz.inRaport)
            listate << QString::number(nrCerere) + u'\t' + QString::fromLatin1(caz.inRaport);
    }

    grid::ReportGrid raport;
    reports::RapActeExpira(raport, baza());
    QStringList randuriRaport;
    for (int r = 7; r < raport.Rows() - 1; ++r)  // the data rows, between the headings and the closing row
        randuriRaport << raport.text(r, 1) + u'\t' + raport.text(r, 6);
    EXPECT_EQ(randuriRaport, listate);
}

}  // namespace
