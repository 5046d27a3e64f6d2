// export_grid_reports <database folder> <out folder> [county code] [fiscal code]: builds each
// grid report of the payment and report windows for the working month (from the settings
// beside the program) through the windows themselves, offscreen, and writes each one as a
// workbook and as a printed PDF into the out folder. The treasury window also writes its two
// dBASE files there (not at the root of the database's disk) from the template in the database
// folder, with the codes given (0 when none), and the health window its three annex files (with
// the fiscal code given, else the town hall's). The messages the builds show are printed and
// answered with OK.
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "health/frmSanatate.h"
#include "payments/frmBorderou.h"
#include "payments/frmStatPlata.h"
#include "payments/heating/LemneLayout.h"
#include "payments/heating/RegistruLemne.h"
#include "payments/heating/SituatieLemne.h"
#include "payments/heating/frmGrid.h"
#include "payments/treasury/frmExportTrezo.h"
#include "platform/com/CreateObject.h"
#include "platform/db/Database.h"
#include "platform/grid/GridPaint.h"
#include "platform/grid/XlsxExport.h"
#include "platform/ui/Prompts.h"
#include "reports/frmRapoarte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPdfWriter>
#include <cstdio>

namespace {

// The grid as a workbook and as a printed PDF, by its current page setup.
bool writeGrid(const grid::ReportGrid& g, const QString& folder, const QString& name)
{
    grid::ExportError error;
    const QString xlsx = QDir(folder).filePath(name + QStringLiteral(".xlsx"));
    if (!grid::exportXlsx(g, xlsx, &error)) {
        std::fprintf(stderr, "%s: %d %s\n", qPrintable(xlsx), error.number, qPrintable(error.description));
        return false;
    }
    const QString pdf = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QPdfWriter writer(pdf);
    const grid::PageLayout layout = grid::paginate(g);
    grid::printGrid(writer, g, layout, 0);
    std::printf("%s: %d rows, %zu pages -> %s, %s\n", qPrintable(name), g.Rows() - 1, layout.pages.size(),
                qPrintable(xlsx), qPrintable(pdf));
    return true;
}

bool write(payments::ReportWindow& window, const QString& folder, const QString& name)
{
    window.SetarePagina();  // as the window's export does
    return writeGrid(window.grid(), folder, name);
}

// The wood-heating window in mode `tip`: its grid (workbook and PDF) and its own workbook, as
// the export command writes it from the window's fields.
bool writeHeating(int tip, const QString& folder, const QString& name)
{
    payments::heating::frmGrid window(core::BazaDate());
    window.Tip = static_cast<uint8_t>(tip);
    window.Form_Load();
    window.SetarePagina();
    if (!writeGrid(window.Grid(), folder, name))
        return false;
    const payments::heating::SituatieLemne s = payments::heating::construiesteSituatie(
        core::BazaDate(), 5, QString(), QDate(2007, 1, 28), QString(), QString());
    const QString book = QDir(folder).filePath(name + QStringLiteral("Registru.xlsx"));
    try {
        payments::heating::scrieRegistruLemne(book, payments::heating::modLemne(tip)->raport, s);
    } catch (const payments::heating::RegistruError& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(book), e.what());
        return false;
    }
    std::printf("%s: workbook %s\n", qPrintable(name), qPrintable(book));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: export_grid_reports <database folder> <out folder> [county code] [fiscal code]\n");
        return 2;
    }
    bench::PrintingResponder responder;
    ui::setResponder(&responder);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(out);
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = folder;
    int result = 0;
    try {
        core::globale().BazaDate = db::Database::open(folder + QStringLiteral("/Tarvolin.mdb"));
        try {
            com::Ptr<kelbrix::_clsFile> fisier = com::createFile();
            core::LoadSetari(*fisier);
        } catch (const com::ComError& e) {
            std::fprintf(stderr, "settings not read (%s); the defaults apply\n", e.what());
        }
        core::InitLuni();
        std::printf("working month %d/%d\n", core::setari().LunaSetata, core::setari().AnSetat);
        {
            payments::frmBorderou borderou(core::BazaDate());
            borderou.RapAnexa10();
            if (!write(borderou, out, QStringLiteral("Anexa10"))) result = 1;
            borderou.RapBorderouOre();
            if (!write(borderou, out, QStringLiteral("BorderouOreMunca"))) result = 1;
        }
        {
            payments::frmStatPlata statPlata(core::BazaDate());
            statPlata.RapStatPlata();
            if (!write(statPlata, out, QStringLiteral("StatPlata416"))) result = 1;
        }
        {
            // The report window's reports, chosen in its list as the clerk chooses them.
            reports::frmRapoarte rapoarte(core::BazaDate());
            auto* tip = rapoarte.findChild<QComboBox*>(QStringLiteral("cboTipRaport"));
            const std::pair<int, const char*> lista[] = {{0, "Anexa7"}, {1, "Anexa8"}, {2, "Anexa14"},
                                                         {4, "ActeExpira"}, {5, "ListaCereriLuna"}, {6, "ListaCereriToate"}};
            for (const auto& [pozitie, nume] : lista) {
                tip->setCurrentIndex(pozitie);
                rapoarte.cmdOK_Click();
                if (!write(rapoarte, out, QString::fromLatin1(nume))) result = 1;
            }
        }
        if (!writeHeating(payments::heating::TipSituatie, out, QStringLiteral("SituatieLemne"))) result = 1;
        if (!writeHeating(payments::heating::TipStatPlata, out, QStringLiteral("StatPlataLemne"))) result = 1;
        {
            payments::ExportTrezo::setGasesteRadacina([out](const QString&, QString& radacina, bool& ok) {
                radacina = out;
                ok = true;
            });
            payments::frmExportTrezo trezo(core::BazaDate(), folder);
            trezo.findChild<QLineEdit*>(QStringLiteral("txtCodJudet"))->setText(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("0"));
            trezo.findChild<QLineEdit*>(QStringLiteral("txtCodFiscal"))->setText(argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("0"));
            trezo.cmdExportTre101_Click();
            if (!write(trezo, out, QStringLiteral("Trezorerie_Anexa2_101"))) result = 1;
            trezo.cmdExportTre102_Click();
            if (!write(trezo, out, QStringLiteral("Trezorerie_Anexa2_102"))) result = 1;
            trezo.cmdExpRap2_Click();
            if (!write(trezo, out, QStringLiteral("Trezorerie_Anexa3"))) result = 1;
            payments::ExportTrezo::setGasesteRadacina({});
        }
        {
            health::frmSanatate sanatate(core::BazaDate(), folder, health::Radacina{out + u'/', true});
            if (argc > 4)
                sanatate.findChild<QLineEdit*>(QStringLiteral("txtCodFiscal"))->setText(QString::fromLocal8Bit(argv[4]));
            sanatate.cmdAnexa2a_Click();
            if (!write(sanatate, out, QStringLiteral("Sanatate_Anexa2a"))) result = 1;
            sanatate.cmdAnexa2b_Click();
            if (!write(sanatate, out, QStringLiteral("Sanatate_Anexa2b"))) result = 1;
            sanatate.cmdAnexa2c_Click();
            if (!write(sanatate, out, QStringLiteral("Sanatate_Anexa2c"))) result = 1;
        }
    } catch (const db::DbException& e) {
        std::fprintf(stderr, "%s\n", e.what());
        result = 1;
    }
    ui::setResponder(nullptr);
    core::resetGlobale();
    return result;
}
