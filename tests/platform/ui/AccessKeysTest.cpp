// An access key clicks its button, check box or option while the key is processed (an access key
// shared by two controls moves the focus between them), and the keys typed ahead of a window
// opened by one go to that window, never to the commands of the window it covers.
#include "platform/ui/AccessKeys.h"
#include "platform/ui/KeySender.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(AccessKeysClick, AnAccessKeyClicksItsControlAtOnceAndAKeySharedByTwoMovesTheFocus)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QLineEdit(&dialog);
    auto* button = new QPushButton(QStringLiteral("&Deschide"), &dialog);
    auto* check = new QCheckBox(QStringLiteral("&Bifat"), &dialog);
    auto* option = new QRadioButton(QStringLiteral("&Optiune"), &dialog);
    auto* save = new QPushButton(QStringLiteral("&Salveaza"), &dialog);
    auto* erase = new QPushButton(QStringLiteral("&Sterge"), &dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{box, button, check, option, save, erase})
        layout->addWidget(w);
    showActive(dialog);

    // No event is processed between the key and the check: the click happened while the key was.
    struct Case {
        const char* name;
        Qt::Key key;
        QAbstractButton* control;
        bool takesFocus;  // a check box or option takes the focus, a push button leaves it
    };
    for (const Case& c : {Case{"button", Qt::Key_D, button, false}, Case{"check box", Qt::Key_B, check, true},
                          Case{"option", Qt::Key_O, option, true}}) {
        SCOPED_TRACE(c.name);
        box->setFocus();
        QSignalSpy clicked(c.control, &QAbstractButton::clicked);
        QTest::keyClick(box, c.key, Qt::AltModifier);
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_FALSE(c.control->isDown());
        if (c.control->isCheckable()) {
            EXPECT_TRUE(c.control->isChecked());
        }
        EXPECT_EQ(QApplication::focusWidget(), c.takesFocus ? static_cast<QWidget*>(c.control) : box);
    }

    // Alt+S belongs to two buttons: it goes from one to the other, pressing neither.
    box->setFocus();
    QSignalSpy saved(save, &QPushButton::clicked);
    QSignalSpy erased(erase, &QPushButton::clicked);
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), save);
    QTest::keyClick(save, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), erase);
    QApplication::processEvents();
    EXPECT_EQ(saved.count() + erased.count(), 0);
    EXPECT_FALSE(save->isDown() || erase->isDown());
}

// A window with a box and two commands: "&Deschide" opens a modal window (a box and its own
// command "&Adauga"), "&Sterge" is a command of this window alone. What the clerk types goes in
// one burst to the box, all queued before any is processed.
class TypedAhead : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        auto* open = new QPushButton(QStringLiteral("&Deschide"), &window);
        auto* erase = new QPushButton(QStringLiteral("&Sterge"), &window);
        for (QWidget* w : std::initializer_list<QWidget*>{box, open, erase})
            layout->addWidget(w);
        QObject::connect(open, &QPushButton::clicked, &window, [this] { openModal(); });
        QObject::connect(erase, &QPushButton::clicked, &window, [this] { ++erased; });
        QObject::connect(box, &QLineEdit::returnPressed, &window, [this] { ++entered; });
        showActive(window);
        box->setFocus();
    }

    // The modal window, run as exec runs it, but for a bounded number of rounds of events: one
    // that no key closed is closed after them (so that a fault cannot hang the test).
    void openModal()
    {
        ++opened;
        QDialog modal(&window);
        auto* layout = new QVBoxLayout(&modal);
        modalBox = new QLineEdit(&modal);
        auto* add = new QPushButton(QStringLiteral("&Adauga"), &modal);
        add->setAutoDefault(false);  // Enter in the box presses nothing
        layout->addWidget(modalBox);
        layout->addWidget(add);
        QObject::connect(add, &QPushButton::clicked, &modal, [this] { ++added; });
        modalBox->setFocus();
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        for (int round = 0; round < 20 && modal.isVisible(); ++round)
            QApplication::processEvents();
        closedByKeys = !modal.isVisible();
        typedInModal = modalBox->text();
        modalBox = nullptr;
    }

    void burst(const QString& keys)
    {
        ui::sendKeys(keys, ui::KeyDelivery::Queued);
        for (int round = 0; round < 20; ++round)
            QApplication::processEvents();
    }

    QWidget window;
    QLineEdit* box = nullptr;
    QLineEdit* modalBox = nullptr;
    int opened = 0;
    int erased = 0;
    int entered = 0;
    int added = 0;
    bool closedByKeys = false;
    QString typedInModal;
    testing_support::ScriptedPrompts unexpected;
};

// Alt+D opens the window; what follows in the burst is typed there: the text, its own Alt+A, and
// the Escape that closes it. The covered window's Alt+S, Enter and box take nothing.
TEST_F(TypedAhead, KeysTypedAfterAnAccessKeyGoToTheWindowItOpened)
{
    burst(QStringLiteral("%d97~%a%s{esc}"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(typedInModal, QStringLiteral("97"));
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(closedByKeys);
    EXPECT_EQ(erased, 0);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(box->text(), QString());
    // Once the window has closed, the keys go to the box again.
    QApplication::setActiveWindow(&window);  // as the desktop gives it back
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
}

// The keys typed after the window has closed go to the window below again.
TEST_F(TypedAhead, KeysTypedAfterTheOpenedWindowClosedGoBackToTheWindowBelow)
{
    burst(QStringLiteral("%d4{esc}5"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(typedInModal, QStringLiteral("4"));
    EXPECT_TRUE(closedByKeys);
    EXPECT_EQ(box->text(), QStringLiteral("5"));
}

// A key the program sends to a control of its own stays with it, also under a modal window.
TEST_F(TypedAhead, AKeySentToAControlStaysWithIt)
{
    ui::sendKeys(QStringLiteral("%d"), ui::KeyDelivery::Queued);
    ui::sendKeys(QStringLiteral("3"), ui::KeyDelivery::Queued, box);
    ui::sendKeys(QStringLiteral("{esc}"), ui::KeyDelivery::Queued);
    for (int round = 0; round < 20; ++round)
        QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(closedByKeys);
    EXPECT_EQ(typedInModal, QString());
    EXPECT_EQ(box->text(), QStringLiteral("3"));
}

}  // namespace
