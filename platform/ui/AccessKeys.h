// Access keys act when they are pressed, and the keys typed after one go to the window it opened.
//
// - A button, check box or option reached by its access key (Alt with its underlined letter) is
//   clicked while the key is processed. Qt shows it pressed and clicks it only about 100 ms later;
//   the keys typed in between still went to the window being left and ran its commands there (a
//   second editor over the same application, a delete question hidden under the editor). A check
//   box or an option takes the focus as it is clicked, as with Qt. An access key that two controls
//   of the window share still only moves the focus between them (Qt does that).
// - A key already on its way to a window that a modal window has covered meanwhile (typed ahead,
//   before that window opened) goes on to the window on top, to its control with the focus, as it
//   would had the clerk typed it a moment later. Qt would hand such a key to the covered window;
//   no access key, shortcut or menu of a covered window takes a key. The window on top is made the
//   active one as the first such key reaches it (the desktop does so a moment later), so that its
//   own access keys answer the keys typed ahead. A key that the program sends to one control of
//   its own (sendKeys with a target) stays with that control. The keys the desktop delivers never
//   reach a covered window (Qt drops them); these are the keys already queued in the program.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace ui {

class AccessKeys : public QObject {
    Q_OBJECT
public:
    // Puts the filter on the application object (again does nothing). It sees the keys before
    // the other filters of the keyboard layer, so install it after them.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    using QObject::QObject;
    bool sendOn(QWidget* watched, const QKeyEvent* key);
    class TypedAhead;
    static void deliver(const TypedAhead& ahead);
};

}  // namespace ui
