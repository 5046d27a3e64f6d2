// "Export Trezorerie": the treasury files of situations 101 and 102, their Anexa nr. 2 and the
// Anexa 3 on the report grid, with the grid's preview, printing and workbook export. A thin
// window over ExportTrezo and the annex layout.
#pragma once

#include "payments/treasury/ExportTrezo.h"

#include <QDialog>
#include <memory>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace grid { class ReportGridView; }

namespace payments {

class frmExportTrezo : public QDialog {
    Q_OBJECT
public:
    // The window's load: the root folder of `caleBD` and every total at zero.
    frmExportTrezo(db::Database& bazaDate, const QString& caleBD, QWidget* parent = nullptr);
    ~frmExportTrezo() override;

    // The commands, for the buttons and for tests.
    void cmdExportTre101_Click();
    void cmdExportTre102_Click();
    void cmdLoad_Click();
    void cmdExpRap2_Click();
    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdPrintPage_Click();
    void cmdExport_Click();

    const ExportTrezo& model() const { return *model_; }
    grid::ReportGridView* Grid() const { return grid_; }

    // Tests: where "Export Excel" writes (the clerk's home folder unless replaced).
    static void setFolderExcel(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CampuriExport campuri() const;
    void exporta(Situatie s);

    std::unique_ptr<ExportTrezo> model_;
    QLineEdit* txtCodJudet_ = nullptr;
    QLineEdit* txtCodFiscal_ = nullptr;
    QDateEdit* dtpData_ = nullptr;
    QLineEdit* txtNrLuni_ = nullptr;
    grid::ReportGridView* grid_ = nullptr;
};

// The main window's command: the window shown modally, maximised, over `parent`.
void ShowExportTrezo(QWidget* parent, db::Database& bazaDate, const QString& caleBD);

}  // namespace payments
