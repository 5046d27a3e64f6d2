/*
 * Builds the dialogs' named push buttons, an Alt+O shortcut for OK and the OK and cancel band; the
 * cancel button's object name lets a field being left tell a held cancel click from other focus
 * moves.
 */
#include "platform/ui/DialogButtons.h"

#include "platform/ui/Band.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace ui {

namespace {
constexpr const char* CancelButtonName = "cmdCancel";
}  // namespace

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& caption,
                        const QString& toolTip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    // Off, so the button never becomes the dialog's default when it takes the focus, leaving Enter
    // to move between boxes.
    b->setAutoDefault(false);
    return b;
}

QPushButton* makeOkButton(QWidget* parent, const QString& caption)
{
    return makeButton(parent, "cmdOK", caption, QStringLiteral("Alt-O: Salvare date"));
}

void pressOnAltO(QPushButton* ok)
{
    // The shortcut belongs to the button's window, so it answers anywhere in that window and is
    // deleted with it.
    auto* altO = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), ok->window());
    QObject::connect(altO, &QShortcut::activated, ok, [ok] {
        // A hidden or disabled OK ignores Alt+O, as the mouse could not press it either.
        if (!ok->isVisible() || !ok->isEnabled())
            return;
        ok->setFocus(Qt::ShortcutFocusReason);
        ok->click();
    });
}

QPushButton* makeCancelButton(QWidget* parent)
{
    return makeButton(parent, CancelButtonName, QStringLiteral("&Renunt <ESC>"),
                      QStringLiteral("ESC sau ALT-R: Inchide fereastra"));
}

QAbstractButton* cancelButtonHeldDown(const QWidget* left)
{
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // Only a pressed cancel button holding the focus in the same window as `left` qualifies; a
    // released one, or one in another dialog, gives null.
    if (!button || !left || !button->isDown() || button->window() != left->window()
        || button->objectName() != QLatin1String(CancelButtonName))
        return nullptr;
    return button;
}

QWidget* makeOkCancelBand(QWidget* parent, QPushButton*& ok, QPushButton*& cancel)
{
    QWidget* band = makeBand(parent);
    ok = makeOkButton(band);
    cancel = makeCancelButton(band);
    auto* layout = new QHBoxLayout(band);
    layout->addWidget(ok);
    layout->addStretch();
    layout->addWidget(cancel);
    return band;
}

}  // namespace ui
