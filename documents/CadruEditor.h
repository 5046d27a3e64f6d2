// What the inquiry and decision editors share: the frame around their fields (a title band, the
// body, a band with OK at its left and cancel at its right, Alt-O pressing OK), the code of a
// combo's choice, and lists that only take the focus colour.
#pragma once

#include <QString>
#include <QVariant>

#include <span>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {
class CodeCombo;
}

namespace documents {

struct CadruEditor {
    QWidget* corp = nullptr;  // the fields go here
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Lays out `dialog` as title band ("lblTitlu" showing `titlu`), body and button band.
CadruEditor construiesteCadru(QDialog* dialog, const QString& titlu);

// A label of the form; a bold one heads a section or, on the decision, every line.
QLabel* eticheta(QWidget* parent, const QString& text, bool ingrosat = false);

// The code of the chosen entry; a typed text counts when it is the text of an entry (compared
// after trimming when `faraSpatii`).
QVariant codAles(const ui::CodeCombo* combo, bool faraSpatii);

// The lists turn the focus colour on getting the focus and white on losing it; Enter and the
// other keys keep the combo's own meaning.
void culoareLaFocus(std::span<ui::CodeCombo* const> liste);

}  // namespace documents
