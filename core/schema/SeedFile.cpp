/*
 * Finds seed files without regard to letter case and turns their bytes into lines: citesteRanduri
 * reads a file and passes it to randuriText, which decodes it and splits on any terminator.
 */
#include "core/schema/SeedFile.h"

#include "platform/text/Windows1250.h"

#include <QDir>
#include <QFile>

namespace core::schema {

QString gasesteFisier(const QString& folder, const QString& nume) {
    const QDir dir(folder);
    if (dir.exists()) {
        const QStringList intrari = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& intrare : intrari) {
            if (intrare.compare(nume, Qt::CaseInsensitive) == 0) return dir.filePath(intrare);
        }
    }
    // Reached when the folder is missing or holds no match.
    return dir.filePath(nume);
}

QString decodeazaText(const QByteArray& octeti) {
    QByteArray corp = octeti;
    // The UTF-8 byte-order mark is dropped so that it does not become a leading character.
    if (corp.startsWith("\xEF\xBB\xBF")) corp.remove(0, 3);
    return text::decodeUtf8OrWindows1250(corp, text::Undefined::Replacement);
}

QStringList randuriText(const QByteArray& octeti) {
    QString text = decodeazaText(octeti);
    // CR LF is folded before a lone CR, or it would yield two breaks: "a\r\nb\n" becomes ["a",
    // "b"].
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList randuri = text.split(u'\n');
    // The terminator of the last line opens no further line.
    if (!randuri.isEmpty() && randuri.last().isEmpty()) randuri.removeLast();
    return randuri;
}

bool citesteRanduri(const QString& cale, QStringList* randuri) {
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly)) return false;
    *randuri = randuriText(fisier.readAll());
    return true;
}

}  // namespace core::schema
