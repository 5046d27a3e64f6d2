// The decision-print choice: which applications' decisions the batch is to print (left panel,
// handed back to the main window), and the bulk generation of decision rows (right panel).
// The logic lives in AlegereTiparire and GenerareDispozitii.
#pragma once

#include "documents/AlegereTiparire.h"
#include "documents/GenerareDispozitii.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class CodeCombo;
class NullableDateEdit;
}  // namespace ui

namespace documents {

class frmAnexa2 : public QDialog {
    Q_OBJECT
public:
    explicit frmAnexa2(IAnexa2Caller& f, QWidget* parent = nullptr);

    void Form_Load();
    void opt_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdGenerate_Click();

    // The left panel and the right panel as the clerk left them.
    AlegereAnexa2 alegere() const;
    ParametriGenerare parametriGenerare() const;

    // Left panel.
    QRadioButton* opt[4] = {};
    ui::CodeCombo* cboLuna = nullptr;
    QLineEdit* txtCerereMin = nullptr;
    QLineEdit* txtCerereMax = nullptr;
    QLineEdit* txtDispozitieMin = nullptr;
    QLineEdit* txtDispozitieMax = nullptr;
    QComboBox* cboTipIncalzire = nullptr;
    ui::CodeCombo* cboAn = nullptr;
    QComboBox* cboCuantum = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Right panel.
    ui::CodeCombo* cboTipCerere = nullptr;
    ui::NullableDateEdit* dtpData[1] = {};
    ui::CodeCombo* cboDispoz[2] = {};  // only index 1 exists on the form
    QLineEdit* txtDispoz[2] = {};
    QPushButton* cmdGenerate = nullptr;

public slots:
    // Renunt, ESC and any other close: the choice is not confirmed.
    void reject() override;

private:
    void buildControls();

    IAnexa2Caller& f_;
};

// Shows the choice modally over `parent`; the answer is in `f`.
void ShowAnexa2(QWidget* parent, IAnexa2Caller& f);

// "Generare dispozitii ..." of the main window.
void ShowToateDisp(QWidget* parent, IAnexa2Caller& f);

}  // namespace documents
