/*
 * Wraps file checks, whole-file reads and writes, and settings-file keys, and shows the user a
 * message for each failure it meets. ReadFile runs FileExist first, so each failed read shows one
 * message.
 */
#include "ClsFile.h"

#include "FileAccess.h"
#include "IniFile.h"
#include "Messages.h"
#include "TextFile.h"

namespace kelbrix {

FILE_EXIST ClsFile::FileExist(const QString& FileName)
{
    FileError error;
    const FILE_EXIST code = checkReadable(FileName, &error);
    if (code == OtherError)
        showMessage(errorMessage(error));
    return code;
}

QString ClsFile::ReadFile(const QString& FileName)
{
    switch (FileExist(FileName)) {
    case FileExists: break;
    case PathNotExist:
        showMessage(QStringLiteral("Nu exista calea catre fisierul ") + FileName);
        return {};
    case FileNotExist:
        showMessage(QStringLiteral("Nu exista fisierul ") + FileName);
        return {};
    case OtherError:
        return {};  // FileExist has shown its message
    }

    QByteArray bytes;
    FileError error;
    if (!readAll(FileName, &bytes, &error)) {
        // The file went away or became unreadable since the check.
        showMessage(errorMessage(error));
        return {};
    }
    QString result;
    // Every line is joined back with CR LF after it, the last one included, whatever line ends the
    // file had.
    for (const QString& line : splitLines(decodeText(bytes)))
        result += line + QStringLiteral("\r\n");
    return result;
}

bool ClsFile::WriteFile(const QString& FileName, const QString& sir, FileError* error)
{
    // A CR LF is added before encoding, so the file always ends with a line break; errors go to
    // the caller rather than to a message.
    return writeAll(FileName, encodeText(sir + QStringLiteral("\r\n")), error);
}

long ClsFile::WriteKeyINI(const QString& FileName, const QString& Header, const QString& Key, const QString& Value)
{
    // Gives 1 on success and 0 on failure.
    return ini::writeKey(FileName, Header, Key, Value) ? 1 : 0;
}

QString ClsFile::ReadKeyINI(const QString& FileName, const QString& Header, const QString& Key)
{
    return ini::readKey(FileName, Header, Key);
}

}  // namespace kelbrix
