// The incomes dialog: the family's monthly amount of each of the 80 income categories and its
// household mode. It works on the application being edited and changes it only on OK.
#pragma once

#include "application/ApplicationState.h"

#include <QDialog>
#include <QStringList>
#include <cstdint>

class QLabel;
class QPushButton;

namespace grid {
class EntryGrid;
}
namespace ui {
class CodeCombo;
}

namespace application {

namespace ColoanaVenit {
inline constexpr int Denumire = 1, Suma = 2;
}

class frmAddVenituri : public QDialog {
    Q_OBJECT
public:
    // `mod`: the application editor's mode (1 new, 2 modify); any other gives no category rows.
    frmAddVenituri(uint8_t mod, CerereEditata& cerere, QWidget* parent = nullptr);

    void CalcTotalVenituri();
    void cmdOK_Click();

private:
    void LoadGospodarie();
    void InitGridVenituri();
    void LoadVenituri();
    bool SaveVenituri();
    void afiseazaTotal(db::Currency total);
    QStringList texteSume() const;
    void refuzaSuma(int rand);

    uint8_t mod_;
    CerereEditata& cerere_;
    grid::EntryGrid* Grid_ = nullptr;
    ui::CodeCombo* cboVenit_ = nullptr;
    QLabel* lblTotalVenituri_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    bool refuzInAsteptare_ = false;  // a refused amount is told once the cursor has moved
    bool refuzand_ = false;          // its message is open, or the cursor goes back to it
};

}  // namespace application
