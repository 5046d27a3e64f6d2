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
