// Pastes into the boxes and cells whose typed keys are filtered, through the real windows: the
// incomes dialog's amount cell, the application editor's amount and hours boxes and its file
// number box. A paste goes in as the same characters typed or not at all, within the box's length,
// and it is one step of the box's undo.
#include "DialogFixture.h"

#include "application/frmAddCerere.h"
#include "application/incomes/frmAddVenituri.h"
#include "platform/grid/EntryGrid.h"
#include "support/AddCerereCallerFake.h"
#include "support/DateTyping.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

using application::ColoanaVenit::Suma;
using testing_support::openCellEditor;

// The clerk's Ctrl+V with `text` on the clipboard.
void paste(QWidget* into, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(into, Qt::Key_V, Qt::ControlModifier);
}

class PasteTest : public dialogs_test::DialogTest {
protected:
    void TearDown() override
    {
        // The clipboard as it was before the test: empty.
        QGuiApplication::clipboard()->clear();
        DialogTest::TearDown();
    }

    // The incomes dialog with 300 lei in the first category, its amount cell's editor opened by F2
    // with its text selected, as the clerk starts to paste over it.
    QLineEdit* incomesCell()
    {
        cerere = {};
        cerere.MatVenituri[0] = db::Currency::fromUnits(300);
        venituri = std::make_unique<application::frmAddVenituri>(1, cerere);
        venituri->show();
        testing_support::activate(venituri.get());
        auto* g = ctl<grid::EntryGrid>(*venituri, QStringLiteral("Grid"));
        g->setFocus();
        g->selectCell(1, Suma);
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(openCellEditor(*g));
        EXPECT_NE(editor, nullptr);
        if (editor)
            testing_support::ctrlKey(editor, Qt::Key_A);
        return editor;
    }

    // The box `name` of a new application's editor holding 300, entered by Tab (its text selected).
    QLineEdit* editorBox(const char* name)
    {
        editor = std::make_unique<application::frmAddCerere>(apelant);
        editor->show();
        testing_support::activate(editor.get());
        auto* box = ctl<QLineEdit>(*editor, QLatin1String(name));
        box->setText(QStringLiteral("300"));
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(box->selectedText(), QStringLiteral("300"));
        return box;
    }

    testing_support::AddCerereCallerFake apelant;
    application::CerereEditata cerere;
    std::unique_ptr<application::frmAddVenituri> venituri;
    std::unique_ptr<application::frmAddCerere> editor;
    testing_support::ScriptedPrompts unexpected;
};

// Each box starts with 300, selected; "kept" is what the box holds after the paste ("300" when
// the paste is refused).
TEST_F(PasteTest, APasteIsTakenAsTheSameCharactersTypedOrRefusedWhole)
{
    struct Box {
        const char* name;
        std::function<QLineEdit*()> enter;
        // What the box shows once the clerk moves on (a cell is written by Enter).
        std::function<QString(QLineEdit*)> shown;
    };
    const auto inBox = [](QLineEdit* box) { return box->text(); };
    const auto box = [this](const char* name) { return [this, name] { return editorBox(name); }; };
    const Box boxes[] = {
        {"incomes cell", [this] { return incomesCell(); },
         [this](QLineEdit* cell) {
             QTest::keyClick(cell, Qt::Key_Return);
             QCoreApplication::processEvents();
             return ctl<grid::EntryGrid>(*venituri, QStringLiteral("Grid"))->text(1, Suma);
         }},
        {"Total venituri", box("txtCerere_12"), inBox},  // any character, at most 5
        {"De plata", box("txtCerere_17"), inBox},        // any character
        {"Nr ore lucrate", box("txtCerere_18"), inBox},  // any character
        {"Nr dosar", box("txtCerere_0"), inBox},         // digits and the point, at most 9
    };
    struct Pasted {
        const char* text;
        const char* kept[5];  // in the order of the boxes above
    };
    const Pasted pastes[] = {
        {"-500", {"300", "-500", "-500", "-500", "300"}},
        {"abc", {"300", "abc", "abc", "abc", "300"}},
        {"++7", {"300", "++7", "++7", "++7", "300"}},
        {"1250,50", {"1250.50", "300", "1250.50", "1250.50", "1250.50"}},
        {"1,5", {"1.5", "1.5", "1.5", "1.5", "1.5"}},
        {"12", {"12", "12", "12", "12", "12"}},
        {"1234567890", {"1234567890", "300", "1234567890", "1234567890", "300"}},  // past 5 and 9
    };
    for (size_t b = 0; b < std::size(boxes); ++b) {
        SCOPED_TRACE(boxes[b].name);
        for (const Pasted& p : pastes) {
            SCOPED_TRACE(p.text);
            QLineEdit* into = boxes[b].enter();
            ASSERT_NE(into, nullptr);
            paste(into, QString::fromLatin1(p.text));
            EXPECT_EQ(boxes[b].shown(into), QString::fromLatin1(p.kept[b]));
        }
    }
}

// The amount pasted is the amount saved: "1250,50" is 1250.5 lei, a refused "-500" leaves 300.
TEST_F(PasteTest, AnIncomePastedIsTheAmountOkWritesBack)
{
    const std::pair<const char*, int64_t> cases[] = {{"1250,50", 12505000}, {"-500", 3000000}, {"abc", 3000000}};
    for (const auto& [pasted, tenThousandths] : cases) {
        SCOPED_TRACE(pasted);
        QLineEdit* cell = incomesCell();
        ASSERT_NE(cell, nullptr);
        paste(cell, QString::fromLatin1(pasted));
        QTest::keyClick(cell, Qt::Key_Return);
        QCoreApplication::processEvents();
        ctl<QPushButton>(*venituri, QStringLiteral("cmdOK"))->click();
        EXPECT_EQ(cerere.MatVenituri[0].raw(), tenThousandths);
    }
}

// Typed "12", pasted "3,5": Ctrl+Z takes back the paste alone, and Ctrl+Y puts it back.
TEST_F(PasteTest, APasteIsOneStepOfTheUndo)
{
    const std::pair<const char*, std::function<QLineEdit*()>> boxes[] = {
        {"incomes cell", [this] { return incomesCell(); }},
        {"De plata", [this] { return editorBox("txtCerere_17"); }},
        {"Nr dosar", [this] { return editorBox("txtCerere_0"); }},
    };
    for (const auto& [name, enter] : boxes) {
        SCOPED_TRACE(name);
        QLineEdit* box = enter();
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, QStringLiteral("12"));
        paste(box, QStringLiteral("3,5"));
        EXPECT_EQ(box->text(), QStringLiteral("123.5"));
        testing_support::ctrlKey(box, Qt::Key_Z);
        EXPECT_EQ(box->text(), QStringLiteral("12"));
        testing_support::ctrlKey(box, Qt::Key_Y);
        EXPECT_EQ(box->text(), QStringLiteral("123.5"));
    }
}

}  // namespace
