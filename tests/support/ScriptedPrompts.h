// A prompt responder for tests: each expected prompt is answered in order; any prompt that was
// not expected fails the test and is answered with Cancel/No. Destroying it checks that every
// expected prompt came.
#pragma once

#include "platform/ui/Prompts.h"

#include <deque>
#include <vector>

namespace testing_support {

class ScriptedPrompts : public ui::Responder {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // A message whose text contains `text` (an empty text matches any message).
    ScriptedPrompts& expectMessage(const QString& text, ui::Answer answer = ui::Answer::Ok);
    // The same, answered as Enter answers it: with the message's default button.
    ScriptedPrompts& expectEnter(const QString& text);
    ScriptedPrompts& expectInput(const QString& prompt, std::optional<QString> reply);
    ScriptedPrompts& expectFile(ui::PromptKind kind, const QString& reply);  // empty reply = cancel
    ScriptedPrompts& expectFont(std::optional<QFont> reply);

    // Every prompt seen, answered or not, with its default button.
    const std::vector<ui::Prompt>& seen() const { return seen_; }
    bool done() const { return expected_.empty(); }

    ui::Response respond(const ui::Prompt& prompt) override;

private:
    struct Expected {
        ui::PromptKind kind;
        QString text;
        ui::Response response;
        bool byEnter = false;
    };
    std::deque<Expected> expected_;
    std::vector<ui::Prompt> seen_;
    ui::Responder* previous_ = nullptr;
};

}  // namespace testing_support
