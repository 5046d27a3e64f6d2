// The town hall's own data: the one row of DatePrimarie, shown as one box per field in table
// order (the first three being the name, the county and the locality), and the first rows of
// Judete and Localitati, which a save names after the county and the locality.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace registers {

struct TownHallField {
    QString name;
    db::FieldType type = db::FieldType::Text;
    int maxLength = 0;  // characters the box takes; 0 = no limit
};

// The fields of DatePrimarie in table order, each with its box limit: the declared size of a
// text field, the size in bytes of a number field, none for a memo.
std::vector<TownHallField> townHallFields(db::Database& database);

// The values of the first row as texts (Null as empty), one per field; empty texts when the
// table holds no row. `hasRow` tells which.
QStringList loadTownHall(db::Database& database, bool* hasRow = nullptr);

// The first of the three required boxes (0 name, 1 county, 2 locality) that is empty or only
// blanks, or -1 when all three hold text.
int firstMissingRequired(const QStringList& texts);
QString missingRequiredMessage(int box);

// A box whose text its number field cannot take, or -1. Number fields take digits (an empty
// box stores Null).
int firstInvalidNumber(db::Database& database, const QStringList& texts);

// Writes every field from its box (text as typed; empty text as Null), adding the row when the
// table has none, then names the first rows of Judete and Localitati (adding each with
// identifier 1 when its table is empty). One transaction. Throws db::DbException.
void saveTownHall(db::Database& database, const QStringList& texts);

// The boxes whose text gets an initial capital when the focus leaves them.
bool capitalisedBox(int box);

}  // namespace registers
