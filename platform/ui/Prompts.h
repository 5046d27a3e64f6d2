// The one way the program asks the clerk anything: message boxes, input boxes and the common
// dialogs. Model code calls it freely: the prompts go to a responder. The windows side installs
// the real dialogs as the default responder (ui::installDialogPrompts in Dialogs.h); tests
// install one that answers in order, so nothing then waits for a person.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QObject;

namespace ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

enum class PromptKind { Message, Input, OpenFile, SaveFile, Font, Folder };

struct Prompt {
    PromptKind kind = PromptKind::Message;
    QString text;      // message text, input prompt, or dialog caption
    QString title;     // window title actually shown
    Buttons buttons = Buttons::Ok;
    // The button that has the focus when a message opens, so that Enter presses it; none means
    // the first of its buttons.
    std::optional<Answer> defaultAnswer;
    Icon icon = Icon::None;
    QString initial;   // default text, initial path or folder
    QString filter;    // file dialogs
    QFont font;        // font dialog
    QObject* parent = nullptr;  // the window the prompt belongs to, shown over it by the dialogs
};

struct Response {
    Answer answer = Answer::Ok;        // messages; Cancel on any dialog means it was dismissed
    QString text;                      // input text, chosen path or folder
    QFont font;                        // chosen font
};

// Answers prompts instead of a person.
class Responder {
public:
    virtual ~Responder() = default;
    virtual Response respond(const Prompt& prompt) = 0;
};

// The buttons of a message, in the order they stand on it.
std::vector<Answer> buttonsOf(Buttons buttons);
// The answer a message box gives when it is closed without a button, as the platform does.
Answer escapeAnswer(Buttons buttons);
// The answer Enter gives on a message: its default button when it names one of its buttons,
// otherwise its first button.
Answer enterAnswer(const Prompt& prompt);

// Title used when a message gives none.
void setDefaultTitle(const QString& title);
QString defaultTitle();

// Installs a responder (tests); nullptr restores the default one. Returns the previous one.
Responder* setResponder(Responder* responder);
// The responder used when none is installed: the real dialogs, put there by the windows side.
// With neither, a prompt is written to the standard error and answered as if closed.
Responder* setDefaultResponder(Responder* responder);

// `defaultAnswer` names the button that Enter presses (the first one when none is named).
Answer message(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = {},
               Icon icon = Icon::None, QObject* parent = nullptr,
               std::optional<Answer> defaultAnswer = std::nullopt);
// A notice over a window: OK only, the default title, no icon.
void tell(QObject* parent, const QString& text);

// Returns nothing when the clerk cancels.
std::optional<QString> input(const QString& prompt, const QString& title = {}, const QString& initial = {},
                             QObject* parent = nullptr);

// File dialogs return an empty text when cancelled.
QString openFile(const QString& caption, const QString& initialPath, const QString& filter,
                 QObject* parent = nullptr);
QString saveFile(const QString& caption, const QString& initialPath, const QString& filter,
                 QObject* parent = nullptr);
QString folder(const QString& caption, const QString& initialFolder, QObject* parent = nullptr);
std::optional<QFont> font(const QFont& initial, const QString& caption = {}, QObject* parent = nullptr);

}  // namespace ui
