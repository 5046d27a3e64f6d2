// The working-month dialog: the clerk types a month and a year; OK sets them when the database
// has a payroll month for them.
#pragma once

#include "platform/db/Database.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmChLunaAn : public QDialog {
    Q_OBJECT
public:
    explicit frmChLunaAn(db::Database& database, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label1;
    QLineEdit* txtLuna;
    QLabel* Label2;
    QLineEdit* txtAn;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    db::Database& database_;
};

// Shows the dialog modally. Returns the text of the main window's working-month panel, to be
// written whichever button closed the dialog.
QString ShowChLunaAn(QWidget* parent, db::Database& database);
