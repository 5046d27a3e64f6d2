#include "EntryGrid.h"

#include "platform/ui/DateText.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/KeyboardBehaviour.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WindowAbove.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace grid {

namespace {
constexpr int CodeRole = Qt::UserRole + 1;

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key that would put a character into the cell: one without Ctrl or Alt, or one typed with
// AltGr where the desktop reports it as Ctrl+Alt.
bool typesCharacter(const QKeyEvent* key)
{
    const QString text = key->text();
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    return !text.isEmpty() && text[0].isPrint() && (plain || ui::KeyboardBehaviour::isCtrlAltCharacter(key));
}

// The same key stroke as the character alone, for the view, which starts no editing on a key
// with Ctrl or Alt.
QKeyEvent withoutCtrlAlt(const QKeyEvent* key)
{
    return QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers() & ~(Qt::ControlModifier | Qt::AltModifier),
                     key->text(), key->isAutoRepeat(), ushort(key->count()));
}

// The same key stroke typing `c` instead (the decimal point in place of the comma).
QKeyEvent typing(const QKeyEvent* key, QChar c)
{
    return QKeyEvent(QEvent::KeyPress, int(c.toUpper().unicode()), key->modifiers(), QString(c));
}
}  // namespace

// Editors by cell kind; the written cell keeps its text (and, in a drop-down, the code of the
// chosen entry).
class EntryGridDelegate : public QStyledItemDelegate {
public:
    explicit EntryGridDelegate(EntryGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int col = index.column() + 1;
        const auto& column = grid_->column(col);
        QWidget* editor = nullptr;
        switch (column.kind) {
        case CellKind::CodeList: {
            auto* combo = new QComboBox(parent);
            for (const ListEntry& entry : column.entries)
                combo->addItem(entry.text, entry.code);
            editor = combo;
            break;
        }
        case CellKind::Date: {
            auto* edit = new ui::NullableDateEdit(parent);
            // The grid judges the typed text as it writes the cell (setModelData).
            edit->setJudgedOnLeaving(false);
            // A date picked from the calendar goes into the cell at once.
            auto* delegate = const_cast<EntryGridDelegate*>(this);
            connect(edit, &ui::NullableDateEdit::dateChanged, delegate, [delegate, edit] { emit delegate->commitData(edit); });
            editor = edit;
            break;
        }
        case CellKind::Text:
        case CellKind::Number: {
            auto* edit = new QLineEdit(parent);
            if (column.maxLength > 0)
                edit->setMaxLength(column.maxLength);
            edit->setAlignment(column.alignment);
            editor = edit;
            break;
        }
        }
        grid_->watchEditor(editor);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            int row = combo->findData(index.data(CodeRole).toString());
            if (row < 0)
                row = combo->findText(text);
            combo->setCurrentIndex(row);
        } else if (auto* date = qobject_cast<ui::NullableDateEdit*>(editor)) {
            // The cell's own date coming into the editor is no change to write back.
            const QSignalBlocker quiet(date);
            date->setDate(QDate::fromString(text, QLatin1String(ui::DateFormat)));
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // Typing that opened the editor arrives after this and replaces the text.
            line->setText(text);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const int row = index.row() + 1;
        const int col = index.column() + 1;
        const QString before = grid_->text(row, col);
        const QString codeBefore = grid_->code(row, col);
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // No entry chosen keeps what the cell held.
            if (combo->currentIndex() < 0)
                return;
            grid_->setText(row, col, combo->currentText());
            grid_->setCode(row, col, combo->currentData().toString());
        } else if (auto* date = qobject_cast<ui::NullableDateEdit*>(editor)) {
            // A text that is not a date: the cell keeps what it held, and the grid says so.
            if (const std::optional<QString> refused = date->takeTypedTextQuietly()) {
                grid_->refuseCell(row, col, ui::notADateMessage(*refused));
                return;
            }
            grid_->setText(row, col, ui::dateText(date->date()));
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            grid_->setText(row, col, line->text());
        }
        if (grid_->text(row, col) != before || grid_->code(row, col) != codeBefore)
            emit grid_->cellContentChanged(row, col);
    }

private:
    EntryGrid* grid_;
};

EntryGrid::EntryGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new EntryGridDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(20);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int oldRow, int oldCol) {
                if (row >= 0 && row != oldRow)
                    emit rowEntered(row + 1);
                if (oldRow >= 0 && oldCol >= 0)
                    emit cellLeft(oldRow + 1, oldCol + 1, row + 1, col + 1);
            });
}

void EntryGrid::setRows(int rows)
{
    setRowCount(std::max(0, rows - 1));
}

void EntryGrid::setCols(int cols)
{
    const int n = std::max(0, cols - 1);
    setColumnCount(n);
    while (columns_.size() < n)
        columns_.append(Column{});
    // The header row shows only what is written into it.
    for (int c = 0; c < n; ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    while (columns_.size() > n)
        columns_.removeLast();
}

EntryGrid::Column& EntryGrid::column(int col)
{
    Q_ASSERT(col >= 1 && col <= columns_.size());
    return columns_[col - 1];
}

const EntryGrid::Column& EntryGrid::column(int col) const
{
    Q_ASSERT(col >= 1 && col <= columns_.size());
    return columns_[col - 1];
}

void EntryGrid::setColWidth(int col, int pixels)
{
    setColumnHidden(col - 1, pixels <= 0);
    if (pixels > 0)
        setColumnWidth(col - 1, pixels);
}

int EntryGrid::colWidth(int col) const
{
    return isColumnHidden(col - 1) ? 0 : columnWidth(col - 1);
}

void EntryGrid::setColKind(int col, CellKind kind)
{
    column(col).kind = kind;
}

CellKind EntryGrid::colKind(int col) const
{
    return column(col).kind;
}

void EntryGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    column(col).alignment = alignment;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col - 1))
            it->setTextAlignment(alignment);
}

void EntryGrid::setColReadOnly(int col, bool readOnly)
{
    column(col).readOnly = readOnly;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col - 1))
            prepareItem(it, col);
}

void EntryGrid::setColMaxLength(int col, int length)
{
    column(col).maxLength = length;
}

int EntryGrid::colMaxLength(int col) const
{
    return column(col).maxLength;
}

void EntryGrid::setHeaderText(int col, const QString& text)
{
    auto* header = horizontalHeaderItem(col - 1);
    if (!header) {
        header = new QTableWidgetItem;
        setHorizontalHeaderItem(col - 1, header);
    }
    header->setText(text);
}

QString EntryGrid::headerText(int col) const
{
    const auto* header = horizontalHeaderItem(col - 1);
    return header ? header->text() : QString();
}

void EntryGrid::setListEntries(int col, const QList<ListEntry>& entries)
{
    column(col).entries = entries;
}

const QList<ListEntry>& EntryGrid::listEntries(int col) const
{
    return column(col).entries;
}

void EntryGrid::prepareItem(QTableWidgetItem* it, int col) const
{
    const Column& c = column(col);
    it->setTextAlignment(c.alignment);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!c.readOnly)
        flags |= Qt::ItemIsEditable;
    it->setFlags(flags);
}

QTableWidgetItem* EntryGrid::itemAt(int row, int col, bool create)
{
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount())
        return nullptr;
    QTableWidgetItem* it = item(row - 1, col - 1);
    if (!it && create) {
        it = new QTableWidgetItem;
        prepareItem(it, col);
        setItem(row - 1, col - 1, it);
    }
    return it;
}

QString EntryGrid::text(int row, int col) const
{
    const QTableWidgetItem* it = (row >= 1 && col >= 1) ? item(row - 1, col - 1) : nullptr;
    return it ? it->text() : QString();
}

void EntryGrid::setText(int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = itemAt(row, col, true))
        it->setText(text);
}

QString EntryGrid::code(int row, int col) const
{
    const QTableWidgetItem* it = (row >= 1 && col >= 1) ? item(row - 1, col - 1) : nullptr;
    return it ? it->data(CodeRole).toString() : QString();
}

void EntryGrid::setCode(int row, int col, const QString& code)
{
    if (QTableWidgetItem* it = itemAt(row, col, true))
        it->setData(CodeRole, code);
}

void EntryGrid::chooseEntry(int row, int col, int index)
{
    const auto& entries = column(col).entries;
    if (index < 0 || index >= entries.size())
        return;
    const QString before = text(row, col);
    const QString codeBefore = code(row, col);
    setText(row, col, entries[index].text);
    setCode(row, col, entries[index].code);
    if (text(row, col) != before || code(row, col) != codeBefore)
        emit cellContentChanged(row, col);
}

QDate EntryGrid::date(int row, int col) const
{
    return QDate::fromString(text(row, col).trimmed(), QLatin1String(ui::DateFormat));
}

void EntryGrid::setDate(int row, int col, const QDate& date)
{
    setText(row, col, ui::dateText(date));
}

QColor EntryGrid::cellBackground(int row, int col) const
{
    const QTableWidgetItem* it = (row >= 1 && col >= 1) ? item(row - 1, col - 1) : nullptr;
    if (!it || it->background().style() == Qt::NoBrush)
        return QColor(Qt::white);
    return it->background().color();
}

void EntryGrid::setCellBackground(int row, int col, const QColor& colour)
{
    if (QTableWidgetItem* it = itemAt(row, col, true))
        it->setBackground(colour);
}

void EntryGrid::setRangeBackground(int row1, int col1, int row2, int col2, const QColor& colour)
{
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c)
            setCellBackground(r, c, colour);
}

void EntryGrid::setColours(const QColor& header, const QColor& selection, const QColor& lines,
                           const QColor& background)
{
    setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %3; background-color: %4; "
                                 "selection-background-color: %2; selection-color: black; }"
                                 "QHeaderView::section { background-color: %1; color: white; "
                                 "border: 1px solid %3; padding: 2px; }"
                                 "QTableCornerButton::section { background-color: %1; border: 1px solid %3; }")
                      .arg(header.name(), selection.name(), lines.name(), background.name()));
}

void EntryGrid::addRow(const QString& tabText)
{
    const int row = rowCount() + 1;
    insertRow(rowCount());
    if (tabText.isEmpty())
        return;
    const QStringList cells = tabText.split(u'\t');
    for (int c = 0; c < cells.size() && c + 1 <= columnCount(); ++c)
        setText(row, c + 1, cells[c]);
}

void EntryGrid::removeSelectedRows()
{
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.empty() && currentRow() >= 0)
        rows.insert(currentRow());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        removeRow(*it);
}

int EntryGrid::currentRowIndex() const
{
    return currentRow() + 1;
}

int EntryGrid::currentColIndex() const
{
    return currentColumn() + 1;
}

void EntryGrid::selectCell(int row, int col)
{
    setCurrentCell(row - 1, col - 1);
}

bool EntryGrid::commitOpenEditor()
{
    if (state() == QAbstractItemView::EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    // A cell refused here, or by the click that runs the command, stops the command.
    return !reportRefusal();
}

void EntryGrid::refuseCell(int row, int col, const QString& message)
{
    refusal_ = Refusal{row, col, message};
    // A cell left by a click elsewhere is refused once that click is over, as a date box is: a
    // message shown in the middle of it would leave a clicked button pressed, taking the next
    // key. A command that the click runs reports it first (commitOpenEditor).
    QMetaObject::invokeMethod(this, &EntryGrid::reportRefusalOnceSettled, Qt::QueuedConnection);
}

void EntryGrid::reportRefusalOnceSettled()
{
    // A window closed meanwhile (its cancel button clicked) reads nothing more.
    if (!isVisible()) {
        refusal_.reset();
        return;
    }
    // The click opened a window over this one: the message would show over that window and send
    // the cursor back under it. The refusal waits for the command that reads the grid, which
    // tells it first (commitOpenEditor).
    if (ui::windowOpenAbove(this))
        return;
    // The clerk holds the window's cancel button down: its click discards what was typed, as
    // Escape does, so the refusal waits for the release and is told only if the window stays.
    if (QAbstractButton* cancel = ui::cancelButtonHeldDown(this)) {
        connect(
            cancel, &QAbstractButton::released, this,
            [this] { QMetaObject::invokeMethod(this, &EntryGrid::reportRefusalOnceSettled, Qt::QueuedConnection); },
            Qt::SingleShotConnection);
        return;
    }
    reportRefusal();
}

bool EntryGrid::reportRefusal()
{
    if (!refusal_)
        return false;
    const Refusal refused = *std::exchange(refusal_, std::nullopt);
    const QPointer<EntryGrid> self(this);
    ui::message(refused.message, ui::Buttons::Ok, {}, ui::Icon::None, this);
    if (!self)
        return true;
    // The clerk writes the cell again where it was wrong: the cursor on it, and the next key
    // typed opens it with that key alone.
    if (refused.row <= rowCount() && refused.col <= columnCount())
        selectCell(refused.row, refused.col);
    setFocus(Qt::OtherFocusReason);
    return true;
}

void EntryGrid::setKeyFilter(std::function<bool(QChar)> accepts)
{
    keyFilter_ = std::move(accepts);
}

bool EntryGrid::acceptsChar(QChar c) const
{
    return !keyFilter_ || keyFilter_(c);
}

std::optional<QChar> EntryGrid::typedCharacter(QChar c) const
{
    if (acceptsChar(c))
        return c;
    // Romanian clerks write the decimal comma: where only the point is taken, it is the point.
    if (c == u',' && acceptsChar(u'.'))
        return QChar(u'.');
    return std::nullopt;
}

void EntryGrid::watchEditor(QWidget* editor)
{
    editor->installEventFilter(this);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit()) {
        edit = combo->lineEdit();
        edit->installEventFilter(this);
    }
    // A paste into the cell goes in as the same characters typed.
    if (edit)
        ui::KeyboardBehaviour::setTypingRule(edit, [this](QChar c) { return typedCharacter(c); });
}

void EntryGrid::keyPressEvent(QKeyEvent* event)
{
    if (state() != QAbstractItemView::EditingState) {
        if (isEnter(event)) {
            emit enterPressed(currentRowIndex(), currentColIndex());
            event->accept();
            return;
        }
        if (typesCharacter(event) && !acceptsChar(event->text()[0])) {
            if (const std::optional<QChar> typed = typedCharacter(event->text()[0])) {
                QKeyEvent instead = typing(event, *typed);
                QTableWidget::keyPressEvent(&instead);
            }
            event->accept();
            return;
        }
        if (ui::KeyboardBehaviour::isCtrlAltCharacter(event)) {
            // AltGr on a Windows-style desktop starts editing with its character, as the key alone would.
            QKeyEvent character = withoutCtrlAlt(event);
            QTableWidget::keyPressEvent(&character);
            event->setAccepted(character.isAccepted());
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void EntryGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A refused cell keeps the cursor, whatever key or click closed its editor.
    if (refusal_)
        hint = QAbstractItemDelegate::NoHint;
    const int row = currentRowIndex();
    const int col = currentColIndex();
    QTableWidget::closeEditor(editor, hint);
    // Enter in an editor: the cell is written, then the dialog may move the cursor.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        emit enterPressed(row, col);
}

bool EntryGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched != this && watched != viewport()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (typesCharacter(key) && !acceptsChar(key->text()[0])) {
            if (const std::optional<QChar> typed = typedCharacter(key->text()[0])) {
                QKeyEvent instead = typing(key, *typed);
                QCoreApplication::sendEvent(watched, &instead);
            }
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

}  // namespace grid
