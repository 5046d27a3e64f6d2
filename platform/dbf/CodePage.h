// The code page of a dBASE file's text, named by its language-driver byte (header byte 29).
// A file that names none is read and written as Windows-1250, the code page of the Romanian
// installations these files travel between.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace dbf {

inline constexpr uint8_t kLanguageDriverNone = 0x00;
inline constexpr uint8_t kLanguageDriverWindows1250 = 0xC8;

class CodePage {
public:
    // Throws DbfError for a language driver this program cannot convert.
    static CodePage forLanguageDriver(uint8_t languageDriver);

    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;
    const QString& name() const { return name_; }

private:
    QString name_;  // "windows-1250" or a name the platform's converters know
};

}  // namespace dbf
