// The incomes, dwelling and goods dialogs through their controls: what they show of the
// application being edited, what OK writes back and what Cancel leaves alone, and how the goods
// dialog opens.
#include "DialogFixture.h"

#include "application/dwelling/frmAddLocuinta.h"
#include "application/goods/frmBife.h"
#include "application/BoxValue.h"
#include "application/incomes/frmAddVenituri.h"
#include "platform/grid/EntryGrid.h"
#include "platform/ui/CodeCombo.h"
#include "support/DateTyping.h"
#include "support/LayoutChecks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <limits>
#include <utility>

namespace {

using application::CerereEditata;
using application::ColoanaVenit::Suma;
using db::Currency;
using testing_support::ScriptedPrompts;

Currency lei(const char* text)
{
    Currency c;
    EXPECT_TRUE(Currency::parse(QString::fromLatin1(text), &c)) << text;
    return c;
}

void click(QWidget& d, const char* b)
{
    QPushButton* buton = d.findChild<QPushButton*>(QString::fromLatin1(b));
    ASSERT_NE(buton, nullptr) << b;
    buton->click();
}

// Types into a grid cell as the clerk does and moves on with Enter.
void tasteaza(grid::EntryGrid& g, int rand, int col, const QString& text)
{
    g.selectCell(rand, col);
    auto editor = [&g]() -> QWidget* {
        for (QWidget* w : g.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                return w;
        return nullptr;
    };
    for (QChar c : text) {
        QWidget* e = editor();
        QTest::keyClick(e ? e : static_cast<QWidget*>(&g), c.toLatin1());
    }
    QWidget* e = editor();
    QTest::keyClick(e ? e : static_cast<QWidget*>(&g), Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor writes its cell from a queued call
}

class VenituriTest : public dialogs_test::DialogTest {
protected:
    std::unique_ptr<application::frmAddVenituri> deschide(uint8_t mod = 1)
    {
        auto d = std::make_unique<application::frmAddVenituri>(mod, cerere);
        d->show();
        return d;
    }
    grid::EntryGrid& grila(QWidget& d) { return *ctl<grid::EntryGrid>(d, QStringLiteral("Grid")); }
    QString total(QWidget& d) { return ctl<QLabel>(d, QStringLiteral("lblTotalVenituri"))->text(); }
    CerereEditata cerere;
};

TEST_F(VenituriTest, NewApplicationShowsEightyZeroesAndOkKeepsThem)
{
    auto d = deschide();
    grid::EntryGrid& g = grila(*d);
    ASSERT_EQ(g.Rows(), 81);
    for (int r = 1; r <= 80; ++r)
        ASSERT_EQ(g.text(r, Suma), "0") << r;
    EXPECT_FALSE(g.text(80, 1).isEmpty());  // the 80th category's name
    EXPECT_EQ(g.cellBackground(5, 1), QColor(255, 255, 200));
    EXPECT_EQ(total(*d), "Total venituri: 0 lei");
    EXPECT_EQ(ctl<ui::CodeCombo>(*d, QStringLiteral("cboVenit_0"))->currentIndex(), -1);
    click(*d, "cmdOK");
    EXPECT_TRUE(cerere.esteGoala());
}

TEST_F(VenituriTest, EightyAmountsWithATotalThatMatches)
{
    cerere.CodGospodarire = 2;
    auto d = deschide(2);
    grid::EntryGrid& g = grila(*d);
    EXPECT_EQ(ctl<ui::CodeCombo>(*d, QStringLiteral("cboVenit_0"))->currentCode().toInt(), 2);

    // Typed: letters, minus and blanks have no effect, the comma enters the point.
    tasteaza(g, 1, Suma, QStringLiteral("1a50 -,5"));
    EXPECT_EQ(g.text(1, Suma), "150.5");
    EXPECT_EQ(g.currentRowIndex(), 1);  // Enter keeps the cursor on the row's amount
    tasteaza(g, 2, 1, QStringLiteral("99"));  // the names take nothing
    EXPECT_NE(g.text(2, 1), "99");

    Currency asteptat = lei("150.5");
    for (int r = 2; r <= 80; ++r) {
        const QString suma = QStringLiteral("%1.%2").arg(1000 * r + 7).arg(r % 10);
        g.setText(r, Suma, suma);
        asteptat += lei(suma.toLatin1().constData());
    }
    g.selectCell(3, Suma);
    g.selectCell(4, Suma);  // the total follows when the cursor leaves a cell
    EXPECT_EQ(total(*d), QStringLiteral("Total venituri: ") + asteptat.toPlainString() + QStringLiteral(" lei"));
    EXPECT_EQ(g.cellBackground(4, Suma), QColor(255, 255, 0));
    EXPECT_EQ(g.cellBackground(3, Suma), QColor(Qt::white));

    click(*d, "cmdOK");
    Currency suma;
    for (const Currency& c : cerere.MatVenituri)
        suma += c;
    EXPECT_EQ(suma, asteptat);
    EXPECT_EQ(cerere.MatVenituri[0], lei("150.5"));
    EXPECT_EQ(cerere.MatVenituri[79], lei("80007.0"));
    EXPECT_EQ(cerere.CodGospodarire, 2);

    // Shown again as stored: plain decimals, and the exact total at opening.
    auto e = deschide(2);
    EXPECT_EQ(grila(*e).text(1, Suma), "150.5");
    EXPECT_EQ(grila(*e).text(80, Suma), "80007");
    EXPECT_EQ(total(*e), QStringLiteral("Total venituri: ") + asteptat.toPlainString() + QStringLiteral(" lei"));
}

// Alt+O pressed while the amount's cell is still being typed: the typed amount is saved.
TEST_F(VenituriTest, AnAmountStillBeingTypedIsSavedByAltO)
{
    auto d = deschide();
    ASSERT_NO_FATAL_FAILURE(testing_support::activate(d.get()));
    grid::EntryGrid& g = grila(*d);
    testing_support::typeIntoCellWithoutLeaving(g, 3, Suma, QStringLiteral("200"));
    ASSERT_NE(testing_support::openCellEditor(g), nullptr);
    testing_support::pressCommand({ctl<QPushButton>(*d, QStringLiteral("cmdOK")), QKeySequence(Qt::ALT | Qt::Key_O), {}});
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(cerere.MatVenituri[2], lei("200"));
}

TEST_F(VenituriTest, CancelLeavesAmountsAndHouseholdAsTheyWere)
{
    cerere.MatVenituri[9] = lei("300");
    auto d = deschide();
    grila(*d).setText(10, Suma, QStringLiteral("5"));
    ctl<ui::CodeCombo>(*d, QStringLiteral("cboVenit_0"))->setCurrentCode(3);
    click(*d, "cmdCancel");
    EXPECT_EQ(cerere.MatVenituri[9], lei("300"));
    EXPECT_EQ(cerere.CodGospodarire, 0);
    EXPECT_EQ(grila(*deschide()).text(10, Suma), "300");
}

TEST_F(VenituriTest, AnAmountPastTheRangeIsRefusedWithItsMessageAndNothingIsWrittenBack)
{
    cerere.MatVenituri[2] = lei("300");
    auto d = deschide(2);
    QApplication::setActiveWindow(d.get());
    grid::EntryGrid& g = grila(*d);
    const QString mesaj = application::mesajSumaPreaMare();

    // Typed into a cell and left: refused once the cursor has moved, and the cursor goes back.
    tasteaza(g, 3, Suma, QString(20, u'9'));
    ASSERT_EQ(g.text(3, Suma), QString(20, u'9'));
    {
        ScriptedPrompts p;
        p.expectMessage(mesaj);
        QTest::keyClick(&g, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(g.currentRowIndex(), 3);
    EXPECT_EQ(g.cellBackground(3, Suma), QColor(255, 255, 0));
    EXPECT_EQ(total(*d), "Total venituri: 300 lei");  // the last total that could be added, not a wrapped one
    g.setText(3, Suma, QStringLiteral("300"));

    // OK with such a cell, one past either end or far past, refused: the cursor on the cell, the
    // dialog open, the application's amounts as they were.
    for (const QString& text : {QString(20, u'9'), QString(40, u'9'), QStringLiteral("922337203685477.5808"),
                                QStringLiteral("-922337203685477.5809")}) {
        SCOPED_TRACE(text.toStdString());
        g.selectCell(1, Suma);
        g.setText(7, Suma, text);
        {
            ScriptedPrompts p;
            p.expectMessage(mesaj);
            click(*d, "cmdOK");
        }
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_EQ(g.currentRowIndex(), 7);
        EXPECT_EQ(g.currentColIndex(), Suma);
        EXPECT_EQ(QApplication::focusWidget(), &g);
        EXPECT_EQ(cerere.MatVenituri[2], lei("300"));
        EXPECT_EQ(cerere.MatVenituri[6], Currency());
        g.setText(7, Suma, QStringLiteral("0"));
        QCoreApplication::processEvents();  // nothing more is told
    }

    // Each amount at the end of the range, with a total past it: refused at the cell where the
    // total passes it.
    g.setText(3, Suma, QStringLiteral("922337203685477.5807"));
    g.setText(9, Suma, QStringLiteral("0.0001"));
    {
        ScriptedPrompts p;
        p.expectMessage(mesaj);
        click(*d, "cmdOK");
    }
    EXPECT_EQ(g.currentRowIndex(), 9);
    EXPECT_EQ(cerere.MatVenituri[2], lei("300"));

    // The end itself is taken exactly.
    g.setText(9, Suma, QStringLiteral("0"));
    click(*d, "cmdOK");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(cerere.MatVenituri[2], Currency::fromRaw(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(total(*deschide(2)), "Total venituri: 922337203685477.5807 lei");
}

// Answers every message with OK and counts them; while the first one is open, `whileOpen` runs,
// as a click that arrives while a real message waits.
class CountedMessages : public ui::Responder {
public:
    explicit CountedMessages(std::function<void()> whileOpen = {})
        : whileOpen_(std::move(whileOpen)), previous_(ui::setResponder(this))
    {
    }
    ~CountedMessages() override { ui::setResponder(previous_); }
    ui::Response respond(const ui::Prompt& prompt) override
    {
        texts << prompt.text;
        if (texts.size() == 1 && whileOpen_)
            whileOpen_();
        return {};
    }
    QStringList texts;

private:
    std::function<void()> whileOpen_;
    ui::Responder* previous_;
};

// An amount past the range, the cursor moved off it and OK pressed before its refusal (queued
// until the move is over) has come: one message, the cursor back on the amount, the dialog open
// and nothing written back.
TEST_F(VenituriTest, AnAmountPastTheRangeIsToldOnceWhenOkComesWithTheMove)
{
    cerere.MatVenituri[2] = lei("300");
    struct Case {
        const char* how;
        bool okWhileTheMessageIsOpen;
    };
    const Case cases[] = {
        {"Down and Enter on OK typed ahead, both before the refusal runs", false},
        {"OK clicked while the refusal's message is open", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto d = deschide(2);
        QApplication::setActiveWindow(d.get());
        grid::EntryGrid& g = grila(*d);
        auto* ok = ctl<QPushButton>(*d, QStringLiteral("cmdOK"));
        {
            ScriptedPrompts none;
            tasteaza(g, 3, Suma, QString(20, u'9'));
        }
        ASSERT_EQ(g.currentRowIndex(), 3);
        CountedMessages told(c.okWhileTheMessageIsOpen ? std::function<void()>([ok] { ok->click(); })
                                                        : std::function<void()>());
        if (c.okWhileTheMessageIsOpen) {
            QTest::keyClick(&g, Qt::Key_Down);
        } else {
            QCoreApplication::postEvent(&g, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
            QCoreApplication::postEvent(ok, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(told.texts, QStringList{application::mesajSumaPreaMare()});
        EXPECT_TRUE(d->isVisible());
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_EQ(g.currentRowIndex(), 3);
        EXPECT_EQ(g.currentColIndex(), Suma);
        EXPECT_EQ(cerere.MatVenituri[2], lei("300"));
    }
}

class LocuintaTest : public dialogs_test::DialogTest {
protected:
    std::unique_ptr<application::frmAddLocuinta> deschide()
    {
        auto d = std::make_unique<application::frmAddLocuinta>(cerere);
        d->show();
        return d;
    }
    QCheckBox* chk(QWidget& d, int i) { return ctl<QCheckBox>(d, QStringLiteral("chkLocuinta_%1").arg(i)); }
    QWidget* pic(QWidget& d, int i) { return ctl<QWidget>(d, QStringLiteral("picLocuinta_%1").arg(i)); }
    QLineEdit* camere(QWidget& d, int i) { return ctl<QLineEdit>(d, QStringLiteral("txtNrCamere_%1").arg(i)); }
    QLineEdit* suprafata(QWidget& d, int i) { return ctl<QLineEdit>(d, QStringLiteral("txtSuprafata_%1").arg(i)); }
    ui::CodeCombo* cbo(QWidget& d, int i) { return ctl<ui::CodeCombo>(d, QStringLiteral("cboLocuinta_%1").arg(i)); }
    CerereEditata cerere;
};

TEST_F(LocuintaTest, NewApplicationOpensClearAndOkWritesNothingTicked)
{
    auto d = deschide();
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(chk(*d, i)->isChecked()) << i;
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(pic(*d, i)->isHidden()) << i;
        EXPECT_EQ(camere(*d, i)->text(), "0");
        EXPECT_EQ(suprafata(*d, i)->text(), "0");
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cbo(*d, i)->currentIndex(), -1) << i;
    click(*d, "cmdOK");
    EXPECT_TRUE(cerere.esteGoala());
}

TEST_F(LocuintaTest, KindsWithRoomsAndAreaAndTheFourCodes)
{
    auto d = deschide();
    chk(*d, 2)->click();  // "Apartament la bloc"
    EXPECT_FALSE(pic(*d, 2)->isHidden());
    camere(*d, 2)->clear();  // the clerk finds the "0" selected
    QTest::keyClicks(camere(*d, 2), QStringLiteral("2a.5"));
    EXPECT_EQ(camere(*d, 2)->text(), "2.5");
    suprafata(*d, 2)->clear();
    QTest::keyClicks(suprafata(*d, 2), QStringLiteral("45x.5"));
    chk(*d, 0)->click();
    camere(*d, 0)->setText(QStringLiteral("3.5"));
    suprafata(*d, 0)->setText(QStringLiteral("120"));
    chk(*d, 7)->click();  // "Nu are locuinta" beside a house is accepted
    chk(*d, 2)->click();  // cleared: the panel hides, its texts stay
    EXPECT_TRUE(pic(*d, 2)->isHidden());
    cbo(*d, 0)->setCurrentCode(1);
    cbo(*d, 1)->setCurrentCode(2);
    cbo(*d, 3)->setCurrentCode(2);
    click(*d, "cmdOK");

    EXPECT_TRUE(cerere.MatLocuinte[0].Bifat);
    EXPECT_EQ(cerere.MatLocuinte[0].NrCamere, 4);      // halves to the even number
    EXPECT_EQ(cerere.MatLocuinte[0].Suprafata, 120.0f);
    EXPECT_FALSE(cerere.MatLocuinte[2].Bifat);
    EXPECT_EQ(cerere.MatLocuinte[2].NrCamere, 2);
    EXPECT_EQ(cerere.MatLocuinte[2].Suprafata, 45.5f);
    EXPECT_TRUE(cerere.MatLocuinte[7].Bifat);
    EXPECT_EQ(cerere.CodGospodLoc, 1);
    EXPECT_EQ(cerere.CodRegimJuridLoc, 2);
    EXPECT_EQ(cerere.CodTipIncalzire, 0);
    EXPECT_EQ(cerere.CodTipLocuinta, 2);

    // Opened again: a ticked kind shows its panel at once.
    auto e = deschide();
    EXPECT_TRUE(chk(*e, 0)->isChecked());
    EXPECT_FALSE(pic(*e, 0)->isHidden());
    EXPECT_EQ(camere(*e, 0)->text(), "4");
    EXPECT_EQ(suprafata(*e, 2)->text(), "45.5");
    EXPECT_TRUE(pic(*e, 2)->isHidden());
    EXPECT_EQ(cbo(*e, 3)->currentText(), "tip b");
}

// The rooms and area of a kind come and go with its tick; the window keeps the size it opened at.
TEST_F(LocuintaTest, TickingKindsKeepsTheWindowsSize)
{
    auto d = deschide();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    const QSize opened = d->size();
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            chk(*d, i)->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(pic(*d, i)->isVisible(), round == 0);
            EXPECT_EQ(d->size(), opened);
        }
}

// Alt+O presses OK (its caption "OK" has no access mark) with the rooms still being typed in
// their box: they are saved, as by a click; the box's "Nr. Camere" takes nothing of the key.
TEST_F(LocuintaTest, AltOSavesWithTheRoomsStillBeingTyped)
{
    auto d = deschide();
    ASSERT_NO_FATAL_FAILURE(testing_support::activate(d.get()));
    chk(*d, 0)->click();  // the rooms' box takes the focus
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), camere(*d, 0));
    QTest::keyClicks(camere(*d, 0), QStringLiteral("3"));
    testing_support::pressCommand({ctl<QPushButton>(*d, QStringLiteral("cmdOK")), QKeySequence(Qt::ALT | Qt::Key_O), {}});
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(cerere.MatLocuinte[0].Bifat);
    EXPECT_EQ(cerere.MatLocuinte[0].NrCamere, 3);
}

TEST_F(LocuintaTest, MoreThan255RoomsIsRefusedAndCancelKeepsTheState)
{
    auto d = deschide();
    chk(*d, 1)->click();
    camere(*d, 1)->setText(QStringLiteral("256"));
    {
        ScriptedPrompts p;
        p.expectMessage(QStringLiteral("Numarul de camere nu poate fi mai mare de 255"));
        click(*d, "cmdOK");
    }
    EXPECT_TRUE(cerere.esteGoala());
    EXPECT_NE(d->result(), QDialog::Accepted);
    camere(*d, 1)->setText(QStringLiteral("255"));
    click(*d, "cmdOK");
    EXPECT_EQ(cerere.MatLocuinte[1].NrCamere, 255);

    const auto inainte = cerere.MatLocuinte;
    auto e = deschide();
    chk(*e, 1)->click();
    chk(*e, 5)->click();
    cbo(*e, 2)->setCurrentCode(1);
    click(*e, "cmdCancel");
    EXPECT_EQ(cerere.MatLocuinte, inainte);
    EXPECT_EQ(cerere.CodTipIncalzire, 0);
}

TEST_F(LocuintaTest, CommaEntersThePointAndTheWindowKeepsItsPlaceAsKindsAreTicked)
{
    auto d = deschide();
    d->show();
    QApplication::processEvents();
    const QRect combo = cbo(*d, 0)->geometry();
    const QSize marime = d->size();
    chk(*d, 3)->click();  // "Locuinta sociala": its rooms and area appear
    QApplication::processEvents();
    EXPECT_EQ(cbo(*d, 0)->geometry(), combo);
    EXPECT_EQ(d->size(), marime);
    EXPECT_EQ(QApplication::focusWidget(), camere(*d, 3));

    suprafata(*d, 3)->clear();
    QTest::keyClicks(suprafata(*d, 3), QStringLiteral("55,5"));
    EXPECT_EQ(suprafata(*d, 3)->text(), "55.5");
    // Enter on a kind's box moves on and never closes the window.
    QTest::keyClick(chk(*d, 4), Qt::Key_Return);
    QApplication::sendPostedEvents();
    EXPECT_TRUE(d->isVisible());
    click(*d, "cmdOK");
    EXPECT_EQ(cerere.MatLocuinte[3].Suprafata, 55.5f);
}

class BifeTest : public dialogs_test::DialogTest {
protected:
    std::unique_ptr<application::frmBife> deschide() { return std::make_unique<application::frmBife>(sir); }
    QListWidget* lista(QWidget& d) { return ctl<QListWidget>(d, QStringLiteral("lstBife")); }
    QString sir;
};

TEST_F(BifeTest, TicksAreSavedAsTheStringAndShownAgain)
{
    auto d = deschide();
    QListWidget* l = lista(*d);
    ASSERT_EQ(l->count(), 29);
    EXPECT_TRUE(l->item(0)->text().startsWith(QStringLiteral("1. - ")));
    l->item(0)->setCheckState(Qt::Checked);
    l->item(28)->setCheckState(Qt::Checked);
    click(*d, "cmdOK");
    EXPECT_EQ(sir, QStringLiteral("1") + QString(27, u'0') + QStringLiteral("1"));

    auto e = deschide();
    for (int k = 0; k < 29; ++k)
        EXPECT_EQ(lista(*e)->item(k)->checkState() == Qt::Checked, k == 0 || k == 28) << k;
    lista(*e)->item(5)->setCheckState(Qt::Checked);
    click(*e, "cmdCancel");
    EXPECT_EQ(sir, QStringLiteral("1") + QString(27, u'0') + QStringLiteral("1"));
}

TEST_F(BifeTest, EmptyOrShortStringsTickWhatTheyCoverAndOkGivesTheFullLength)
{
    auto d = deschide();
    click(*d, "cmdOK");
    EXPECT_EQ(sir, QString(29, u'0'));

    sir = QStringLiteral("01x1");
    auto e = deschide();
    EXPECT_EQ(lista(*e)->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(lista(*e)->item(2)->checkState(), Qt::Unchecked);  // any other character is no tick
    EXPECT_EQ(lista(*e)->item(3)->checkState(), Qt::Checked);
    click(*e, "cmdOK");
    EXPECT_EQ(sir, QStringLiteral("0101") + QString(25, u'0'));
}

// As the dialog opens, each good is readable whole (the longest is the first) and no control lies
// on another.
TEST_F(BifeTest, EveryGoodIsReadableWholeAsTheDialogOpens)
{
    auto d = deschide();
    EXPECT_TRUE(testing_support::noFaults(testing_support::layoutFaultsAt(*d, d->sizeHint())));
}

}  // namespace
