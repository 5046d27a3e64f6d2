// A combo box with two columns: a hidden code and the text shown. The caller works with codes;
// an editable combo also takes a text that is in no row (its code is then null).
#pragma once

#include <QComboBox>
#include <QVariant>

namespace ui {

class CodeCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CodeCombo(QWidget* parent = nullptr);

    void addCode(const QVariant& code, const QString& text);
    // Rows as (code, text) pairs, replacing what the combo held.
    void setRows(const QList<std::pair<QVariant, QString>>& rows);

    // The code of the chosen row; null when none is chosen or the typed text is in no row.
    QVariant currentCode() const;
    // Chooses the row with `code` (compared as text, so 3 and "3" match); false when no row has
    // it, which leaves nothing chosen.
    bool setCurrentCode(const QVariant& code);
    int findCode(const QVariant& code) const;
    QVariant codeAt(int row) const;
};

}  // namespace ui
