// The statistical report: counts and sums for applications dated just before, on and after the
// bounds of the working month and of the year, the balance message, the totals and the header.
#include "DocumentsFixture.h"

#include "core/settings/Setari.h"
#include "documents/RaportStatistic.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"

#include <map>

using namespace documents;
using doctest::DocumentsTest;

namespace {

std::map<QString, QString> caMap(const TabelInlocuiri& tabel)
{
    std::map<QString, QString> m;
    for (const Inlocuire& r : tabel)
        m[r.marcaj] = r.valoare;
    return m;
}

class RaportTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        adaugaPrimarie({"Dolj", "4554433", "Lunca", "Ion Primarescu", "Maria Secretaru", "Ana Asistent"});
    }

    int id = 0;
    void cerere(QVariant nrMembrii, int stare, const char* depusa, const char* schimbata, int dePlata = 0)
    {
        ++id;
        adaugaCerere(id, {{"NrMembrii", nrMembrii}, {"Stare", stare}, {"DataCerere", depusa}, {"DataStare", schimbata},
                          {"DePlata", db::Currency::fromUnits(dePlata).toVariant()}});
    }
};

// Working month March 2008: D0 = 2008-03-01, D1 = 2008-04-01, Y0 = 2008-01-01.
TEST_F(RaportTest, CountsAroundTheBoundsOfTheMonthAndTheYear)
{
    cerere(1, 2, "2008-02-29", "2008-03-01", 100);  // A: filed before the month, approved on its first day
    cerere(1, 6, "2008-03-01", "2008-03-31", 0);    // B: filed on the first day, changed on the last
    baza().execute(QStringLiteral("UPDATE Cereri SET DePlata = ? WHERE CerereID = 2"), {db::Currency::fromRaw(505000).toVariant()});
    cerere(1, 2, "2008-04-01", "2008-04-01", 7);    // C: filed and changed on the next month's first day
    cerere(1, 2, "2007-12-31", "2007-12-31", 10);   // D: from the year before
    cerere(2, 3, "2008-01-10", "2008-03-15");       // E: suspended in the month
    cerere(3, 2, "2008-01-10", "2008-02-10", 20);   // G: active since before the month
    cerere(3, 4, "2008-01-10", "2008-03-20");       // K: stopped in the month
    cerere(3, 4, "2008-01-10", "2008-02-28");       // F: stopped before the month
    cerere(7, 2, "2008-03-05", "2008-03-05", 30);   // H: more than five members
    cerere(QVariant(), 2, "2008-03-10", "2008-03-10", 40);  // I: no size, only in the totals
    cerere(0, 2, "2008-03-10", "2008-03-10", 1);    // size 0: only in the totals
    cerere(1, 1, "2008-03-10", "2008-03-10", 1000); // no decision yet: nowhere

    const CifreRaport cifre = CalculRaportStatistic(baza(), 3, 2008);
    const std::map<QString, QString> v = caMap(valoriRaportStatistic(baza(), cifre, 3, 2008));
    const std::map<QString, const char*> randul1{
        {"#CL1#", "1"},  {"#CLC1#", "3"}, {"#C1L1#", "1"},  {"#C2L1#", "1"},      {"#CLA1#", "3"},
        {"#C3L1#", "0"}, {"#C4L1#", "0"}, {"#C5L1#", "4"},  {"#C6L1#", "160.5"},  {"#D1L1#", "2"},
        {"#D2L1#", "2"}, {"#D3L1#", "150.5"}, {"#D4L1#", "150.5"},
    };
    for (const auto& [marcaj, valoare] : randul1)
        EXPECT_EQ(v.at(marcaj), QLatin1String(valoare)) << marcaj.toStdString();
    const std::map<QString, const char*> altele{
        {"#C3L2#", "1"}, {"#C5L2#", "0"}, {"#C1L3#", "1"}, {"#C4L3#", "1"}, {"#C5L3#", "1"}, {"#CLA3#", "1"},
        {"#D2L3#", "1"}, {"#D4L3#", "20"}, {"#D1L3#", "0"}, {"#CL6#", "1"}, {"#C2L6#", "1"}, {"#C5L6#", "1"},
        {"#D3L6#", "30"}, {"#CL4#", "0"}, {"#C6L5#", "0"}, {"#D4L5#", "0"},
        // The totals take every application, those without a size too.
        {"#T1#", "4"}, {"#T2#", "7"}, {"#T3#", "2"}, {"#T4#", "5"}, {"#T5#", "7"}, {"#T6#", "1"}, {"#T7#", "1"},
        {"#T8#", "5"}, {"#T9#", "251.5"}, {"#D1L7#", "5"}, {"#D2L7#", "6"}, {"#D3L7#", "221.5"},
        {"#D4L7#", "241.5"},
    };
    for (const auto& [marcaj, valoare] : altele)
        EXPECT_EQ(v.at(marcaj), QLatin1String(valoare)) << marcaj.toStdString();

    // Rows 1 (4 active against 1 + 1), 2 (a suspension only) and 3 (a stop) do not balance.
    testing_support::ScriptedPrompts p;
    for (int i = 0; i < 3; ++i)
        p.expectMessage(QLatin1String(MesajBalantaRaport));
    QByteArray corp = "#C5L1# #T8# #Luna# #nume#";
    ASSERT_TRUE(InlocuireRaportStatistic(corp, 3, 2008));
    EXPECT_EQ(corp, QByteArray("4 5 Martie #nume#"));
}

TEST_F(RaportTest, DecemberRunsToTheFirstOfJanuaryAndT8MayBeNegative)
{
    cerere(2, 2, "2008-12-31", "2008-12-31", 5);
    cerere(2, 2, "2009-01-01", "2009-01-01", 5);
    cerere(2, 3, "2008-12-01", "2008-12-01");
    cerere(2, 3, "2008-12-02", "2008-12-02");
    const std::map<QString, QString> v =
        caMap(valoriRaportStatistic(baza(), CalculRaportStatistic(baza(), 12, 2008), 12, 2008));
    EXPECT_EQ(v.at("#CL2#"), QStringLiteral("1"));
    EXPECT_EQ(v.at("#CLC2#"), QStringLiteral("2"));
    EXPECT_EQ(v.at("#D1L2#"), QStringLiteral("1"));
    EXPECT_EQ(v.at("#C3L2#"), QStringLiteral("2"));
    EXPECT_EQ(v.at("#T8#"), QStringLiteral("-1"));
    EXPECT_EQ(v.at("#Luna#"), QStringLiteral("Decembrie"));
    EXPECT_EQ(v.at("#Anul#"), QStringLiteral("2008"));
}

TEST_F(RaportTest, EmptyDatabaseGivesZerosAndTheHeaderComesFromTheTownHall)
{
    baza().execute(QStringLiteral("UPDATE DatePrimarie SET Primar = NULL"));
    const std::map<QString, QString> v =
        caMap(valoriRaportStatistic(baza(), CalculRaportStatistic(baza(), 3, 2008), 3, 2008));
    EXPECT_EQ(v.at("#C6L1#"), QStringLiteral("0"));
    EXPECT_EQ(v.at("#T9#"), QStringLiteral("0"));
    EXPECT_EQ(v.at("#CL6#"), QStringLiteral("0"));
    EXPECT_EQ(v.at("#PRIMARIA#"), QStringLiteral("Lunca"));
    EXPECT_EQ(v.at("#JUDET#"), QStringLiteral("Dolj"));
    EXPECT_EQ(v.at("#PRIMAR#"), QString());
    EXPECT_EQ(v.at("#Intocmit#"), QStringLiteral("Ana Asistent"));
    EXPECT_EQ(v.at("#DATA#"), QStringLiteral("14.03.2008"));
    EXPECT_EQ(v.at("#Data#"), QStringLiteral("14.03.2008"));
    EXPECT_EQ(v.size(), size_t(6 * 13 + 13 + 8));
}

TEST_F(DocumentsTest, StatisticalReportWithoutTownHallRowIsADatabaseError)
{
    try {
        valoriRaportStatistic(baza(), CifreRaport{}, 3, 2008);
        FAIL() << "no error";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.number(), db::JetError::NoCurrentRecord);
    }
}

}  // namespace
