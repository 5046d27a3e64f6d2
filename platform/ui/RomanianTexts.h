// The texts that Qt itself shows in the program: the standard buttons of message boxes and
// common dialogs, the labels, buttons, columns and messages of its file dialog, the labels of
// its font dialog, and the right-click menu of text boxes. Debian's Qt translations carry no
// Romanian, so the program brings its own table; Qt's own translation is asked first when the
// system has one. The texts read Romanian whatever the desktop's language.
#pragma once

#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace ui {

// Qt's own texts ("&Yes", "Cancel", "Look in:", "Date Modified", "Cu&t", ...) in Romanian,
// without diacritics; a text not in the table stays as Qt wrote it.
class RomanianQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs the Romanian texts on the application; called once at start.
void installRomanianTexts(QCoreApplication& app);

// A font's style name as the clerk reads it: "Bold Italic" as "Aldin cursiv", "Condensed
// Oblique" as "Condensat oblic", word by word from one table; a word the table does not know
// stays as the font names it. For showing only: the font dialog finds, keeps and gives back a
// style by the font's own name.
QString romanianStyleName(const QString& style);

}  // namespace ui
