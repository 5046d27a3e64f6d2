// The options dialog: the user-editable settings on two pages, saved by OK.
#pragma once

#include "Options.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class frmOptiuni : public QDialog {
    Q_OBJECT
public:
    explicit frmOptiuni(QWidget* parent = nullptr);

    void opt_Click(int index);
    void cmdFont_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The form as the controls hold it now.
    core::options::OptionsForm form() const;
    const core::options::ReportFont& fontCopy() const { return font_; }

    QPushButton* opt[2];
    QWidget* pic[2];
    QCheckBox* chkPermiteCerere;
    QCheckBox* chkReteaSetat;
    QCheckBox* chkStPlTabelat;
    QCheckBox* chkStPlColNrC;
    QLineEdit* txtHeightRowStPlata;
    QComboBox* cboAppWord;
    QComboBox* cboNrCerereAnexa3;
    QPushButton* cmdFont0;
    QLabel* lblFont0;
    QLabel* lblFont10;
    QLineEdit* txtStrSat;
    QComboBox* cboSanatCateg;
    QComboBox* cboSanatReprLegal;
    QCheckBox* chkSanatZecimale;
    QCheckBox* chkSanatShowSuspend;
    QCheckBox* chkSanatShowAsigurati;
    QCheckBox* chkSanat18Ani;
    QCheckBox* chkSanatParinti;
    QCheckBox* chkSanatAnexa3Sume;
    QCheckBox* chkAfisCereri;
    QLineEdit* txtAnexa3;
    QLineEdit* txtAnexa4;
    QLineEdit* txtStatPlata;
    QCheckBox* chkSerieStatPlata;
    QCheckBox* chkAnexa2ExportWord;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void showFont();

    core::options::ReportFont font_;
};

// Opens the options dialog modally; every effect goes through the settings.
void ShowOptiuni(QWidget* parent);
