/*
 * Decodes file bytes to text without a leading byte-order mark, encodes text back as UTF-8, and
 * splits text into lines.
 */
#include "TextFile.h"

#include "platform/text/Windows1250.h"

namespace kelbrix {

QString decodeText(const QByteArray& bytes)
{
    QString decoded = text::decodeUtf8OrWindows1250(bytes, text::Undefined::C1Control);
    // Only the UTF-8 reading can give one: the code page has no U+FEFF.
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1);
    return decoded;
}

QByteArray encodeText(const QString& text)
{
    return text.toUtf8();
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // A CR directly followed by LF is one line end: the LF is skipped, so "a\r\nb" gives "a"
        // and "b" with no empty line between.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end becomes the final line.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

}  // namespace kelbrix
