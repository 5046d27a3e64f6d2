// The decision-print choice through its controls: what it opens with, what each option hands
// back, the refused ranges, Renunt, and the generation button of its right panel.
#include "Anexa2Fereastra.h"
#include "DocumentsFixture.h"

#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "documents/frmAnexa2.h"
#include "platform/ui/CodeCombo.h"
#include "platform/ui/NullableDateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace documents;
using namespace doctest;
using testing_support::ScriptedPrompts;

namespace {

// Every case starts from a stored working month of 9 once the base fixture is set up. That differs
// from the month 3 the dialog proposes, so the assertions can tell a month written by OK from one
// left alone.
class AlegereTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        core::setari().LunaSetata = 9;
    }
};

// The month option is checked when the dialog opens, yet its month list stays disabled until the
// option is clicked. The list proposes today's month 3, not the stored 9.
TEST_F(AlegereTest, OpensOnTheMonthOptionWithItsListsFilled)
{
    Fereastra f;
    frmAnexa2 d(f);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Selectati modul de tiparire a dispozitiilor"));
    EXPECT_TRUE(d.opt[0]->isChecked());
    EXPECT_FALSE(d.cboLuna->isEnabled());
    EXPECT_EQ(d.cboLuna->count(), 12);
    EXPECT_EQ(d.cboLuna->currentCode().toInt(), 3);  // today is 14 March 2008
    for (QLineEdit* box : {d.txtCerereMin, d.txtCerereMax, d.txtDispozitieMin, d.txtDispozitieMax})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    // The right panel's month list holds the twelve month names and opens with nothing selected,
    // so a generation runs only on a month the user picks.
    ASSERT_EQ(d.cboDispoz[1]->count(), 12);
    EXPECT_EQ(d.cboDispoz[1]->itemText(0), QStringLiteral("Ianuarie"));
    EXPECT_EQ(d.cboDispoz[1]->itemText(11), QStringLiteral("Decembrie"));
    EXPECT_TRUE(d.cboDispoz[1]->currentCode().isNull());
    // The application-kind list has two entries, the second with code 2, and opens with no
    // selection. The year list opens empty.
    ASSERT_EQ(d.cboTipCerere->count(), 2);
    EXPECT_EQ(d.cboTipCerere->itemText(0), QStringLiteral("cu sot/sotie/etc"));
    EXPECT_EQ(d.cboTipCerere->codeAt(1).toInt(), 2);
    EXPECT_TRUE(d.cboTipCerere->currentCode().isNull());
    EXPECT_EQ(d.cboCuantum->count(), 2);
    EXPECT_EQ(d.cboAn->count(), 0);
    // The decision date box opens on today's date, while both decision text boxes open empty.
    EXPECT_EQ(d.dtpData[0]->date(), QDate(2008, 3, 14));
    EXPECT_TRUE(d.txtDispoz[0]->text().isEmpty());
    EXPECT_TRUE(d.txtDispoz[1]->text().isEmpty());
}

TEST_F(AlegereTest, EachOptionHandsBackItsMembers)
{
    // mod is the chosen option's index plus one, so option 0 gives 1 and option 3 gives 4. The
    // range text is trimmed and rounded half to even before it reaches min and max: " 7.5 " gives
    // 8, "2.5" gives 2 and "3.5" gives 4.
    struct Case {
        const char* name;
        int optiune;
        QString min, max;
        int32_t mod;
        int16_t nrMin, nrMax;  // -7: left as they were
        int luna;              // the working month afterwards
    };
    const Case cases[] = {
        {"OK at once: the month option, today's month", 0, {}, {}, 1, -7, -7, 3},
        {"application numbers", 1, QStringLiteral("12"), QStringLiteral(" 7.5 "), 2, 12, 8, 9},
        {"halves to even", 1, QStringLiteral("2.5"), QStringLiteral("3.5"), 2, 2, 4, 9},
        {"decision numbers", 2, QStringLiteral("0"), QStringLiteral("32767"), 3, 0, 32767, 9},
        {"the list shown", 3, {}, {}, 4, -7, -7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The month case writes 3 into the setting, so it is reset for each case; otherwise the
        // next case's expected 9 would fail.
        core::setari().LunaSetata = 9;
        Fereastra f;
        frmAnexa2 d(f);
        if (c.optiune != 0)
            d.opt[c.optiune]->click();
        // Indexed by option; options 0 and 3 have no range boxes, so their null entries skip the
        // typing.
        QLineEdit* const min[] = {nullptr, d.txtCerereMin, d.txtDispozitieMin, nullptr};
        QLineEdit* const max[] = {nullptr, d.txtCerereMax, d.txtDispozitieMax, nullptr};
        if (min[c.optiune]) {
            EXPECT_TRUE(min[c.optiune]->isEnabled());
            // Clicking an option that has range boxes enables them and puts the focus on its lower
            // box.
            EXPECT_EQ(d.focusWidget(), min[c.optiune]);
            min[c.optiune]->setText(c.min);
            max[c.optiune]->setText(c.max);
        }
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(f.esteOk);
        EXPECT_EQ(f.mod, c.mod);
        EXPECT_EQ(f.min, c.nrMin);
        EXPECT_EQ(f.max, c.nrMax);
        // Only option 0 stores a month: its case ends with 3, while every other case keeps 9.
        EXPECT_EQ(core::setari().LunaSetata, c.luna);
    }
}

TEST_F(AlegereTest, MonthChosenInTheListBecomesTheWorkingMonthOnlyInMemory)
{
    Fereastra f;
    frmAnexa2 d(f);
    d.opt[1]->click();
    d.opt[0]->click();  // back: the month list is enabled again, the range boxes not
    EXPECT_TRUE(d.cboLuna->isEnabled());
    EXPECT_FALSE(d.txtCerereMin->isEnabled());
    // Choosing 11 and pressing OK replaces the working month in the settings object, but no
    // settings file is created, so the choice lasts only while the program runs.
    d.cboLuna->setCurrentCode(11);
    d.cmdOK->click();
    EXPECT_EQ(f.mod, 1);
    EXPECT_EQ(core::setari().LunaSetata, 11);
    EXPECT_FALSE(QFile::exists(core::fisierSetari()));
}

TEST_F(AlegereTest, RangesThatAreNotNumbersInRangeAreRefused)
{
    // Both bounds must be whole numbers from 0 to 32767. Empty text, trailing letters, letters
    // alone and a negative fail on the lower bound; 32768 and an overflowing value fail on the
    // upper.
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("5")},          {QStringLiteral("12abc"), QStringLiteral("5")},
        {QStringLiteral("abc"), QStringLiteral("5")}, {QStringLiteral("-1"), QStringLiteral("5")},
        {QStringLiteral("5"), QStringLiteral("32768")}, {QStringLiteral("5"), QStringLiteral("99999999999")},
    };
    for (const auto& [min, max] : cases) {
        SCOPED_TRACE((min + u'/' + max).toStdString());
        Fereastra f;
        frmAnexa2 d(f);
        d.opt[2]->click();
        d.txtDispozitieMin->setText(min);
        d.txtDispozitieMax->setText(max);
        {
            ScriptedPrompts prompts;
            prompts.expectMessage(QStringLiteral("Introduceti un numar intre 0 si 32767!"));
            d.cmdOK->click();
        }
        // A refusal keeps the dialog open and leaves the caller's record untouched, with mod still
        // -1. The focus goes to the box at fault: the upper box when the lower holds the valid
        // "5", otherwise the lower box.
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_FALSE(f.esteOk);
        EXPECT_EQ(f.mod, -1);
        EXPECT_EQ(d.focusWidget(), min == QStringLiteral("5") ? d.txtDispozitieMax : d.txtDispozitieMin);
    }
    // A month typed by hand that is no month of the list.
    Fereastra f;
    frmAnexa2 d(f);
    d.opt[0]->click();
    // A month typed into the editable list that matches no entry is refused with its own message,
    // and the working month stays at 9.
    d.cboLuna->setEditText(QStringLiteral("Brumarel"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Selectati luna din lista!"));
        d.cmdOK->click();
    }
    EXPECT_FALSE(f.esteOk);
    EXPECT_EQ(core::setari().LunaSetata, 9);
}

TEST_F(AlegereTest, RenuntChangesOnlyEsteOk)
{
    // The caller's record is preset with values that cancel must keep. Renunt clears esteOk even
    // though it was true, and leaves mod, min, max and the working month as they were, despite the
    // edits made in the dialog.
    Fereastra f;
    f.esteOk = true;
    f.mod = 2;
    f.min = 4;
    f.max = 6;
    frmAnexa2 d(f);
    d.opt[1]->click();
    d.txtCerereMin->setText(QStringLiteral("100"));
    d.cboLuna->setCurrentCode(5);
    d.cmdCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(f.esteOk);
    EXPECT_EQ(f.mod, 2);
    EXPECT_EQ(f.min, 4);
    EXPECT_EQ(f.max, 6);
    EXPECT_EQ(core::setari().LunaSetata, 9);
}

TEST_F(AlegereTest, Screenshot)
{
    // Runs only when the folder variable is set. It saves the dialog as it opens, then again with
    // the application range and the right panel filled in and the focus in the upper box.
    const QString folder = qEnvironmentVariable("TARVOLIN_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TARVOLIN_SHOT_DIR not set";
    Fereastra f;
    frmAnexa2 d(f);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QDir(folder).filePath(QStringLiteral("frmAnexa2.png"))));
    d.opt[1]->click();
    d.txtCerereMin->setText(QStringLiteral("10"));
    d.txtCerereMax->setText(QStringLiteral("25"));
    d.cboTipCerere->setCurrentCode(1);
    d.cboDispoz[1]->setCurrentCode(4);
    d.txtDispoz[1]->setText(QStringLiteral("2008"));
    d.txtDispoz[0]->setText(QStringLiteral("120"));
    d.txtCerereMax->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QDir(folder).filePath(QStringLiteral("frmAnexa2_interval.png"))));
}

TEST_F(AlegereTest, EnterInARangeBoxMovesOnAndTheBoxTakesTheFocusColour)
{
    Fereastra f;
    frmAnexa2 d(f);
    d.show();
    // The dialog is made the active window so that QApplication::focusWidget reports its focus and
    // the simulated keys reach it.
    QApplication::setActiveWindow(&d);
    d.opt[1]->click();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), d.txtCerereMin);
    // The box that has the focus takes the base colour (192, 255, 255). After Enter moves the
    // focus on to the upper box, the lower box goes back to white.
    EXPECT_EQ(d.txtCerereMin->palette().color(QPalette::Base), QColor(192, 255, 255));
    QTest::keyClick(d.txtCerereMin, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d.txtCerereMax);
    EXPECT_EQ(d.txtCerereMin->palette().color(QPalette::Base), QColor(Qt::white));
}

// An option chosen with the arrow keys is a click on it: its fields are enabled and the focus
// goes to the first of them, or stays on the option when it has none.
TEST_F(AlegereTest, OptionChosenWithTheArrowKeysActsAsItsClick)
{
    Fereastra f;
    frmAnexa2 d(f);
    d.show();
    QApplication::setActiveWindow(&d);
    // The control that has the focus; the text box of the month list counts as the list.
    const auto focus = [] {
        // Walks up from the focused widget to the first one with a name of its own, skipping Qt's
        // internal names that start with "qt_".
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
                return w->objectName();
        return QString();
    };
    // Each case starts on option from and presses key; it then expects option chosen to be checked
    // and the named control to have the focus.
    const struct {
        int from;
        Qt::Key key;
        int chosen;
        const char* focus;
    } cases[] = {
        {0, Qt::Key_Down, 1, "txtCerereMin"}, {1, Qt::Key_Down, 2, "txtDispozitieMin"},
        {2, Qt::Key_Right, 3, "opt_3"},       {3, Qt::Key_Up, 2, "txtDispozitieMin"},
        {1, Qt::Key_Left, 0, "cboLuna"},      {0, Qt::Key_Up, 0, "opt_0"},  // nothing above the first
        {3, Qt::Key_Down, 3, "opt_3"},        // nothing below the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.focus);
        d.opt[c.from]->click();
        d.opt[c.from]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.opt[c.from], c.key);
        // Posted events are delivered before the checks so that their effects are visible.
        QApplication::sendPostedEvents();
        EXPECT_TRUE(d.opt[c.chosen]->isChecked());
        EXPECT_EQ(focus(), QLatin1String(c.focus));
        // Only the chosen option's boxes are enabled; those of every other option are disabled.
        EXPECT_EQ(d.cboLuna->isEnabled(), c.chosen == 0);
        EXPECT_EQ(d.txtCerereMin->isEnabled(), c.chosen == 1);
        EXPECT_EQ(d.txtCerereMax->isEnabled(), c.chosen == 1);
        EXPECT_EQ(d.txtDispozitieMin->isEnabled(), c.chosen == 2);
        EXPECT_EQ(d.txtDispozitieMax->isEnabled(), c.chosen == 2);
    }
    // Typed on at once, the number lands in the range box.
    d.opt[0]->click();
    d.opt[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.opt[0], Qt::Key_Down);
    QApplication::sendPostedEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(d.txtCerereMin->text(), QStringLiteral("12"));
}

// The button of the right panel hands its inputs to the generation and leaves the dialog open.
TEST_F(AlegereTest, GenerateButtonHandsTheRightPanelToTheGeneration)
{
    // Three families each get one application of kind 1, numbered 7, 3 and 12. The generation runs
    // over them from the lowest number, 3, to the highest, 12, and gives decisions 50, 51 and 52.
    const int cereri[][2] = {{1, 7}, {2, 3}, {3, 12}};
    for (const auto& c : cereri) {
        adaugaFamilie(c[0], QStringLiteral("Lunca"), {}, {});
        adaugaCerere(c[0], {{QStringLiteral("NrCerere"), c[1]}, {QStringLiteral("TipCerere"), 1}});
    }
    Fereastra f;
    frmAnexa2 d(f);
    d.cboTipCerere->setCurrentCode(1);
    d.txtDispoz[0]->setText(QStringLiteral("50"));
    d.dtpData[0]->setDate(QDate(2010, 2, 20));
    d.cboDispoz[1]->setCurrentCode(3);
    d.txtDispoz[1]->setText(QStringLiteral("2010"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        prompts.expectMessage(QStringLiteral("Au fost generate : 3 dispozitii, de la nr 50 la nr 52"));
        prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 3 pana la NrCerere: 12"));
        d.cmdGenerate->click();
    }
    // Each of the three decisions carries the date from the date box, the first day of the chosen
    // month and year as its start date (March 2010 gives 2010-03-01), and that year and month.
    EXPECT_EQ(baza().scalar(QStringLiteral("SELECT COUNT(*) FROM Dispozitii WHERE DataDisp = '2010-02-20' AND "
                                           "DinData = '2010-03-01' AND An = 2010 AND Luna = 3")).toInt(), 3);
    // Generating leaves the dialog open and does not fill the caller's record, so mod stays -1.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(f.mod, -1);
    {
        SCOPED_TRACE("a missing year: its message and the focus on its box");
        // With the year box cleared, the generation stops on the four-digit-year message and puts
        // the focus on that box.
        d.txtDispoz[1]->clear();
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Introduceti anul cu patru cifre!"));
        d.cmdGenerate->click();
        EXPECT_EQ(d.focusWidget(), d.txtDispoz[1]);
    }
}

}  // namespace
