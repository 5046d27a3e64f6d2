// The texts that Qt itself puts on the standard buttons of message boxes and common dialogs,
// in Romanian: Qt's own translation when the system has one, and our table of the standard
// buttons otherwise (Debian's Qt translations carry no Romanian).
#pragma once

#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace ui {

// The standard button texts ("&Yes", "Cancel", ...) in Romanian, without diacritics.
class RomanianButtonTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs the Romanian texts on the application; called once at start.
void installRomanianTexts(QCoreApplication& app);

}  // namespace ui
