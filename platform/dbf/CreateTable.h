// A new, empty dBASE table with the given fields: how the program makes the templates it
// ships and how tests make theirs.
#pragma once

#include "platform/dbf/CodePage.h"
#include "platform/dbf/Field.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dbf {

// Writes `path` (replacing a file there) with the fields in order, the language-driver byte
// and `headerDate` as the date of last change. Throws DbfError for a field shapelib refuses.
void createTable(const QString& path, const QList<Field>& fields,
                 uint8_t languageDriver = kLanguageDriverWindows1250,
                 const QDate& headerDate = QDate::currentDate());

}  // namespace dbf
