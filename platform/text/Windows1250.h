// Windows-1250, the ANSI code page of Romanian Windows: files kept from older installations come
// in it and the raw printer gets its bytes in it.
#pragma once

#include <QByteArray>
#include <QString>

namespace text {

// What the five bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) become.
enum class Undefined {
    C1Control,    // the C1 control of the same number, as the platform's conversion does
    Replacement,  // U+FFFD
};

QString decodeWindows1250(const QByteArray& bytes, Undefined undefined = Undefined::C1Control);

// Characters the code page lacks become '?'; the Romanian comma-below letters take the
// cedilla forms the code page has.
QByteArray encodeWindows1250(const QString& text);

// The bytes as UTF-8 when they are valid UTF-8, else as Windows-1250.
QString decodeUtf8OrWindows1250(const QByteArray& bytes, Undefined undefined);

}  // namespace text
