#include "Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {
namespace {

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

Response answered(Answer answer, QString text = {}, QFont font = {})
{
    return Response{answer, std::move(text), std::move(font)};
}

class DialogResponder : public Responder {
public:
    Response respond(const Prompt& p) override
    {
        QWidget* parent = qobject_cast<QWidget*>(p.parent);
        switch (p.kind) {
        case PromptKind::Message: {
            QMessageBox box(boxIcon(p.icon), p.title, p.text, standardButtons(p.buttons), parent);
            const int result = box.exec();
            return answered(box.clickedButton() == nullptr ? escapeAnswer(p.buttons) : toAnswer(result));
        }
        case PromptKind::Input: {
            bool ok = false;
            const QString text = QInputDialog::getText(parent, p.title, p.text, QLineEdit::Normal, p.initial, &ok);
            return ok ? answered(Answer::Ok, text) : answered(Answer::Cancel);
        }
        case PromptKind::OpenFile:
        case PromptKind::SaveFile:
        case PromptKind::Folder: {
            const QString chosen =
                p.kind == PromptKind::OpenFile ? QFileDialog::getOpenFileName(parent, p.title, p.initial, p.filter)
                : p.kind == PromptKind::SaveFile ? QFileDialog::getSaveFileName(parent, p.title, p.initial, p.filter)
                                                 : QFileDialog::getExistingDirectory(parent, p.title, p.initial);
            return chosen.isEmpty() ? answered(Answer::Cancel) : answered(Answer::Ok, chosen);
        }
        case PromptKind::Font: {
            bool ok = false;
            const QFont chosen = QFontDialog::getFont(&ok, p.font, parent, p.title);
            return ok ? answered(Answer::Ok, {}, chosen) : answered(Answer::Cancel);
        }
        }
        return answered(Answer::Cancel);
    }
};

}  // namespace

void installDialogPrompts()
{
    static DialogResponder dialogs;
    setDefaultResponder(&dialogs);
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
