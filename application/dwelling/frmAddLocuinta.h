// The dwelling dialog: which of the eight dwelling kinds apply, with rooms and area for the
// first six, and the four housing codes. It works on the application being edited and changes
// it only on OK.
#pragma once

#include "application/ApplicationState.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ui {
class CodeCombo;
}

namespace application {

// Rooms are kept in a byte.
inline constexpr int MaxCamere = 255;

class frmAddLocuinta : public QDialog {
    Q_OBJECT
public:
    explicit frmAddLocuinta(CerereEditata& cerere, QWidget* parent = nullptr);

    QWidget* f = nullptr;  // the window that opened the dialog; nothing depends on it

    void cmdOK_Click();

    void done(int r) override;

private:
    void LoadListeLocuinta();
    void LoadLocuinta();
    void chkLocuinta_Click(int index);

    CerereEditata& cerere_;
    bool incarcat_ = false;
    std::array<QCheckBox*, NrTipuriLocuinta> chkLocuinta_{};
    std::array<QWidget*, 6> picLocuinta_{};
    std::array<QLineEdit*, 6> txtNrCamere_{};
    std::array<QLineEdit*, 6> txtSuprafata_{};
    std::array<ui::CodeCombo*, 4> cboLocuinta_{};
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace application
