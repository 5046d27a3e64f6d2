// Hands a document to a word processor, or a workbook to the spreadsheet program. The program is
// started on its own with an argument list (never through a shell), and nobody waits for it or
// watches it afterwards.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace office {

// Which program opens the document.
enum class Aplicatie {
    Implicita,   // the desktop's default application for the file (xdg-open)
    Writer,      // the office suite's word processor (soffice --writer)
};

// Why a document could not be handed over.
struct EroareDeschidere {
    long number = 0;
    QString description;
    QString source;
};

// A program is not found or cannot be started. The number is the one the automation layer gave
// when it could not create its object, which is what the messages show.
inline constexpr long kCannotStart = 429;
// The file to open is not there.
inline constexpr long kFileNotFound = 53;

// Starts `program` with `arguments`, detached; false with `error` filled when it cannot start.
using Lansator = std::function<bool(const QString& program, const QStringList& arguments, QString* error)>;

// Replaces the way programs are started (tests record the calls instead); an empty function
// restores the real one. Returns the previous one.
Lansator setLansator(Lansator lansator);

// Starts `program` with `arguments` through the launcher in place; false with `error` filled when
// it cannot start. Every program the system hands a file to is started here.
bool lanseaza(const QString& program, const QStringList& arguments, QString* error = nullptr);

// The program and arguments that open `path` with `aplicatie`.
QString programPentru(Aplicatie aplicatie);
QStringList argumentePentru(Aplicatie aplicatie, const QString& path);

// Opens the file `path` (absolute). False with `eroare` filled when the file is missing or the
// program cannot be started.
bool deschide(const QString& path, Aplicatie aplicatie, EroareDeschidere* eroare = nullptr);

}  // namespace office
