/*
 * Answers prompts from a queue of expectations. The constructor installs the object as the
 * responder and keeps the earlier one for the destructor to restore; each expect call appends an
 * expected prompt with its canned response, and respond takes them from the front in order,
 * checking kind and text. Expectations still queued at destruction fail the test.
 */
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedPrompts::ScriptedPrompts() { previous_ = ui::setResponder(this); }

ScriptedPrompts::~ScriptedPrompts()
{
    ui::setResponder(previous_);
    for (const Expected& e : expected_)
        ADD_FAILURE() << "expected prompt never came: " << e.text.toStdString();
}

ScriptedPrompts& ScriptedPrompts::expectMessage(const QString& text, ui::Answer answer)
{
    expected_.push_back({ui::PromptKind::Message, text, ui::Response{answer, {}, {}}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectEnter(const QString& text)
{
    expected_.push_back({ui::PromptKind::Message, text, ui::Response{}, true});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectInput(const QString& prompt, std::optional<QString> reply)
{
    ui::Response r;
    // No reply means the input was cancelled, with an empty text.
    r.answer = reply ? ui::Answer::Ok : ui::Answer::Cancel;
    r.text = reply.value_or(QString());
    expected_.push_back({ui::PromptKind::Input, prompt, r});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectFile(ui::PromptKind kind, const QString& reply)
{
    ui::Response r;
    r.answer = reply.isEmpty() ? ui::Answer::Cancel : ui::Answer::Ok;
    r.text = reply;
    expected_.push_back({kind, QString(), r});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectFont(std::optional<QFont> reply)
{
    ui::Response r;
    r.answer = reply ? ui::Answer::Ok : ui::Answer::Cancel;
    if (reply)
        r.font = *reply;
    expected_.push_back({ui::PromptKind::Font, QString(), r});
    return *this;
}

ui::Response ScriptedPrompts::respond(const ui::Prompt& prompt)
{
    seen_.push_back(prompt);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << prompt.text.toStdString();
        // Unexpected prompts are declined: No for a yes/no question, Cancel otherwise.
        return ui::Response{prompt.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel, {}, {}};
    }
    Expected e = expected_.front();
    expected_.pop_front();
    EXPECT_EQ(static_cast<int>(e.kind), static_cast<int>(prompt.kind))
        << "prompt of another kind: " << prompt.text.toStdString();
    // An empty expected text matches any prompt.
    if (!e.text.isEmpty()) {
        EXPECT_TRUE(prompt.text.contains(e.text))
            << "prompt \"" << prompt.text.toStdString() << "\" does not contain \"" << e.text.toStdString() << "\"";
    }
    // The answer of Enter depends on the actual prompt's buttons, so it is decided only now.
    if (e.byEnter)
        e.response.answer = ui::enterAnswer(prompt);
    return e.response;
}

}  // namespace testing_support
