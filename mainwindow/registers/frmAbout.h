// The about box: the program's title and version, and a button that starts the machine's
// system-information tool.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Finds and starts the system-information tool; says so when there is none.
    void StartSysInfo();
    void cmdSysInfo_Click() { StartSysInfo(); }

    // Where the tool is looked for (tests); empty means the PATH.
    QStringList searchPaths;

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

// Opens the about box modally.
void ShowAbout(QWidget* parent);

// "Versiunea 1.0.0", from the version the program was built with.
QString versionText();
