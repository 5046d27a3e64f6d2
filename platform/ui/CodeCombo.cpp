/*
 * Keeps each row's code as its item data beside the shown text, so callers set and read rows by
 * code; an edited text that matches no row reads as a null code.
 */
#include "CodeCombo.h"

#include <QLineEdit>

namespace ui {

CodeCombo::CodeCombo(QWidget* parent) : QComboBox(parent)
{
    // A typed text must not become a row of its own.
    setInsertPolicy(QComboBox::NoInsert);
}

void CodeCombo::addCode(const QVariant& code, const QString& text)
{
    addItem(text, code);
}

void CodeCombo::setRows(const QList<std::pair<QVariant, QString>>& rows)
{
    clear();
    for (const auto& [code, text] : rows)
        addCode(code, text);
    // No row is chosen after a reload, so the caller must set the code itself.
    setCurrentIndex(-1);
}

QVariant CodeCombo::currentCode() const
{
    const int row = currentIndex();
    if (row < 0)
        return {};
    // In an editable combo the index can still point at a row while the typed text differs: row
    // "Cluj" chosen, then edited to "Clu", gives no code.
    if (isEditable() && lineEdit() && lineEdit()->text() != itemText(row))
        return {};
    return itemData(row);
}

int CodeCombo::findCode(const QVariant& code) const
{
    if (code.isNull())
        return -1;
    // Codes compare as text, so an int 3 finds a row stored with "3"; a null code finds nothing.
    const QString wanted = code.toString();
    for (int row = 0; row < count(); ++row)
        if (itemData(row).toString() == wanted)
            return row;
    return -1;
}

bool CodeCombo::setCurrentCode(const QVariant& code)
{
    const int row = findCode(code);
    setCurrentIndex(row);
    if (row < 0 && isEditable())
        setEditText(QString());
    return row >= 0;
}

QVariant CodeCombo::codeAt(int row) const
{
    return itemData(row);
}

}  // namespace ui
