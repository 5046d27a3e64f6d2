// The maintenance window: one-off repairs and conversions of stored data, each asked for
// first and reported with the number of rows it changed.
#pragma once

#include "platform/db/Database.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

class frmMentenanta : public QDialog {
    Q_OBJECT
public:
    explicit frmMentenanta(db::Database& database, QWidget* parent = nullptr);

    void cmdSterge_Click();
    void cmdDataStare_Click();
    void cmdRudenie_Click();
    void cmdFaraDisp_Click();
    void cmdCopiereCuantum_Click();

    QPushButton* cmdIesire;
    QPushButton* optRecalculari;
    QPushButton* optDispozitii;
    QWidget* picRecalculari;
    QPushButton* cmdSterge;
    QPushButton* cmdDataStare;
    QPushButton* cmdRudenie;
    QPushButton* cmdFaraDisp;
    QPushButton* cmdCopiereCuantum;
    QCheckBox* chkSuprascrie;
    QLabel* lblAtentie;

private:
    bool confirm();
    // Runs a command; a database error is shown as "number description source".
    template <class F>
    void run(F&& command);

    db::Database& database_;
};

// Opens the maintenance window modally.
void ShowMentenanta(QWidget* parent, db::Database& database);

// The question asked before a command changes rows.
inline const char* const kConfirmMaintenance =
    "Operatia modifica datele din baza de date si nu poate fi anulata. Sigur doriti sa continuati?";
// The refusal of a second conversion of the relation codes.
inline const char* const kRelationsAlreadyConverted =
    "Conversia codurilor de rudenie a fost deja efectuata pe aceasta baza de date. "
    "O noua conversie ar modifica gresit gradele de rudenie.";
