/*
 * Puts one filter on every button of a group. For an arrow key pressed with no modifier, the
 * filter moves the focus to the next usable button in the group's list order, and clicks that
 * button only when the button left was the checked one. The filter is a child of the group, so it
 * is deleted with it.
 */
#include "OptionKeys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>

namespace ui {
namespace {

class ArrowKeysClick : public QObject {
public:
    explicit ArrowKeysClick(QButtonGroup& group) : QObject(&group), group_(&group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier other than the keypad flag (for example Shift+Down) leaves the key to Qt
        // unchanged.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        default: return false;
        }
        auto* from = qobject_cast<QAbstractButton*>(watched);
        QAbstractButton* to = neighbour(from, step);
        if (!from || !to)
            return false;
        // This is read before the move, because the focus goes first and the click second, so a
        // click handler that moves the focus keeps its move.
        const bool choose = from->isChecked();
        to->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        if (choose)
            to->click();
        // Returning true swallows the key, so Qt's own arrow handling neither moves nor checks a
        // second time.
        return true;
    }

private:
    QAbstractButton* neighbour(QAbstractButton* from, int step) const
    {
        if (!group_)
            return nullptr;
        const QList<QAbstractButton*> buttons = group_->buttons();
        const qsizetype at = buttons.indexOf(from);
        if (at < 0)
            return nullptr;
        // Skips disabled, hidden and unfocusable buttons, with no wrap at the ends: Up on the
        // first button gives nullptr and the key goes to Qt.
        for (qsizetype i = at + step; i >= 0 && i < buttons.size(); i += step) {
            QAbstractButton* b = buttons[i];
            if (b->isEnabled() && b->isVisible() && b->focusPolicy() != Qt::NoFocus)
                return b;
        }
        return nullptr;
    }

    QPointer<QButtonGroup> group_;
};

}  // namespace

void clickOptionsByArrowKeys(QButtonGroup& group)
{
    // Only the buttons already in the group get the filter; buttons added later do not.
    auto* filter = new ArrowKeysClick(group);
    for (QAbstractButton* button : group.buttons())
        button->installEventFilter(filter);
}

}  // namespace ui
