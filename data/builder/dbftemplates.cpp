// tarvolin-dbftemplates <folder>: writes the dBASE templates of a new installation into <folder>.
#include "health/SabloaneSanatate.h"
#include "payments/treasury/SablonTrezorerie.h"
#include "platform/dbf/DbfError.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly one argument, the folder, is accepted. Exit code 2 means wrong usage, 1 a DbfError,
    // 0 success.
    if (args.size() != 2) {
        QTextStream(stderr) << "Utilizare: tarvolin-dbftemplates <folder>\n";
        return 2;
    }
    try {
        payments::ScrieSablonTrezorerie(QDir(args.at(1)).filePath(payments::NumeSablonTrezorerie));
        // The three annex templates follow the treasury template in this order. The first DbfError
        // stops the rest, and files already written stay in the folder.
        for (health::Anexa anexa : {health::Anexa::A2a, health::Anexa::A2b, health::Anexa::A2c})
            health::ScrieSablon(anexa, QDir(args.at(1)).filePath(health::NumeSablon(anexa)));
    } catch (const dbf::DbfError& e) {
        QTextStream(stderr) << e.message() << '\n';
        return 1;
    }
    return 0;
}
