/*
 * Opens a file with a program chosen by Aplicatie. deschide first requires an existing regular
 * file, then starts the program from programPentru with the arguments from argumentePentru through
 * lanseaza, which calls the launcher held in one function-local static. By default that launcher
 * starts the program detached with null streams; setLansator swaps it, and tests use this to
 * record the calls.
 */
#include "OfficeLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace office {

namespace {

bool lanseazaReal(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The word processor must not inherit our standard streams or our working folder's fate.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

Lansator& lansatorCurent()
{
    // The one launcher every call uses, set to the real one on first use.
    static Lansator lansator = lanseazaReal;
    return lansator;
}

}  // namespace

Lansator setLansator(Lansator lansator)
{
    Lansator previous = lansatorCurent();
    // An empty function brings back lanseazaReal; the returned one lets a test put the earlier
    // launcher back.
    lansatorCurent() = lansator ? std::move(lansator) : Lansator(lanseazaReal);
    return previous;
}

bool lanseaza(const QString& program, const QStringList& arguments, QString* error)
{
    return lansatorCurent()(program, arguments, error);
}

QString programPentru(Aplicatie aplicatie)
{
    switch (aplicatie) {
    case Aplicatie::Writer:
        return QStringLiteral("soffice");
    case Aplicatie::Implicita:
        break;
    }
    return QStringLiteral("xdg-open");
}

QStringList argumentePentru(Aplicatie aplicatie, const QString& path)
{
    switch (aplicatie) {
    case Aplicatie::Writer:
        return {QStringLiteral("--writer"), path};
    case Aplicatie::Implicita:
        break;
    }
    return {path};
}

bool deschide(const QString& path, Aplicatie aplicatie, EroareDeschidere* eroare)
{
    // The error also names the program that was chosen, as its source.
    const auto fail = [&](long number, const QString& description) {
        if (eroare)
            *eroare = {number, description, programPentru(aplicatie)};
        return false;
    };
    const QFileInfo info(path);
    // A directory or a missing path fails here, before any program is started.
    if (!info.isFile())
        return fail(kFileNotFound, QStringLiteral("Fisierul nu exista: ") + path);
    // An absolute path starts with "/", so neither program can take it for one of its options.
    QString error;
    // The path is made absolute, so with a relative argument both programs still receive a full
    // path.
    if (!lanseaza(programPentru(aplicatie), argumentePentru(aplicatie, info.absoluteFilePath()), &error))
        return fail(kCannotStart, QStringLiteral("Programul %1 nu a putut fi pornit: %2").arg(programPentru(aplicatie), error));
    return true;
}

}  // namespace office
