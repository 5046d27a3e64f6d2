// The wood-heating window: the situation (Tip 3) or the payroll (Tip 5) of the heating aid for
// wood in the report grid, with the months, decision number and date boxes, the two ordering
// lists, preview and printing, the workbook, and (for the situation) the archive. Thin over the
// model: the list, the grid layout, the archive and the workbook live in this folder's model.
#pragma once

#include "payments/GridCommands.h"
#include "platform/db/Database.h"
#include "platform/grid/ReportGridView.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class NullableDateEdit;
}

namespace payments::heating {

class frmGrid : public QDialog {
    Q_OBJECT
public:
    explicit frmGrid(db::Database& baza, QWidget* parent = nullptr);

    // Set by the caller before the load.
    uint8_t Tip = 0;
    uint8_t TipIncalzire = 0;  // the main window sets 1; nothing reads it

    // The count of applications in the last report built in the grid.
    int NrCereriGrid() const { return int(cereriGrid_.size()); }
    grid::ReportGrid& Grid() { return grid_->model(); }

    // Handlers, callable from tests.
    void Form_Load();
    void cboOrd_Click();
    void cmdSave_Click();
    void cmdExport_Click();
    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdPrintPage_Click();

    // Builds the report of `raport` (1 situation, 11 payroll) with `luni` months into the grid.
    void AfisSituatieLemne(int raport, int luni);
    // A4 landscape, margins 1.4, 0.5, 0.5, 1.0 cm.
    void SetarePagina();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    payments::GridCommands gridCommands();
    QPushButton* buton(const char* nume, const QString& text, int x, int y, int w, int h);
    // A label at its designed place (twips), before the box that starts at `xCaseta`.
    QLabel* eticheta(const char* nume, const QString& text, int x, int y, int xCaseta);
    int raport() const;

    db::Database& baza_;
    std::vector<int> cereriGrid_;  // the applications of the last report, for the archive
    QWidget* picSus_ = nullptr;
    QWidget* picJos_ = nullptr;
    grid::ReportGridView* grid_ = nullptr;
    QComboBox* cboOrd_[2] = {nullptr, nullptr};
    QLabel* lblAnexa3_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* txtNrLuni_ = nullptr;
    QLineEdit* txtNrDisp_ = nullptr;
    ui::NullableDateEdit* dtpDataDisp_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
};

// Opens the window modally in mode `tip` (3 situation, 5 payroll), as the main window does.
void ShowGridLemne(QWidget* parent, db::Database& baza, int tip);

}  // namespace payments::heating
