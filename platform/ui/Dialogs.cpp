#include "Dialogs.h"

#include "platform/ui/RomanianTexts.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStyledItemDelegate>
#include <optional>

namespace ui {
namespace {

DialogRunner g_runner;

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

QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::NoButton;
}

// The buttons of a message, as the prompt service lists them.
QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    QMessageBox::StandardButtons shown;
    for (Answer answer : buttonsOf(buttons))
        shown |= standardButton(answer);
    return shown;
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

// The font as this desktop draws it, under the name of the face that draws it: the font dialog
// lists installed faces only, so a face known by its stand-in ("Times New Roman", drawn in
// Liberation Serif) would match none of them and the dialog would open on its own default.
// The style goes by the drawing face's own name ("Bold", "Book"), which the dialog's list holds.
QFont asDrawn(const QFont& font)
{
    const QFontInfo drawn(font);
    QFont shown = font;
    shown.setFamily(drawn.family());
    shown.setStyleName(drawn.styleName());
    return shown;
}

// The style list's entries drawn in Romanian; the list itself keeps the font's own names.
class RomanianStyleNames : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return romanianStyleName(QStyledItemDelegate::displayText(value, locale));
    }
};

// The font dialog's style list, and the box above it, show the style names in Romanian. The
// dialog finds the style to open on, and reads the one chosen, in the list's own texts: those
// stay the font's, and only what is drawn changes. The list is the partner of the label "Font
// style"; the box above it hands the focus to the list.
void showStylesInRomanian(QFontDialog& dialog)
{
    QAbstractItemView* list = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QFontDialog::tr("Font st&yle"))
            list = qobject_cast<QAbstractItemView*>(label->buddy());
    if (!list)
        return;
    list->setItemDelegate(new RomanianStyleNames(list));
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
        if (box->focusProxy() != list)
            continue;
        // The dialog writes the font's name into the box at each change; it never reads it back.
        const auto show = [box](const QString& text) {
            if (const QString shown = romanianStyleName(text); shown != text)
                box->setText(shown);
        };
        QObject::connect(box, &QLineEdit::textChanged, box, show);
        show(box->text());
    }
}

// Qt's own dialog rather than the desktop's: its texts come from the program's Romanian table
// and it opens where it is told. Nothing when the clerk cancels.
std::optional<QFont> chooseFont(const Prompt& p, QWidget* parent)
{
    QFontDialog dialog(parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    showStylesInRomanian(dialog);
    dialog.setCurrentFont(asDrawn(p.font));
    if (!p.title.isEmpty())
        dialog.setWindowTitle(p.title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = dialog.selectedFont();
    // Kept in the face that stands in for the asked one, the font keeps the asked name, so a
    // change of size alone does not rename the clerk's font.
    if (chosen.family() == QFontInfo(p.font).family())
        chosen.setFamily(p.font.family());
    return chosen;
}

Answer showMessage(const Prompt& p, QWidget* parent)
{
    // Made on the heap and watched: a window that goes while its message waits takes the box
    // with it, and the message then counts as closed without a button.
    QPointer<QMessageBox> box = new QMessageBox(boxIcon(p.icon), p.title, p.text, standardButtons(p.buttons), parent);
    // Named always, so that Enter gives the same answer whatever order the desktop puts the
    // buttons in.
    box->setDefaultButton(standardButton(enterAnswer(p)));
    const int result = box->exec();
    if (!box)
        return escapeAnswer(p.buttons);
    const Answer answer = box->clickedButton() == nullptr ? escapeAnswer(p.buttons) : toAnswer(result);
    delete box;
    return answer;
}

class DialogResponder : public Responder {
public:
    Response respond(const Prompt& p) override
    {
        // A prompt is shown over the window of the widget that asks, never as a child of that
        // widget: a window deletes some of its widgets while a prompt waits (a grid deletes its
        // cell editor from the prompt's own event loop), and the prompt would go with them.
        auto* asking = qobject_cast<QWidget*>(p.parent);
        QWidget* parent = asking ? asking->window() : nullptr;
        switch (p.kind) {
        case PromptKind::Message:
            return answered(showMessage(p, parent));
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
            const std::optional<QFont> chosen = chooseFont(p, parent);
            return chosen ? answered(Answer::Ok, {}, *chosen) : answered(Answer::Cancel);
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
