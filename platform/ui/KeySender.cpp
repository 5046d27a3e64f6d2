/*
 * Turns a key string into press and release pairs and delivers them. sendKeys walks the string,
 * gathering the Shift, Ctrl and Alt prefixes, reading braced names through tastaNumita and plain
 * characters through tastaCaracter. It then hands each key to trimite, which sends it at once or
 * posts it. Only posted keys with a named target are built as TastaTintita, so isAimedKey is true
 * for those alone; keys sent now are plain events. A prefix holds for the next key only.
 */
#include "KeySender.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {
namespace {

// A key sent to the control the caller named.
class TastaTintita final : public QKeyEvent {
public:
    using QKeyEvent::QKeyEvent;
};

struct Tasta {
    int key = 0;
    QString text;
};

// Names are matched in any case. Tab and Enter carry their text so that a box types them, and "f1"
// to "f24" give the function keys ("F12" gives Key_F1 + 11). A single character goes through
// QKeySequence. Anything else gives key 0, which trimite drops.
Tasta tastaNumita(const QString& nume)
{
    static const QHash<QString, int> taste = {
        {QStringLiteral("tab"), Qt::Key_Tab},          {QStringLiteral("enter"), Qt::Key_Return},
        {QStringLiteral("home"), Qt::Key_Home},        {QStringLiteral("end"), Qt::Key_End},
        {QStringLiteral("left"), Qt::Key_Left},        {QStringLiteral("right"), Qt::Key_Right},
        {QStringLiteral("up"), Qt::Key_Up},            {QStringLiteral("down"), Qt::Key_Down},
        {QStringLiteral("delete"), Qt::Key_Delete},    {QStringLiteral("del"), Qt::Key_Delete},
        {QStringLiteral("backspace"), Qt::Key_Backspace}, {QStringLiteral("bs"), Qt::Key_Backspace},
        {QStringLiteral("bksp"), Qt::Key_Backspace},   {QStringLiteral("esc"), Qt::Key_Escape},
        {QStringLiteral("escape"), Qt::Key_Escape},    {QStringLiteral("pgup"), Qt::Key_PageUp},
        {QStringLiteral("pgdn"), Qt::Key_PageDown},    {QStringLiteral("insert"), Qt::Key_Insert},
        {QStringLiteral("ins"), Qt::Key_Insert},
    };
    const QString mic = nume.toLower();
    if (auto it = taste.constFind(mic); it != taste.constEnd()) {
        const int key = it.value();
        if (key == Qt::Key_Tab)
            return {key, QStringLiteral("\t")};
        if (key == Qt::Key_Return)
            return {key, QStringLiteral("\r")};
        return {key, {}};
    }
    if (mic.size() >= 2 && mic[0] == u'f') {
        bool ok = false;
        const int n = mic.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 24)
            return {Qt::Key_F1 + n - 1, {}};
    }
    if (nume.size() == 1)
        return {QKeySequence(nume).isEmpty() ? 0 : QKeySequence(nume)[0].key(), nume};
    return {};
}

// The key code comes from the upper case, so "a" gives Key_A with the text "a"; a blank maps to
// Key_Space.
Tasta tastaCaracter(QChar c)
{
    if (c == u'~')
        return {Qt::Key_Return, QStringLiteral("\r")};
    const QChar mare = c.toUpper();
    int key = mare.unicode();
    if (c == u' ')
        key = Qt::Key_Space;
    return {key, QString(c)};
}

QKeyEvent* evenimentTasta(QEvent::Type tip, const Tasta& t, Qt::KeyboardModifiers mod, const QString& text, bool tintita)
{
    return tintita ? new TastaTintita(tip, t.key, mod, text) : new QKeyEvent(tip, t.key, mod, text);
}

void trimite(QWidget* tinta, const Tasta& t, Qt::KeyboardModifiers mod, KeyDelivery livrare, bool tintita)
{
    if (!tinta || t.key == 0)
        return;
    // With Ctrl or Alt the key carries no text, so "^c" presses C without typing "c".
    const QString text = (mod & (Qt::ControlModifier | Qt::AltModifier)) ? QString() : t.text;
    if (livrare == KeyDelivery::Now) {
        QKeyEvent apasa(QEvent::KeyPress, t.key, mod, text);
        QApplication::sendEvent(tinta, &apasa);
        QKeyEvent elibereaza(QEvent::KeyRelease, t.key, mod, text);
        QApplication::sendEvent(tinta, &elibereaza);
    } else {
        QApplication::postEvent(tinta, evenimentTasta(QEvent::KeyPress, t, mod, text, tintita));
        QApplication::postEvent(tinta, evenimentTasta(QEvent::KeyRelease, t, mod, text, tintita));
    }
}

}  // namespace

bool isAimedKey(const QEvent* event)
{
    return dynamic_cast<const TastaTintita*>(event) != nullptr;
}

void sendKeys(const QString& keys, KeyDelivery delivery, QWidget* target)
{
    // A QPointer becomes null if the widget is destroyed while the keys go out, and trimite then
    // sends nothing.
    QPointer<QWidget> tinta = target ? target : QApplication::focusWidget();
    Qt::KeyboardModifiers mod;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        if (c == u'+') { mod |= Qt::ShiftModifier; continue; }
        if (c == u'^') { mod |= Qt::ControlModifier; continue; }
        if (c == u'%') { mod |= Qt::AltModifier; continue; }
        Tasta tasta;
        int repetari = 1;
        if (c == u'{') {
            // "{}}" names the brace itself
            qsizetype sfarsit = keys.indexOf(u'}', i + 2);
            if (sfarsit < 0)
                break;
            QString interior = keys.mid(i + 1, sfarsit - i - 1);
            const qsizetype blanc = interior.lastIndexOf(u' ');
            // "{tab 3}" gives the name "tab" and 3 repeats. A last word that is no number stays
            // part of the name. A count of 0 or below sends nothing.
            if (blanc > 0) {
                bool ok = false;
                const int n = interior.mid(blanc + 1).toInt(&ok);
                if (ok) {
                    repetari = n;
                    interior = interior.left(blanc);
                }
            }
            tasta = tastaNumita(interior);
            i = sfarsit;
        } else {
            tasta = tastaCaracter(c);
        }
        for (int r = 0; r < repetari; ++r) {
            // With delivery now the focus may move (Tab): later keys go to the new focus.
            QWidget* acum = target ? target : (delivery == KeyDelivery::Now ? QApplication::focusWidget() : tinta.data());
            // Only a caller-given target makes the key aimed; keys that follow the focus are
            // plain.
            trimite(acum, tasta, mod, delivery, target != nullptr);
        }
        mod = {};
    }
}

}  // namespace ui
