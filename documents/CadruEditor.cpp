/*
 * Builds the shared frame of the editor dialogs and small helpers used inside it.
 * construiesteCadru stacks a title band, a stretching body and a button band in the dialog, and
 * returns the body and the two buttons. codAles reads a combo's code and falls back to its typed
 * text. culoareLaFocus hooks one event filter, shared by every list it is given, that recolours
 * the list when it gains or loses the focus.
 */
#include "documents/CadruEditor.h"

#include "platform/ui/Band.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/FieldBehaviour.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace documents {

namespace {

class CuloareLaFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* combo = qobject_cast<QWidget*>(watched);
        if (combo && event->type() == QEvent::FocusIn)
            ui::FieldBehaviour::setBackground(combo, ui::FieldBehaviour::focusColour());
        else if (combo && event->type() == QEvent::FocusOut)
            ui::FieldBehaviour::setBackground(combo, Qt::white);
        // Returning false lets the focus event go on to the combo, so only the background changes
        // and the combo's own focus handling stays.
        return false;
    }
};

}  // namespace

CadruEditor construiesteCadru(QDialog* dialog, const QString& titlu)
{
    auto* banda = ui::makeBand(dialog);
    auto* bandaLayout = new QHBoxLayout(banda);
    auto* heading = new QLabel(titlu, banda);
    heading->setObjectName(QStringLiteral("lblTitlu"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(14);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    bandaLayout->addWidget(heading);
    bandaLayout->addStretch();

    CadruEditor cadru;
    cadru.corp = new QWidget(dialog);

    auto* butoane = ui::makeBand(dialog);
    auto* butoaneLayout = new QHBoxLayout(butoane);
    cadru.cmdOK = ui::makeOkButton(butoane, QStringLiteral("OK <Alt-O>"));
    cadru.cmdOK->setToolTip(QStringLiteral("Alt-O: Salvare date"));
    cadru.cmdCancel = ui::makeCancelButton(butoane);
    cadru.cmdCancel->setToolTip(QStringLiteral("ESC sau ALT-R: Inchide fereastra"));
    butoaneLayout->addWidget(cadru.cmdOK);
    butoaneLayout->addStretch();
    butoaneLayout->addWidget(cadru.cmdCancel);
    ui::pressOnAltO(cadru.cmdOK);

    auto* layout = new QVBoxLayout(dialog);
    // With no margins, both bands reach the dialog's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(banda);
    // Stretch factor 1 makes the body take any extra height while the two bands keep their size.
    layout->addWidget(cadru.corp, 1);
    layout->addWidget(butoane);
    return cadru;
}

QLabel* eticheta(QWidget* parent, const QString& text, bool ingrosat)
{
    auto* label = new QLabel(text, parent);
    if (ingrosat) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QVariant codAles(const ui::CodeCombo* combo, bool faraSpatii)
{
    const QVariant code = combo->currentCode();
    if (!code.isNull())
        return code;
    // Reached when the combo has no current code, as for typed text. With no matching entry the
    // result is a null QVariant.
    const QString text = faraSpatii ? combo->currentText().trimmed() : combo->currentText();
    const int row = combo->findText(text, Qt::MatchFixedString);
    return row >= 0 ? combo->codeAt(row) : QVariant();
}

void culoareLaFocus(std::span<ui::CodeCombo* const> liste)
{
    // One filter serves the whole run. It is created on the first call and owned by the
    // application object; later calls only install it on more combos.
    static CuloareLaFocus* filtru = new CuloareLaFocus(QCoreApplication::instance());
    for (ui::CodeCombo* combo : liste)
        combo->installEventFilter(filtru);
}

}  // namespace documents
