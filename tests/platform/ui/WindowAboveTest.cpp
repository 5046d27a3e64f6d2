// Which windows count as blocked by a window of the program open above them: the windows a modal
// one was opened over, or every window when it is modal to the whole program; never the modal
// window on top itself, nor a window opened from it.
#include "platform/ui/WindowAbove.h"

#include <QDialog>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(WindowAbove, OnlyTheWindowsUnderAModalWindowCountAsCovered)
{
    QWidget main;
    auto* field = new QLineEdit(&main);
    QWidget other;
    main.show();
    other.show();
    EXPECT_FALSE(ui::windowOpenAbove(field)) << "nothing open";
    EXPECT_FALSE(ui::windowOpenAbove(nullptr));

    // An editor modal to the whole program, opened over the main window.
    auto editor = std::make_unique<QDialog>(&main);
    editor->setWindowModality(Qt::ApplicationModal);
    auto* editorField = new QLineEdit(editor.get());
    editor->show();
    // A question the editor asks, and a small window it opens without blocking anything.
    auto question = std::make_unique<QDialog>(editor.get());
    question->setWindowModality(Qt::ApplicationModal);
    auto tool = std::make_unique<QDialog>(editor.get());

    const struct {
        const char* state;
        std::function<void()> step;
        bool mainCovered, otherCovered, editorCovered, toolCovered;
    } cases[] = {
        {"editor open", [] {}, true, true, false, false},
        {"question over the editor", [&] { question->show(); }, true, true, true, true},
        {"question answered", [&] { question->hide(); }, true, true, false, false},
        {"a window opened from the editor", [&] { tool->show(); }, true, true, false, false},
        {"editor modal to the main window only", [&] {
             tool->hide();
             editor->hide();
             editor->setWindowModality(Qt::WindowModal);
             editor->show();
         },
         true, false, false, false},
        {"editor closed", [&] { editor->hide(); }, false, false, false, false},
    };
    for (const auto& c : cases) {
        c.step();
        EXPECT_EQ(ui::windowOpenAbove(field), c.mainCovered) << c.state << ": main";
        EXPECT_EQ(ui::windowOpenAbove(&main), c.mainCovered) << c.state << ": main itself";
        EXPECT_EQ(ui::windowOpenAbove(&other), c.otherCovered) << c.state << ": other";
        EXPECT_EQ(ui::windowOpenAbove(editorField), c.editorCovered) << c.state << ": editor";
        EXPECT_EQ(ui::windowOpenAbove(tool.get()), c.toolCovered) << c.state << ": tool";
    }
}

// The window that covers: the modal one on top.
TEST(WindowAbove, TheModalWindowAboveIsTheOneOnTopNeverItselfNorAWindowOpenedOverIt)
{
    QWidget below;
    auto* belowBox = new QLineEdit(&below);
    QDialog modal(&below);
    auto* modalBox = new QLineEdit(&modal);
    QDialog over(&modal);  // shown without modality over the modal window
    auto* overBox = new QLineEdit(&over);
    QWidget apart;  // a window of its own
    below.show();
    apart.show();
    EXPECT_EQ(ui::modalWindowAbove(belowBox), nullptr);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    over.show();
    EXPECT_EQ(ui::modalWindowAbove(belowBox), &modal);
    EXPECT_EQ(ui::modalWindowAbove(&apart), &modal);
    EXPECT_EQ(ui::modalWindowAbove(modalBox), nullptr);
    EXPECT_EQ(ui::modalWindowAbove(overBox), nullptr);
    // A window-modal one covers only the windows it was opened over.
    modal.hide();
    modal.setWindowModality(Qt::WindowModal);
    modal.show();
    EXPECT_EQ(ui::modalWindowAbove(belowBox), &modal);
    EXPECT_EQ(ui::modalWindowAbove(&apart), nullptr);
    modal.hide();
}

}  // namespace
