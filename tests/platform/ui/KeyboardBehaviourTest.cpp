// The keyboard layer every window gets: Alt with a key no command takes types nothing while the
// access keys still work and AltGr still types, Enter presses the button that has the focus, and
// a paste into a one-line box keeps its first line with tabs as blanks, goes into a box that
// filters its keys as the same characters typed or not at all, and is one step of the undo, by
// every way of pasting.
#include "platform/grid/EntryGrid.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/FieldBehaviour.h"
#include "platform/ui/KeyboardBehaviour.h"
#include "platform/ui/NullableDateEdit.h"
#include "support/DateTyping.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <span>
#include <gtest/gtest.h>

namespace {

using grid::CellKind;
using grid::EntryGrid;
using testing_support::openCellEditor;
using testing_support::typeIntoCellWithoutLeaving;

// AltGr as each desktop reports it: X11 as the group switch, Wayland as no modifier, a
// Windows-style desktop (or a remote one) as Ctrl+Alt.
struct AltGrReport {
    const char* desktop;
    Qt::KeyboardModifiers modifiers;
};
const AltGrReport AltGrReports[] = {{"X11", Qt::GroupSwitchModifier},
                                    {"Wayland", Qt::NoModifier},
                                    {"Windows-style", Qt::ControlModifier | Qt::AltModifier}};

// The character typed with AltGr as `report` gives it.
void typeWithAltGr(QWidget* into, QChar c, const AltGrReport& report)
{
    if (!(report.modifiers & Qt::ControlModifier))
        QTest::sendKeyEvent(QTest::Click, into, Qt::Key_AltGr, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, into, Qt::Key(c.toUpper().unicode()), QString(c), report.modifiers);
}

// A dialog as the editing dialogs are built: a button "&OK <ALT-O>", boxes with the field
// behaviour, and an entry grid with a text, a list and a date column.
class KeyboardDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&dialog);
        text = new QLineEdit(&dialog);
        date = new ui::NullableDateEdit(&dialog);
        list = new ui::CodeCombo(&dialog);
        list->setEditable(true);
        list->setRows({{1, QStringLiteral("Lunga")}, {2, QStringLiteral("Scurta")}, {3, QStringLiteral("Xenia")}});
        fixedList = new ui::CodeCombo(&dialog);
        fixedList->setRows({{1, QStringLiteral("Lunga")}, {2, QStringLiteral("Scurta")}, {3, QStringLiteral("Xenia")}});
        multiLine = new QPlainTextEdit(&dialog);
        g = new EntryGrid(&dialog);
        g->setCols(4);
        g->setColKind(1, CellKind::Text);
        g->setColKind(2, CellKind::CodeList);
        g->setListEntries(2, {{QStringLiteral("Finante"), QStringLiteral("2")},
                              {QStringLiteral("Xerox"), QStringLiteral("5")}});
        g->setColKind(3, CellKind::Date);
        g->addRow(QStringLiteral("ab\tFinante\t01.12.2026"));
        g->setCode(1, 2, QStringLiteral("2"));
        ok = ui::makeOkButton(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{text, date, list, fixedList, multiLine, g, ok})
            layout->addWidget(w);
        ui::FieldBehaviour::installAll({text, date, list, fixedList});
        dialog.resize(500, 500);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // A box of the dialog with a known text and the focus, or the grid's cell with its editor open
    // on its text.
    struct Target {
        const char* name;
        std::function<QWidget*(KeyboardDialog&)> focus;      // gives the widget the keys go to
        std::function<QString(KeyboardDialog&)> content;     // what the clerk sees in it
    };

    static std::vector<Target> targets()
    {
        const auto cellEditor = [](KeyboardDialog& t, int col, const QString& typed) {
            t.g->setFocus();
            typeIntoCellWithoutLeaving(*t.g, 1, col, typed);
            return openCellEditor(*t.g);
        };
        const auto editorText = [](KeyboardDialog& t) -> QString {
            QWidget* editor = openCellEditor(*t.g);
            if (auto* e = qobject_cast<QLineEdit*>(editor))
                return e->text();
            if (auto* c = qobject_cast<QComboBox*>(editor))
                return c->currentText();
            return QStringLiteral("(no editor)");
        };
        return {
            {"text box",
             [](KeyboardDialog& t) { return focusWithText(t.text, QStringLiteral("0740123456")); },
             [](KeyboardDialog& t) { return t.text->text(); }},
            {"date box",
             [](KeyboardDialog& t) { return focusWithText(t.date, QStringLiteral("01.12.2026")); },
             [](KeyboardDialog& t) { return t.date->text(); }},
            {"editable list",
             [](KeyboardDialog& t) { return focusWithText(t.list, QStringLiteral("Strada")); },
             [](KeyboardDialog& t) { return t.list->currentText(); }},
            {"fixed list",
             [](KeyboardDialog& t) {
                 t.fixedList->setCurrentCode(2);
                 t.fixedList->setFocus();
                 QApplication::sendPostedEvents();
                 return static_cast<QWidget*>(t.fixedList);
             },
             [](KeyboardDialog& t) { return t.fixedList->currentText(); }},
            {"open text cell", [=](KeyboardDialog& t) { return cellEditor(t, 1, QStringLiteral("Nr")); }, editorText},
            {"open date cell", [=](KeyboardDialog& t) { return cellEditor(t, 3, QStringLiteral("1.12.2026")); },
             editorText},
            {"open list cell",
             [](KeyboardDialog& t) {
                 t.g->setFocus();
                 t.g->selectCell(1, 2);
                 t.g->editItem(t.g->item(0, 1));
                 return openCellEditor(*t.g);
             },
             editorText},
        };
    }

    // Between cases: the grid's editor closed without writing, a date box left holding a date.
    void settle()
    {
        if (QWidget* editor = openCellEditor(*g))
            QTest::keyClick(editor, Qt::Key_Escape);
        date->setDate(QDate(2026, 12, 1));
    }

    // The clerk enters the box: its text is selected; the cursor goes to the end.
    static QWidget* focusWithText(QWidget* box, const QString& content)
    {
        box->setFocus();
        QApplication::sendPostedEvents();
        QLineEdit* edit = qobject_cast<QLineEdit*>(box);
        if (auto* combo = qobject_cast<QComboBox*>(box))
            edit = combo->lineEdit();
        edit->setText(content);
        edit->end(false);
        return box;
    }

    QDialog dialog;
    QLineEdit* text = nullptr;
    ui::NullableDateEdit* date = nullptr;
    ui::CodeCombo* list = nullptr;
    ui::CodeCombo* fixedList = nullptr;
    QPlainTextEdit* multiLine = nullptr;
    EntryGrid* g = nullptr;
    QPushButton* ok = nullptr;
    testing_support::ScriptedPrompts unexpected;
};

TEST_F(KeyboardDialog, AltWithAKeyNoCommandTakesTypesNothingAndAltOPressesTheButton)
{
    for (const Target& target : targets()) {
        SCOPED_TRACE(target.name);
        QWidget* into = target.focus(*this);
        ASSERT_NE(into, nullptr);
        const QString before = target.content(*this);
        QSignalSpy clicked(ok, &QPushButton::clicked);
        for (Qt::Key key : {Qt::Key_X, Qt::Key_5, Qt::Key_Space}) {
            QTest::keyClick(into, key, Qt::AltModifier);
            QTest::keyClick(into, key, Qt::AltModifier | Qt::ShiftModifier);
        }
        EXPECT_EQ(target.content(*this).toStdString(), before.toStdString());
        EXPECT_FALSE(ok->isDown());
        EXPECT_EQ(QApplication::focusWidget(), into);

        QTest::keyClick(into, Qt::Key_O, Qt::AltModifier);
        if (clicked.isEmpty()) {
            EXPECT_TRUE(clicked.wait()) << "Alt+O did not press OK";
        }
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_EQ(target.content(*this).toStdString(), before.toStdString());
        settle();
    }
}

TEST_F(KeyboardDialog, AGridCellNotBeingEditedStartsNoEditingOnAltAndDoesOnAltGr)
{
    g->setFocus();
    g->selectCell(1, 1);
    for (Qt::Key key : {Qt::Key_X, Qt::Key_5})
        QTest::keyClick(g, key, Qt::AltModifier);
    EXPECT_EQ(openCellEditor(*g), nullptr);
    EXPECT_EQ(g->text(1, 1), QStringLiteral("ab"));
    // A letter without Alt, or typed with AltGr, still starts editing with it.
    QTest::keyClick(g, Qt::Key_Z);
    ASSERT_NE(openCellEditor(*g), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(openCellEditor(*g))->text(), QStringLiteral("z"));
    for (const AltGrReport& report : AltGrReports) {
        SCOPED_TRACE(report.desktop);
        settle();
        g->setFocus();
        g->selectCell(1, 1);
        typeWithAltGr(g, QChar(u'ș'), report);
        auto* editor = qobject_cast<QLineEdit*>(openCellEditor(*g));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("ș"));
    }
    // The grid's key filter holds for a character typed with AltGr too.
    settle();
    g->setKeyFilter([](QChar c) { return c.isDigit(); });
    g->setFocus();
    g->selectCell(1, 1);
    typeWithAltGr(g, QChar(u'@'), AltGrReports[2]);
    EXPECT_EQ(openCellEditor(*g), nullptr);
    EXPECT_EQ(g->text(1, 1), QStringLiteral("ab"));
}

// A character typed with AltGr is typed whatever the desktop's report.
TEST_F(KeyboardDialog, ACharacterTypedWithAltGrIsTypedAsTheDesktopReportsIt)
{
    // Romanian letters and the signs a Romanian layout types with AltGr; a date box takes only
    // what dates are written with, here a digit typed with AltGr (as on a Lithuanian layout).
    const QString letters = QStringLiteral("ăîșț@[]");
    for (const Target& target : targets()) {
        if (QByteArray(target.name).contains("list") && !QByteArray(target.name).contains("editable"))
            continue;  // a fixed list takes no characters
        SCOPED_TRACE(target.name);
        const bool dateBox = QByteArray(target.name).contains("date");
        for (const AltGrReport& report : AltGrReports) {
            SCOPED_TRACE(report.desktop);
            QWidget* into = target.focus(*this);
            ASSERT_NE(into, nullptr);
            if (dateBox)
                QTest::keyClick(into, Qt::Key_Backspace);  // the year's last digit is typed below
            const QString before = target.content(*this);
            const QString typed = dateBox ? QStringLiteral("6") : letters;
            for (QChar c : typed)
                typeWithAltGr(into, c, report);
            EXPECT_EQ(target.content(*this).toStdString(), (before + typed).toStdString());
            settle();
        }
    }
}

TEST(KeyboardEnter, EnterOnAFocusedButtonPressesItAndNotTheDefaultOne)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    ok->setDefault(true);
    auto* other = ui::makeButton(&dialog, "cmdAltul", QStringLiteral("Informatii"));
    for (QWidget* w : std::initializer_list<QWidget*>{box, ok, other})
        layout->addWidget(w);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy okClicked(ok, &QPushButton::clicked);
    QSignalSpy otherClicked(other, &QPushButton::clicked);

    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    QTest::keyClick(other, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(otherClicked.count(), 2);
    EXPECT_EQ(okClicked.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    // Enter in a box stays the dialog's: here its default button.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(okClicked.count(), 1);
    EXPECT_EQ(otherClicked.count(), 2);
}

// A paste into each one-line box keeps the first line of the text, tabs as blanks; a
// multi-line box keeps the text as it is.
class PasteInto : public KeyboardDialog {
protected:
    // Each way a clerk pastes into a box: it ends with the text in the box. `taken` says whether
    // the box must take the text (a box that filters its keys refuses some whole): a drop is
    // accepted exactly then, so the place it was dragged from keeps a text that was refused.
    struct Way {
        const char* name;
        std::function<void(QWidget* into, const QString& pasted, bool taken)> paste;
    };

    static std::vector<Way> ways()
    {
        std::vector<Way> result = {
            {"Ctrl+V",
             [](QWidget* into, const QString& pasted, bool) {
                 QGuiApplication::clipboard()->setText(pasted);
                 QTest::keyClick(into, Qt::Key_V, Qt::ControlModifier);
             }},
            {"Shift+Insert",
             [](QWidget* into, const QString& pasted, bool) {
                 QGuiApplication::clipboard()->setText(pasted);
                 QTest::keyClick(into, Qt::Key_Insert, Qt::ShiftModifier);
             }},
            {"the right-click menu",
             [](QWidget* into, const QString& pasted, bool) {
                 QGuiApplication::clipboard()->setText(pasted);
                 QWidget* clicked = lineOf(into);
                 const QPoint at(2, 2);
                 QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
                 QApplication::sendEvent(clicked, &rightClick);
                 QMenu* menu = nullptr;
                 for (QMenu* m : clicked->findChildren<QMenu*>())
                     menu = m->isVisible() ? m : menu;
                 ASSERT_NE(menu, nullptr);
                 // The paste entry by its keys, in whatever language the menu reads.
                 const QString keys = QStringLiteral("\t") + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
                 QAction* paste = nullptr;
                 for (QAction* entry : menu->actions())
                     paste = entry->text().endsWith(keys) ? entry : paste;
                 ASSERT_NE(paste, nullptr);
                 paste->trigger();
                 menu->close();
                 QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             }},
            {"a drop",
             [](QWidget* into, const QString& pasted, bool taken) {
                 QWidget* target = lineOf(into);
                 QMimeData data;
                 data.setText(pasted);
                 const QPoint at(target->width() - 2, target->height() / 2);
                 QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                 QApplication::sendEvent(target, &enter);
                 ASSERT_TRUE(enter.isAccepted());
                 QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                 QApplication::sendEvent(target, &drop);
                 EXPECT_EQ(drop.isAccepted(), taken);
             }},
        };
        if (QGuiApplication::clipboard()->supportsSelection()) {
            result.push_back({"the middle button", [](QWidget* into, const QString& pasted, bool) {
                                  QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
                                  QWidget* target = lineOf(into);
                                  const QPoint at(target->width() - 2, target->height() / 2);
                                  QTest::mouseClick(target, Qt::MiddleButton, Qt::NoModifier, at);
                              }});
        }
        return result;
    }

    // Where the mouse goes: the text of a list, the box itself otherwise.
    static QWidget* lineOf(QWidget* into)
    {
        if (auto* combo = qobject_cast<QComboBox*>(into))
            return combo->lineEdit();
        return into;
    }
};

TEST_F(PasteInto, AOneLineBoxKeepsTheFirstLineWithTabsAsBlanks)
{
    struct Pasted {
        const char* text;
        const char* kept;
    };
    const Pasted names[] = {
        {"Popescu\nIon", "Popescu"},        {"Popescu\r\nIon\r\n", "Popescu"},
        {"Popescu\rIon", "Popescu"},        {"Popescu\tIon", "Popescu Ion"},
        {"Pop\tIon\tVasile\r\nx", "Pop Ion Vasile"}, {"Popescu", "Popescu"},
    };
    // A date copied from a sheet's cell comes with its line end.
    const Pasted dates[] = {
        {"1.12.2026\n", "1.12.2026"}, {"1.12.2026\r\n02.02.2020", "1.12.2026"}, {"1.12.2026\r", "1.12.2026"}};
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        for (const Target& target : targets()) {
            const QByteArray name(target.name);
            if (name.contains("list") && !name.contains("editable"))
                continue;  // a fixed list takes no paste
            SCOPED_TRACE(target.name);
            const bool dateBox = name.contains("date");
            for (const Pasted& p : dateBox ? std::span<const Pasted>(dates) : std::span<const Pasted>(names)) {
                SCOPED_TRACE(p.text);
                QWidget* into = target.focus(*this);
                ASSERT_NE(into, nullptr);
                QLineEdit* line = qobject_cast<QLineEdit*>(lineOf(into));
                ASSERT_NE(line, nullptr);
                line->clear();
                way.paste(into, QString::fromLatin1(p.text), true);
                EXPECT_EQ(target.content(*this).toStdString(), std::string(p.kept));
                settle();
            }
        }
    }
}

TEST_F(PasteInto, APasteReplacesTheSelectionAndKeepsWhatIsAroundIt)
{
    text->setFocus();
    text->setText(QStringLiteral("Ion Pop Vasile"));
    text->setSelection(4, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("Popescu\r\nMaria"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->text(), QStringLiteral("Ion Popescu Vasile"));
    EXPECT_EQ(text->cursorPosition(), 11);
    // A text whose first line is empty takes the selection away and puts nothing.
    text->setSelection(0, 4);
    QGuiApplication::clipboard()->setText(QStringLiteral("\nMaria"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->text(), QStringLiteral("Popescu Vasile"));
    // The box's own limits still hold: a number box refuses letters, a limited box cuts.
    ui::FieldBehaviour::install(text, ui::FieldOption::NumbersOnly);
    text->setText(QStringLiteral("12"));
    text->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("3,5\r\n7"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->text(), QStringLiteral("123.5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x\n7"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->text(), QStringLiteral("123.5"));
    ui::FieldBehaviour::install(text);
    text->setMaxLength(5);
    text->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Popescu\nIon"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->text(), QStringLiteral("Popes"));
}

// A box or cell that filters its typed keys takes a paste as the same characters typed (the
// comma as the point) or refuses it whole, by every way of pasting; its first line only, as in
// any box.
TEST_F(PasteInto, ABoxThatFiltersItsKeysTakesAPasteAsTheSameKeysTypedOrRefusesItWhole)
{
    auto* number = new QLineEdit(&dialog);  // digits and the point
    auto* amount = new QLineEdit(&dialog);  // any character, the comma as the point
    dialog.layout()->addWidget(number);
    dialog.layout()->addWidget(amount);
    ui::FieldBehaviour::install(number, ui::FieldOption::NumbersOnly);
    ui::FieldBehaviour::install(amount, ui::FieldOption::DecimalComma);
    g->setKeyFilter([](QChar c) { return c.isDigit() || c == u'.'; });
    const Target filtered[] = {
        {"number box", [number](KeyboardDialog&) { return focusWithText(number, QStringLiteral("7")); },
         [number](KeyboardDialog&) { return number->text(); }},
        {"amount box", [amount](KeyboardDialog&) { return focusWithText(amount, QStringLiteral("7")); },
         [amount](KeyboardDialog&) { return amount->text(); }},
        {"open cell of digits", [this](KeyboardDialog&) {
             g->setFocus();
             typeIntoCellWithoutLeaving(*g, 1, 1, QStringLiteral("7"));
             return openCellEditor(*g);
         },
         [this](KeyboardDialog&) {
             auto* e = qobject_cast<QLineEdit*>(openCellEditor(*g));
             return e ? e->text() : QStringLiteral("(no editor)");
         }},
    };
    struct Pasted {
        const char* text;
        const char* kept[3];  // in the number box, the amount box and the cell, each holding "7"
    };
    const Pasted pastes[] = {
        {"-500", {"7", "7-500", "7"}},
        {"abc", {"7", "7abc", "7"}},
        {"1250,50", {"71250.50", "71250.50", "71250.50"}},
        {"3,5\r\nabc", {"73.5", "73.5", "73.5"}},
        {"1\t2", {"7", "71 2", "7"}},  // the tab a blank, which a number does not take
        {"12", {"712", "712", "712"}},
    };
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        for (size_t i = 0; i < std::size(filtered); ++i) {
            SCOPED_TRACE(filtered[i].name);
            for (const Pasted& p : pastes) {
                SCOPED_TRACE(p.text);
                QWidget* into = filtered[i].focus(*this);
                ASSERT_NE(into, nullptr);
                const bool taken = std::string(p.kept[i]) != "7";  // a refused paste leaves the "7"
                way.paste(into, QString::fromLatin1(p.text), taken);
                EXPECT_EQ(filtered[i].content(*this).toStdString(), std::string(p.kept[i]));
                settle();
            }
        }
    }
}

// Typed, then pasted: Ctrl+Z takes back the paste alone and Ctrl+Y puts it back.
// A paste over a selection is taken back with the selection's text.
TEST_F(PasteInto, APasteIsOneStepOfTheUndo)
{
    auto* number = new QLineEdit(&dialog);
    dialog.layout()->addWidget(number);
    ui::FieldBehaviour::install(number, ui::FieldOption::NumbersOnly);
    const auto undo = [](QWidget* w) { testing_support::ctrlKey(w, Qt::Key_Z); };
    const auto redo = [](QWidget* w) { testing_support::ctrlKey(w, Qt::Key_Y); };
    struct Case {
        const char* name;
        std::function<QLineEdit*()> typeInto;  // the box after the clerk typed into it
        const char* typed;
        const char* pasted;
        const char* after;
    };
    const Case cases[] = {
        {"text box",
         [this] {
             focusWithText(text, QString());
             QTest::keyClicks(text, QStringLiteral("abc"));
             return text;
         },
         "abc", "xyz", "abcxyz"},
        {"number box",
         [number] {
             focusWithText(number, QString());
             QTest::keyClicks(number, QStringLiteral("12"));
             return number;
         },
         "12", "3,5", "123.5"},
        {"open cell",
         [this] {
             g->setFocus();
             typeIntoCellWithoutLeaving(*g, 1, 1, QStringLiteral("12"));
             return qobject_cast<QLineEdit*>(openCellEditor(*g));
         },
         "12", "3,5", "123,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* box = c.typeInto();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->text().toStdString(), std::string(c.typed));
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text().toStdString(), std::string(c.after));
        undo(box);
        EXPECT_EQ(box->text().toStdString(), std::string(c.typed));
        redo(box);
        EXPECT_EQ(box->text().toStdString(), std::string(c.after));
        // Typing after the paste is a step of its own.
        QTest::keyClick(box, Qt::Key_9);
        undo(box);
        EXPECT_EQ(box->text().toStdString(), std::string(c.after));
        settle();
    }
    // Over a selection: the step takes back the paste and gives back what was selected.
    focusWithText(text, QStringLiteral("Ion Pop"));
    text->setSelection(4, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("Vasile"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->text(), QStringLiteral("Ion Vasile"));
    undo(text);
    EXPECT_EQ(text->text(), QStringLiteral("Ion Pop"));
}

TEST_F(PasteInto, AMultiLineBoxKeepsLineBreaksAndTabs)
{
    const char* const texts[] = {"Popescu\nIon", "Popescu\r\nIon", "Popescu\tIon"};
    for (const char* pasted : texts) {
        SCOPED_TRACE(pasted);
        multiLine->setFocus();
        multiLine->clear();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        QTest::keyClick(multiLine, Qt::Key_V, Qt::ControlModifier);
        // The box keeps the text's paragraphs (a CR LF is one break).
        const QString kept = QString::fromLatin1(pasted).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(multiLine->toPlainText().toStdString(), kept.toStdString());
    }
}

TEST(KeyboardFirstLine, CutsAtTheFirstLineBreakOfAnyKindAndMakesTabsBlanks)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("a\nb"), QStringLiteral("a")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a")},
        {QStringLiteral("a\rb"), QStringLiteral("a")},
        {QStringLiteral("a\vb"), QStringLiteral("a")},
        {QStringLiteral("a\fb"), QStringLiteral("a")},
        {QStringLiteral("a\u2028b"), QStringLiteral("a")},
        {QStringLiteral("a\u2029b"), QStringLiteral("a")},
        {QStringLiteral("a\u0085b"), QStringLiteral("a")},
        {QStringLiteral("\t\ta\tb\t"), QStringLiteral("  a b ")},
        {QStringLiteral("\nab"), QString()},
        {QStringLiteral("Ștefan Țurcanu"), QStringLiteral("Ștefan Țurcanu")},
    };
    for (const auto& [pasted, kept] : cases)
        EXPECT_EQ(ui::KeyboardBehaviour::firstLine(pasted).toStdString(), kept.toStdString());
}

}  // namespace
