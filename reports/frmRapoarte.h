// The report window "Rapoarte": the clerk chooses a report, a page format, the orientation and,
// for the lists of applications, the states; "&OK" builds the report into the grid, which the
// pattern's commands preview, print whole or by page, and export.
#pragma once

#include "payments/ReportWindow.h"
#include "platform/db/Database.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;

namespace reports {

class frmRapoarte : public payments::ReportWindow {
    Q_OBJECT
public:
    frmRapoarte(db::Database& database, QWidget* parent = nullptr);

    void LoadRapoarte();
    void SetarePagina() override;
    void cmdOK_Click();

    // The item data of the ticked states, in list order.
    std::vector<int> stariBifate() const;

private:
    void cboTipRaport_Change(int pozitie);

    db::Database& database_;
    QComboBox* cboTipRaport_ = nullptr;
    QComboBox* cboFormatPagina_ = nullptr;
    QCheckBox* chkPortret_ = nullptr;
    QListWidget* lstStare_ = nullptr;
};

void ShowRapoarte(QWidget* parent, db::Database& database);

}  // namespace reports
