// print_pages <folder>: prints on the system's default printer, through the windows' own print
// commands, page 1 of the application form ("Print o pag" of the preview window) and page 1 of
// the report "Lista Cereri - Toate" on A4 portrait ("Tiparire pagina" of the report window), and
// writes that grid page as the grid's own PDF, <folder>/grid-page1.pdf, to hold the printed page
// against.
//
// The folder gets a database of its own the first time (the starter rows and three applications,
// the first filled for page 1 of the form); a database already there is used as it is, never
// rebuilt.
//
// Every message of the commands is printed ("message: ..."); on a print that succeeds the
// commands show none, and a line says what went to the printer. Exit status: 0 printed, 1 a
// command showed a message, 2 wrong use or no database.
#include "BenchApplication.h"

#include "core/schema/SchemaDefinition.h"
#include "core/schema/StarterDatabase.h"
#include "core/startup/Globals.h"
#include "platform/db/DbError.h"
#include "platform/grid/GridPaint.h"
#include "platform/ui/DesignFonts.h"
#include "printforms/frmPrint.h"
#include "reports/Rapoarte.h"
#include "reports/frmRapoarte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPdfWriter>
#include <cstdio>

namespace {

constexpr int CerereId = 1;

// Answers the page-number box with page 1 and every message with OK, printing the messages.
class Answers : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override
    {
        if (prompt.kind == ui::PromptKind::Input)
            return {ui::Answer::Ok, QStringLiteral("1"), {}};
        std::printf("message: %s\n", qPrintable(prompt.text));
        ++messages;
        return {};
    }
    int messages = 0;
};

void fill(db::Database& d)
{
    core::schema::CreeazaSchemaCompleta(d);
    core::schema::AdaugaRanduriDeStart(d);
    db::Transaction transaction(d);
    d.execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, Localitate, Primar, AsSocial) "
                             "VALUES ('Primaria Vatra', 'SUCEAVA', 'VATRA', 'Ion Primarescu', 'Ana Asistent')"));
    struct Family {
        const char* surname;
        const char* names;
        const char* cnp;
        const char* street;
    };
    // Addresses short enough for their column of the report, so that no text of the page is cut.
    const Family families[] = {{"POPESCU", "ION VASILE", "1750312334455", "MORII"},
                               {"IONESCU", "MARIA", "2800101123456", "GARII"},
                               {"STAN", "GHEORGHE", "1690707123456", "VIILOR"}};
    int id = 0;
    for (const Family& f : families) {
        ++id;
        d.execute(QStringLiteral("INSERT INTO Familii (FamilieID, Strada, Nr, Ap, Localitate, Judet, Telefon, Mobil) "
                                 "VALUES (?, ?, ?, '7', 'VATRA', 'SUCEAVA', '0230111222', '0744555666')"),
                  {id, QLatin1String(f.street), QString::number(10 + id)});
        d.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI, Eliberat, "
                                 "DataElib) VALUES (?, ?, ?, ?, 2, 'SV', ?, 'SPCLEP DORNA', '2004-03-07')"),
                  {id, QLatin1String(f.surname), QLatin1String(f.names), QLatin1String(f.cnp), QString::number(123455 + id)});
        d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, MembruID2, "
                                 "Stare, NrMembrii, Cuantum, DePlata) VALUES (?, ?, ?, '2010-03-05', ?, 0, 2, 1, ?, ?)"),
                  {id, id, 124 + id, id, qlonglong(id) * 1250000, qlonglong(id) * 1250000});
        d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, CetatenieID, TaraCetatenie, "
                                 "ResedintaID, LocResedinta, TaraResedinta, StCivila, Studii, DrAsSociala) "
                                 "VALUES (?, ?, 1, 2, 'AUSTRIA', 2, 'GYOR', 'UNGARIA', '4', 3, 2)"),
                  {id, id});
    }
    transaction.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_pages <folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString path = QDir(folder).filePath(QStringLiteral("Tarvolin.mdb"));
    Answers answers;
    ui::setResponder(&answers);
    ui::installFontSubstitutions();
    int rc = 0;
    try {
        std::shared_ptr<db::Database> database;
        if (QFileInfo::exists(path)) {
            database = db::Database::open(path);
        } else {
            QDir().mkpath(folder);
            database = db::Database::create(path);
            fill(*database);
        }
        bench::pointGlobalsAt(database, folder);

        // A command that showed no message has handed its page to the printer.
        const auto sent = [&answers](int messagesBefore, const char* what) {
            if (answers.messages == messagesBefore)
                std::printf("sent to the printer: %s\n", what);
        };
        {
            printforms::frmPrint form(printforms::FormContext::forApplication(*database, CerereId));
            form.Tip = 1;
            form.Load();  // shows page 1, whose button the one-page command prints
            const int before = answers.messages;
            form.cmdPrint_Click();
            sent(before, "page 1 of the application form");
        }
        {
            // Chosen as the clerk chooses: the list of all applications in every state, A4 portrait.
            reports::frmRapoarte lists(*database);
            lists.findChild<QComboBox*>(QStringLiteral("cboTipRaport"))->setCurrentIndex(int(reports::Raport::CereriToate));
            lists.findChild<QComboBox*>(QStringLiteral("cboFormatPagina"))->setCurrentText(QStringLiteral("A4"));
            lists.findChild<QCheckBox*>(QStringLiteral("chkPortret"))->setChecked(true);
            auto* states = lists.findChild<QListWidget*>(QStringLiteral("lstStare"));
            for (int i = 0; i < states->count(); ++i)
                states->item(i)->setCheckState(Qt::Checked);
            lists.cmdOK_Click();
            const int before = answers.messages;
            lists.cmdPrintPage_Click();
            sent(before, "page 1 of \"Lista Cereri - Toate\"");
            QPdfWriter own(QDir(folder).filePath(QStringLiteral("grid-page1.pdf")));
            grid::printGrid(own, lists.grid(), grid::paginate(lists.grid()), 1);
        }
        rc = answers.messages == 0 ? 0 : 1;
    } catch (const db::DbException& e) {
        std::fprintf(stderr, "print_pages: %s\n", e.what());
        rc = 2;
    }
    core::resetGlobale();
    ui::setResponder(nullptr);
    return rc;
}
