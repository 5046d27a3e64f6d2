// tarvolin-starterdb <folder>: writes a new Tarvolin.mdb with its seed files into <folder>.
// Refuses to touch a folder that already holds a database.
#include "core/schema/StarterDatabase.h"
#include "platform/com/CreateObject.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Nobody sits at this program: the upgrade's notices go to the standard output.
class ConsoleResponder : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override {
        QTextStream(stdout) << prompt.text << '\n';
        return {};
    }
};

void libraryMessage(const QString& text, const QString&) { QTextStream(stderr) << text << '\n'; }

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "Utilizare: tarvolin-starterdb <folder>\n";
        return 2;
    }
    ConsoleResponder responder;
    ui::setResponder(&responder);
    com::setMessageSink(&libraryMessage);

    QString seedDir = qEnvironmentVariable("TARVOLIN_SEED_DIR");
    if (seedDir.isEmpty()) seedDir = QStringLiteral(TARVOLIN_SEED_DIR);

    QString eroare;
    const bool ok = core::schema::CreeazaBazaDeStart(args.at(1), seedDir, &eroare);
    com::setMessageSink(nullptr);
    ui::setResponder(nullptr);
    if (!ok) {
        QTextStream(stderr) << eroare << '\n';
        return 1;
    }
    return 0;
}
