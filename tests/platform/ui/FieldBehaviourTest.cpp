#include "platform/ui/CodeCombo.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/KeySender.h"
#include "platform/ui/NullableDateEdit.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small dialog of three fields, shown and active so that focus events flow.
class Formular : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QLineEdit** e : {&nume, &suma, &ultim}) {
            *e = new QLineEdit(&dialog);
            layout->addWidget(*e);
        }
        ui::FieldBehaviour::install(nume, ui::FieldOption::InitialCapital);
        ui::FieldBehaviour::install(suma, ui::FieldOption::NumbersOnly);
        ui::FieldBehaviour::install(ultim);
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &dialog);
    }

    static void apasa(QWidget* w, int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }

    static void tasteaza(QWidget* w, const QString& text)
    {
        for (QChar c : text)
            apasa(w, c.toUpper().unicode(), QString(c));
    }

    QDialog dialog;
    QLineEdit* nume = nullptr;
    QLineEdit* suma = nullptr;
    QLineEdit* ultim = nullptr;
};

TEST_F(Formular, FocusColoursTheFieldAndSelectsItsText)
{
    suma->setText(QStringLiteral("123.5"));
    suma->setFocus();
    QApplication::sendPostedEvents();
    EXPECT_EQ(suma->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(suma->selectedText(), QStringLiteral("123.5"));

    ultim->setFocus();
    QApplication::sendPostedEvents();
    EXPECT_EQ(suma->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(ultim->palette().color(QPalette::Base), QColor(192, 255, 255));
}

TEST_F(Formular, EnterMovesToTheNextFieldAsTab)
{
    nume->setFocus();
    QApplication::sendPostedEvents();
    apasa(nume, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::sendPostedEvents();
    EXPECT_EQ(QApplication::focusWidget(), suma);
    apasa(suma, Qt::Key_Enter, QStringLiteral("\r"));
    QApplication::sendPostedEvents();
    EXPECT_EQ(QApplication::focusWidget(), ultim);
}

TEST_F(Formular, NumberFieldTakesDigitsPointAndBackspaceOnly)
{
    suma->setFocus();
    QApplication::sendPostedEvents();
    tasteaza(suma, QStringLiteral("1a2,.5 x"));
    EXPECT_EQ(suma->text(), QStringLiteral("12.5"));
    apasa(suma, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(suma->text(), QStringLiteral("12."));
}

TEST_F(Formular, NamesGetAnInitialCapital)
{
    nume->setFocus();
    QApplication::sendPostedEvents();
    tasteaza(nume, QStringLiteral("ana maria"));
    EXPECT_EQ(nume->text(), QStringLiteral("Ana maria"));
    tasteaza(ultim, QStringLiteral("ion"));  // a field without the option keeps the text
    EXPECT_EQ(ultim->text(), QStringLiteral("ion"));
}

TEST(FieldBehaviourCombos, EditableTextIsSelectedAndAFixedChoiceStays)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* strada = new ui::CodeCombo(&dialog);
    strada->setEditable(true);
    strada->setRows({{1, QStringLiteral("Lunga")}, {2, QStringLiteral("Scurta")}});
    auto* rudenie = new ui::CodeCombo(&dialog);
    rudenie->setRows({{1, QStringLiteral("TITULAR")}, {2, QStringLiteral("SOT/SOTIE")}});
    rudenie->setCurrentCode(2);
    for (QWidget* w : {static_cast<QWidget*>(strada), static_cast<QWidget*>(rudenie)}) {
        layout->addWidget(w);
        ui::FieldBehaviour::install(w);
    }
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    strada->setCurrentCode(2);
    strada->setFocus();
    QApplication::sendPostedEvents();
    EXPECT_EQ(strada->lineEdit()->selectedText(), QStringLiteral("Scurta"));
    rudenie->setFocus();
    QApplication::sendPostedEvents();
    EXPECT_EQ(rudenie->currentCode().toInt(), 2);  // Home would have picked the first row
    EXPECT_EQ(rudenie->palette().color(QPalette::Base), QColor(192, 255, 255));
}

TEST(KeySender, ParsesNamedKeysModifiersAndRepeats)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("abcdef"));
    edit.setCursorPosition(6);
    ui::sendKeys(QStringLiteral("{Home}+{End}"), ui::KeyDelivery::Now, &edit);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("abcdef"));
    ui::sendKeys(QStringLiteral("{End}{bs 2}x~"), ui::KeyDelivery::Now, &edit);
    EXPECT_EQ(edit.text(), QStringLiteral("abcdx"));
    ui::sendKeys(QStringLiteral("{Home}"), ui::KeyDelivery::Queued, &edit);
    EXPECT_EQ(edit.cursorPosition(), 5);  // queued: not yet delivered
    QApplication::sendPostedEvents();
    EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(CodeCombo, WorksWithHiddenCodes)
{
    ui::CodeCombo combo;
    combo.setRows({{1, QStringLiteral("TITULAR")}, {2, QStringLiteral("SOT/SOTIE")}, {5, QStringLiteral("PARINTE")}});
    EXPECT_FALSE(combo.currentCode().isValid());
    EXPECT_TRUE(combo.setCurrentCode(QStringLiteral("5")));
    EXPECT_EQ(combo.currentText(), QStringLiteral("PARINTE"));
    EXPECT_EQ(combo.currentCode().toInt(), 5);
    EXPECT_FALSE(combo.setCurrentCode(9));
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.setEditable(true);
    combo.setCurrentCode(2);
    EXPECT_EQ(combo.currentCode().toInt(), 2);
    combo.setEditText(QStringLiteral("Strada Noua"));  // a name that is in no row
    EXPECT_FALSE(combo.currentCode().isValid());
    EXPECT_EQ(combo.currentText(), QStringLiteral("Strada Noua"));
    EXPECT_EQ(combo.count(), 3);
}

TEST(NullableDateEdit, HoldsADateOrNone)
{
    ui::NullableDateEdit edit;
    EXPECT_TRUE(edit.isNull());
    EXPECT_FALSE(edit.date().isValid());
    edit.setDate(QDate(2008, 3, 1));
    EXPECT_EQ(edit.date(), QDate(2008, 3, 1));
    EXPECT_FALSE(edit.isNull());
    edit.setDate(QDate());
    EXPECT_TRUE(edit.isNull());

    edit.setDate(QDate(2008, 3, 1));
    edit.selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&edit, &del);
    EXPECT_FALSE(edit.date().isValid());
}

}  // namespace
