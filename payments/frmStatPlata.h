// The payroll window "Stat de plata": builds the monthly payroll list of the aid on "OK", in the
// order of its two ordering lists, and exports it to the fixed file StatPlata416.xlsx.
#pragma once

#include "payments/ReportWindow.h"
#include "platform/db/Database.h"

namespace payments {

class frmStatPlata : public ReportWindow {
    Q_OBJECT
public:
    frmStatPlata(db::Database& database, QWidget* parent = nullptr);

    void RapStatPlata();

private:
    db::Database& database_;
};

void ShowStatPlata(QWidget* parent, db::Database& database);

}  // namespace payments
