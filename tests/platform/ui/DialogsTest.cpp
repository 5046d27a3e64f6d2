// The windows side of the prompt service: the real message boxes and the seam through which one
// window opens another.
#include "platform/ui/Dialogs.h"
#include "support/RealMessageBoxes.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(Prompts, DialogSeamCanBeIntercepted)
{
    QDialog dialog;
    auto previous = ui::setDialogRunner([](QDialog& d) {
        d.setObjectName(QStringLiteral("seen"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::execDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("seen"));
    ui::setDialogRunner(previous);
}

// The real message box opens with its default button focused, so that Enter presses it; with
// none named, the first button, whatever order the desktop shows them in.
TEST(Prompts, EnterOnAMessageBoxPressesItsDefaultButton)
{
    const struct {
        ui::Buttons buttons;
        std::optional<ui::Answer> defaultAnswer;
        ui::Answer enter;
    } cases[] = {
        {ui::Buttons::YesNo, ui::Answer::No, ui::Answer::No},
        {ui::Buttons::YesNo, ui::Answer::Yes, ui::Answer::Yes},
        {ui::Buttons::YesNo, std::nullopt, ui::Answer::Yes},
        {ui::Buttons::YesNoCancel, ui::Answer::Cancel, ui::Answer::Cancel},
        {ui::Buttons::OkCancel, std::nullopt, ui::Answer::Ok},
    };
    for (const auto& c : cases) {
        testing_support::RealMessageBoxes boxes(Qt::Key_Return);
        EXPECT_EQ(ui::message(QStringLiteral("Sigur doriti sa stergeti cererea 3 ?"), c.buttons, {},
                              ui::Icon::Question, nullptr, c.defaultAnswer),
                  c.enter);
        EXPECT_EQ(boxes.shown(), QStringList{QStringLiteral("Sigur doriti sa stergeti cererea 3 ?")});
    }
}
