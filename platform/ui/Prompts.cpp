#include "Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {
namespace {

QString g_defaultTitle = QStringLiteral("Tarvolin");
Responder* g_responder = nullptr;
DialogRunner g_runner;

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

Answer toAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

// The answer a box gives when it is closed without a button, as the platform does.
Answer escapeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

QString titleOr(const QString& title)
{
    return title.isEmpty() ? g_defaultTitle : title;
}

}  // namespace

void setDefaultTitle(const QString& title) { g_defaultTitle = title; }
QString defaultTitle() { return g_defaultTitle; }

Responder* setResponder(Responder* responder)
{
    Responder* previous = g_responder;
    g_responder = responder;
    return previous;
}

Answer message(const QString& text, Buttons buttons, const QString& title, Icon icon, QWidget* parent)
{
    Prompt p;
    p.kind = PromptKind::Message;
    p.text = text;
    p.title = titleOr(title);
    p.buttons = buttons;
    p.icon = icon;
    if (g_responder)
        return g_responder->respond(p).answer;
    QMessageBox box(boxIcon(icon), p.title, text, standardButtons(buttons), parent);
    const int result = box.exec();
    if (box.clickedButton() == nullptr)
        return escapeAnswer(buttons);
    return toAnswer(result);
}

void tell(QWidget* parent, const QString& text)
{
    message(text, Buttons::Ok, {}, Icon::None, parent);
}

std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial, QWidget* parent)
{
    Prompt p;
    p.kind = PromptKind::Input;
    p.text = prompt;
    p.title = titleOr(title);
    p.initial = initial;
    if (g_responder) {
        const Response r = g_responder->respond(p);
        if (r.answer == Answer::Cancel)
            return std::nullopt;
        return r.text;
    }
    bool ok = false;
    const QString text = QInputDialog::getText(parent, p.title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

static QString fileDialog(PromptKind kind, const QString& caption, const QString& initial, const QString& filter,
                          QWidget* parent)
{
    Prompt p;
    p.kind = kind;
    p.text = caption;
    p.title = caption;
    p.initial = initial;
    p.filter = filter;
    if (g_responder) {
        const Response r = g_responder->respond(p);
        return r.answer == Answer::Cancel ? QString() : r.text;
    }
    switch (kind) {
    case PromptKind::OpenFile: return QFileDialog::getOpenFileName(parent, caption, initial, filter);
    case PromptKind::SaveFile: return QFileDialog::getSaveFileName(parent, caption, initial, filter);
    default: return QFileDialog::getExistingDirectory(parent, caption, initial);
    }
}

QString openFile(const QString& caption, const QString& initialPath, const QString& filter, QWidget* parent)
{
    return fileDialog(PromptKind::OpenFile, caption, initialPath, filter, parent);
}

QString saveFile(const QString& caption, const QString& initialPath, const QString& filter, QWidget* parent)
{
    return fileDialog(PromptKind::SaveFile, caption, initialPath, filter, parent);
}

QString folder(const QString& caption, const QString& initialFolder, QWidget* parent)
{
    return fileDialog(PromptKind::Folder, caption, initialFolder, {}, parent);
}

std::optional<QFont> font(const QFont& initial, const QString& caption, QWidget* parent)
{
    Prompt p;
    p.kind = PromptKind::Font;
    p.text = caption;
    p.title = caption;
    p.font = initial;
    if (g_responder) {
        const Response r = g_responder->respond(p);
        if (r.answer == Answer::Cancel)
            return std::nullopt;
        return r.font;
    }
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent, caption);
    if (!ok)
        return std::nullopt;
    return chosen;
}

DialogRunner setDialogRunner(DialogRunner runner)
{
    DialogRunner previous = std::move(g_runner);
    g_runner = std::move(runner);
    return previous;
}

int execDialog(QDialog& dialog)
{
    if (g_runner)
        return g_runner(dialog);
    return dialog.exec();
}

}  // namespace ui
