// The treasury window offscreen, through its controls: an export fills the grid with its
// Anexa nr. 2 laid out, Anexa 3 follows, a missing code takes the focus to its box, and the
// workbook export writes its file. Leaves a picture of the window for a look by eye.
#include "TreasuryFixture.h"

#include "core/routines/SumaPreaMare.h"
#include "payments/treasury/frmExportTrezo.h"
#include "platform/grid/ReportGridView.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/DateTyping.h"
#include "support/LayoutChecks.h"

#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace treasury_test {
namespace {

using payments::frmExportTrezo;
using testing_support::ScriptedPrompts;

class frmExportTrezoTest : public TreasuryTest {
protected:
    void SetUp() override
    {
        TreasuryTest::SetUp();
        // "C:\" of the workbook export is the clerk's home folder.
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", acasa_.path().toUtf8());
        adaugaPrimaria();
        adaugaCerere(1, 2, 3, db::Currency::fromRaw(1005000), kCnpBun, "Popescu", "Ion");
        adaugaCerere(2, 5, 4, db::Currency::fromUnits(90), kCnpBun2, "Unu", "Stare");
        adaugaCerere(3, 2, 2, db::Currency::fromRaw(2502500), kCnpBun2, "Ionescu", "Maria");
        f = std::make_unique<frmExportTrezo>(baza(), caleBD());
        f->resize(1000, 700);
    }
    void TearDown() override
    {
        f.reset();
        qputenv("HOME", oldHome_);
        TreasuryTest::TearDown();
    }

    template <class W>
    W* control(const char* nume)
    {
        W* w = f->findChild<W*>(QString::fromLatin1(nume));
        EXPECT_NE(w, nullptr) << nume;
        return w;
    }
    void apasa(const char* nume) { control<QPushButton>(nume)->click(); }
    void scrie(const char* nume, const QString& text) { control<QLineEdit>(nume)->setText(text); }

    QTemporaryDir acasa_;
    QByteArray oldHome_;
    std::unique_ptr<frmExportTrezo> f;
};

TEST_F(frmExportTrezoTest, OpensWithItsControlsAsDesigned)
{
    EXPECT_EQ(f->windowTitle(), "Export Trezorerie");
    EXPECT_EQ(control<QLineEdit>("txtCodJudet")->text(), "");
    EXPECT_EQ(control<QLineEdit>("txtCodFiscal")->text(), "");
    EXPECT_EQ(control<QLineEdit>("txtNrLuni")->text(), "5");
    EXPECT_EQ(control<ui::NullableDateEdit>("dtpData")->date(), QDate::currentDate());
    EXPECT_EQ(control<ui::NullableDateEdit>("dtpData")->displayFormat(), "dd.MM.yyyy");
    for (const char* b : {"cmdExportTre101", "cmdExportTre102", "cmdExpRap2", "cmdLoad", "cmdExit", "cmdPrint",
                          "cmdPreview", "cmdPrintPage", "cmdExport"})
        control<QPushButton>(b);
    EXPECT_EQ(control<QPushButton>("cmdLoad")->text(), "&Load DBF ...");
}

TEST_F(frmExportTrezoTest, ThePaymentDateIsTypedAndAlwaysHoldsADate)
{
    f->show();
    // The load writes the payment date into the heading of Anexa nr. 2 ("... in data de dd-MM-yyyy"),
    // also when the situation's file is not there yet.
    const auto dataAnexei = [this] {
        return QDate::fromString(f->Grid()->model().text(5, 1).right(10), QStringLiteral("dd-MM-yyyy"));
    };
    testing_support::expectTypableDateBox(
        control<ui::NullableDateEdit>("dtpData"), testing_support::EmptyDate::Refused,
        {control<QPushButton>("cmdLoad"), QKeySequence(Qt::ALT | Qt::Key_L), dataAnexei,
         [](ScriptedPrompts& prompts) { prompts.expectMessage("Fisierul Trez_101.dbf nu poate fi citit"); }});
}

// The window opens maximised; on the smallest screen the forms were laid out for (800 x 600)
// no control lies on another and every text is whole.
TEST_F(frmExportTrezoTest, NoControlLiesOnAnotherOnTheDesignScreen)
{
    EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(*f, QSize(800, 600))));
}

TEST_F(frmExportTrezoTest, AnExportShowsItsAnexa2LaidOutAndAnexa3Follows)
{
    scrie("txtCodJudet", "12");
    scrie("txtCodFiscal", "4567890");
    control<ui::NullableDateEdit>("dtpData")->setDate(QDate(2024, 3, 5));
    ScriptedPrompts p;
    p.expectMessage("Au fost parcurse 2 cereri")
        .expectMessage("Nr membrii: 5:  Suma: 350.75")
        .expectMessage("Fisierul Trez_101.dbf a fost exportat pe discul " + radacina());
    apasa("cmdExportTre101");
    const grid::ReportGrid& g = f->Grid()->model();
    EXPECT_EQ(g.Cols(), 6);
    EXPECT_EQ(g.Rows(), 16);
    EXPECT_EQ(g.text(8, 2), "    Popescu Ion");
    EXPECT_EQ(g.text(10, 5), "350.75");
    EXPECT_EQ(g.colWidth(2), 330);
    EXPECT_EQ(g.rowHeight(7), 70);
    EXPECT_EQ(g.mergedArea(3, 3), QRect(1, 3, 5, 1));
    EXPECT_EQ(g.mergedArea(11, 2), QRect(1, 11, 2, 1));
    EXPECT_EQ(g.mergedArea(15, 5), QRect(4, 15, 2, 1));
    EXPECT_TRUE(g.effectiveFont(2, 1).bold());
    EXPECT_FALSE(g.effectiveFont(8, 2).bold());
    EXPECT_TRUE(g.effectiveFont(10, 2).bold());
    EXPECT_EQ(g.effectiveAlignment(10, 2), grid::Align::Right);
    EXPECT_EQ(g.border(7, 1, grid::Edge::Left), grid::Line::Thin);
    EXPECT_EQ(g.border(7, 5, grid::Edge::Bottom), grid::Line::Thin);
    EXPECT_TRUE(g.redraw());

    p.expectMessage("Au fost parcurse 3 cereri")
        .expectMessage("Nr membrii: 9:  Suma: 870")
        .expectMessage("Fisierul Trez_102.dbf");
    apasa("cmdExportTre102");
    EXPECT_EQ(g.text(4, 1).left(14), "Situatia 102  ");
    apasa("cmdExpRap2");
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.text(5, 1), "101");
    EXPECT_EQ(g.text(6, 1), "102");
    EXPECT_EQ(g.text(7, 3), "1220.75");
    EXPECT_EQ(g.rowHeight(6), 55);
    EXPECT_EQ(g.border(6, 4, grid::Edge::Bottom), grid::Line::Thin);
    EXPECT_TRUE(g.effectiveFont(7, 1).bold());
    EXPECT_FALSE(g.effectiveFont(5, 1).bold());

    // The load button shows Anexa nr. 2 of 101 again from its file, nothing about the merges
    // of Anexa 3 left behind.
    apasa("cmdLoad");
    EXPECT_EQ(g.Cols(), 6);
    EXPECT_EQ(g.text(9, 2), "    Ionescu Maria");
    EXPECT_EQ(g.rowHeight(6), g.defaultRowHeight());

    f->show();
    const QImage poza = f->grab().toImage();
    EXPECT_FALSE(poza.isNull());
    poza.save(QDir::temp().filePath("frmExportTrezo.png"));
}

// Every text of the grid, row after row.
QStringList texte(const grid::ReportGrid& g)
{
    QStringList t;
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            t << g.text(r, c);
    return t;
}

// The 101 export adds the stored amounts it writes. Each row holds at most the largest amount
// its field takes (eleven whole digits), so the total passes the range of an amount only over
// thousands of applications: the export then says the range message alone, writes no file and
// shows no annex.
TEST_F(frmExportTrezoTest, ATotalPastTheRangeWritesNoFileAndShowsNoAnnex)
{
    scrie("txtCodJudet", "12");
    scrie("txtCodFiscal", "4567890");
    control<ui::NullableDateEdit>("dtpData")->setDate(QDate(2024, 3, 5));
    const grid::ReportGrid& g = f->Grid()->model();
    const QStringList laDeschidere = texte(g);

    const db::Currency maximaCamp = db::Currency::fromRaw(999999999999999);  // 99999999999.9999
    const int cereri = int(std::numeric_limits<int64_t>::max() / maximaCamp.raw()) + 1;
    {
        db::Transaction scriere(baza());
        for (int id = 10; id < 10 + cereri; ++id)
            adaugaCerere(id, 2, 1, maximaCamp, kCnpBun, "Mare", "Suma");
        scriere.commit();
    }
    {
        ScriptedPrompts p;
        p.expectMessage(core::mesajSumaPreaMare());
        apasa("cmdExportTre101");
        EXPECT_TRUE(p.done());
    }
    EXPECT_FALSE(QFile::exists(fisier("Trez_101.dbf")));
    EXPECT_EQ(texte(g), laDeschidere);

    // One application fewer and the same click writes its file.
    baza().execute(QStringLiteral("UPDATE Cereri SET Stare = 4 WHERE CerereID = 10"));
    ScriptedPrompts p;
    p.expectMessage("Au fost parcurse").expectMessage("Nr membrii").expectMessage("Fisierul Trez_101.dbf");
    apasa("cmdExportTre101");
    EXPECT_TRUE(QFile::exists(fisier("Trez_101.dbf")));
}

TEST_F(frmExportTrezoTest, AMissingCodeTakesTheFocusToItsBox)
{
    ScriptedPrompts p;
    p.expectMessage("Introduceti codul judetului!");
    apasa("cmdExportTre101");
    EXPECT_EQ(f->focusWidget(), control<QLineEdit>("txtCodJudet"));
    scrie("txtCodJudet", "12");
    p.expectMessage("Introduceti codul fiscal al primariei!");
    apasa("cmdExportTre101");
    EXPECT_EQ(f->focusWidget(), control<QLineEdit>("txtCodFiscal"));
    scrie("txtCodFiscal", "4567890");
    scrie("txtNrLuni", "300");
    p.expectMessage("Numarul de luni trebuie sa fie intre 0 si 255!");
    apasa("cmdExportTre102");
    EXPECT_EQ(f->focusWidget(), control<QLineEdit>("txtNrLuni"));
    EXPECT_FALSE(QFile::exists(fisier("Trez_101.dbf")));
}

TEST_F(frmExportTrezoTest, ExportExcelSaysWhereAndWritesTheWorkbook)
{
    ScriptedPrompts p;
    apasa("cmdExpRap2");
    p.expectMessage("Se va exporta pe " + acasa_.path() + " in fisierul Trezo.xlsx");
    apasa("cmdExport");
    EXPECT_TRUE(QFile::exists(QDir(acasa_.path()).filePath("Trezo.xlsx")));
}

}  // namespace
}  // namespace treasury_test
