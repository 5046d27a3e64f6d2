// What the clerk reads when a file cannot be written: the file, the reason in Romanian (the
// system's own texts are English, or carry diacritics under a Romanian desktop) and, when a file
// stood there, that it stayed as it was.
#pragma once

#include <QString>

namespace files {

// A short reason, in Romanian without diacritics, for a system error number (errno) met while
// writing a file: "discul este plin", "nu aveti dreptul sa scrieti in acest folder", ...
QString systemReason(int error);

// "Fisierul <file> nu a putut fi scris: <reason>." followed, when `oldFileKept`, by
// " Fisierul existent a ramas neschimbat."
QString notWrittenMessage(const QString& file, const QString& reason, bool oldFileKept);

}  // namespace files
