/*
 * Keeps the class registry as a TAB-separated text file that is read whole on every lookup and
 * rewritten whole on every change. parseLine turns one line into an entry and rejects blank, '#'
 * and short lines; replaceEntry copies every other line unchanged, writes the new entry where the
 * first line of the same identity stood, drops any further lines of that identity, and appends the
 * entry when none matched. writeLines then commits the result through QSaveFile. Identities are
 * compared trimmed and without regard to case.
 */
#include "ClassRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace com {
namespace {

constexpr QChar kSeparator = u'\t';

std::optional<ClassEntry> parseLine(const QString& line)
{
    if (line.isEmpty() || line.startsWith(u'#'))
        return std::nullopt;
    const QStringList fields = line.split(kSeparator);
    if (fields.size() < 4)
        return std::nullopt;
    // The library path is kept untrimmed, so spaces at its ends stay part of the file name; any
    // fields after the fourth are ignored.
    return ClassEntry{fields[0].trimmed(), fields[1].trimmed(), fields[2], fields[3].trimmed()};
}

QString formatLine(const ClassEntry& e)
{
    return QStringList{e.clsid, e.progId, e.libraryPath, e.threadingModel}.join(kSeparator);
}

bool sameIdentity(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    // A file ending in a newline splits into a last empty element; dropping it keeps each rewrite
    // from adding a blank line at the end.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves the previous registry in place.
    QSaveFile file(path);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Rewrites the file with `entry` in place of the entries of its identity (or without them).
bool replaceEntry(const QString& clsid, const ClassEntry* entry, QString* error)
{
    const QString path = registryPath();
    QStringList lines = readLines(path);
    QStringList out;
    bool placed = false;
    for (const QString& line : std::as_const(lines)) {
        const auto parsed = parseLine(line);
        if (parsed && sameIdentity(parsed->clsid, clsid)) {
            // Only the first line of the identity takes the new entry: lines A, X, B, x (X and x
            // the same identity) become A, new, B.
            if (entry && !placed)
                out << formatLine(*entry);
            placed = true;
            continue;
        }
        out << line;
    }
    // Unregistering an identity that is not there skips the write entirely, so the file is not
    // created.
    if (!placed && !entry)
        return true;  // nothing to remove, leave the file untouched
    if (entry && !placed)
        out << formatLine(*entry);
    return writeLines(path, out, error);
}

}  // namespace

QString registryPath()
{
    // The explicit variable wins even when its folder does not exist; writeLines creates that
    // folder.
    const QString explicitPath = qEnvironmentVariable("TARVOLIN_CLASS_REGISTRY");
    if (!explicitPath.isEmpty())
        return explicitPath;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/tarvolin/classes.reg");
}

bool registerClass(const ClassEntry& entry, QString* error)
{
    // A TAB or line break inside any field would split the entry into other fields or lines on the
    // next read, so such an entry is refused before the file is touched.
    for (const QString* field : {&entry.clsid, &entry.progId, &entry.libraryPath, &entry.threadingModel}) {
        if (field->contains(kSeparator) || field->contains(u'\n') || field->contains(u'\r')) {
            if (error)
                *error = QStringLiteral("camp invalid in inregistrarea clasei %1").arg(entry.clsid);
            return false;
        }
    }
    return replaceEntry(entry.clsid, &entry, error);
}

bool unregisterClass(const QString& clsid, QString* error)
{
    return replaceEntry(clsid, nullptr, error);
}

std::optional<ClassEntry> findClass(const QString& clsid)
{
    // The first line of the identity answers; a missing or unreadable file yields no lines and so
    // no entry.
    for (const QString& line : readLines(registryPath())) {
        auto parsed = parseLine(line);
        if (parsed && sameIdentity(parsed->clsid, clsid))
            return parsed;
    }
    return std::nullopt;
}

}  // namespace com
