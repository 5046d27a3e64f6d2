// The behaviour shared by the input fields of the editing dialogs: the field with the focus is
// light cyan (192, 255, 255) with its whole text selected, leaving it restores white, Enter
// moves on as Tab does, names can get an initial capital and number fields take only digits,
// the decimal point and Backspace. One event filter serves every field.
#pragma once

#include <QColor>
#include <QFlags>
#include <QObject>
#include <initializer_list>

class QWidget;

namespace ui {

enum class FieldOption {
    None = 0,
    InitialCapital = 1,  // the first character typed becomes upper case
    NumbersOnly = 2,     // digits, "." and Backspace only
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static FieldBehaviour* instance();
};

}  // namespace ui
