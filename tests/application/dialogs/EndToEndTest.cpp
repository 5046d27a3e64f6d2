// One application entered from the main window as a clerk enters it: a titular with a document,
// a partner and a child through the member editor, incomes, dwelling and goods through their
// dialogs; saved, found again by name, opened and every value seen again. The modal windows run
// through the dialog seam: each one is handed the clerk's actions instead of an event loop.
#include "DialogFixture.h"
#include "platform/ui/Dialogs.h"

#include "application/frmAddCerere.h"
#include "application/incomes/frmAddVenituri.h"
#include "application/member/GridActe.h"
#include "mainwindow/frmMain.h"
#include "platform/grid/EntryGrid.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/NullableDateEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <map>

namespace {

using application::ColoanaVenit::Suma;

// Looks up a child control by object name and type. If none is found, the test records a failure
// naming the control and gets null back.
template <class T>
T* c(QWidget& w, const QString& name)
{
    T* found = w.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Clicks only a button that was found. A missing button is already a recorded failure, and the
// action carries on without the click.
void click(QWidget& w, const char* name)
{
    if (auto* b = c<QPushButton>(w, QString::fromLatin1(name)))
        b->click();
}

// Control names are a prefix and an index joined by an underscore: txt(d, "txtCerere", 0) looks
// for "txtCerere_0".
QLineEdit* txt(QWidget& w, const char* prefix, int i)
{
    return c<QLineEdit>(w, QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i));
}

ui::CodeCombo* cbo(QWidget& w, const char* prefix, int i)
{
    return c<ui::CodeCombo>(w, QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i));
}

// One member as the clerk types it. The birth date appears in two forms: derived from the code
// while typing ("1 Ianuarie 1980"), and loaded for a stored member with a two-digit year ("01
// Ianuarie 80").
struct MembruIntrodus {
    const char* cnp;
    const char* nume;
    const char* prenume;
    int rudenie;
    int ocupatie;
    const char* dataNast;          // as the member editor writes it
    const char* dataNastIncarcata; // as the editor's loader writes it for a stored member
};

// Entered in this order, so the application's member list is checked by code in the same order.
// Rudenie 1 adds identity fields and a document, 3 adds school fields, and 2 adds neither.
const MembruIntrodus Membri[] = {
    {"1800101123450", "Popescu", "Ion", 1, 1, "1 Ianuarie 1980", "01 Ianuarie 80"},
    {"2850315123465", "Popescu", "Maria", 2, 7, "15 Martie 1985", "15 Martie 85"},
    {"5100620123476", "Popescu", "Dan", 3, 8, "20 Iunie 2010", "20 Iunie 10"},
};

class EndToEndTest : public dialogs_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Stands in for the modal loop. Each opened dialog takes the oldest action queued under
        // its object name and runs it at once. The dialog's result then becomes the exec value. A
        // dialog with nothing queued fails the test and counts as rejected.
        vechi_ = ui::setDialogRunner([this](QDialog& d) {
            auto& coada = actiuni_[d.objectName()];
            if (coada.empty()) {
                ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            auto actiune = std::move(coada.front());
            coada.pop_front();
            actiune(d);
            // The action sets the result by clicking OK or Cancel. If it clicks neither, the
            // dialog's current result is returned.
            return d.result();
        });
    }
    void TearDown() override
    {
        // The previous runner goes back first, so the queue checks below run under the normal
        // behaviour. A queue left non-empty means that dialog opened fewer times than actions were
        // queued for it.
        ui::setDialogRunner(vechi_);
        for (const auto& [nume, coada] : actiuni_)
            EXPECT_TRUE(coada.empty()) << nume.toStdString() << " was not opened";
        DialogTest::TearDown();
    }

    void cand(const char* dialog, std::function<void(QDialog&)> actiune)
    {
        // Actions for one dialog name run first in, first out. The first "frmAddCerere" action
        // serves the first opening, the second serves the next.
        actiuni_[QString::fromLatin1(dialog)].push_back(std::move(actiune));
    }

    // The clerk enters one member.
    void adaugaMembru(const MembruIntrodus& m)
    {
        // m is captured by copy because the action runs later, once the editor opens, long after
        // this call has returned.
        cand("frmAddMembru", [m](QDialog& d) {
            auto* cnp = c<ui::CodeCombo>(d, QStringLiteral("cboCNP"));
            QTest::keyClicks(cnp->lineEdit(), QString::fromLatin1(m.cnp));
            // Leaving the code box fills the birth-date label from the code, which the next line
            // checks.
            dialogs_test::DialogTest::leave(cnp);
            EXPECT_EQ(c<QLabel>(d, QStringLiteral("lblDataNast"))->text(), QString::fromLatin1(m.dataNast));
            // The surname is typed in lower case, but verificaMembru expects it back exactly as
            // written in Membri, e.g. "Popescu".
            QTest::keyClicks(txt(d, "txtMembru", 0), QString::fromLatin1(m.nume).toLower());
            dialogs_test::DialogTest::leave(txt(d, "txtMembru", 0));
            txt(d, "txtMembru", 1)->setText(QString::fromLatin1(m.prenume));
            cbo(d, "cboMembru", 0)->setCurrentCode(m.rudenie);
            cbo(d, "cboMembru", 6)->setCurrentCode(m.ocupatie);
            if (m.rudenie == 1) {
                txt(d, "txtMembru", 2)->setText(QStringLiteral("MS"));
                txt(d, "txtMembru", 3)->setText(QStringLiteral("456789"));
                cbo(d, "cboMembru", 9)->setEditText(QStringLiteral("Politia Reghin"));
                auto* g = c<grid::EntryGrid>(d, QStringLiteral("Grid"));
                click(d, "cmdAddRand");
                // Picks the second entry of the type list (index 1). It is stored as type code 2
                // and shown again as "Finante", as the Adeverinte check and verificaMembru expect.
                g->chooseEntry(1, application::ColoanaAct::Tip, 1);
                g->setText(1, application::ColoanaAct::Nr, QStringLiteral("F-12"));
                g->setDate(1, application::ColoanaAct::DataAdev, QDate(2008, 3, 1));
                g->setDate(1, application::ColoanaAct::DataExp, QDate(2008, 9, 1));
            }
            if (m.rudenie == 3) {
                cbo(d, "cboMembru", 10)->setEditText(QStringLiteral("Scoala Gimnaziala 2"));
                txt(d, "txtMembru", 9)->setText(QStringLiteral("I"));
            }
            click(d, "cmdOK");
        });
    }

    // The clerk opens a member again and sees it as entered.
    void verificaMembru(const MembruIntrodus& m)
    {
        // Closes with Cancel, so reopening a member changes nothing.
        cand("frmAddMembru", [m](QDialog& d) {
            EXPECT_EQ(c<ui::CodeCombo>(d, QStringLiteral("cboCNP"))->currentText(), QString::fromLatin1(m.cnp));
            EXPECT_EQ(c<QLabel>(d, QStringLiteral("lblDataNast"))->text(), QString::fromLatin1(m.dataNastIncarcata));
            EXPECT_EQ(txt(d, "txtMembru", 0)->text(), QString::fromLatin1(m.nume));
            EXPECT_EQ(txt(d, "txtMembru", 1)->text(), QString::fromLatin1(m.prenume));
            EXPECT_EQ(cbo(d, "cboMembru", 0)->currentCode().toInt(), m.rudenie);
            EXPECT_EQ(cbo(d, "cboMembru", 6)->currentCode().toInt(), m.ocupatie);
            auto* g = c<grid::EntryGrid>(d, QStringLiteral("Grid"));
            if (m.rudenie == 1) {
                EXPECT_EQ(txt(d, "txtMembru", 2)->text(), "MS");
                EXPECT_EQ(txt(d, "txtMembru", 3)->text(), "456789");
                EXPECT_EQ(cbo(d, "cboMembru", 9)->currentText(), "Politia Reghin");
                EXPECT_EQ(c<ui::NullableDateEdit>(d, QStringLiteral("dtpData_0"))->date(), QDate(2008, 3, 14));
                // One document row plus the grid's trailing empty row. Members without documents
                // show only that empty row.
                EXPECT_EQ(g->Rows(), 2);
                EXPECT_EQ(g->text(1, application::ColoanaAct::Tip), "Finante");
                EXPECT_EQ(g->text(1, application::ColoanaAct::Nr), "F-12");
                EXPECT_EQ(g->date(1, application::ColoanaAct::DataAdev), QDate(2008, 3, 1));
                EXPECT_EQ(g->date(1, application::ColoanaAct::DataExp), QDate(2008, 9, 1));
                EXPECT_TRUE(g->text(1, application::ColoanaAct::DataDep).isEmpty());
            } else {
                EXPECT_EQ(g->Rows(), 1);
            }
            if (m.rudenie == 3) {
                EXPECT_FALSE(c<QWidget>(d, QStringLiteral("picElev"))->isHidden());
                EXPECT_EQ(cbo(d, "cboMembru", 10)->currentText(), "Scoala Gimnaziala 2");
                EXPECT_EQ(txt(d, "txtMembru", 9)->text(), "I");
            }
            click(d, "cmdCancel");
        });
    }

    // Queued clerk actions, keyed by dialog object name.
    std::map<QString, std::deque<std::function<void(QDialog&)>>> actiuni_;
    // The runner that was in place before SetUp, restored in TearDown.
    ui::DialogRunner vechi_;
};

TEST_F(EndToEndTest, ApplicationEnteredFromTheMainWindowIsFoundAndShownAgain)
{
    // Entry of the application.
    cand("frmAddCerere", [](QDialog& d) {
        // This action runs inside the main window's cmdAdd. Each of the three cmdAdd clicks below
        // opens the member editor and consumes one queued member action in Membri order. cmdVenit,
        // cmdLocuinta and cmdBife each consume their own queued action.
        txt(d, "txtCerere", 0)->setText(QStringLiteral("21"));
        txt(d, "txtCerere", 1)->setText(QStringLiteral("33"));
        cbo(d, "cboCerere", 0)->setEditText(QStringLiteral("Strada Morii"));
        cbo(d, "cboCerere", 4)->setCurrentCode(2);
        click(d, "cmdAdd");
        click(d, "cmdAdd");
        click(d, "cmdAdd");
        EXPECT_EQ(c<QTreeWidget>(d, QStringLiteral("lvw"))->topLevelItemCount(), 3);
        click(d, "cmdVenit");
        // The incomes typed in rows 1 and 7 add up: 500 + 120.5 = 620.5.
        EXPECT_EQ(txt(d, "txtCerere", application::Caseta::TotalVenituri)->text(), "620.5");
        click(d, "cmdLocuinta");
        click(d, "cmdBife");
        click(d, "cmdOK");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    for (const MembruIntrodus& m : Membri)
        adaugaMembru(m);
    cand("frmAddVenituri", [](QDialog& d) {
        auto* g = c<grid::EntryGrid>(d, QStringLiteral("Grid"));
        g->setText(1, Suma, QStringLiteral("500"));
        // Only rows 1 and 7 of the incomes grid get amounts. The reopened grid must show "0" in
        // every other row.
        g->setText(7, Suma, QStringLiteral("120.5"));
        cbo(d, "cboVenit", 0)->setCurrentCode(2);
        click(d, "cmdOK");
    });
    cand("frmAddLocuinta", [](QDialog& d) {
        c<QCheckBox>(d, QStringLiteral("chkLocuinta_0"))->click();
        txt(d, "txtNrCamere", 0)->setText(QStringLiteral("3"));
        txt(d, "txtSuprafata", 0)->setText(QStringLiteral("85.5"));
        c<QCheckBox>(d, QStringLiteral("chkLocuinta_6"))->click();
        cbo(d, "cboLocuinta", 0)->setCurrentCode(1);
        cbo(d, "cboLocuinta", 2)->setCurrentCode(2);
        cbo(d, "cboLocuinta", 3)->setCurrentCode(1);
        click(d, "cmdOK");
    });
    cand("frmBife", [](QDialog& d) {
        auto* l = c<QListWidget>(d, QStringLiteral("lstBife"));
        // Checks items 1 and 9. The stored Bife text therefore has '1' at those two positions of
        // 29 characters: "0100000001" followed by 19 zeros.
        l->item(1)->setCheckState(Qt::Checked);
        l->item(9)->setCheckState(Qt::Checked);
        click(d, "cmdOK");
    });

    // Shown again after the search.
    cand("frmAddCerere", [](QDialog& d) {
        // Second opening, after the search. cmdEdit on each list row reopens the member editor and
        // consumes the three verificaMembru actions in order.
        EXPECT_EQ(txt(d, "txtCerere", 0)->text(), "21");
        EXPECT_EQ(txt(d, "txtCerere", 1)->text(), "33");
        EXPECT_EQ(cbo(d, "cboCerere", 0)->currentText(), "Strada Morii");
        EXPECT_EQ(txt(d, "txtCerere", application::Caseta::TotalVenituri)->text(), "620.5");
        auto* lvw = c<QTreeWidget>(d, QStringLiteral("lvw"));
        ASSERT_EQ(lvw->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lvw->topLevelItem(i)->text(3), QString::fromLatin1(Membri[i].cnp));
            lvw->setCurrentItem(lvw->topLevelItem(i));
            click(d, "cmdEdit");
        }
        click(d, "cmdVenit");
        click(d, "cmdLocuinta");
        click(d, "cmdBife");
        click(d, "cmdCancel");
    });
    for (const MembruIntrodus& m : Membri)
        verificaMembru(m);
    cand("frmAddVenituri", [](QDialog& d) {
        auto* g = c<grid::EntryGrid>(d, QStringLiteral("Grid"));
        for (int r = 1; r <= 80; ++r)
            EXPECT_EQ(g->text(r, Suma), r == 1 ? "500" : r == 7 ? "120.5" : "0") << r;
        EXPECT_EQ(cbo(d, "cboVenit", 0)->currentCode().toInt(), 2);
        EXPECT_EQ(c<QLabel>(d, QStringLiteral("lblTotalVenituri"))->text(), "Total venituri: 620.5 lei");
        click(d, "cmdCancel");
    });
    cand("frmAddLocuinta", [](QDialog& d) {
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(c<QCheckBox>(d, QStringLiteral("chkLocuinta_%1").arg(i))->isChecked(), i == 0 || i == 6) << i;
        EXPECT_EQ(txt(d, "txtNrCamere", 0)->text(), "3");
        EXPECT_EQ(txt(d, "txtSuprafata", 0)->text(), "85.5");
        EXPECT_EQ(cbo(d, "cboLocuinta", 0)->currentCode().toInt(), 1);
        // The second dwelling list was never set, so it must still have no selection.
        EXPECT_EQ(cbo(d, "cboLocuinta", 1)->currentIndex(), -1);
        EXPECT_EQ(cbo(d, "cboLocuinta", 2)->currentCode().toInt(), 2);
        EXPECT_EQ(cbo(d, "cboLocuinta", 3)->currentCode().toInt(), 1);
        click(d, "cmdCancel");
    });
    cand("frmBife", [](QDialog& d) {
        auto* l = c<QListWidget>(d, QStringLiteral("lstBife"));
        for (int k = 0; k < l->count(); ++k)
            EXPECT_EQ(l->item(k)->checkState() == Qt::Checked, k == 1 || k == 9) << k;
        click(d, "cmdCancel");
    });

    // The main window gets a DatePrimarie row before it is built.
    baza().execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire) VALUES ('Primaria Testeni')"));
    mainwindow::frmMain w;
    // Opens the application editor through the runner, running the whole first action. By the time
    // this returns, the application and its members are written.
    click(w, "cmdAdd");
    // 620.5 is stored as 6205000, ten thousand times the amount. NrMembrii is 3, matching the
    // three members entered.
    EXPECT_EQ(randuri(QStringLiteral("Cereri"), QStringLiteral("NrCerere, NrMembrii, VenitTotal, Bife, Gospodarire, "
                                                              "GospodLoc, TipIncalzire, TipLocuinta")),
              QStringList{QStringLiteral("33|3|6205000|0100000001") + QString(19, u'0') + QStringLiteral("|2|1|2|1")});
    EXPECT_EQ(randuri(QStringLiteral("Adeverinte"), QStringLiteral("TipAdeverinta, NrAdev, DataAdeverinta, DataExpAdev")),
              QStringList{QStringLiteral("2|F-12|2008-03-01|2008-09-01")});
    // Checked boxes 0 and 6 become dwelling codes 1 and 7. Only the first carries the rooms and
    // area typed.
    EXPECT_EQ(randuri(QStringLiteral("Locuinte"), QStringLiteral("Cod, NrCamere, Suprafata")),
              (QStringList{QStringLiteral("1|3|85.5"), QStringLiteral("7|0|0")}));

    // Searching by surname must find exactly the one stored application.
    txt(w, "txtCauta", 1)->setText(QStringLiteral("Popescu"));
    click(w, "cmdCauta");
    auto* lista = c<QTreeView>(w, QStringLiteral("lvwCereri"));
    ASSERT_EQ(lista->model()->rowCount(), 1);
    // Selecting the found row and clicking cmdEdit opens the application editor a second time,
    // running the checking action. TearDown then confirms every queued action was used.
    lista->setCurrentIndex(lista->model()->index(0, 1));
    click(w, "cmdEdit");
}

}  // namespace
