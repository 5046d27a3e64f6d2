// Choosing the database folder when the start-up does not find the database: the folder is
// typed or browsed for, stored in the settings file, and the program ends to be started again.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

// The folder browser: opens on `folderStart` and gives the chosen folder's full path, or an
// empty text when the clerk cancels.
QString BrowseForFolder(QWidget* proprietar, const QString& titlu, const QString& folderStart);

class frmGeneral : public QDialog {
    Q_OBJECT
public:
    // `Tip` 2 is the database folder, the only mode.
    explicit frmGeneral(uint8_t Tip, QWidget* parent = nullptr);

    uint8_t Tip = 0;
    // Set when OK has run: the program must end now.
    bool ProgramInchis = false;

    QLabel* lbl = nullptr;
    QLineEdit* txt = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void AlegeFolderBD();
    void cmdOK_Click();
    void cmdCancel_Click();
};

}  // namespace core
