// The main window takes the keys at once after a window opened by an access key has closed,
// however the clerk's fingers pressed and left Alt and the letter.
#include "MainFixture.h"

#include "application/AddCerereCaller.h"
#include "mainwindow/frmMain.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <functional>

namespace {

// One key going down or up, as the desktop reports it (a key's modifiers are those held before it).
void down(QWidget* to, Qt::Key key, Qt::KeyboardModifiers held, const QString& text = {})
{
    QTest::simulateEvent(to, true, key, held, text, false);
}
void up(QWidget* to, Qt::Key key, Qt::KeyboardModifiers held, const QString& text = {})
{
    QTest::simulateEvent(to, false, key, held, text, false);
}

class MainAltReleaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.addPrimarie(QStringLiteral("Primaria Testeni"));
        data.addPerson({1, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000011")});
        data.addApplication(mwtest::Application{1, 10, 1, {1}});
    }

    mwtest::MainDb data;
    testing_support::ScriptedPrompts unexpected;
};

// The editor stands in as a modal window of two boxes, shown as the editor is; the clerk leaves it
// by Escape after Tab, Tab (`first` runs when it has opened).
void editorLeftByEscape(QWidget* parent, const std::function<void()>& first)
{
    QDialog editor(parent);
    auto* layout = new QVBoxLayout(&editor);
    for (int i = 0; i < 2; ++i)
        layout->addWidget(new QLineEdit(&editor));
    QTimer::singleShot(0, &editor, [&] {
        QApplication::setActiveWindow(&editor);  // the desktop activates the window shown
        EXPECT_EQ(QApplication::focusWidget()->window(), &editor);
        if (first)
            first();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    editor.exec();
}

// Alt+A from the CNP box opens the editor, which the clerk leaves by Tab, Tab, Escape; the clerk
// lets go of Alt after the letter or before it, or in the editor, or had tapped Alt alone just
// before (which hands the keys to the menu bar, while the access key still opens the editor).
// Once the editor has closed, the keys typed go to the CNP box again, never to the menu bar.
TEST_F(MainAltReleaseTest, AfterTheEditorOpenedByAltAIsLeftTheKeysGoToTheBoxTheyCameFrom)
{
    enum class Alt { LeftAfterTheLetter, LeftBeforeTheLetter, LeftInTheEditor, TappedAloneBefore };
    for (Alt alt : {Alt::LeftAfterTheLetter, Alt::LeftBeforeTheLetter, Alt::LeftInTheEditor, Alt::TappedAloneBefore}) {
        SCOPED_TRACE(int(alt));
        mainwindow::MainCommands commands;
        commands.endProgram = [] {};
        commands.showAddCerere = [&](application::IAddCerereCaller& f) {
            editorLeftByEscape(dynamic_cast<QWidget*>(&f), [&] {
                if (alt == Alt::LeftInTheEditor) {
                    up(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
                    up(QApplication::focusWidget(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                }
            });
            f.setESTE_OK(false);
        };
        mainwindow::frmMain w(commands);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto* cnp = w.findChild<QLineEdit*>(QStringLiteral("txtCauta_0"));
        cnp->setFocus(Qt::TabFocusReason);
        if (alt == Alt::TappedAloneBefore) {
            down(cnp, Qt::Key_Alt, Qt::NoModifier);
            up(cnp, Qt::Key_Alt, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), w.menuBar());
        }
        QSignalSpy pressed(w.findChild<QPushButton*>(QStringLiteral("cmdAdd")), &QPushButton::clicked);
        QWidget* keys = QApplication::focusWidget();
        down(keys, Qt::Key_Alt, Qt::NoModifier);
        down(keys, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
        switch (alt) {
        case Alt::LeftAfterTheLetter:
        case Alt::TappedAloneBefore:
            up(keys, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
            up(keys, Qt::Key_Alt, Qt::AltModifier);
            break;
        case Alt::LeftBeforeTheLetter:
            up(keys, Qt::Key_Alt, Qt::AltModifier);
            up(keys, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            break;
        case Alt::LeftInTheEditor:
            break;
        }
        if (pressed.isEmpty()) {
            ASSERT_TRUE(pressed.wait());
        }
        // The desktop gives the window back its focus once the editor has gone.
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(QApplication::focusWidget(), cnp)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("180"));
        EXPECT_EQ(cnp->text(), QStringLiteral("180"));
    }
}

}  // namespace
