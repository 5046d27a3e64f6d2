// Sets a new start-up password or clears it, each time only after the current one is typed.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace core {

class frmParola : public QDialog {
    Q_OBJECT
public:
    explicit frmParola(QWidget* parent = nullptr);

    QLineEdit* txtPassOld = nullptr;
    QLineEdit* txtPassNew = nullptr;
    QLineEdit* txtPassRenew = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdReset_Click();
    void cmdCancel_Click();

private:
    bool scrie(const QString& parola);
};

}  // namespace core
