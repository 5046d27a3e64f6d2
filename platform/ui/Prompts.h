// The one way the program asks the clerk anything: message boxes, input boxes and the common
// dialogs. Tests install a responder that answers in order; nothing then waits for a person.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
class QDialog;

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
    Icon icon = Icon::None;
    QString initial;   // default text, initial path or folder
    QString filter;    // file dialogs
    QFont font;        // font dialog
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

// Title used when a message gives none.
void setDefaultTitle(const QString& title);
QString defaultTitle();

// Installs a responder (tests); nullptr restores the real dialogs. Returns the previous one.
Responder* setResponder(Responder* responder);

Answer message(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = {},
               Icon icon = Icon::None, QWidget* parent = nullptr);
// A notice over a window: OK only, the default title, no icon.
void tell(QWidget* parent, const QString& text);

// Returns nothing when the clerk cancels.
std::optional<QString> input(const QString& prompt, const QString& title = {}, const QString& initial = {},
                             QWidget* parent = nullptr);

// File dialogs return an empty text when cancelled.
QString openFile(const QString& caption, const QString& initialPath, const QString& filter,
                 QWidget* parent = nullptr);
QString saveFile(const QString& caption, const QString& initialPath, const QString& filter,
                 QWidget* parent = nullptr);
QString folder(const QString& caption, const QString& initialFolder, QWidget* parent = nullptr);
std::optional<QFont> font(const QFont& initial, const QString& caption = {}, QWidget* parent = nullptr);

// The seam through which one window opens another modally. Tests may intercept it to answer
// for the dialog (set its public members) instead of running an event loop.
using DialogRunner = std::function<int(QDialog& dialog)>;
DialogRunner setDialogRunner(DialogRunner runner);
int execDialog(QDialog& dialog);

}  // namespace ui
