// The working month and year: the checks of a month and year typed by the clerk, and their
// setting in memory and in the settings file.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace core::workmonth {

enum class Check { Ok, BadMonth, BadYear, NoPayrollMonth };

struct WorkMonth {
    int luna = 0;
    int an = 0;
};

// Reads the leading numbers of the two texts ("3abc" is month 3) and checks them in order:
// month 1..12, year 2008..2500, a StatePlata row for that month. A database failure throws
// db::DbException.
Check check(db::Database& database, const QString& monthText, const QString& yearText, WorkMonth* out);

// The clerk's message for a refused check ("" for Ok).
QString message(Check check);

// Sets LunaSetata and AnSetat and writes both to the section Setari of setari416.ini.
void apply(const WorkMonth& month);

// The working month and year in memory.
WorkMonth current();

// The main window's status-bar panel for the working month: " LUNA ACTIVA: Martie 2008 ".
QString statusPanelText();

}  // namespace core::workmonth
