// export_grid_reports <database folder> <out folder>: builds each grid report of the payment
// and report windows for the working month (from the settings beside the program) through the windows
// themselves, offscreen, and writes each one as a workbook and as a printed PDF into the out
// folder. The messages the builds show are printed and answered with OK.
#include "BenchApplication.h"
#include "core/routines/Functii.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "payments/frmBorderou.h"
#include "payments/frmStatPlata.h"
#include "platform/com/CreateObject.h"
#include "platform/db/Database.h"
#include "platform/grid/GridPaint.h"
#include "platform/grid/XlsxExport.h"
#include "platform/ui/Prompts.h"
#include "reports/frmRapoarte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPdfWriter>
#include <cstdio>

namespace {

class PrintingResponder : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override
    {
        std::printf("message: %s\n", qPrintable(prompt.text));
        return ui::Response{ui::Answer::Ok, {}, {}};
    }
};

bool write(payments::ReportWindow& window, const QString& folder, const QString& name)
{
    window.SetarePagina();  // as the window's export does
    grid::ExportError error;
    const QString xlsx = QDir(folder).filePath(name + QStringLiteral(".xlsx"));
    if (!grid::exportXlsx(window.grid(), xlsx, &error)) {
        std::fprintf(stderr, "%s: %d %s\n", qPrintable(xlsx), error.number, qPrintable(error.description));
        return false;
    }
    const QString pdf = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QPdfWriter writer(pdf);
    const grid::PageLayout layout = grid::paginate(window.grid());
    grid::printGrid(writer, window.grid(), layout, 0);
    std::printf("%s: %d rows, %zu pages -> %s, %s\n", qPrintable(name), window.grid().Rows() - 1, layout.pages.size(),
                qPrintable(xlsx), qPrintable(pdf));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: export_grid_reports <database folder> <out folder>\n");
        return 2;
    }
    PrintingResponder responder;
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
    } catch (const db::DbException& e) {
        std::fprintf(stderr, "%s\n", e.what());
        result = 1;
    }
    ui::setResponder(nullptr);
    core::resetGlobale();
    return result;
}
