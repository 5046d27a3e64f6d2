/*
 * Holds the start-up's process-wide values in one Globale, together with the program-folder
 * override, each reset or replaced through the functions below.
 */
#include "Globals.h"

#include <QCoreApplication>

namespace core {
namespace {
Globale g_globale;
QString g_folderProgram;
}  // namespace

Globale& globale()
{
    return g_globale;
}

void resetGlobale()
{
    g_globale = Globale{};
}

db::Database& BazaDate()
{
    Q_ASSERT(g_globale.BazaDate);
    return *g_globale.BazaDate;
}

QString caleFisierBD()
{
    return g_globale.CaleBD + u'/' + g_globale.NumeBD;
}

QString folderProgram()
{
    // An empty override means the executable's folder, read again at each call.
    return g_folderProgram.isEmpty() ? QCoreApplication::applicationDirPath() : g_folderProgram;
}

void setFolderProgram(const QString& folder)
{
    g_folderProgram = folder;
}

QString fisierSetari()
{
    return folderProgram() + QStringLiteral("/setari416.ini");
}

QString fisierSetariApl()
{
    return folderProgram() + QStringLiteral("/setariapl.ini");
}

}  // namespace core
