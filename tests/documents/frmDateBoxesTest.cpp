// The date boxes of the decision editor, the inquiry editor and the decision-print choice: each
// takes a date typed the usual ways, refuses an impossible one with its message and keeps its
// earlier date, and opens its calendar at its date or at today.
#include "Anexa2Fereastra.h"
#include "DocumentsFixture.h"

#include "documents/frmAddAnchete.h"
#include "documents/frmAddDispozitie.h"
#include "documents/frmAnexa2.h"
#include "platform/db/Query.h"
#include "platform/db/RecordSet.h"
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

TEST_F(DateBoxesTest, EveryDateBoxTakesTypedDatesAndOpensItsCalendar)
{
    struct Case {
        const char* box;
        std::function<std::unique_ptr<QDialog>()> open;
    };
    const Case cases[] = {
        {"dtpDispozitie", [this] { return std::make_unique<frmAddDispozitie>(*rec); }},
        {"dtpDispoz2", [this] { return std::make_unique<frmAddDispozitie>(*rec); }},
        {"dtpData_0", [this] { return std::make_unique<frmAddAnchete>(*rec); }},
        {"dtpData_0", [this] { return std::make_unique<frmAnexa2>(caller); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> window = c.open();
        SCOPED_TRACE(window->metaObject()->className() + std::string(".") + c.box);
        window->show();
        testing_support::expectTypableDateBox(window->findChild<ui::NullableDateEdit*>(QLatin1String(c.box)),
                                              testing_support::EmptyDate::Allowed);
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
