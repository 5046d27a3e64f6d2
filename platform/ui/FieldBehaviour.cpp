#include "FieldBehaviour.h"

#include "KeySender.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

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

bool acceptedInNumberField(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.isEmpty() || !text[0].isPrint())
        return true;  // navigation, Backspace, Delete, Tab, Enter and the like
    return text.size() == 1 && (text[0].isDigit() || text[0] == u'.');
}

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
    if (!first)
        return;
    field->installEventFilter(instance());
    if (QLineEdit* edit = lineEditOf(field)) {
        QObject::connect(edit, &QLineEdit::textEdited, field, [field, edit] {
            if (FieldBehaviour::options(field).testFlag(FieldOption::InitialCapital))
                capitaliseFirst(edit);
        });
    }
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
        if (holdsText(field))
            sendKeys(QStringLiteral("{Home}+{End}"), KeyDelivery::Queued, field);
        break;
    case QEvent::FocusOut:
        setBackground(field, Qt::white);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            sendKeys(QStringLiteral("{tab}"), KeyDelivery::Queued, field);
            return true;
        }
        if (options(field).testFlag(FieldOption::NumbersOnly) && !acceptedInNumberField(key))
            return true;
        break;
    }
    default:
        break;
    }
    return false;
}

}  // namespace ui
