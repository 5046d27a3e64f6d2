// The grid reports whose totals add stored amounts, through their windows, over two running
// applications whose amounts are the largest amount the program holds: each "OK" stops with the
// range message and leaves no part of its report in the grid (nothing to print or export), and
// the window stays usable.
#include "ReportsFixture.h"
#include "core/routines/SumaPreaMare.h"
#include "payments/frmBorderou.h"
#include "payments/frmStatPlata.h"
#include "reports/Rapoarte.h"
#include "reports/frmRapoarte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>

using namespace reports_test;

namespace {

const db::Currency kSumaMaxima = db::Currency::fromRaw(std::numeric_limits<int64_t>::max());

class frmTotaluriPreaMariTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        primarie();
        for (int i = 1; i <= 2; ++i) {
            Cerere c;
            c.nrCerere = i;
            c.stare = 2;
            c.cuantum = kSumaMaxima;
            c.dePlata = kSumaMaxima;
            c.titular.cnp = QStringLiteral("180010112345%1").arg(i);
            adauga(c);
        }
        // Each application's hours fit an amount; the two together do not.
        baza().execute(QStringLiteral("UPDATE Cereri SET NrLucratori = 1, NrOreTeoretic = 5e14"));
    }

    template <typename T>
    static T* control(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    static bool grilaGoala(const grid::ReportGrid& g)
    {
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                if (!g.text(r, c).isEmpty())
                    return false;
        return true;
    }
};

struct Comanda {
    const char* nume;
    std::function<std::unique_ptr<payments::ReportWindow>(db::Database&)> deschide;
    std::function<void(payments::ReportWindow&)> ok;
};

TEST_F(frmTotaluriPreaMariTest, ATotalPastTheRangeStopsTheReportWithTheRangeMessageAndLeavesNoPartOfIt)
{
    const Comanda comenzi[] = {
        {"Anexa 8",
         [](db::Database& b) { return std::make_unique<reports::frmRapoarte>(b); },
         [](payments::ReportWindow& f) {
             control<QComboBox>(f, "cboTipRaport")->setCurrentIndex(int(reports::Raport::Anexa8));
             QTest::mouseClick(control<QPushButton>(f, "cmdOK"), Qt::LeftButton);
         }},
        {"Stat de plata",
         [](db::Database& b) { return std::make_unique<payments::frmStatPlata>(b); },
         [](payments::ReportWindow& f) { QTest::mouseClick(control<QPushButton>(f, "cmdExportTre101"), Qt::LeftButton); }},
        {"Borderou ore de munca",
         [](db::Database& b) { return std::make_unique<payments::frmBorderou>(b); },
         [](payments::ReportWindow& f) {
             control<QCheckBox>(f, "chkExtern")->setChecked(false);
             QTest::mouseClick(control<QPushButton>(f, "cmdOK"), Qt::LeftButton);
         }},
    };
    for (const Comanda& c : comenzi) {
        SCOPED_TRACE(c.nume);
        std::unique_ptr<payments::ReportWindow> f = c.deschide(baza());
        f->show();
        {
            testing_support::ScriptedPrompts prompts;
            prompts.expectMessage(core::mesajSumaPreaMare());
            c.ok(*f);
            EXPECT_TRUE(prompts.done());
        }
        EXPECT_TRUE(grilaGoala(f->grid()));
        EXPECT_TRUE(f->grid().redraw());
        EXPECT_TRUE(f->isVisible());

        // With one application the total fits and the same window builds its report.
        baza().execute(QStringLiteral("UPDATE Cereri SET Stare = 4 WHERE CerereID = 2"));
        c.ok(*f);
        EXPECT_FALSE(grilaGoala(f->grid()));
        baza().execute(QStringLiteral("UPDATE Cereri SET Stare = 2 WHERE CerereID = 2"));
    }
}

}  // namespace
