#include "NullableDateEdit.h"

#include "DateText.h"
#include "DialogButtons.h"
#include "Prompts.h"
#include "WindowAbove.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace ui {
namespace {

// The drop-down arrow of the calendar button, drawn by the style as a combo box draws its own.
QIcon arrowIcon(const QWidget* box)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.initFrom(box);
    option.rect = pixmap.rect();
    box->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, box);
    return QIcon(pixmap);
}

// The room the line edit keeps for its button at the right (the small icon and its margins), and
// the blank on each side of the text.
constexpr int CalendarButtonWidth = 24;
constexpr int TextMargin = 2;

}  // namespace

NullableDateEdit::NullableDateEdit(QWidget* parent) : QLineEdit(parent)
{
    // Only what a date is written with; whether it is a date is judged when the clerk leaves.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./-]{0,10}")), this));
    setMaxLength(10);
    QAction* calendarButton = addAction(arrowIcon(this), QLineEdit::TrailingPosition);
    calendarButton->setObjectName(QStringLiteral("calendarButton"));
    connect(calendarButton, &QAction::triggered, this, &NullableDateEdit::showCalendar);
    // A whole date beside the button, also where a narrow grid cell would cut it.
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 2 * TextMargin,
                     fontMetrics().height());
    setMinimumWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, this).width() + CalendarButtonWidth);
}

QString NullableDateEdit::displayFormat()
{
    return QLatin1String(DateFormat);
}

std::optional<QDate> NullableDateEdit::readText() const
{
    const TypedDate read = readTypedDate(text());
    if (read.kind == TypedDate::Kind::Date || (read.kind == TypedDate::Kind::Empty && !required_))
        return read.date;
    return std::nullopt;
}

QDate NullableDateEdit::date() const
{
    return readText().value_or(date_);
}

void NullableDateEdit::setDate(const QDate& date)
{
    const QDate value = date.isValid() ? date : QDate();
    setText(dateText(value));
    if (value == date_)
        return;
    date_ = value;
    emit dateChanged(date_);
}

void NullableDateEdit::clear()
{
    setDate(QDate());
}

std::optional<QString> NullableDateEdit::takeTypedTextQuietly()
{
    const QString typed = text();
    if (typed == dateText(date_))
        return std::nullopt;
    if (const std::optional<QDate> read = readText()) {
        setDate(*read);
        return std::nullopt;
    }
    setText(dateText(date_));
    return typed;
}

bool NullableDateEdit::takeTypedText()
{
    // The earlier date is back before the message, so nothing that runs meanwhile reads the
    // wrong text.
    const std::optional<QString> refused = takeTypedTextQuietly();
    if (!refused)
        return true;
    message(notADateMessage(*refused), Buttons::Ok, {}, Icon::None, this);
    return false;
}

void NullableDateEdit::refuseLeftText()
{
    // A window closed meanwhile (its cancel button clicked) reads nothing more from the box. Nor
    // is the box judged under a window that the same click opened over its own: the message would
    // show over that window and send the focus back under it. The command that reads the box
    // judges its text (takeTypedDates).
    if (!isVisible() || windowOpenAbove(this))
        return;
    // The clerk holds the window's cancel button down: its click discards what was typed, as
    // Escape does, so the text waits for the release and is refused only if the window stays.
    if (QAbstractButton* cancel = cancelButtonHeldDown(this)) {
        connect(
            cancel, &QAbstractButton::released, this,
            [this] { QMetaObject::invokeMethod(this, &NullableDateEdit::refuseLeftText, Qt::QueuedConnection); },
            Qt::SingleShotConnection);
        return;
    }
    const QPointer<NullableDateEdit> self(this);
    if (takeTypedText() || !self)
        return;
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

QCalendarWidget* NullableDateEdit::calendarWidget()
{
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setObjectName(QStringLiteral("calendar"));
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setLocale(romanianLocale());
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        connect(calendar_, &QCalendarWidget::clicked, this, &NullableDateEdit::pick);
        connect(calendar_, &QCalendarWidget::activated, this, &NullableDateEdit::pick);
    }
    return calendar_;
}

void NullableDateEdit::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    QCalendarWidget* calendar = calendarWidget();
    const QDate at = date().isValid() ? date() : QDate::currentDate();
    calendar->setSelectedDate(at);
    calendar->setCurrentPage(at.year(), at.month());

    // Below the box, or above it where the screen ends.
    const QSize size = calendar->sizeHint();
    QPoint position = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect free = s->availableGeometry();
        if (position.y() + size.height() > free.bottom())
            position.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        position.setX(std::clamp(position.x(), free.left(), std::max(free.left(), free.right() - size.width())));
    }
    calendar->setGeometry(QRect(position, size));
    calendar->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

void NullableDateEdit::pick(const QDate& date)
{
    calendar_->hide();
    setDate(date);
    setFocus(Qt::PopupFocusReason);
    selectAll();
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (altDown || event->key() == Qt::Key_F4) {
        showCalendar();
        event->accept();
        return;
    }
    // Enter judges the text of a box; a grid's cell editor leaves that to its grid, which writes
    // the cell on Enter and refuses a wrong text once the editor is closed.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && judgedOnLeaving_) {
        const QPointer<NullableDateEdit> self(this);
        if (!takeTypedText()) {
            // The clerk stays in the box to write the date again.
            if (self)
                selectAll();
            event->accept();
            return;
        }
        if (!self)
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void NullableDateEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The calendar, a message or another window taking the focus for a while is no leaving.
    if (!judgedOnLeaving_ || event->reason() == Qt::PopupFocusReason
        || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (readText()) {
        takeTypedText();
        return;
    }
    // A wrong text is refused once the focus has gone where the clerk sent it: a message shown
    // in the middle of that move would leave a clicked button pressed, taking the next key, and
    // the focus would come back to the button when the message closes. A command that runs from
    // that click judges the text first, with the same message (takeTypedDates).
    QMetaObject::invokeMethod(this, &NullableDateEdit::refuseLeftText, Qt::QueuedConnection);
}

bool takeTypedDates(std::initializer_list<NullableDateEdit*> boxes)
{
    for (NullableDateEdit* box : boxes) {
        const QPointer<NullableDateEdit> held(box);
        if (box->takeTypedText())
            continue;
        if (!held)
            return false;
        // The clerk writes the date again where it was wrong.
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return false;
    }
    return true;
}

}  // namespace ui
