/*
 * Tests the behaviour installed on dialog controls. Focus gives the field the colour 192,255,255
 * and selects its text, and Enter moves on as Tab would. Number fields keep only digits and the
 * point, turning a comma into a point, and names get an initial capital. Leaving a field is
 * reported only when the focus moves to another control. The Formular fixture builds a shown,
 * active dialog of three line edits so that focus events are delivered, sends key presses straight
 * to a widget, and flushes posted events before each check. The key sender's syntax, the code
 * combo's hidden codes and the date box that may hold no date are checked as well.
 */
#include "platform/ui/CodeCombo.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/KeySender.h"
#include "platform/ui/NullableDateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QDialog>
#include <QInputMethodEvent>
#include <QIntValidator>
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
        // nume gets InitialCapital, suma NumbersOnly and ultim the plain behaviour; the window
        // must be active, or focus changes produce no focus events and the colour checks would
        // fail, hence the ASSERT.
        ui::FieldBehaviour::install(nume, ui::FieldOption::InitialCapital);
        ui::FieldBehaviour::install(suma, ui::FieldOption::NumbersOnly);
        ui::FieldBehaviour::install(ultim);
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &dialog);
    }

    // Sends a single KeyPress directly, with no release and no queue, so the widget's event
    // filters see it at once; text is what the key types.
    static void apasa(QWidget* w, int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }

    // Each character goes as a press whose key code is its upper-case code point, e.g. 'a' gives
    // Qt::Key_A with text "a", as a real keyboard reports it.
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
    // Flushes the events posted during the focus change before the colour and selection are
    // checked.
    QApplication::sendPostedEvents();
    EXPECT_EQ(suma->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(suma->selectedText(), QStringLiteral("123.5"));

    ultim->setFocus();
    QApplication::sendPostedEvents();
    // Losing the focus puts the base colour back to white, while the new field takes the focus
    // colour.
    EXPECT_EQ(suma->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(ultim->palette().color(QPalette::Base), QColor(192, 255, 255));
}

TEST_F(Formular, EnterMovesToTheNextFieldAsTab)
{
    nume->setFocus();
    QApplication::sendPostedEvents();
    // Return and keypad Enter both move on as Tab would: from nume to suma, then from suma to
    // ultim.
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
    // Traced: '1' kept, 'a' dropped, '2' kept, ',' becomes '.', '5' kept, the blank and 'x'
    // dropped, giving "12.5".
    tasteaza(suma, QStringLiteral("1a2,5 x"));
    EXPECT_EQ(suma->text(), QStringLiteral("12.5"));  // the comma typed enters the point
    apasa(suma, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(suma->text(), QStringLiteral("12."));
}

TEST_F(Formular, NumberFieldRefusesPastedOrDroppedTextThatIsNoNumber)
{
    // Pasting, dropping and an input method's text pass the key filter; the field refuses the
    // edit as a whole, and a comma still enters the point.
    struct Caz {
        const char* lipit;
        const char* rezultat;
    };
    // Each case starts from "7" with the cursor at the end; an insertion that is not made only of
    // digits and a point is refused whole, e.g. "1,5" becomes "1.5" and gives "71.5", while "-3"
    // has a minus and leaves "7".
    const Caz cazuri[] = {{"ab1,5", "7"}, {"1.5 lei", "7"}, {"-3", "7"}, {"1,5", "71.5"}, {"42", "742"}};
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.lipit);
        suma->setText(QStringLiteral("7"));
        suma->end(false);
        suma->insert(QString::fromLatin1(c.lipit));  // what paste and drop do
        EXPECT_EQ(suma->text(), QString::fromLatin1(c.rezultat));
    }
    // An input method's text goes the same way.
    suma->setText(QStringLiteral("7"));
    suma->end(false);
    // A committed "x9" is refused as a whole, so even its digit does not go in.
    QInputMethodEvent compus;
    compus.setCommitString(QStringLiteral("x9"));
    QApplication::sendEvent(suma, &compus);
    EXPECT_EQ(suma->text(), QStringLiteral("7"));

    // A text the program writes is shown as written and stays editable.
    suma->setText(QStringLiteral("A12"));
    // setText is not filtered, so "A12" shows as written, and Backspace still edits it.
    apasa(suma, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(suma->text(), QStringLiteral("A1"));
    // Other fields take any text.
    ultim->insert(QStringLiteral("ab1,5"));
    EXPECT_EQ(ultim->text(), QStringLiteral("ab1,5"));

    // A validator the number field had before still has its say.
    auto* cuLimita = new QLineEdit(&dialog);
    cuLimita->setMaxLength(100);
    cuLimita->setValidator(new QIntValidator(0, 99, cuLimita));
    // The QIntValidator(0, 99) set before install still applies: "123" is out of its range and is
    // refused, while "12" passes both checks.
    ui::FieldBehaviour::install(cuLimita, ui::FieldOption::NumbersOnly);
    cuLimita->insert(QStringLiteral("123"));
    EXPECT_EQ(cuLimita->text(), QString());
    cuLimita->insert(QStringLiteral("12"));
    EXPECT_EQ(cuLimita->text(), QStringLiteral("12"));
}

TEST_F(Formular, NamesGetAnInitialCapital)
{
    nume->setFocus();
    QApplication::sendPostedEvents();
    // Only the field's first letter is raised: "ana maria" becomes "Ana maria", and the second
    // word stays lower-case.
    tasteaza(nume, QStringLiteral("ana maria"));
    EXPECT_EQ(nume->text(), QStringLiteral("Ana maria"));
    tasteaza(ultim, QStringLiteral("ion"));  // a field without the option keeps the text
    EXPECT_EQ(ultim->text(), QStringLiteral("ion"));
}

TEST_F(Formular, ACommaEntersThePointInBoxesThatTakeAnyCharacter)
{
    // DecimalComma makes ultim turn each typed comma into a point; nume has InitialCapital only,
    // so its comma stays.
    ui::FieldBehaviour::install(ultim, ui::FieldOption::DecimalComma);
    tasteaza(ultim, QStringLiteral("55,5 lei"));
    EXPECT_EQ(ultim->text(), QStringLiteral("55.5 lei"));
    tasteaza(nume, QStringLiteral("a,b"));  // a name keeps its comma
    EXPECT_EQ(nume->text(), QStringLiteral("A,b"));
}

TEST_F(Formular, LeavingIsToldOnlyWhenTheClerkGoesToAnotherControl)
{
    QStringList parasite;
    // Both callbacks are registered under dialog, the same owner later passed to forget.
    ui::FieldBehaviour::whenLeft(nume, &dialog, [&] { parasite << QStringLiteral("nume"); });
    ui::FieldBehaviour::whenLeft(suma, &dialog, [&] { parasite << QStringLiteral("suma"); });
    auto pierde = [](QWidget* w, Qt::FocusReason motiv) {
        QFocusEvent out(QEvent::FocusOut, motiv);
        QApplication::sendEvent(w, &out);
    };
    nume->setFocus();
    QApplication::sendPostedEvents();
    // Focus lost to another window or to a popup does not count as leaving, so no callback runs,
    // though the colour still goes back to white.
    pierde(nume, Qt::ActiveWindowFocusReason);  // a message box
    pierde(nume, Qt::PopupFocusReason);         // a drop-down or a menu
    EXPECT_TRUE(parasite.isEmpty());
    EXPECT_EQ(nume->palette().color(QPalette::Base), QColor(Qt::white));  // the colour follows the focus

    nume->setFocus();
    QApplication::sendPostedEvents();
    // Enter moves from nume to suma, which reports leaving nume; focusing suma again changes
    // nothing, and Tab to ultim reports leaving suma, so exactly two entries arrive, in that
    // order.
    apasa(nume, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::sendPostedEvents();
    suma->setFocus(Qt::MouseFocusReason);
    ultim->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(parasite, (QStringList{QStringLiteral("nume"), QStringLiteral("suma")}));

    // forget drops the callbacks registered under dialog, so later focus moves add nothing.
    ui::FieldBehaviour::forget(&dialog);
    suma->setFocus();
    nume->setFocus();
    EXPECT_EQ(parasite.size(), 2);
}

TEST(FieldBehaviourDialog, EnterInAnyControlMovesOnAndPressesNoButton)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* bifa = new QCheckBox(QStringLiteral("Lucrator"), &dialog);
    auto* data = new ui::NullableDateEdit(&dialog);
    auto* text = new QLineEdit(&dialog);
    auto* buton = new QPushButton(QStringLiteral("Adauga act"), &dialog);
    // buton is the default button, so plain Enter in the line edit would click it; enterMovesOn
    // makes Enter in the check box, the date box and the line edit move on instead, so the count
    // stays 0 until the button itself has the focus.
    buton->setDefault(true);
    int apasari = 0;
    QObject::connect(buton, &QPushButton::clicked, [&] { ++apasari; });
    for (QWidget* w : {static_cast<QWidget*>(bifa), static_cast<QWidget*>(data), static_cast<QWidget*>(text),
                       static_cast<QWidget*>(buton)})
        layout->addWidget(w);
    ui::FieldBehaviour::enterMovesOn(&dialog);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();

    bifa->setFocus();
    QTest::keyClick(bifa, Qt::Key_Return);
    QApplication::sendPostedEvents();
    EXPECT_EQ(QApplication::focusWidget(), data);
    QTest::keyClick(data, Qt::Key_Return);  // the date box, once its date is taken, is passed
    QApplication::sendPostedEvents();
    EXPECT_EQ(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_Enter);
    QApplication::sendPostedEvents();
    EXPECT_EQ(QApplication::focusWidget(), buton);
    EXPECT_EQ(apasari, 0);
    QTest::keyClick(buton, Qt::Key_Return);  // the button with the focus takes Enter itself
    EXPECT_EQ(apasari, 1);
}

TEST_F(Formular, ACodeListTakesTheColourWithoutSelection)
{
    auto* lista = new ui::CodeCombo(&dialog);
    lista->setEditable(true);
    lista->setRows({{1, QStringLiteral("Lunga")}});
    lista->setCurrentCode(1);
    dialog.layout()->addWidget(lista);
    // ColourOnly gives the focus colour but leaves the combo's line edit text unselected.
    ui::FieldBehaviour::install(lista, ui::FieldOption::ColourOnly);
    lista->setFocus();
    QApplication::sendPostedEvents();
    EXPECT_EQ(lista->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_TRUE(lista->lineEdit()->selectedText().isEmpty());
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
    // The code is set after showing; on focus the editable combo selects its whole text, "Scurta".
    strada->setCurrentCode(2);
    strada->setFocus();
    QApplication::sendPostedEvents();
    EXPECT_EQ(strada->lineEdit()->selectedText(), QStringLiteral("Scurta"));
    // The non-editable combo still gets the focus colour and keeps its chosen code 2.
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
    // Braces name a key and + holds Shift for the next key: Home, then Shift+End, selects all six
    // letters.
    ui::sendKeys(QStringLiteral("{Home}+{End}"), ui::KeyDelivery::Now, &edit);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("abcdef"));
    // {bs 2} is Backspace twice and ~ is Enter: "abcdef" loses "ef", gains "x", and Enter changes
    // no text.
    ui::sendKeys(QStringLiteral("{End}{bs 2}x~"), ui::KeyDelivery::Now, &edit);
    EXPECT_EQ(edit.text(), QStringLiteral("abcdx"));
    // Queued only posts the events, so the cursor stays at 5 until posted events are sent.
    ui::sendKeys(QStringLiteral("{Home}"), ui::KeyDelivery::Queued, &edit);
    EXPECT_EQ(edit.cursorPosition(), 5);  // queued: not yet delivered
    QApplication::sendPostedEvents();
    EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(CodeCombo, WorksWithHiddenCodes)
{
    ui::CodeCombo combo;
    // Rows pair a code with a shown text, and the codes need not be consecutive; no row is current
    // at first, so currentCode is invalid.
    combo.setRows({{1, QStringLiteral("TITULAR")}, {2, QStringLiteral("SOT/SOTIE")}, {5, QStringLiteral("PARINTE")}});
    EXPECT_FALSE(combo.currentCode().isValid());
    // The code may be given as a string, so "5" finds PARINTE; an unknown code such as 9 returns
    // false and leaves no row current, index -1.
    EXPECT_TRUE(combo.setCurrentCode(QStringLiteral("5")));
    EXPECT_EQ(combo.currentText(), QStringLiteral("PARINTE"));
    EXPECT_EQ(combo.currentCode().toInt(), 5);
    EXPECT_FALSE(combo.setCurrentCode(9));
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.setEditable(true);
    combo.setCurrentCode(2);
    EXPECT_EQ(combo.currentCode().toInt(), 2);
    // Edit text that matches no row gives no code and adds no row, so the count stays 3.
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
    // Setting an invalid QDate clears the box to null; selecting all and pressing Delete empties
    // the date too.
    edit.setDate(QDate());
    EXPECT_TRUE(edit.isNull());

    edit.setDate(QDate(2008, 3, 1));
    edit.selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&edit, &del);
    EXPECT_FALSE(edit.date().isValid());
}

}  // namespace
