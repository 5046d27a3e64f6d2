// The guaranteed-minimum-income levels: seven boxes over the six rows of Barem.
#pragma once

#include "IncomeLevels.h"
#include "platform/db/Database.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class frmBaremBun : public QDialog {
    Q_OBJECT
public:
    explicit frmBaremBun(db::Database& database, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    std::array<QLineEdit*, registers::kIncomeLevelBoxes> txt{};
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    db::Database& database_;
};

// Opens the dialog modally.
void ShowBaremBun(QWidget* parent, db::Database& database);
