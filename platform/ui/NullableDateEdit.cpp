#include "NullableDateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

// The box keeps the date just below every real one as its "no date" value and shows it as
// blank text.
QDate NullableDateEdit::emptyMarker()
{
    return QDate(1752, 9, 14);
}

NullableDateEdit::NullableDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setMinimumDate(emptyMarker());
    setSpecialValueText(QStringLiteral(" "));
    setCalendarPopup(true);
    clear();
}

QDate NullableDateEdit::date() const
{
    const QDate d = QDateEdit::date();
    return d == emptyMarker() ? QDate() : d;
}

void NullableDateEdit::setDate(const QDate& date)
{
    QDateEdit::setDate(date.isValid() && date > emptyMarker() ? date : emptyMarker());
}

bool NullableDateEdit::isNull() const
{
    return QDateEdit::date() == emptyMarker();
}

void NullableDateEdit::clear()
{
    QDateEdit::setDate(emptyMarker());
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool whole = lineEdit()->selectedText() == lineEdit()->text() || isNull();
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && whole) {
        clear();
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

}  // namespace ui
