// The register of villages and streets: a list window over Strazi and the small dialog that
// adds one entry or renames one. The list window hands the dialog its record set and mode
// through its public members, and the dialog hands back whether it saved.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/RecordSet.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmSate : public QDialog {
    Q_OBJECT
public:
    explicit frmSate(db::Database& database, QWidget* parent = nullptr);
    ~frmSate() override;

    // The child-dialog protocol with frmAdSate.
    std::unique_ptr<db::RecordSet> Rec;  // "SELECT * FROM Strazi", kept while the window is open
    int Adaug = 0;                       // 1 add, 2 rename
    bool ESTE_OK = false;                // set by the dialog: true when it saved

    db::Database& database() const { return database_; }

    void InitColoaneSate();
    void AfisListaSate();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    QLabel* lblTitlu;
    QTreeWidget* lvwSate;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectItem(int position);
    // Positions Rec on the row of the selected item; false (after a message) when the row is
    // gone meanwhile.
    bool positionOn(int stradaId);

    db::Database& database_;
};

class frmAdSate : public QDialog {
    Q_OBJECT
public:
    // `f` is the calling list window; the dialog reads its mode and record set at load.
    explicit frmAdSate(frmSate* f, QWidget* parent = nullptr);

    frmSate* f;

    bool VerificaStrada();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblLabel0;
    QLineEdit* txtText0;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    void reject() override;

private:
    void SetLungimiStrada();

    int mode_ = 0;
    db::RecordSet* rec_ = nullptr;
};

// Opens the register modally.
void ShowSate(QWidget* parent, db::Database& database);

// Messages of the register, as the clerk sees them.
namespace registers::messages {
inline const char* const kSelectForEdit = "Selectati mai intai un sat / strada /";
inline const char* const kSelectForDelete = "Selectati mai intai un sat /strada";
inline const char* const kEmptyName = "Nu ati completat denumirea strazii / satului";
inline const char* const kNameExists = "Aceasta strada / sat exista deja";
inline const char* const kRowGone = "Satul / strada nu mai exista in baza de date";
}  // namespace registers::messages
