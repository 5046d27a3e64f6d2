// The program's real message boxes in a window test, each answered by one key as the clerk
// presses it: for its lifetime the Qt dialogs answer the prompts (the scripted responder steps
// aside), and every message box that shows gets `key` on its focused button. Nothing waits for a
// person: a box that the key leaves open fails the test and is closed.
#pragma once

#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace testing_support {

class RealMessageBoxes : public QObject {
public:
    explicit RealMessageBoxes(Qt::Key key = Qt::Key_Return) : key_(key)
    {
        previousDefault_ = ui::setDefaultResponder(nullptr);
        ui::installDialogPrompts();
        previous_ = ui::setResponder(nullptr);
        qApp->installEventFilter(this);
    }
    ~RealMessageBoxes() override
    {
        qApp->removeEventFilter(this);
        ui::setResponder(previous_);
        ui::setDefaultResponder(previousDefault_);
    }

    // The texts of the boxes shown, in order.
    const QStringList& shown() const { return shown_; }

    // Runs once, on the first box shown, before its key is pressed: what a test tries while a
    // message stands open.
    std::function<void()> whileFirstOpen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            shown_ << box->text();
            // Once the box is up and its own loop has gone round a few times, as a clerk reads
            // the message first: what was queued before and while it opened has run by then (a
            // grid's cell editor closed and deleted, say).
            pressAfter(QPointer<QMessageBox>(box), 3);
        }
        return false;
    }

private:
    void pressAfter(QPointer<QMessageBox> box, int rounds)
    {
        QMetaObject::invokeMethod(
            this, [this, box, rounds] { rounds > 0 ? pressAfter(box, rounds - 1) : press(box); }, Qt::QueuedConnection);
    }

    void press(QPointer<QMessageBox> box)
    {
        if (whileFirstOpen && box && box->isVisible())
            std::exchange(whileFirstOpen, nullptr)();
        if (!box || !box->isVisible())
            return;
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), key_);
        QMetaObject::invokeMethod(
            this,
            [box] {
                if (box && box->isVisible()) {
                    ADD_FAILURE() << "the key left the message open: " << box->text().toStdString();
                    box->reject();
                }
            },
            Qt::QueuedConnection);
    }

    Qt::Key key_;
    QStringList shown_;
    ui::Responder* previous_ = nullptr;
    ui::Responder* previousDefault_ = nullptr;
};

}  // namespace testing_support
