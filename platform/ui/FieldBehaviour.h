// The behaviour shared by the input fields of the editing dialogs: the field with the focus is
// light cyan (192, 255, 255) with its whole text selected, leaving it restores white, Enter
// moves on as Tab does, names can get an initial capital and number fields take only digits,
// the decimal point and Backspace. One event filter serves every field. It also tells a dialog
// when the clerk really leaves a field, so that no dialog needs a focus filter of its own.
#pragma once

#include <QColor>
#include <QFlags>
#include <QObject>
#include <functional>
#include <initializer_list>

class QDialog;
class QWidget;

namespace ui {

enum class FieldOption {
    None = 0,
    InitialCapital = 1,  // the first character typed becomes upper case
    NumbersOnly = 2,     // digits, the decimal point and Backspace only, typed or pasted; a comma enters the point
    DecimalComma = 4,    // a comma typed or pasted enters the decimal point (boxes that take any character)
    ColourOnly = 8,      // the focus colour without selecting the text (the code lists)
};
Q_DECLARE_FLAGS(FieldOptions, FieldOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(FieldOptions)

class FieldBehaviour : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static QColor focusColour() { return QColor(192, 255, 255); }
    // The field's background; an editable combo's text box takes it too.
    static void setBackground(QWidget* field, const QColor& colour);

    // Gives `field` (a line edit, an editable combo, a spin or date box, or any other widget)
    // the shared behaviour; may be called again to change its options.
    static void install(QWidget* field, FieldOptions options = FieldOption::None);
    static void installAll(std::initializer_list<QWidget*> fields, FieldOptions options = FieldOption::None);
    static FieldOptions options(const QWidget* field);

    // Enter anywhere in `dialog` moves on as Tab does, also from controls without the field
    // behaviour (check boxes, date boxes): it never presses the dialog's default button. A
    // button that has the focus takes Enter as its own click (the keyboard layer of every window,
    // KeyboardBehaviour, presses it).
    static void enterMovesOn(QDialog* dialog);

    // Runs `action` each time the clerk leaves `field` (installed above) for another control. A
    // message box, another window or the field's own drop-down taking the focus for a moment is
    // no leaving. The action stops with `context`; a dialog calls forget(this) when it goes, so
    // that the focus moving while its controls are destroyed runs nothing of it.
    static void whenLeft(QWidget* field, QObject* context, std::function<void()> action);
    static void forget(QObject* context);

signals:
    void left(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static FieldBehaviour* instance();
};

// Tab and Enter go through `widgets` in this order (a hidden or disabled one is passed by).
void setFocusOrder(std::initializer_list<QWidget*> widgets);

}  // namespace ui
