// A folder of dBASE tables, each table named by its file name without ".dbf". Files are found
// without regard to case, as the folders these tables come from never told case apart. Nothing
// is kept open: each read or write opens its file and closes it again.
#pragma once

#include <QString>

namespace dbf {

class Folder {
public:
    explicit Folder(const QString& path);

    const QString& path() const { return path_; }

    // The path of the file named `fileName` in any case ("TREZ_101.DBF" for "Trez_101.dbf"),
    // the exact spelling first; the path with `fileName` as given when there is none.
    QString pathOf(const QString& fileName) const;
    bool contains(const QString& fileName) const;

    // The file of table `table`: pathOf(table + ".dbf").
    QString tablePath(const QString& table) const;

private:
    QString path_;
};

}  // namespace dbf
