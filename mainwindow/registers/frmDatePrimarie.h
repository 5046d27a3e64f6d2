// The town hall's data: one label and one box per field of DatePrimarie, in table order.
#pragma once

#include "platform/db/Database.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class frmDatePrimarie : public QDialog {
    Q_OBJECT
public:
    explicit frmDatePrimarie(db::Database& database, QWidget* parent = nullptr);

    void LoadDatePrimarie();
    bool VerificaDatePrimarie();
    bool SaveDatePrimarie();
    void cmdOK_Click();
    void cmdCancel_Click();

    std::vector<QLabel*> lbl;
    std::vector<QLineEdit*> txtText;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList texts() const;

    db::Database& database_;
    QWidget* rows_ = nullptr;
};

// Opens the dialog modally. Afterwards, whichever button closed it, the main window refreshes
// its caption from DatePrimarie.Denumire.
void ShowDatePrimarie(QWidget* parent, db::Database& database);
