// A text that is no date typed into a date cell of an entry grid, with the program's real message
// boxes: however the clerk leaves the cell, the message comes once, the program keeps running
// (the grid deletes the cell's editor while the message waits), the window stays open and the
// cell keeps what it held.
#include "DialogFixture.h"

#include "application/incomes/frmAddVenituri.h"
#include "application/member/GridActe.h"
#include "application/member/frmAddMembru.h"
#include "platform/grid/EntryGrid.h"
#include "support/DateTyping.h"
#include "support/RealMessageBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

using application::ColoanaAct::Nr;
using testing_support::openCellEditor;

// What the queued calls of a key or a click leave (the editor written and closed, its deletion,
// the refusal told once the focus settled) runs before the next key.
void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class RefusedDateCellsTest : public dialogs_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        core::AdevMembru act;
        act.TipAdeverinta = 1;
        act.NrAdev = QStringLiteral("A1");
        act.DataAdeverinta = QDate(2008, 1, 2);
        act.DataDepunerii = QDate(2008, 1, 3);
        act.DataExpAdev = QDate(2009, 1, 2);
        membri = {dialogs_test::titularCuCnpValid()};
        membri[0].MatAdev = {act};
    }

    uint8_t adaug = 2;
    uint8_t elemMat = 0;
    bool ok = false;
    core::ListaMembri membri;
    application::CerereEditata cerere;
};

TEST_F(RefusedDateCellsTest, EveryDateCellOfEveryEntryGridRefusesAWrongDateOnceAndTheWindowStays)
{
    struct Window {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> open;
        // The rows the clerk types into: one loaded from the application, one added by the
        // window's own button when it has one.
        const char* addRow;
        // A field of the window outside the grid, clicked to leave the cell.
        const char* elsewhere;
    };
    const Window windows[] = {
        {"frmAddMembru",
         [this] { return std::make_unique<application::frmAddMembru>(application::GazdaMembru{adaug, elemMat, ok, membri}); },
         "cmdAddRand", "txtMembru_0"},
        {"frmAddVenituri", [this] { return std::make_unique<application::frmAddVenituri>(uint8_t(2), cerere); }, nullptr,
         "cboVenit_0"},
    };
    struct Leaving {
        const char* way;
        std::function<void(QWidget& window, grid::EntryGrid& g, QWidget* editor, int row, const char* elsewhere)> leave;
    };
    const Leaving ways[] = {
        {"Enter", [](QWidget&, grid::EntryGrid&, QWidget* e, int, const char*) { QTest::keyClick(e, Qt::Key_Return); }},
        {"the keypad's Enter",
         [](QWidget&, grid::EntryGrid&, QWidget* e, int, const char*) { QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Tab", [](QWidget&, grid::EntryGrid&, QWidget* e, int, const char*) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"a click on another cell of the row",
         [](QWidget&, grid::EntryGrid& g, QWidget*, int row, const char*) {
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, Nr - 1)).center());
         }},
        {"a click on a field of the window",
         [](QWidget& w, grid::EntryGrid&, QWidget*, int, const char* elsewhere) {
             auto* field = w.findChild<QWidget*>(QLatin1String(elsewhere));
             ASSERT_NE(field, nullptr) << elsewhere;
             QWidget* target = field->focusProxy() ? field->focusProxy() : field;
             QTest::mouseClick(target, Qt::LeftButton);
         }},
    };
    const char* const wrongTexts[] = {"31.02.2026", "29.02.2025", "01.01.2100"};

    const core::ListaMembri stored = membri;
    int dateCells = 0;
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QDialog> window = w.open();
        window->show();
        if (w.addRow)
            ctl<QPushButton>(*window, QLatin1String(w.addRow))->click();
        for (grid::EntryGrid* g : window->findChildren<grid::EntryGrid*>()) {
            for (int col = 1; col < g->Cols(); ++col) {
                if (g->colKind(col) != grid::CellKind::Date)
                    continue;
                for (int row = 1; row < g->Rows(); ++row) {
                    ++dateCells;
                    const QString held = g->text(row, col);
                    for (const Leaving& way : ways) {
                        for (const char* wrong : wrongTexts) {
                            SCOPED_TRACE(testing::Message() << "row " << row << ", " << g->headerText(col).toStdString()
                                                            << ", " << wrong << ", left by " << way.way);
                            // The cell opened by F2, its text typed over, in the window the
                            // clerk works in (a message's closing leaves no window active here).
                            ASSERT_NO_FATAL_FAILURE(testing_support::activate(window.get()));
                            g->selectCell(row, col);
                            g->setFocus(Qt::OtherFocusReason);
                            QTest::keyClick(g, Qt::Key_F2);
                            auto* editor = qobject_cast<QLineEdit*>(openCellEditor(*g));
                            ASSERT_NE(editor, nullptr);
                            editor->selectAll();
                            QTest::keyClicks(editor, QString::fromLatin1(wrong));
                            {
                                testing_support::RealMessageBoxes boxes(Qt::Key_Return);
                                way.leave(*window, *g, editor, row, w.elsewhere);
                                settle();
                                ASSERT_EQ(boxes.shown().size(), 1) << boxes.shown().join(u'|').toStdString();
                                EXPECT_TRUE(boxes.shown()[0].contains(QStringLiteral("\"%1\" nu este o data corecta")
                                                                          .arg(QLatin1String(wrong))));
                            }
                            EXPECT_TRUE(window->isVisible());
                            EXPECT_EQ(g->text(row, col), held);
                            EXPECT_EQ(openCellEditor(*g), nullptr);
                            EXPECT_EQ(g->currentRowIndex(), row);
                            EXPECT_EQ(g->currentColIndex(), col);
                            EXPECT_EQ(window->focusWidget(), g);
                        }
                    }
                }
            }
        }
    }
    // The documents' three dates, in the loaded row and in the added one.
    EXPECT_EQ(dateCells, 6);
    EXPECT_FALSE(ok);
    ASSERT_EQ(membri.size(), stored.size());
    ASSERT_EQ(membri[0].MatAdev.size(), 1u);
    EXPECT_EQ(membri[0].MatAdev[0].DataAdeverinta, stored[0].MatAdev[0].DataAdeverinta);
    EXPECT_EQ(membri[0].MatAdev[0].DataDepunerii, stored[0].MatAdev[0].DataDepunerii);
    EXPECT_EQ(membri[0].MatAdev[0].DataExpAdev, stored[0].MatAdev[0].DataExpAdev);
}

}  // namespace
