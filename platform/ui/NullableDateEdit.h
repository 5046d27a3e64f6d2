// A date box that may hold no date: it then shows an empty text and date() gives a null QDate.
// Delete or Backspace on the whole selection empties it; typing or picking a date fills it.
#pragma once

#include <QDateEdit>

namespace ui {

class NullableDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);

    // Null when the box holds no date.
    QDate date() const;
    // A null or invalid date empties the box.
    void setDate(const QDate& date);
    bool isNull() const;
    void clear() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QDate emptyMarker();
};

}  // namespace ui
