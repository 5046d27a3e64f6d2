// Windows-1250, the ANSI code page of Romanian Windows: old files come in it and the raw
// printer gets its bytes in it.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelbrix {

QString decodeWindows1250(const QByteArray& bytes);

// Characters the code page lacks become '?'; the Romanian comma-below letters take the
// cedilla forms the code page has.
QByteArray encodeWindows1250(const QString& text);

}  // namespace kelbrix
