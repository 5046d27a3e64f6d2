// Process-wide values of the start-up that every subsystem reads: the database file's name and
// folder, the one open database, and the program's folder (where the settings files live).
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <memory>

namespace core {

struct Globale {
    QString NumeBD;                               // "Tarvolin.mdb" once the start-up has begun
    QString CaleBD;                               // the database folder
    std::shared_ptr<db::Database> BazaDate;       // opened by the start-up, never closed
};

Globale& globale();
void resetGlobale();  // tests: forget the database and the names

// The one open database. Only valid after the start-up opened it (or a test set it).
db::Database& BazaDate();

// CaleBD + "/" + NumeBD: the one way the path of the database file is built.
QString caleFisierBD();

// The folder of the executable, unless a test put another one in its place.
QString folderProgram();
void setFolderProgram(const QString& folder);  // empty restores the executable's folder

// The settings files of the program's folder.
QString fisierSetari();     // setari416.ini
QString fisierSetariApl();  // setariapl.ini

}  // namespace core
