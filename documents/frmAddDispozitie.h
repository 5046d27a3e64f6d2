// The decision editor: the mayor's decision on the application that the main window's record
// stands on, read as the sentence of the decision. One Dispozitii row per application: the
// first OK adds it, later ones change it. The logic lives in EditorDispozitie.
#pragma once

#include "documents/EditorDispozitie.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class CodeCombo;
class NullableDateEdit;
}  // namespace ui

namespace documents {

class frmAddDispozitie : public QDialog {
    Q_OBJECT
public:
    // `RecCereri` is the main window's record set, standing on the application; it is read at
    // load and at OK and never moved.
    explicit frmAddDispozitie(db::RecordSet& RecCereri, QWidget* parent = nullptr);

    void LoadListeDispozitie();
    void LoadDispozitie();
    bool VerificaDispozitie();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The fields as the form holds them now.
    CampuriDispozitie campuri() const;

    QLineEdit* txtDispoz[4] = {};
    ui::NullableDateEdit* dtpDispozitie = nullptr;
    ui::NullableDateEdit* dtpDispoz2 = nullptr;
    ui::CodeCombo* cboDispoz[3] = {};
    QLabel* lblCuantum = nullptr;
    QLabel* lblBeneficiar = nullptr;
    QLabel* lblAdresa = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void buildControls();
    QWidget* campCuEroare(CampDispozitie camp) const;

    db::RecordSet& RecCereri_;
};

// Shows the editor modally over `parent` for the application `RecCereri` stands on.
void ShowAddDispozitie(QWidget* parent, db::RecordSet& RecCereri);

}  // namespace documents
