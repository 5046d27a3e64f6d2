// The goods dialog: the checklist of the goods whose possession excludes a family from the aid.
// It shows the goods flags of the application being edited and rebuilds them on OK.
#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace application {

class frmBife : public QDialog {
    Q_OBJECT
public:
    // `sirBife`: one "1" or "0" per goods row in NrBifa order, or empty; changed only on OK.
    explicit frmBife(QString& sirBife, QWidget* parent = nullptr);

    void cmdOK_Click();

private:
    void LoadBife();

    QString& sirBife_;
    QListWidget* lstBife_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace application
