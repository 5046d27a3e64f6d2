// The workbook command of the wood-heating window: the question, the check of the typed number
// of months, the list built afresh from the database and the window's fields, the workbook
// written to a fixed name in the clerk's home folder and opened in the spreadsheet program.
#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <functional>

class QObject;

namespace payments::heating {

// What the command reads from the window at the click.
struct CampuriLemne {
    int tip = 0;             // 3 situation, 5 payroll
    QString nrLuni;          // text of the months box
    QString nrDispozitie;    // text of the decision-number box
    QDate dataDispozitie;
    QString ordonare1;       // texts shown by the two ordering lists
    QString ordonare2;
};

inline const QString IntrebareExport =
    QStringLiteral("Exportul va dura de la cateva secunde la cateva minute. Sigur doriti sa exportati?");

// The workbook's fixed name in `folder`: SituatieLemne.xlsx or StatPlataLemne.xlsx.
QString caleRegistruLemne(const QString& folder, int tip);

// Runs the command; `folder` is where the workbook goes (the clerk's home folder in the
// program). Returns the workbook's path once it was written and handed to the spreadsheet
// program, else an empty text (every refusal and failure has shown its message).
// `ocupat` is told true once the clerk said Yes and false when the command ends (the window's
// hourglass).
QString comandaExportLemne(db::Database& baza, const CampuriLemne& campuri, const QString& folder,
                           QObject* parinte = nullptr, const std::function<void(bool)>& ocupat = {});

}  // namespace payments::heating
