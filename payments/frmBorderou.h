// The work-hours window: builds, on "OK", the external list "ANEXA Nr. 10" when "Extern" is
// ticked (as the window opens), else the internal list "BORDEROU ORE DE MUNCA", from the
// working month, the activities text and the ordering lists. Closed from its title bar.
#pragma once

#include "payments/ReportWindow.h"
#include "platform/db/Database.h"

class QCheckBox;
class QLineEdit;

namespace payments {

class frmBorderou : public ReportWindow {
    Q_OBJECT
public:
    frmBorderou(db::Database& database, QWidget* parent = nullptr);

    void cmdOK_Click();
    void RapBorderouOre();
    void RapAnexa10();

    QCheckBox* chkExtern = nullptr;
    QLineEdit* txtActivitati = nullptr;

private:
    db::Database& database_;
};

void ShowBorderou(QWidget* parent, db::Database& database);

}  // namespace payments
