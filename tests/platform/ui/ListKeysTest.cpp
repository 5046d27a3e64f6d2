// The keys that move through a list choose the row they land on, also the row that is current
// already: in every kind of list the windows use, after the list took the focus by Tab (its
// current row set, nothing chosen).
#include "platform/ui/ListKeys.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The kinds of list of the windows: a tree list of rows (the member list, the villages), a list
// of entries with check boxes (the states, the goods) and a list view over a model whose first
// column, the identifier, is hidden (the application list).
struct ListKind {
    const char* name;
    std::function<QAbstractItemView*(QWidget*, int rows)> make;
};

QAbstractItemView* treeWidget(QWidget* parent, int rows)
{
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setColumnCount(2);
    for (int r = 0; r < rows; ++r)
        new QTreeWidgetItem(list, {QString::number(r + 1), QStringLiteral("Popescu %1").arg(r + 1)});
    return list;
}

QAbstractItemView* checkList(QWidget* parent, int rows)
{
    auto* list = new QListWidget(parent);
    for (int r = 0; r < rows; ++r) {
        auto* entry = new QListWidgetItem(QStringLiteral("Stare %1").arg(r + 1), list);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    return list;
}

QAbstractItemView* rowsWithHiddenIdentifier(QWidget* parent, int rows)
{
    auto* list = new QTreeView(parent);
    auto* model = new QStandardItemModel(rows, 3, list);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1.%2").arg(r).arg(c)));
    list->setModel(model);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnHidden(0, true);
    return list;
}

const ListKind Kinds[] = {{"tree list", treeWidget}, {"check list", checkList}, {"rows by identifier", rowsWithHiddenIdentifier}};

const Qt::Key MovingKeys[] = {Qt::Key_Home, Qt::Key_End,    Qt::Key_Up,       Qt::Key_Down,
                              Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};

QList<int> chosenRows(const QAbstractItemView* list)
{
    QList<int> rows;
    for (const QModelIndex& i : list->selectionModel()->selectedIndexes())
        if (!rows.contains(i.row()))
            rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A window with a box before the list: the list takes the focus by Tab from the box.
class ListKeysTest : public ::testing::Test {
protected:
    QAbstractItemView* open(const ListKind& kind, int rows)
    {
        window = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(window.get());
        box = new QLineEdit(window.get());
        layout->addWidget(box);
        QAbstractItemView* list = kind.make(window.get(), rows);
        layout->addWidget(list);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), list);
        return list;
    }

    std::unique_ptr<QDialog> window;
    QLineEdit* box = nullptr;
};

TEST_F(ListKeysTest, EveryMovingKeyChoosesTheOneRowOfAListThatTookTheFocusByTab)
{
    for (const ListKind& kind : Kinds) {
        for (Qt::Key key : MovingKeys) {
            SCOPED_TRACE(testing::Message() << kind.name << ", key " << QKeySequence(key).toString().toStdString());
            QAbstractItemView* list = open(kind, 1);
            ASSERT_TRUE(list->currentIndex().isValid());
            ASSERT_TRUE(chosenRows(list).isEmpty());  // Tab sets the current row but chooses nothing
            QTest::keyClick(list, key);
            EXPECT_EQ(chosenRows(list), QList<int>{0});
            EXPECT_EQ(list->currentIndex().row(), 0);
        }
    }
}

// In a longer list each key chooses the one row it lands on, from a current row that was not
// chosen as from one that was; with Shift, Ctrl or from the keypad as well.
TEST_F(ListKeysTest, EachKeyChoosesTheRowItLandsOnAndOnlyThatRow)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int landsOn;
    } steps[] = {
        {Qt::Key_Up, Qt::NoModifier, 0},         // stays on the first row
        {Qt::Key_Down, Qt::NoModifier, 1},
        {Qt::Key_End, Qt::NoModifier, 4},
        {Qt::Key_Down, Qt::NoModifier, 4},       // stays on the last row
        {Qt::Key_Home, Qt::KeypadModifier, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 4},
        {Qt::Key_Up, Qt::ShiftModifier, 3},
        {Qt::Key_Home, Qt::ControlModifier, 0},
    };
    for (const ListKind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        QAbstractItemView* list = open(kind, 5);
        for (const auto& step : steps) {
            SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
            QTest::keyClick(list, step.key, step.modifiers);
            EXPECT_EQ(list->currentIndex().row(), step.landsOn);
            EXPECT_EQ(chosenRows(list), QList<int>{step.landsOn});
        }
    }
}

}  // namespace
