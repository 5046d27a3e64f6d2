// The application editor: a modal dialog that adds an application with its family, members,
// incomes, dwelling and goods, or modifies the selected one, and saves it all on OK. The figures
// come from the aid computation, the checks from the validation and the writes from the save;
// this window only shows them and passes the clerk's actions on.
#pragma once

#include "application/AddCerereCaller.h"
#include "application/AidCalculator.h"
#include "application/ApplicationState.h"
#include "application/ScriereCerere.h"
#include "application/Validare.h"
#include "platform/ui/Prompts.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace ui {
class CodeCombo;
class NullableDateEdit;
}  // namespace ui

namespace application {

class frmAddCerere;

// The dialogs that the editor opens on its state: the member editor (it reads the editor's
// Adaug and ElemMat, writes the member into the state and sets ElemMat and ESTE_OK), the
// incomes, dwelling and goods dialogs. A dialog not given is not opened.
struct DialoguriCerere {
    std::function<void(frmAddCerere&)> membru;
    std::function<void(frmAddCerere&)> venituri;
    std::function<void(frmAddCerere&)> locuinta;
    std::function<void(frmAddCerere&)> bife;
};
// Installs the dialogs; returns the ones installed before.
DialoguriCerere setDialoguriCerere(DialoguriCerere dialoguri);

class frmAddCerere : public QDialog {
    Q_OBJECT
public:
    explicit frmAddCerere(IAddCerereCaller& f, QWidget* parent = nullptr);
    ~frmAddCerere() override;

    // Handed to the dialogs that the editor opens.
    uint8_t Adaug = 0;      // 1 add, 2 modify a member; the editor's mode before incomes/dwelling
    uint8_t ElemMat = 0;    // 0-based index of the member edited or last written
    bool ESTE_OK = false;   // set by the member editor
    CerereEditata& cerere() { return cerere_; }
    uint8_t ModCerere() const { return modCerere_; }
    IAddCerereCaller& f() { return f_; }

    // Commands (the buttons run these).
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdVenit_Click();
    void cmdLocuinta_Click();
    void cmdBife_Click();
    void SaveCerere();        // OK
    void cmdCancel_Click();

    // Writes the list row of MatMembrii(ElemMat): mode 1 adds it, 2 rewrites row ElemMat + 1.
    void AfisMembruLista(int mod);
    // The recomputation after the member list changed.
    void Calcule();

    // Writes a text box as the program does; its change behaviour runs.
    void scrieCaseta(int index, const QString& text);
    const CalculAjutor& calcul() const { return *calc_; }

    void reject() override;   // Escape and the cancel button
    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construiesteControale();
    void SetLungimiCerere();
    void LoadStraziMotive();
    void LoadListeCerere();
    void InitListaMembri();
    void LoadImplicite();
    void AfisDate();
    void LoadMembrii();
    void sincronizeazaCasete();
    void laEditare(int index);
    void laParasire(QWidget* w);
    void laParasireSuma(int index);
    void refuzaSumaParasita(int index);
    void daFocusul(QWidget* w);
    void focusPe(CampValidare camp);
    int randSelectat() const;  // 1-based, 0 when none
    int randPentruComanda(ui::Icon icon);
    bool deschideMembru(int mod);
    void selecteazaRand(int rand);
    void actualizeazaButoaneMembri();
    DateFormular formular() const;
    FormularValidare formularValidare() const;

    IAddCerereCaller& f_;
    uint8_t modCerere_ = 0;
    CheiCerere chei_;
    CerereEditata cerere_;
    std::unique_ptr<BaremDinBaza> barem_;
    std::unique_ptr<CalculAjutor> calc_;
    bool incarcareEsuata_ = false;
    bool inchis_ = false;
    // The amount box left with a number past the range, whose message waits for the focus to
    // settle; -1 when none.
    int sumaDeRefuzat_ = -1;
    bool focusDeProgram_ = false;  // the program, not the clerk, is moving the focus

    std::array<QLineEdit*, Caseta::Numar> txtCerere_{};
    std::array<ui::CodeCombo*, 6> cboCerere_{};
    std::array<ui::NullableDateEdit*, 2> dtpData_{};
    QLabel* lblCuantum_ = nullptr;
    QLabel* lblNrOre_ = nullptr;
    QTreeWidget* lvw_ = nullptr;
    QWidget* picPlata_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdEdit_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdVenit_ = nullptr;
    QPushButton* cmdBife_ = nullptr;
    QPushButton* cmdLocuinta_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// Opens the editor modally for `f` (through the dialog seam) and returns when it has closed.
int AfiseazaAddCerere(IAddCerereCaller& f, QWidget* parent = nullptr);

}  // namespace application
