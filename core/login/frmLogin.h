// The login at start-up: asks for the password and hands back OK. Shown only by the start-up,
// and only when a password is set.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace core {

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    bool OK = false;  // true only after an accepted password

    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

    void reject() override;  // Esc is the cancel button
};

}  // namespace core
