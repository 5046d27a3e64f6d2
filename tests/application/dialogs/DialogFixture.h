// A starter database for the dialogs, the month names, and the small moves the tests make on
// controls: finding one by name, typing into it, leaving it.
#pragma once

#include "application/AppFixture.h"
#include "core/routines/Functii.h"
#include "core/routines/Membru.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QWidget>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace dialogs_test {

// A titular with a valid personal code, as the tests open the member editor on one.
inline core::Membru titularCuCnpValid(const QString& nume = QStringLiteral("Pop"))
{
    core::Membru m;
    m.CNP = QStringLiteral("1800101123450");
    m.Nume = nume;
    m.Prenume = QStringLiteral("Ion");
    m.RudenieID = 1;
    m.OcupatieID = 1;
    return m;
}

class DialogTest : public app_test::BazaTest {
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        core::InitLuni();
    }

    template <class T>
    static T* ctl(QWidget& parent, const QString& name)
    {
        T* w = parent.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // The field loses the focus as when the clerk tabs out of it.
    static void leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    }
};

}  // namespace dialogs_test
