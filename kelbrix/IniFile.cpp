#include "IniFile.h"

#include "FileAccess.h"
#include "TextFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace kelbrix::ini {
namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QString> sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    QString value = line.mid(eq + 1).trimmed();
    // One pair of enclosing quotes is not part of the value.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return KeyLine{line.left(eq).trimmed(), value};
}

struct Section {
    qsizetype header = -1;  // index of the "[name]" line
    qsizetype end = -1;     // index of the next section's line, or the line count
};

std::optional<Section> findSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return Section{i, end};
    }
    return std::nullopt;
}

qsizetype findKey(const QStringList& lines, const Section& s, const QString& key)
{
    for (qsizetype i = s.header + 1; i < s.end; ++i) {
        const auto kv = keyLine(lines[i]);
        if (kv && sameName(kv->key, key))
            return i;
    }
    return -1;
}

QString cutValue(const QString& value)
{
    if (value.size() <= kMaxValueLength)
        return value;
    qsizetype n = kMaxValueLength;
    if (value.at(n - 1).isHighSurrogate())
        --n;  // never leave half a character
    return value.left(n);
}

bool breaksLines(const QString& s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

}  // namespace

QString readKey(const QString& file, const QString& section, const QString& key)
{
    QByteArray bytes;
    if (!readAll(file, &bytes, nullptr))
        return {};
    const QStringList lines = splitLines(decodeText(bytes));
    const auto s = findSection(lines, section);
    if (!s)
        return {};
    const qsizetype at = findKey(lines, *s, key);
    if (at < 0)
        return {};
    return cutValue(keyLine(lines[at])->value);
}

bool writeKey(const QString& file, const QString& section, const QString& key, const QString& value)
{
    // A line break or an '=' in a name would write other keys than the one asked for.
    if (breaksLines(section) || breaksLines(key) || breaksLines(value) || key.contains(u'=')
        || section.contains(u']') || key.trimmed().isEmpty() || section.trimmed().isEmpty())
        return false;

    QStringList lines;
    if (QFileInfo::exists(file)) {
        QByteArray bytes;
        if (!readAll(file, &bytes, nullptr))
            return false;
        lines = splitLines(decodeText(bytes));
    }

    const QString entry = key.trimmed() + u'=' + value;
    if (const auto s = findSection(lines, section)) {
        const qsizetype at = findKey(lines, *s, key);
        if (at >= 0) {
            lines[at] = entry;
        } else {
            // After the section's last non-blank line, so blank lines keep separating sections.
            qsizetype insertAt = s->end;
            while (insertAt - 1 > s->header && lines[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            lines.insert(insertAt, entry);
        }
    } else {
        lines << u'[' + section.trimmed() + u']' << entry;
    }

    QByteArray out;
    for (const QString& line : std::as_const(lines))
        out += encodeText(line) + "\r\n";
    QSaveFile save(file);
    save.setDirectWriteFallback(true);  // a folder we may not create files in, but the file is writable
    if (!save.open(QIODevice::WriteOnly) || save.write(out) != out.size())
        return false;
    return save.commit();
}

}  // namespace kelbrix::ini
