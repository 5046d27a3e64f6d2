// "Rapoarte Sanatate": the three health-insurance annexes of the working month written as dBASE
// files at the root folder of the database's disk and laid out on the report grid, and saved
// annex files read back. The grid commands and the two ordering lists (read by annex 2a) are
// the report window's; this window adds its export and load buttons and the tax code, thin over
// ExportSanatate and the layouts.
#pragma once

#include "health/ExportSanatate.h"
#include "payments/ReportWindow.h"

#include <memory>

class QLineEdit;

namespace health {

class frmSanatate : public payments::ReportWindow {
    Q_OBJECT
public:
    // The window's load: the root folder found for the database folder (its message, when there
    // is none, was shown by whoever found it), the ordering lists and the stored tax code.
    frmSanatate(db::Database& baza, const QString& caleBD, const Radacina& radacina, QWidget* parent = nullptr);
    ~frmSanatate() override;

    void cmdAnexa2a_Click();
    void cmdAnexa2b_Click();
    void cmdAnexa2c_Click();
    void cmdLoadA_Click();  // "Load A..."
    void cmdLoad_Click();   // "Load B..."

    const ExportSanatate& model() const { return *model_; }

private:
    void exporta(Anexa anexa);
    void incarca(bool anexa2a);

    db::Database& baza_;
    std::unique_ptr<ExportSanatate> model_;
    QLineEdit* txtCodFiscal_ = nullptr;
};

// The main window's command: finds the root folder of `caleBD` and shows the window modally.
void ShowSanatate(QWidget* parent, db::Database& baza, const QString& caleBD);

}  // namespace health
