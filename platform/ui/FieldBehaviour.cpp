#include "FieldBehaviour.h"

#include "KeySender.h"
#include "KeyboardBehaviour.h"

#include <QPushButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QValidator>
#include <optional>

namespace ui {
namespace {

constexpr const char* kOptionsProperty = "tarvolinFieldOptions";

// Fields whose text the selection keys select; on a fixed list Home would pick the first entry.
bool holdsText(QWidget* field)
{
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->isEditable();
    return qobject_cast<QLineEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field);
}

QLineEdit* lineEditOf(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    return nullptr;
}

void capitaliseFirst(QLineEdit* edit)
{
    const QString text = edit->text();
    if (text.isEmpty() || !text[0].isLower())
        return;
    const int cursor = edit->cursorPosition();
    edit->setText(text.left(1).toUpper() + text.mid(1));
    edit->setCursorPosition(cursor);
}

bool isNumberCharacter(QChar c)
{
    return c.isDigit() || c == u'.';
}

// What a field enters for a character typed or pasted into it: Romanian clerks write the decimal
// comma, and number and amount fields keep the point; a number field takes nothing but digits
// and the point.
std::optional<QChar> enteredCharacter(FieldOptions options, QChar c)
{
    if (c == u',' && (options & (FieldOption::NumbersOnly | FieldOption::DecimalComma)))
        return QChar(u'.');
    if (options.testFlag(FieldOption::NumbersOnly) && !isNumberCharacter(c))
        return std::nullopt;
    return c;
}

KeyboardBehaviour::TypedCharacter typingRule(FieldOptions options)
{
    return [options](QChar c) { return enteredCharacter(options, c); };
}

// The keys are filtered by the field and pastes by the keyboard layer; text dropped from another
// program or composed by an input method reaches a number field past them. This refuses such an
// edit when it brings anything but digits and the point (a comma enters the point, as typed). Qt
// refuses only an edit that makes a sound text unsound, so a text the program wrote stays
// editable whatever it holds. A validator the field had before is asked too.
class NumberText : public QValidator {
public:
    NumberText(QWidget* field, QLineEdit* edit) : QValidator(edit), field_(field), before_(edit->validator()) {}

    State validate(QString& input, int& pos) const override
    {
        const FieldOptions options = FieldBehaviour::options(field_);
        if (options.testFlag(FieldOption::NumbersOnly)) {
            const std::optional<QString> typed = KeyboardBehaviour::asTyped(input, typingRule(options));
            if (!typed)
                return Invalid;
            input = *typed;
        }
        return before_ ? before_->validate(input, pos) : Acceptable;
    }

private:
    QWidget* field_;
    QPointer<const QValidator> before_;
};

bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The same key stroke typing `text` instead (the decimal point in place of the comma).
void typeInstead(QObject* field, const QKeyEvent* key, const QString& text)
{
    const int code = text.size() == 1 ? int(text[0].toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent instead(QEvent::KeyPress, code, key->modifiers(), text, key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(field, &instead);
}

// A message box, another window or the field's own list taking the focus is no leaving.
bool leavesTheField(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// Enter reaching the dialog from a control that did not use it moves on as Tab does, before
// the dialog could press its default button. A push button with the focus never lets Enter reach
// the dialog: the keyboard layer presses it.
class EnterAsTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)))
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (!dialog || qobject_cast<QPushButton*>(focus))
            return false;
        // Tab given to the dialog goes to the next control; given to a spin box it would only
        // move to the box's next section.
        sendKeys(QStringLiteral("{tab}"), KeyDelivery::Queued, dialog);
        return true;
    }
};

}  // namespace

FieldBehaviour* FieldBehaviour::instance()
{
    static FieldBehaviour* filter = new FieldBehaviour(QCoreApplication::instance());
    return filter;
}

void FieldBehaviour::setBackground(QWidget* field, const QColor& colour)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour);
    // A fixed list has no text box: the desktop draws its face in the button colour. The face
    // takes the focus colour as a box does; white, the colour of a field left, gives it back its
    // usual face.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && !combo->isEditable())
        p.setColor(QPalette::Button, colour == Qt::white ? QApplication::palette(field).color(QPalette::Button) : colour);
    field->setPalette(p);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(p);
}

void FieldBehaviour::install(QWidget* field, FieldOptions options)
{
    if (!field)
        return;
    const bool first = !field->property(kOptionsProperty).isValid();
    field->setProperty(kOptionsProperty, int(options.toInt()));
    QLineEdit* edit = lineEditOf(field);
    if (edit && options.testFlag(FieldOption::NumbersOnly) && !dynamic_cast<const NumberText*>(edit->validator()))
        edit->setValidator(new NumberText(field, edit));
    // A paste goes in as the same characters typed (the options asked when it comes).
    if (edit && (options & (FieldOption::NumbersOnly | FieldOption::DecimalComma)))
        KeyboardBehaviour::setTypingRule(edit, [field](QChar c) { return enteredCharacter(FieldBehaviour::options(field), c); });
    if (!first)
        return;
    field->installEventFilter(instance());
    if (edit) {
        QObject::connect(edit, &QLineEdit::textEdited, field, [field, edit] {
            if (FieldBehaviour::options(field).testFlag(FieldOption::InitialCapital))
                capitaliseFirst(edit);
        });
    }
}

void FieldBehaviour::enterMovesOn(QDialog* dialog)
{
    static EnterAsTab* filter = new EnterAsTab(QCoreApplication::instance());
    if (dialog)
        dialog->installEventFilter(filter);
}

void FieldBehaviour::whenLeft(QWidget* field, QObject* context, std::function<void()> action)
{
    connect(instance(), &FieldBehaviour::left, context, [field, action = std::move(action)](QWidget* w) {
        if (w == field)
            action();
    });
}

void FieldBehaviour::forget(QObject* context)
{
    disconnect(instance(), &FieldBehaviour::left, context, nullptr);
}

void FieldBehaviour::installAll(std::initializer_list<QWidget*> fields, FieldOptions options)
{
    for (QWidget* field : fields)
        install(field, options);
}

FieldOptions FieldBehaviour::options(const QWidget* field)
{
    return FieldOptions::fromInt(field->property(kOptionsProperty).toInt());
}

bool FieldBehaviour::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        setBackground(field, focusColour());
        if (holdsText(field) && !options(field).testFlag(FieldOption::ColourOnly))
            sendKeys(QStringLiteral("{Home}+{End}"), KeyDelivery::Queued, field);
        break;
    case QEvent::FocusOut:
        // The colour follows the focus, wherever it went.
        setBackground(field, Qt::white);
        if (leavesTheField(static_cast<QFocusEvent*>(event)))
            emit left(field);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            // A spin box takes Tab for its own sections; its window moves on.
            QWidget* target = qobject_cast<QAbstractSpinBox*>(field) ? field->window() : field;
            sendKeys(QStringLiteral("{tab}"), KeyDelivery::Queued, target);
            return true;
        }
        const QString text = key->text();
        if (text.isEmpty() || !text[0].isPrint())
            break;  // navigation, Backspace, Delete, Tab and the like
        const std::optional<QString> entered = KeyboardBehaviour::asTyped(text, typingRule(options(field)));
        if (!entered)
            return true;  // a key the field does not take
        if (*entered != text) {
            typeInstead(watched, key, *entered);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void setFocusOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* before = nullptr;
    for (QWidget* w : widgets) {
        if (before && w)
            QWidget::setTabOrder(before, w);
        if (w)
            before = w;
    }
}

}  // namespace ui
