// render_form <database folder> <CerereID> <1|2> <out.pdf>: draws every page built so far of the
// application form (1) or the social inquiry (2) of one application into a PDF file, with the
// same page functions as the preview and the printer. The messages of the pages go to stderr.
#include "BenchApplication.h"

#include "core/routines/Functii.h"
#include "core/startup/Globals.h"
#include "platform/db/DbError.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/Prompts.h"
#include "printforms/RenderForm.h"

#include <QDir>
#include <cstdio>

namespace {

class StderrPrompts : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt.text));
        return {};
    }
};

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_form <database folder> <CerereID> <1|2> <out.pdf>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool okId = false, okTip = false;
    const int cerereId = QString::fromLocal8Bit(argv[2]).toInt(&okId);
    const int tip = QString::fromLocal8Bit(argv[3]).toInt(&okTip);
    if (!okId || !okTip || (tip != 1 && tip != 2)) {
        std::fprintf(stderr, "render_form: CerereID must be a number and the form 1 or 2\n");
        return 2;
    }
    StderrPrompts prompts;
    ui::setResponder(&prompts);
    ui::installFontSubstitutions();
    core::InitLuni();
    int rc = 0;
    try {
        auto database = db::Database::open(QDir(folder).filePath(QStringLiteral("Tarvolin.mdb")));
        core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
        core::globale().CaleBD = folder;
        core::globale().BazaDate = database;
        const int pages = printforms::RandeazaPdf(printforms::FormContext::forApplication(*database, cerereId), tip,
                                                  QString::fromLocal8Bit(argv[4]));
        std::printf("%d page(s) written to %s\n", pages, argv[4]);
    } catch (const db::DbException& e) {
        std::fprintf(stderr, "render_form: %s\n", e.what());
        rc = 1;
    }
    core::resetGlobale();
    ui::setResponder(nullptr);
    return rc;
}
