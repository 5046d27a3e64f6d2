// The selections both work-hours lists share.
#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QString>

namespace payments {

// The applications of the work-hours lists joined to their family and titular (active, with
// aid and workers; no date enters the selection), with the given columns and order clause.
QString SelectieCereriCuLucratori(const QString& columns, const QString& order);

// The members who are not exempt from community work of every application of the lists: for
// each application its first such member (in the order of its member list) and their count.
// Read in one pass, so a list of thousands of applications runs one query, not one for each.
struct MembriApti {
    QString nume, prenume, cnp;  // the first member who can work
    int numar = 0;
};
QHash<int, MembriApti> CitesteMembriApti(db::Database& database);

}  // namespace payments
