// tarvolin-starterdb <folder>: writes a new Tarvolin.mdb with its seed files into <folder>.
// Refuses to touch a folder that already holds a database.
#include "core/schema/StarterDatabase.h"
#include "platform/com/CreateObject.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Nobody sits at this program: the upgrade's notices are kept, and shown only when the build
// fails; a build that succeeds says in one line what it built.
class CollectingResponder : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override {
        notices << prompt.text;
        return {};
    }
    QStringList notices;
};

QString whatWasBuilt(const QString& folder) {
    const auto database = db::Database::open(QDir(folder).filePath(QStringLiteral("Tarvolin.mdb")));
    const auto rows = [&](const char* table) {
        return database->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)).toInt();
    };
    return QStringLiteral("Baza de date de pornire creata in %1: %2 categorii de venituri, %3 bunuri.")
        .arg(QDir(folder).absolutePath())
        .arg(rows("ListaVenituri"))
        .arg(rows("Bife"));
}

void libraryMessage(const QString& text, const QString&) { QTextStream(stderr) << text << '\n'; }

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "Utilizare: tarvolin-starterdb <folder>\n";
        return 2;
    }
    CollectingResponder responder;
    ui::setResponder(&responder);
    com::setMessageSink(&libraryMessage);

    QString seedDir = qEnvironmentVariable("TARVOLIN_SEED_DIR");
    if (seedDir.isEmpty()) seedDir = QStringLiteral(TARVOLIN_SEED_DIR);

    QString eroare;
    const bool ok = core::schema::CreeazaBazaDeStart(args.at(1), seedDir, &eroare);
    com::setMessageSink(nullptr);
    ui::setResponder(nullptr);
    if (!ok) {
        for (const QString& notice : responder.notices)
            QTextStream(stderr) << notice << '\n';
        QTextStream(stderr) << eroare << '\n';
        return 1;
    }
    try {
        QTextStream(stdout) << whatWasBuilt(args.at(1)) << '\n';
    } catch (const db::DbException& e) {
        QTextStream(stderr) << e.error().text() << '\n';
        return 1;
    }
    return 0;
}
