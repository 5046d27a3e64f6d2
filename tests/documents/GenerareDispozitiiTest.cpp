// The bulk generation of decision rows: numbering in application order from the start number,
// every column of a row, no second decision for a month, the checks of its inputs, the
// confirmation, and a failure halfway that leaves no new row.
#include "DocumentsFixture.h"

#include "documents/GenerareDispozitii.h"
#include "platform/db/Query.h"

#include <array>

using namespace documents;
using namespace doctest;
using testing_support::ScriptedPrompts;

namespace {

class GenerareTest : public DocumentsTest {
protected:
    // Application ids 1–4 each get a family and a Cuantum of id × 100 units, since raw 1000000 is
    // 100.0000.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // Kind 1: NrCerere 7, 3, 12; kind 2: NrCerere 5.
        const int cereri[][3] = {{1, 7, 1}, {2, 3, 1}, {3, 12, 1}, {4, 5, 2}};
        for (const auto& c : cereri) {
            adaugaFamilie(c[0], QStringLiteral("Lunca"), {}, {});
            adaugaCerere(c[0], {{QStringLiteral("NrCerere"), c[1]}, {QStringLiteral("TipCerere"), c[2]},
                                {QStringLiteral("Cuantum"), QVariant::fromValue(db::Currency::fromRaw(c[0] * 1000000))}});
        }
    }

    // The fields are: kind 1, start number "50", decision date 2010-02-20, month 3 and year
    // "2010". The generated DinData is 2010-03-01.
    static ParametriGenerare martie2010()
    {
        return {1, QStringLiteral("50"), QDate(2010, 2, 20), 3, QStringLiteral("2010")};
    }

    // NrCerere, NrDisp, DispozitieID of the generated rows, in DispozitieID order.
    std::vector<std::array<qint64, 3>> randuri(const QString& conditie = QStringLiteral("An IS NOT NULL"))
    {
        // The default condition keeps only generated rows, because rows added with
        // adaugaDispozitie leave An null. The condition text is pasted into the SQL.
        std::vector<std::array<qint64, 3>> r;
        db::Query::forEach(baza(),
                           QStringLiteral("SELECT c.NrCerere, d.NrDisp, d.DispozitieID FROM Dispozitii d JOIN Cereri c "
                                          "ON c.CerereID = d.CerereID WHERE ") +
                               conditie + QStringLiteral(" ORDER BY d.DispozitieID"),
                           {}, [&](db::Query& q) { r.push_back({q.integer(0), q.integer(1), q.integer(2)}); });
        return r;
    }
    int numar() { return baza().scalar(QStringLiteral("SELECT COUNT(*) FROM Dispozitii")).toInt(); }
};

// Kind 1 is numbered by NrCerere 3, 7, 12, which are CerereID 2, 1, 3. NrDisp runs 50–52 and
// DispozitieID 1–3 in that same order, so DispozitieID 2 belongs to CerereID 1. The kind 2
// application with NrCerere 5 never takes part.
TEST_F(GenerareTest, NumbersInApplicationOrderAndSkipsExistingOnesOnASecondRun)
{
    ParametriGenerare p = martie2010();
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        prompts.expectMessage(QStringLiteral("Au fost generate : 3 dispozitii, de la nr 50 la nr 52"));
        prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 3 pana la NrCerere: 12"));
        GenerareDispozitii(p);
    }
    const std::vector<std::array<qint64, 3>> asteptat{{3, 50, 1}, {7, 51, 2}, {12, 52, 3}};
    EXPECT_EQ(randuri(), asteptat);
    // Every column of a generated row.
    db::Query q(baza(), QStringLiteral("SELECT CerereID, DataDisp, DinData, Actiune, Cuantum, An, Luna, BeneficiarID, "
                                       "TipDomiciliu, Motiv, TipPlata, LocPlata, PerioadaPlata FROM Dispozitii "
                                       "WHERE DispozitieID = 2"));
    q.exec();
    ASSERT_TRUE(q.next());
    // Cuantum is copied from the application: raw 1000000 for CerereID 1. Columns 7–12 are not
    // filled by the generation.
    EXPECT_EQ(q.integer(0), 1);
    EXPECT_EQ(q.date(1), QDate(2010, 2, 20));
    EXPECT_EQ(q.date(2), QDate(2010, 3, 1));
    EXPECT_EQ(q.integer(3), 1);
    EXPECT_EQ(q.currency(4), db::Currency::fromRaw(1000000));
    EXPECT_EQ(q.integer(5), 2010);
    EXPECT_EQ(q.integer(6), 3);
    for (int i = 7; i <= 12; ++i)
        EXPECT_TRUE(q.isNull(i)) << i;

    {
        SCOPED_TRACE("the same month again");
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        // With nothing generated, the range shows start − 1 as its end (50 to 49) and both
        // NrCerere bounds as 0.
        prompts.expectMessage(QStringLiteral("Au fost generate : 0 dispozitii, de la nr 50 la nr 49"));
        prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 0 pana la NrCerere: 0"));
        prompts.expectMessage(QStringLiteral("3 cereri aveau deja dispozitie pentru luna aleasa"));
        GenerareDispozitii(p);
    }
    EXPECT_EQ(numar(), 3);
    {
        SCOPED_TRACE("the next month: every application again, identifiers go on");
        p.luna = 4;
        p.start = QStringLiteral("60");
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        prompts.expectMessage(QStringLiteral("Au fost generate : 3 dispozitii, de la nr 60 la nr 62"));
        prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 3 pana la NrCerere: 12"));
        GenerareDispozitii(p);
    }
    // A new month generates for every application again. DispozitieID goes on from 4, after the
    // three March rows.
    const std::vector<std::array<qint64, 3>> aprilie{{3, 60, 4}, {7, 61, 5}, {12, 62, 6}};
    EXPECT_EQ(randuri(QStringLiteral("Luna = 4")), aprilie);
}

TEST_F(GenerareTest, DecisionRecordedByHandForTheMonthCountsAsExistingOne)
{
    // Only the March DinData counts. CerereID 3 (NrCerere 12) is skipped, while CerereID 1 still
    // gets a March row despite its April one. The hand rows have null An, so randuri leaves them
    // out, and the new ids follow on from 41, starting at 42.
    adaugaDispozitie(40, 3, {{QStringLiteral("NrDisp"), 9}, {QStringLiteral("DinData"), QDate(2010, 3, 15)}});
    adaugaDispozitie(41, 1, {{QStringLiteral("NrDisp"), 8}, {QStringLiteral("DinData"), QDate(2010, 4, 1)}});
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
    prompts.expectMessage(QStringLiteral("Au fost generate : 2 dispozitii, de la nr 50 la nr 51"));
    prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 3 pana la NrCerere: 7"));
    prompts.expectMessage(QStringLiteral("1 cereri aveau deja dispozitie"));
    GenerareDispozitii(martie2010());
    const std::vector<std::array<qint64, 3>> asteptat{{3, 50, 42}, {7, 51, 43}};
    EXPECT_EQ(randuri(), asteptat);
}

TEST_F(GenerareTest, FailureHalfwayLeavesNoNewRow)
{
    // The second application's row is refused by the database.
    baza().execute(QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON Dispozitii WHEN NEW.CerereID = 1 "
                                  "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    {
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
        prompts.expectMessage(QStringLiteral("Nu a fost generata nici o dispozitie."));
        GenerareDispozitii(martie2010());
    }
    EXPECT_EQ(numar(), 0);
    // GenereazaDispozitii takes the start number and year as integers and lets the database error
    // through. The test expects it to leave no open transaction.
    EXPECT_THROW(GenereazaDispozitii(baza(), {1, 50, QDate(2010, 2, 20), 3, 2010}), db::DbException);
    EXPECT_EQ(numar(), 0);
    EXPECT_FALSE(baza().inTransaction());
}

TEST_F(GenerareTest, RefusesToRunWithoutItsChoicesAndAsksBeforeWriting)
{
    struct Case {
        const char* name;
        ParametriGenerare p;
        const char* mesaj;
        CampGenerare camp;
    };
    const ParametriGenerare bun = martie2010();
    // Each case starts from the valid parameters and breaks one field, so exactly that field's
    // message and CampGenerare are expected.
    const auto cu = [&bun](auto schimbare) {
        ParametriGenerare p = bun;
        schimbare(p);
        return p;
    };
    const Case cases[] = {
        {"no kind", cu([](auto& p) { p.tipCerere = QVariant(); }), "tipul cererii", CampGenerare::TipCerere},
        {"no start number", cu([](auto& p) { p.start.clear(); }), "numarul primei dispozitii", CampGenerare::Start},
        {"start number not a number", cu([](auto& p) { p.start = QStringLiteral("5a"); }), "numarul primei dispozitii",
         CampGenerare::Start},
        {"start number 0", cu([](auto& p) { p.start = QStringLiteral("0"); }), "numarul primei dispozitii",
         CampGenerare::Start},
        {"start number too long", cu([](auto& p) { p.start = QStringLiteral("100000000"); }),
         "numarul primei dispozitii", CampGenerare::Start},
        {"no date", cu([](auto& p) { p.dataDisp = QDate(); }), "data dispozitiilor", CampGenerare::DataDisp},
        {"no month", cu([](auto& p) { p.luna = QVariant(); }), "luna de inceput", CampGenerare::Luna},
        {"two-digit year", cu([](auto& p) { p.an = QStringLiteral("10"); }), "anul cu patru cifre", CampGenerare::An},
        {"no year", cu([](auto& p) { p.an.clear(); }), "anul cu patru cifre", CampGenerare::An},
        {"five digits", cu([](auto& p) { p.an = QStringLiteral("20100"); }), "anul cu patru cifre", CampGenerare::An},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        prompts.expectMessage(QLatin1String(c.mesaj));
        EXPECT_EQ(GenerareDispozitii(c.p), c.camp);
    }
    {
        SCOPED_TRACE("the clerk says No");
        ScriptedPrompts prompts;
        // A No to the confirmation returns nullopt and writes nothing, as the count check after
        // the loop confirms.
        prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::No);
        EXPECT_EQ(GenerareDispozitii(bun), std::nullopt);
    }
    EXPECT_EQ(numar(), 0);
}

TEST_F(GenerareTest, KindWithoutApplicationsAddsNothing)
{
    // With kind 2 emptied, the confirmation is still asked. The report shows 0 rows and the range
    // 100 to 99.
    baza().execute(QStringLiteral("DELETE FROM Cereri WHERE TipCerere = 2"));
    ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Continuati?"), ui::Answer::Yes);
    prompts.expectMessage(QStringLiteral("Au fost generate : 0 dispozitii, de la nr 100 la nr 99"));
    prompts.expectMessage(QStringLiteral("A pornit de la NrCerere: 0 pana la NrCerere: 0"));
    ParametriGenerare p = martie2010();
    p.tipCerere = 2;
    p.start = QStringLiteral("100");
    GenerareDispozitii(p);
    EXPECT_EQ(numar(), 0);
}
}  // namespace
