// The main window: the list of applications with its search and state filter, the commands and
// menus that open every other window, the caption with the town hall's name and the status bar.
// The list logic lives in ApplicationSearch, ApplicationRows, ApplicationListModel and
// DeleteApplication; this class wires it to the controls.
#pragma once

#include "application/AddCerereCaller.h"
#include "mainwindow/ApplicationListModel.h"
#include "mainwindow/ApplicationRows.h"
#include "mainwindow/MainCommands.h"
#include "documents/Anexa2Caller.h"
#include "documents/SelectieLista.h"
#include "platform/db/Query.h"
#include "platform/db/RecordSet.h"

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
class QWidget;

namespace ui { class NullableDateEdit; }

namespace mainwindow {

class frmMain : public QMainWindow, public application::IAddCerereCaller, public documents::IAnexa2Caller {
    Q_OBJECT
public:
    // Loads the window from the open database (core::BazaDate): the list, the state filter,
    // the caption and the status bar.
    explicit frmMain(MainCommands commands = hubCommands(), QWidget* parent = nullptr);
    ~frmMain() override;

    // The caller's side of the application editor.
    uint8_t Adaug() const override { return adaug_; }
    db::RecordSet* RecCereri() override;
    void setRecCereri(db::RecordSet recCereri) override;
    db::RecordSet* RecFam() override;
    void setRecFam(db::RecordSet recFam) override;
    void setESTE_OK(bool ok) override { esteOk_ = ok; }
    bool ESTE_OK() const override { return esteOk_; }

    // The decision-print choice's answer.
    int32_t ModTiparAnexa2 = 0;
    int16_t NrActMin = 0;
    int16_t NrActMax = 0;
    // The same, as the choice and the batch reach them.
    void setModTiparAnexa2(int32_t mod) override { ModTiparAnexa2 = mod; }
    int32_t modTiparAnexa2() const override { return ModTiparAnexa2; }
    void setNrActMin(int16_t nr) override { NrActMin = nr; }
    int16_t nrActMin() const override { return NrActMin; }
    void setNrActMax(int16_t nr) override { NrActMax = nr; }
    int16_t nrActMax() const override { return NrActMax; }
    QString captionToateDisp() const override;
    void setCaptionToateDisp(const QString& caption) override;

    // Lent controls.
    QTreeView* lvwCereri() const { return lvwCereri_; }
    ApplicationListModel* listModel() const { return listModel_; }
    // The issue date of the calculation sheet; it may hold no date.
    ui::NullableDateEdit* dtpDataFisa() const { return dtpDataFisa_; }
    // CerereID of the selected list row, or nothing.
    std::optional<int> selectedCerereId() const;
    // What the document commands read of the window: the list's size, its selection, the date.
    documents::SelectieLista selectieLista() const;

    // The window's own routines.
    void LoadDenumirePrimarie();
    void VerificaExistaCereri(bool enableAdd);
    void SetButoane(bool enabled);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& tip);
    QAction* makeAction(QWidget* menu, const char* name, const QString& caption, const std::function<void()>& action);
    void layoutControls();

    void InitColoane();
    void OpenRecordseturi();
    void LoadStari();
    void writeStatusBar();
    void writeWorkingMonth();

    // Fills the list from the rows of a join (listQuery or searchQuery) that has been run.
    void AfisListaCereri(db::Query& cereri);
    // Writes the list row of the application on which `cereri` stands.
    void AfisRandCerere(db::RecordSet& cereri);
    void ClearFiltre();
    void resort();

    // The common start of the row commands: opens RecCereri on the selected application.
    // `selectionMessage` empty means the list click, which ends silently without a selection.
    bool rowPreamble(bool databaseFirst, const QString& selectionMessage, int selectionIcon);
    // Position of the selected list row, or -1.
    int selectedRow() const;
    void selectRow(int index);
    int listRows() const;

    // Handlers.
    void cmdCauta_Click();
    void cmdExit_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdAnexa1_Click();
    void cmdPrintAncheta_Click();
    void lvwCereri_ItemClick();
    void lvwCereri_ColumnClick(int column);
    void mnuDatePrimarie_Click();
    void mnuSetLunaCurenta_Click();
    void cmdDisp_Click();
    void cmdAncheta_Click();

    MainCommands commands_;
    uint8_t adaug_ = 0;
    bool esteOk_ = false;
    bool primarieExists_ = false;
    int sortColumn_ = -1;  // the list's own sorting: off at -1
    std::optional<db::RecordSet> recCereri_;
    std::optional<db::RecordSet> recFam_;

    QWidget* central_ = nullptr;
    QGroupBox* fraCaut_ = nullptr;
    QLineEdit* txtCauta_[4] = {};
    QListWidget* lstStare_ = nullptr;
    QPushButton* cmdCauta_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QLabel* lblRezul_ = nullptr;
    QWidget* picSus_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdEdit_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdAnexa1_ = nullptr;
    QTreeView* lvwCereri_ = nullptr;
    ApplicationListModel* listModel_ = nullptr;
    QWidget* picJos_ = nullptr;
    QPushButton* cmdAncheta_ = nullptr;
    QPushButton* cmdPrintAncheta_ = nullptr;
    QPushButton* cmdDisp_ = nullptr;
    QPushButton* cmdPrintDisp_ = nullptr;
    QPushButton* cmdFisa_ = nullptr;
    ui::NullableDateEdit* dtpDataFisa_ = nullptr;
    QAction* mnuToateDisp_ = nullptr;
    QLabel* sbrPanel_[4] = {};
    // The control the clerk was in when the menu bar took the keys.
    QPointer<QWidget> fieldBeforeMenu_;
};

}  // namespace mainwindow
