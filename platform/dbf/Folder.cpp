/*
 * Resolves file names inside one folder, first by exact spelling and then by a case-blind scan of
 * its files.
 */
#include "platform/dbf/Folder.h"

#include <QDir>
#include <QFileInfo>

namespace dbf {

Folder::Folder(const QString& path) : path_(QDir::cleanPath(path)) {}

QString Folder::pathOf(const QString& fileName) const
{
    const QDir dir(path_);
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    // Sorted by name, so when several spellings match, the first in that order wins.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& f : files)
        if (f.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    // With no match, the path as given, so a new file can be created there.
    return dir.filePath(fileName);
}

bool Folder::contains(const QString& fileName) const
{
    return QFileInfo(pathOf(fileName)).isFile();
}

QString Folder::tablePath(const QString& table) const
{
    return pathOf(table + QStringLiteral(".dbf"));
}

}  // namespace dbf
