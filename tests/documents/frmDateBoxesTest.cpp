// The date boxes of the decision editor, the inquiry editor and the decision-print choice: each
// takes a date typed the usual ways, refuses an impossible one with its message and keeps its
// earlier date, opens its calendar at its date or at today, and the command that reads it, pressed
// while the cursor is still in the box, writes the typed date or, for a text that is no date,
// nothing.
#include "Anexa2Fereastra.h"
#include "DocumentsFixture.h"

#include "documents/frmAddAnchete.h"
#include "documents/frmAddDispozitie.h"
#include "documents/frmAnexa2.h"
#include "platform/db/Query.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/CodeCombo.h"
#include "support/DateTyping.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace documents;

namespace {

class DateBoxesTest : public doctest::DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        adaugaFamilie(1, QStringLiteral("Lunca"), {}, {});
        adaugaCerere(1, {{QStringLiteral("NrCerere"), 11}});
        rec = std::make_unique<db::RecordSet>(baza(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = 1"));
    }
    std::unique_ptr<db::RecordSet> rec;
    doctest::Fereastra caller;
};

TEST_F(DateBoxesTest, EveryDateBoxTakesTypedDatesAndOpensItsCalendarAndItsCommandWritesTheTypedDate)
{
    // What a row of an application holds in a date column; null without a row.
    const auto coloana = [this](const char* tabel, const char* nume, int cerereId) {
        return [this, tabel, nume, cerereId] {
            db::Query q(baza(),
                        QStringLiteral("SELECT %1 FROM %2 WHERE CerereID = ?").arg(QLatin1String(nume), QLatin1String(tabel)));
            q.exec({cerereId});
            return q.next() ? q.date(0) : QDate();
        };
    };
    const auto decizie = [this] {
        auto f = std::make_unique<frmAddDispozitie>(*rec);
        f->txtDispoz[0]->setText(QStringLiteral("12"));
        return f;
    };
    const auto ancheta = [this] {
        auto f = std::make_unique<frmAddAnchete>(*rec);
        f->txtCerere[18]->setText(QStringLiteral("Pop"));
        for (ui::CodeCombo* lista : {f->cboCerere[0], f->cboCerere[1], f->cboCerere[2]})
            lista->setCurrentCode(1);
        return f;
    };
    // The generation's choices for the one application of kind 2.
    const auto generare = [this] {
        adaugaCerere(2, {{QStringLiteral("NrCerere"), 12}, {QStringLiteral("TipCerere"), 2}});
        auto f = std::make_unique<frmAnexa2>(caller);
        f->cboTipCerere->setCurrentCode(2);
        f->txtDispoz[0]->setText(QStringLiteral("50"));
        f->cboDispoz[1]->setCurrentCode(3);
        f->txtDispoz[1]->setText(QStringLiteral("2010"));
        return f;
    };
    const auto confirmaGenerarea = [](testing_support::ScriptedPrompts& prompts) {
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes)
            .expectMessage(QStringLiteral("Au fost generate : 1 dispozitii"))
            .expectMessage(QStringLiteral("A pornit de la NrCerere: 12"));
    };
    struct Case {
        const char* box;
        std::function<std::unique_ptr<QDialog>()> open;
        const char* command;
        QKeySequence shortcut;  // the generation has none
        std::function<QDate()> written;
        std::function<void(testing_support::ScriptedPrompts&)> asks = {};
    };
    const QKeySequence altO(Qt::ALT | Qt::Key_O);
    const Case cases[] = {
        {"dtpDispozitie", decizie, "cmdOK", altO, coloana("Dispozitii", "DataDisp", 1)},
        {"dtpDispoz2", decizie, "cmdOK", altO, coloana("Dispozitii", "DinData", 1)},
        {"dtpData_0", ancheta, "cmdOK", altO, coloana("Anchete", "DataAncheta", 1)},
        {"dtpData_0", generare, "cmdGenerate", {}, coloana("Dispozitii", "DataDisp", 2), confirmaGenerarea},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> window = c.open();
        SCOPED_TRACE(window->metaObject()->className() + std::string(".") + c.box);
        window->show();
        testing_support::expectTypableDateBox(
            window->findChild<ui::NullableDateEdit*>(QLatin1String(c.box)), testing_support::EmptyDate::Allowed,
            {window->findChild<QPushButton*>(QLatin1String(c.command)), c.shortcut, c.written, c.asks});
    }
}

// A hand click on "Renunt <ESC>" right after a date that does not exist was typed: the window
// closes with no message and nothing is written, as with Escape. A click on any other button keeps
// the refusal (the test above).
TEST_F(DateBoxesTest, ACancelClickAfterAWrongDateClosesTheWindowWithNoMessage)
{
    const auto dataDispozitiei = [this](int cerereId) {
        return [this, cerereId] {
            db::Query q(baza(), QStringLiteral("SELECT DataDisp FROM Dispozitii WHERE CerereID = ?"));
            q.exec({cerereId});
            return q.next() ? q.date(0) : QDate();
        };
    };
    const auto dataAnchetei = [this] {
        db::Query q(baza(), QStringLiteral("SELECT DataAncheta FROM Anchete WHERE CerereID = 1"));
        q.exec();
        return q.next() ? q.date(0) : QDate();
    };
    struct Case {
        const char* box;
        std::function<std::unique_ptr<QDialog>()> open;
        std::function<QDate()> written;
    };
    const Case cases[] = {
        {"dtpDispozitie", [this] { return std::make_unique<frmAddDispozitie>(*rec); }, dataDispozitiei(1)},
        {"dtpDispoz2", [this] { return std::make_unique<frmAddDispozitie>(*rec); }, dataDispozitiei(1)},
        {"dtpData_0", [this] { return std::make_unique<frmAddAnchete>(*rec); }, dataAnchetei},
        {"dtpData_0", [this] { return std::make_unique<frmAnexa2>(caller); }, dataDispozitiei(1)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> window = c.open();
        SCOPED_TRACE(window->metaObject()->className() + std::string(".") + c.box);
        window->show();
        auto* box = window->findChild<ui::NullableDateEdit*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        testing_support::expectCancelClickDiscardsTypedText(
            window.get(), [box](const QString& text) { testing_support::typeWithoutLeaving(box, text); }, c.written);
    }
}

TEST_F(DateBoxesTest, TypedDatesAreSavedAsTheDecisionAndStartDates)
{
    frmAddDispozitie f(*rec);
    f.show();
    QTest::keyClicks(f.findChild<QLineEdit*>(QStringLiteral("txtDispoz_0")), QStringLiteral("12"));
    testing_support::typeDate(f.findChild<ui::NullableDateEdit*>(QStringLiteral("dtpDispozitie")),
                              QStringLiteral("1.12.2026"));
    testing_support::typeDate(f.findChild<ui::NullableDateEdit*>(QStringLiteral("dtpDispoz2")), QStringLiteral("05012027"));
    f.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    db::Query q(baza(), QStringLiteral("SELECT DataDisp, DinData FROM Dispozitii WHERE CerereID = 1"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.date(0), QDate(2026, 12, 1));
    EXPECT_EQ(q.date(1), QDate(2027, 1, 5));
}

}  // namespace
