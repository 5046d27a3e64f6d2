/*
 * Maps a dBASE language-driver byte to a code page name and converts text through it.
 * forLanguageDriver refuses unknown bytes and names the platform cannot convert, so encode and
 * decode can rely on the stored name. Windows-1250 goes through the program's own codec, and every
 * other page goes through Qt's converters.
 */
#include "platform/dbf/CodePage.h"

#include "platform/dbf/DbfError.h"
#include "platform/text/Windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace dbf {
namespace {

const QString kWindows1250 = QStringLiteral("windows-1250");

// The language drivers that name a code page, as dBASE and the drivers after it number them.
QString codePageName(uint8_t languageDriver)
{
    // A file with no language driver is read as Windows-1250, like one that names it. A byte not
    // listed gives an empty name, which forLanguageDriver turns into an error.
    switch (languageDriver) {
    case kLanguageDriverNone:
    case kLanguageDriverWindows1250: return kWindows1250;
    case 0x01: return QStringLiteral("IBM437");
    case 0x02: return QStringLiteral("IBM850");
    case 0x03:
    case 0x57: return QStringLiteral("windows-1252");
    case 0x64: return QStringLiteral("IBM852");
    case 0xC9: return QStringLiteral("windows-1251");
    default: return {};
    }
}

}  // namespace

CodePage CodePage::forLanguageDriver(uint8_t languageDriver)
{
    CodePage page;
    page.name_ = codePageName(languageDriver);
    if (page.name_.isEmpty())
        throw DbfError(QStringLiteral("Codul de limba 0x%1 al fisierului dBASE nu este cunoscut")
                           .arg(languageDriver, 2, 16, QChar(u'0')));
    if (page.name_ != kWindows1250 && !QStringEncoder(page.name_.toLatin1().constData()).isValid())
        throw DbfError(QStringLiteral("Pagina de cod %1 a fisierului dBASE nu poate fi convertita").arg(page.name_));
    return page;
}

QByteArray CodePage::encode(const QString& text) const
{
    if (name_ == kWindows1250)
        return text::encodeWindows1250(text);
    QStringEncoder encoder(name_.toLatin1().constData());
    return encoder.encode(text);
}

QString CodePage::decode(const QByteArray& bytes) const
{
    // Bytes that Windows-1250 leaves undefined become replacement characters instead of causing a
    // failure.
    if (name_ == kWindows1250)
        return text::decodeWindows1250(bytes, text::Undefined::Replacement);
    QStringDecoder decoder(name_.toLatin1().constData());
    return decoder.decode(bytes);
}

}  // namespace dbf
