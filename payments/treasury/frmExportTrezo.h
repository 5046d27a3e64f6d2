// "Export Trezorerie": the treasury files of situations 101 and 102, their Anexa nr. 2 and the
// Anexa 3 on the report grid. The grid commands (preview, printing, the workbook Trezo.xlsx
// announced before it is written) are the report window's; this window adds the code fields
// above the panel and the export buttons on it, thin over ExportTrezo and the annex layout.
#pragma once

#include "payments/ReportWindow.h"
#include "payments/treasury/ExportTrezo.h"

#include <memory>

class QLineEdit;

namespace ui {
class NullableDateEdit;
}

namespace payments {

class frmExportTrezo : public ReportWindow {
    Q_OBJECT
public:
    // The window's load: the root folder of `caleBD` and every total at zero.
    frmExportTrezo(db::Database& bazaDate, const QString& caleBD, QWidget* parent = nullptr);
    ~frmExportTrezo() override;

    // The window's own commands, for the buttons and for tests.
    void cmdExportTre101_Click();
    void cmdExportTre102_Click();
    void cmdLoad_Click();
    void cmdExpRap2_Click();

    const ExportTrezo& model() const { return *model_; }
    grid::ReportGridView* Grid() { return gridView(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CampuriExport campuri() const;
    void exporta(Situatie s);

    std::unique_ptr<ExportTrezo> model_;
    QLineEdit* txtCodJudet_ = nullptr;
    QLineEdit* txtCodFiscal_ = nullptr;
    ui::NullableDateEdit* dtpData_ = nullptr;
    QLineEdit* txtNrLuni_ = nullptr;
};

// The main window's command: the window shown modally, maximised, over `parent`.
void ShowExportTrezo(QWidget* parent, db::Database& bazaDate, const QString& caleBD);

}  // namespace payments
