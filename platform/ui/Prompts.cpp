/*
 * Routes every prompt through ask, which hands it to the installed responder, else to the default
 * responder, else to a console fallback that prints it and answers as if it were closed. The
 * message, input, file and font helpers each fill a Prompt and turn the Response into their
 * result, with Cancel mapped to an empty or absent value. Message and input replace an empty title
 * with the default title; the file and font dialogs use their caption as the title. The two
 * responder slots and the default title are process-wide, and the setters return the previous
 * responder.
 */
#include "Prompts.h"

#include <QTextStream>
#include <algorithm>

namespace ui {
namespace {

QString g_defaultTitle = QStringLiteral("Tarvolin");
// Neither pointer is deleted here; whoever installs a responder keeps it alive while it is set.
Responder* g_responder = nullptr;
Responder* g_defaultResponder = nullptr;

// No window can show the prompt: it is written where a person running the program sees it and
// answered as if its box had been closed.
class ConsoleFallback : public Responder {
public:
    Response respond(const Prompt& prompt) override
    {
        QTextStream(stderr) << prompt.title << ": " << prompt.text << '\n';
        // A message answers as its Escape button would, so YesNo gives No; every other kind gives
        // Cancel, which its helper turns into no result.
        return Response{prompt.kind == PromptKind::Message ? escapeAnswer(prompt.buttons) : Answer::Cancel, {}, {}};
    }
};

Response ask(const Prompt& prompt)
{
    if (g_responder)
        return g_responder->respond(prompt);
    if (g_defaultResponder)
        return g_defaultResponder->respond(prompt);
    // Made on first use.
    static ConsoleFallback fallback;
    return fallback.respond(prompt);
}

QString titleOr(const QString& title)
{
    return title.isEmpty() ? g_defaultTitle : title;
}

QString fileDialog(PromptKind kind, const QString& caption, const QString& initial, const QString& filter,
                   QObject* parent)
{
    Prompt p;
    p.kind = kind;
    p.text = caption;
    p.title = caption;
    p.initial = initial;
    p.filter = filter;
    p.parent = parent;
    const Response r = ask(p);
    // An empty text also comes back when the responder answers without a text and without Cancel.
    return r.answer == Answer::Cancel ? QString() : r.text;
}

}  // namespace

std::vector<Answer> buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    // Reached only for a value outside the enum.
    return {Answer::Ok};
}

Answer escapeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    // OkCancel, YesNoCancel and RetryCancel all offer Cancel.
    default: return Answer::Cancel;
    }
}

Answer enterAnswer(const Prompt& prompt)
{
    const std::vector<Answer> offered = buttonsOf(prompt.buttons);
    // A default that is not among the buttons, such as Retry on YesNo, falls back to the first
    // button, Yes.
    if (prompt.defaultAnswer && std::find(offered.begin(), offered.end(), *prompt.defaultAnswer) != offered.end())
        return *prompt.defaultAnswer;
    // buttonsOf never gives an empty list, so front always has a button.
    return offered.front();
}

void setDefaultTitle(const QString& title) { g_defaultTitle = title; }
QString defaultTitle() { return g_defaultTitle; }

Responder* setResponder(Responder* responder)
{
    Responder* previous = g_responder;
    // Passing nullptr makes ask fall through to the default responder.
    g_responder = responder;
    return previous;
}

Responder* setDefaultResponder(Responder* responder)
{
    Responder* previous = g_defaultResponder;
    g_defaultResponder = responder;
    return previous;
}

Answer message(const QString& text, Buttons buttons, const QString& title, Icon icon, QObject* parent,
               std::optional<Answer> defaultAnswer)
{
    Prompt p;
    p.kind = PromptKind::Message;
    p.text = text;
    p.title = titleOr(title);
    p.buttons = buttons;
    p.defaultAnswer = defaultAnswer;
    p.icon = icon;
    p.parent = parent;
    // Only the answer is kept; text and font of the response are dropped.
    return ask(p).answer;
}

void tell(QObject* parent, const QString& text)
{
    message(text, Buttons::Ok, {}, Icon::None, parent);
}

std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial, QObject* parent)
{
    Prompt p;
    p.kind = PromptKind::Input;
    p.text = prompt;
    p.title = titleOr(title);
    p.initial = initial;
    p.parent = parent;
    const Response r = ask(p);
    // Cancel gives no value even when the responder filled in a text; any other answer returns the
    // text, even an empty one.
    if (r.answer == Answer::Cancel)
        return std::nullopt;
    return r.text;
}

QString openFile(const QString& caption, const QString& initialPath, const QString& filter, QObject* parent)
{
    return fileDialog(PromptKind::OpenFile, caption, initialPath, filter, parent);
}

QString saveFile(const QString& caption, const QString& initialPath, const QString& filter, QObject* parent)
{
    return fileDialog(PromptKind::SaveFile, caption, initialPath, filter, parent);
}

QString folder(const QString& caption, const QString& initialFolder, QObject* parent)
{
    return fileDialog(PromptKind::Folder, caption, initialFolder, {}, parent);
}

std::optional<QFont> font(const QFont& initial, const QString& caption, QObject* parent)
{
    Prompt p;
    p.kind = PromptKind::Font;
    p.text = caption;
    p.title = caption;
    p.font = initial;
    p.parent = parent;
    const Response r = ask(p);
    if (r.answer == Answer::Cancel)
        return std::nullopt;
    return r.font;
}

}  // namespace ui
