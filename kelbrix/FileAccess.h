// Opening, reading and writing whole files with the outcome told apart the way the library's
// callers need it: file not found, folder not found, or another error with its number,
// description and source for the message.
#pragma once

#include "kelbrix/Kelbrix.h"

#include <QByteArray>
#include <QString>

namespace kelbrix {

// Opens the file for reading and closes it at once. On OtherError `error` says why.
FILE_EXIST checkReadable(const QString& path, FileError* error);

bool readAll(const QString& path, QByteArray* bytes, FileError* error);

// Creates or truncates the file and writes `bytes`.
bool writeAll(const QString& path, const QByteArray& bytes, FileError* error);

// "number description source", as the library's error message shows an error.
QString errorMessage(const FileError& error);

}  // namespace kelbrix
