// One field of a dBASE table's header.
#pragma once

#include <QList>
#include <QString>

namespace dbf {

struct Field {
    QString name;
    char type = 'C';   // C text, N and F numbers, D date (YYYYMMDD), L logical
    int width = 0;     // bytes in the record
    int decimals = 0;  // digits after the point (N and F)

    bool operator==(const Field&) const = default;
};

// The field whose name matches without regard to case, or -1.
int indexOfField(const QList<Field>& fields, const QString& name);

}  // namespace dbf
