// The member editor: adds a member to the application being edited or changes one, with the
// member's supporting documents. It reads the database and writes only the application's
// member list; the application editor stores the members when the application is saved.
#pragma once

#include "application/member/MembruLogic.h"
#include "core/routines/Membru.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class EntryGrid;
}
namespace ui {
class CodeCombo;
class NullableDateEdit;
}  // namespace ui

namespace application {

class frmAddCerere;

// What the member editor reads and writes of the application editor that opens it.
struct GazdaMembru {
    uint8_t& Adaug;                 // 1 add, 2 modify the member at ElemMat
    uint8_t& ElemMat;               // in: the member modified; out: the member written
    bool& ESTE_OK;                  // out: a member was written
    core::ListaMembri& MatMembrii;  // the application's members, in list order
};
GazdaMembru gazdaMembru(frmAddCerere& editor);

class frmAddMembru : public QDialog {
    Q_OBJECT
public:
    explicit frmAddMembru(GazdaMembru gazda, QWidget* parent = nullptr);
    ~frmAddMembru() override;

    void cboCNP_LostFocus();
    bool VerificaMembru();
    void cmdOK_Click();
    void cmdCancel_Click();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void construiesteControale();
    void SetLungimiMembru();
    void LoadCNP();
    void LoadListeMembru();
    void AfisMembru();
    void AfisPersoanaBD(const PersoanaBD& persoana);
    void AfisDataNasterii(const QString& cnp);
    void SaveMembru(int index);
    void actualizeazaPanouri();
    int membruAles() const;  // MembruID of the CNP row whose text is the combo's, 0 when none

    GazdaMembru gazda_;
    uint8_t mod_ = 0;
    uint8_t index_ = 0;

    ui::CodeCombo* cboCNP_ = nullptr;
    std::array<QLineEdit*, 10> txtMembru_{};        // 4 and 8 do not exist
    std::array<ui::CodeCombo*, 12> cboMembru_{};
    std::array<ui::NullableDateEdit*, 2> dtpData_{};
    std::array<QCheckBox*, 4> chkMembru_{};
    QLabel* lblDataNast_ = nullptr;
    QLabel* lblVarsta_ = nullptr;
    QWidget* picTitular_ = nullptr;
    QWidget* picElev_ = nullptr;
    QWidget* picCetatenie_ = nullptr;
    QWidget* picResedinta_ = nullptr;
    grid::EntryGrid* Grid_ = nullptr;
    QPushButton* cmdAddRand_ = nullptr;
    QPushButton* cmdDelRand_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace application
