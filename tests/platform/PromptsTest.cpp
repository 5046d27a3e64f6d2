#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using testing_support::ScriptedPrompts;

TEST(Prompts, ScriptedAnswersComeInOrderWithTheDefaultTitle)
{
    ScriptedPrompts script;
    script.expectMessage("Sigur", ui::Answer::Yes).expectInput("Numar", QStringLiteral("12"));
    EXPECT_EQ(ui::message(QStringLiteral("Sigur vreti?"), ui::Buttons::YesNo), ui::Answer::Yes);
    EXPECT_EQ(ui::input(QStringLiteral("Numarul:")).value_or(QString()), QStringLiteral("12"));
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[0].title, QStringLiteral("Tarvolin"));
}

TEST(Prompts, CancelledDialogsGiveNothing)
{
    ScriptedPrompts script;
    script.expectInput("x", std::nullopt).expectFile(ui::PromptKind::SaveFile, QString()).expectFont(std::nullopt);
    EXPECT_FALSE(ui::input(QStringLiteral("x")).has_value());
    EXPECT_TRUE(ui::saveFile(QStringLiteral("Salvare"), QString(), QStringLiteral("*.xlsx")).isEmpty());
    EXPECT_FALSE(ui::font(QFont()).has_value());
}

// Enter answers a message with its default button; one that names none, or names a button the
// message does not have, with its first. The scripted responder answers the same way when told
// that the clerk pressed Enter, and keeps the default it was shown.
TEST(Prompts, EnterAnswersWithTheDefaultButtonOrTheFirst)
{
    const struct {
        ui::Buttons buttons;
        std::optional<ui::Answer> defaultAnswer;
        ui::Answer enter;
    } cases[] = {
        {ui::Buttons::YesNo, ui::Answer::No, ui::Answer::No},
        {ui::Buttons::YesNo, ui::Answer::Yes, ui::Answer::Yes},
        {ui::Buttons::YesNo, std::nullopt, ui::Answer::Yes},
        {ui::Buttons::YesNo, ui::Answer::Cancel, ui::Answer::Yes},
        {ui::Buttons::YesNoCancel, ui::Answer::Cancel, ui::Answer::Cancel},
        {ui::Buttons::OkCancel, std::nullopt, ui::Answer::Ok},
        {ui::Buttons::RetryCancel, std::nullopt, ui::Answer::Retry},
        {ui::Buttons::AbortRetryIgnore, ui::Answer::Ignore, ui::Answer::Ignore},
        {ui::Buttons::Ok, std::nullopt, ui::Answer::Ok},
    };
    for (const auto& c : cases) {
        ScriptedPrompts script;
        script.expectEnter(QStringLiteral("Sigur"));
        EXPECT_EQ(ui::message(QStringLiteral("Sigur?"), c.buttons, {}, ui::Icon::Question, nullptr, c.defaultAnswer),
                  c.enter);
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].defaultAnswer, c.defaultAnswer);
        EXPECT_EQ(ui::enterAnswer(script.seen()[0]), c.enter);
    }
}
