// Text as the library keeps it in files: written in UTF-8; read as UTF-8 when the bytes are
// valid UTF-8, else as Windows-1250 (files written by the older programs).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelbrix {

QString decodeText(const QByteArray& bytes);
QByteArray encodeText(const QString& text);

// Lines end at CR, CR LF or LF. A line end at the very end of the text starts no further line,
// so "a\r\nb" and "a\r\nb\r\n" both give two lines and the empty text gives none.
QStringList splitLines(const QString& text);

}  // namespace kelbrix
