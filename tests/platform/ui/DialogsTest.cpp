// The windows side of the prompt service: the real message boxes and the seam through which one
// window opens another.
#include "platform/ui/Dialogs.h"
#include "support/RealMessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

TEST(Prompts, DialogSeamCanBeIntercepted)
{
    QDialog dialog;
    auto previous = ui::setDialogRunner([](QDialog& d) {
        d.setObjectName(QStringLiteral("seen"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::execDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("seen"));
    ui::setDialogRunner(previous);
}

// The real message box opens with its default button focused, so that Enter presses it; with
// none named, the first button, whatever order the desktop shows them in.
TEST(Prompts, EnterOnAMessageBoxPressesItsDefaultButton)
{
    const struct {
        ui::Buttons buttons;
        std::optional<ui::Answer> defaultAnswer;
        ui::Answer enter;
    } cases[] = {
        {ui::Buttons::YesNo, ui::Answer::No, ui::Answer::No},
        {ui::Buttons::YesNo, ui::Answer::Yes, ui::Answer::Yes},
        {ui::Buttons::YesNo, std::nullopt, ui::Answer::Yes},
        {ui::Buttons::YesNoCancel, ui::Answer::Cancel, ui::Answer::Cancel},
        {ui::Buttons::OkCancel, std::nullopt, ui::Answer::Ok},
    };
    for (const auto& c : cases) {
        testing_support::RealMessageBoxes boxes(Qt::Key_Return);
        EXPECT_EQ(ui::message(QStringLiteral("Sigur doriti sa stergeti cererea 3 ?"), c.buttons, {},
                              ui::Icon::Question, nullptr, c.defaultAnswer),
                  c.enter);
        EXPECT_EQ(boxes.shown(), QStringList{QStringLiteral("Sigur doriti sa stergeti cererea 3 ?")});
    }
}

// Records the window each message box is shown over.
class ShownOver : public QObject {
public:
    ShownOver() { qApp->installEventFilter(this); }
    ~ShownOver() override { qApp->removeEventFilter(this); }
    QList<QWidget*> windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show)
            windows << box->parentWidget();
        return false;
    }
};

// A message asked by a box of a window is shown over the window, not as a child of the box: a
// window deletes some of its widgets while a message waits (a grid deletes its cell editor from
// the message's own event loop), and the message, with the program, must outlive them. A window
// that goes itself takes its message with it, which then counts as closed.
TEST(Prompts, AMessageAskedByABoxShowsOverItsWindowAndOutlivesWhatGoesMeanwhile)
{
    const struct {
        const char* gone;
        bool window;  // the window goes, not the box
        bool later;   // by a deferred delete, as a grid drops its cell editor
        ui::Answer answer;
    } cases[] = {
        {"the box, deleted later", false, true, ui::Answer::Yes},
        {"the box, deleted at once", false, false, ui::Answer::Yes},
        {"the window, deleted later", true, true, ui::Answer::No},
        {"the window, deleted at once", true, false, ui::Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gone);
        auto* window = new QDialog;
        auto* box = new QLineEdit(window);
        const QPointer<QDialog> windowKept(window);
        window->show();
        QObject* going = c.window ? static_cast<QObject*>(window) : box;
        // Either way the widget goes in the message's own event loop, before the key answers it.
        if (c.later)
            going->deleteLater();
        else
            QMetaObject::invokeMethod(qApp, [going] { delete going; }, Qt::QueuedConnection);
        ShownOver shown;
        testing_support::RealMessageBoxes boxes(Qt::Key_Return);
        EXPECT_EQ(ui::message(QStringLiteral("\"31.02.2026\" nu este o data corecta."), ui::Buttons::YesNo, {},
                              ui::Icon::None, box),
                  c.answer);
        EXPECT_EQ(shown.windows, QList<QWidget*>{window});
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(windowKept.isNull(), c.window);
        delete windowKept.data();
    }
}
