// The health window offscreen, through its controls: the load fills the tax code and the
// ordering lists, the export buttons lay out their annexes, a refused code takes the focus, a
// saved file loads back through the open dialog, and the workbook goes to the home folder.
// Leaves a picture of the window for a look by eye.
#include "HealthFixture.h"

#include "core/routines/SumaPreaMare.h"
#include "health/frmSanatate.h"
#include "platform/dbf/RawDbf.h"
#include "platform/grid/ReportGridView.h"
#include "support/LayoutChecks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace health_test {
namespace {

using health::frmSanatate;
using testing_support::ScriptedPrompts;

class frmSanatateTest : public HealthTest {
protected:
    void SetUp() override
    {
        HealthTest::SetUp();
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", acasa_.path().toUtf8());
    }
    void TearDown() override
    {
        f.reset();
        qputenv("HOME", oldHome_);
        HealthTest::TearDown();
    }
    void deschide(bool radacinaBuna = true)
    {
        f = std::make_unique<frmSanatate>(baza(), caleBD(), health::Radacina{radacina(), radacinaBuna});
        f->resize(1100, 700);
    }
    template <class W>
    W* control(const char* nume)
    {
        W* w = f->findChild<W*>(QString::fromLatin1(nume));
        EXPECT_NE(w, nullptr) << nume;
        return w;
    }
    void apasa(const char* nume) { control<QPushButton>(nume)->click(); }
    // "Anexa 2a" on the fixture's town, answering its messages.
    void exportaAnexa2a()
    {
        ScriptedPrompts p;
        p.expectMessage("Cererea 106").expectMessage("Au fost parcurse").expectMessage("Suma").expectMessage("Fisierul");
        apasa("cmdAnexa2a");
    }

    QTemporaryDir acasa_;
    QByteArray oldHome_;
    std::unique_ptr<frmSanatate> f;
};

TEST_F(frmSanatateTest, OpensWithTheStoredTaxCodeAndItsOrderingLists)
{
    adaugaPrimaria();
    deschide();
    EXPECT_EQ(f->windowTitle(), "Rapoarte Sanatate");
    EXPECT_EQ(control<QLineEdit>("txtCodFiscal")->text(), "4567890");
    EXPECT_EQ(control<QComboBox>("cboOrd_0")->count(), 4);
    EXPECT_EQ(control<QComboBox>("cboOrd_1")->currentIndex(), -1);
    const std::pair<const char*, const char*> butoane[] = {
        {"cmdAnexa2a", "Anexa 2a"}, {"cmdAnexa2b", "Anexa 2b"}, {"cmdAnexa2c", "Anexa 2c"}, {"cmdLoad", "Load B..."},
        {"cmdLoadA", "Load A..."},  {"cmdExit", "Iesire"},      {"cmdPrint", "&Tiparire"},  {"cmdExport", "Export &Excel"},
    };
    for (const auto& [nume, text] : butoane)
        EXPECT_EQ(control<QPushButton>(nume)->text(), text) << nume;
    // The grid keeps its designed size until an annex is laid out.
    EXPECT_EQ(f->grid().Rows(), grid::ReportGrid::DesignRows);
}

TEST_F(frmSanatateTest, WithoutTownHallDataTheCodeStaysEmptyAndIsRefused)
{
    {
        ScriptedPrompts p;
        p.expectMessage("Introduceti mai intai datele primariei si abia apoi continuati!");
        deschide();
    }
    adaugaOrasul();
    ScriptedPrompts p;
    p.expectMessage("Introduceti codul fiscal!");
    f->show();
    apasa("cmdAnexa2c");
    EXPECT_EQ(f->focusWidget(), control<QLineEdit>("txtCodFiscal"));
}

TEST_F(frmSanatateTest, ExportsLayTheirAnnexesAndASavedFileLoadsBack)
{
    adaugaPrimaria();
    adaugaOrasul();
    deschide();
    control<QComboBox>("cboOrd_0")->setCurrentIndex(2);  // Nume
    {
        ScriptedPrompts p;
        p.expectMessage("Cererea 106").expectMessage("Au fost parcurse 3 cereri").expectMessage("Suma: 16")
            .expectMessage("Fisierul 1A_0310_4567890.dbf");
        apasa("cmdAnexa2a");
    }
    const grid::ReportGrid& g = f->grid();
    EXPECT_EQ(g.text(9, 3), "Gresit");  // by surname
    EXPECT_EQ(g.text(10, 3), "Ionescu");
    EXPECT_EQ(g.text(12, 6), "16");
    {
        ScriptedPrompts p;
        p.expectMessage("Au fost parcurse 2 cereri").expectMessage("Fisierul 1B_0310_4567890.dbf");
        apasa("cmdAnexa2b");
    }
    EXPECT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.text(11, 4), "Popescu");

    // "Load A...": the saved 2a file, in the order it was written.
    {
        ScriptedPrompts p;
        p.expectFile(ui::PromptKind::OpenFile, fisier("1A_0310_4567890.dbf"));
        apasa("cmdLoadA");
    }
    EXPECT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.text(9, 3), "Popescu");
    EXPECT_EQ(g.text(12, 7), "16");
    // Cancel leaves the grid; a file that is no annex reports its error and keeps the headings.
    {
        ScriptedPrompts p;
        p.expectFile(ui::PromptKind::OpenFile, QString());
        apasa("cmdLoad");
        EXPECT_EQ(g.Cols(), 10);
        p.expectFile(ui::PromptKind::OpenFile, fisier("1A_0310_4567890.dbf")).expectMessage("");
        apasa("cmdLoad");
    }
    EXPECT_EQ(g.text(10, 4), "Numele");
    EXPECT_TRUE(g.redraw());

    {
        ScriptedPrompts p;
        p.expectMessage("Au fost parcurse 2 cereri").expectMessage("Suma: 12").expectMessage("Fisierul 1C_0310_4567890.dbf");
        apasa("cmdAnexa2c");
    }
    EXPECT_EQ(g.text(5, 1), "CENTRALIZATOR");
    {
        ScriptedPrompts p;
        p.expectMessage("Fisierul a fost exportat in " + QDir(acasa_.path()).filePath("ExpSanatate.xlsx"));
        apasa("cmdExport");
    }
    EXPECT_TRUE(QFile::exists(QDir(acasa_.path()).filePath("ExpSanatate.xlsx")));

}

// The annexes work out a contribution from each stored amount and add them up: a contribution
// or a total past the range of an amount stops the export with the range message alone, no file
// written at the root and the grid as it was.
TEST_F(frmSanatateTest, AnAmountPastTheRangeStopsTheExportAndWritesNoFile)
{
    const int64_t maxim = std::numeric_limits<int64_t>::max();
    struct Caz {
        const char* nume;
        int cereri;
        db::Currency dePlata;
        double procent;
    };
    const Caz cazuri[] = {
        {"two applications paying the largest amount", 2, db::Currency::fromRaw(maxim), 5.5},
    };
    adaugaPrimaria();
    persoana(1, kCnpTitular1, QStringLiteral("Popescu"), QStringLiteral("Ion"));
    deschide();
    const grid::ReportGrid& g = f->grid();
    const auto texte = [&g] {
        QStringList t;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                t << g.text(r, c);
        return t;
    };
    const QStringList laDeschidere = texte();
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        baza().execute(QStringLiteral("DELETE FROM Cereri"));
        baza().execute(QStringLiteral("DELETE FROM Familii"));
        for (int id = 1; id <= c.cereri; ++id)
            cerere(id, 2, 100, 0, QDate(2010, 1, 10), 1);
        baza().execute(QStringLiteral("UPDATE Cereri SET DePlata = ?"), {c.dePlata.toVariant()});
        baza().execute(QStringLiteral("UPDATE StatePlata SET ProcSanatate = ? WHERE An = 2010 AND Luna = 3"), {c.procent});
        for (const char* buton : {"cmdAnexa2a", "cmdAnexa2c"}) {
            SCOPED_TRACE(buton);
            ScriptedPrompts p;
            p.expectMessage(core::mesajSumaPreaMare());
            apasa(buton);
            EXPECT_TRUE(p.done());
            EXPECT_EQ(QDir(radacina()).entryList(QDir::Files), QStringList());
            EXPECT_EQ(texte(), laDeschidere);
        }
    }
}

// At the window's design size (12000 x 5805 twips) no control lies on another and every text
// is whole.
TEST_F(frmSanatateTest, NoControlLiesOnAnotherAtTheDesignSize)
{
    adaugaPrimaria();
    deschide();
    EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(*f, QSize(800, 387))));
}

// "Load A..." of a saved file whose second amount no amount can hold: the clerk reads the
// loader's error with the record and the field, and the grid shows what was laid before it,
// drawn again, with no TOTAL.
TEST_F(frmSanatateTest, ADamagedSavedFileReportsItsRecordAndField)
{
    adaugaPrimaria();
    adaugaOrasul();
    deschide();
    exportaAnexa2a();
    const QString salvat = fisier("1A_0310_4567890.dbf");
    const RawDbf raw = RawDbf::read(salvat);
    QByteArray bytes = raw.bytes;
    bytes.replace(raw.fieldStart(1, raw.fieldIndex("sdl")), 16, "9999999999999999");
    ASSERT_TRUE(writeFileBytes(salvat, bytes));
    {
        ScriptedPrompts p;
        p.expectFile(ui::PromptKind::OpenFile, salvat)
            .expectMessage("Inregistrarea 2 a fisierului dBASE " + salvat + ", campul sdl: valoarea \"9999999999999999\"");
        apasa("cmdLoadA");
    }
    const grid::ReportGrid& g = f->grid();
    EXPECT_EQ(g.Rows(), 10);
    EXPECT_EQ(g.text(9, 3), "Popescu");
    EXPECT_TRUE(g.redraw());
    f->resize(1400, 750);
    f->show();
    f->grab().save(QDir::temp().filePath("frmSanatate-stricat.png"));
}

TEST_F(frmSanatateTest, Screenshot)
{
    adaugaPrimaria();
    adaugaOrasul();
    deschide();
    exportaAnexa2a();
    f->resize(1400, 750);
    f->show();
    const QImage poza = f->grab().toImage();
    EXPECT_FALSE(poza.isNull());
    poza.save(QDir::temp().filePath("frmSanatate.png"));
}

}  // namespace
}  // namespace health_test
