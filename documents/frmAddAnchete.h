// The inquiry editor: the social inquiry of the application that the main window's record stands
// on. One Anchete row per application: the first OK adds it, later ones change it. The logic
// lives in EditorAncheta.
#pragma once

#include "documents/EditorAncheta.h"
#include "platform/db/RecordSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ui {
class CodeCombo;
class NullableDateEdit;
}  // namespace ui

namespace documents {

class frmAddAnchete : public QDialog {
    Q_OBJECT
public:
    // `RecCereri` is the main window's record set, standing on the application; it is read at
    // load and at OK and never moved.
    explicit frmAddAnchete(db::RecordSet& RecCereri, QWidget* parent = nullptr);

    void LoadListeAncheta();
    void SetLungimiAncheta();
    void LoadAncheta();
    bool VerificaAncheta();
    void SaveAncheta();
    void cmdCancel_Click();

    // The fields as the form holds them now.
    CampuriAncheta campuri() const;

    QLineEdit* txtCerere[NumarTexteAncheta] = {};
    ui::CodeCombo* cboCerere[NumarListeAncheta] = {};
    ui::NullableDateEdit* dtpData[1] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void buildControls();
    int32_t cerereId() const;

    db::RecordSet& RecCereri_;
};

// Shows the editor modally over `parent` for the application `RecCereri` stands on.
void ShowAddAnchete(QWidget* parent, db::RecordSet& RecCereri);

}  // namespace documents
