// The aid computation against figures worked out by hand from the 2008 income levels.
#include "application/AidCalculator.h"
#include "application/BoxValue.h"
#include "support/ScriptedPrompts.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <span>

using namespace application;
using db::Currency;

namespace {

// The 2008 levels: 100, 181, 252, 314, 372, and 25 for each person beyond five.
class Barem2008 : public SursaBarem {
public:
    BaremRand rand(int nrPers) override
    {
        ++citiri;
        static const int nivel[] = {0, 100, 181, 252, 314, 372, 372};
        return {Currency::fromUnits(nivel[nrPers]), Currency::fromUnits(nrPers == 6 ? 25 : 0)};
    }
    int citiri = 0;
};

Currency suma(const char* text)
{
    Currency c;
    EXPECT_TRUE(Currency::parse(QString::fromLatin1(text), &c)) << text;
    return c;
}

Membru membru(uint8_t ocupatie, bool lucrator)
{
    Membru m;
    m.OcupatieID = ocupatie;
    m.Lucrator = lucrator;
    return m;
}

struct Caz {
    const char* nume;
    int membri;          // family size
    int angajati;        // members with occupation 1 or 2
    int lucratori;       // members marked as workers
    const char* venit;   // total income box
    const char* oreLucrate;
    // expected
    const char* venitMinim;
    const char* cuantumLucru;   // working value, with the increase, unrounded
    const char* cuantum;        // box "Cuantum:"
    const char* plata;          // label "Cuantum fara 15%:"
    const char* oreCalculate;   // label "Nr ore calculate:"
    const char* dePlata;        // box "De plata:"
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Caz& caz, std::ostream* os) { *os << caz.nume; }

// clang-format off
const Caz cazuri[] = {
    // name                          n  ang luc  venit     ore   VMin  C lucru   C      Plata  ore   de plata
    {"singur fara venit",            1, 0, 0,   "0",      "",   "100", "100",    "100", "100", "0",  "100"},
    {"venit egal cu minimul",        2, 0, 0,   "181",    "",   "181", "0",      "0",   "0",   "0",  "0"},
    {"diferenta 4 fara angajat",     3, 0, 0,   "248",    "",   "252", "10",     "10",  "10",  "0",  "10"},
    {"diferenta 7 fara angajat",     4, 0, 0,   "307",    "",   "314", "7",      "7",   "10",  "0",  "7"},
    {"diferenta 4 cu angajat",       5, 1, 0,   "368",    "",   "372", "10",     "10",  "10",  "0",  "10"},
    {"diferenta 200 cu angajat",     3, 1, 1,   "52",     "29", "252", "230",    "230", "200", "58", "115"},
    {"sase persoane",                6, 0, 1,   "0",      "50", "397", "397",    "397", "397", "101","197"},
    {"sapte persoane cu angajat",    7, 1, 2,   "100",    "",   "422", "370.3",  "370", "322", "94", "0"},
    {"12.5 la par, plata in sus",    1, 0, 0,   "87.5",   "",   "100", "12.5",   "12",  "13",  "0",  "12"},
    {"13.5 la par, plata in sus",    1, 0, 0,   "86.5",   "",   "100", "13.5",   "14",  "14",  "0",  "14"},
    {"ore 8.5 la par",               1, 0, 1,   "66.5",   "8",  "100", "33.5",   "34",  "34",  "8",  "34"},
    {"ore 25.5 la par",              2, 0, 1,   "80.5",   "13", "181", "100.5",  "100", "101", "26", "50"},
    {"venit peste minim",            2, 1, 1,   "500",    "10", "181", "0",      "0",   "0",   "0",  "0"},
    {"venit care nu e numar",        1, 0, 0,   "abc",    "",   "100", "100",    "100", "100", "0",  "100"},
};
// clang-format on

class CazAjutor : public ::testing::TestWithParam<Caz> {};

}  // namespace

TEST_P(CazAjutor, CalculeDaCifreleCalculateDeMana)
{
    const Caz& c = GetParam();
    CerereEditata cerere;
    for (int i = 0; i < c.membri; ++i)
        cerere.MatMembrii.push_back(membru(i < c.angajati ? 1 : 7, i < c.lucratori));
    Barem2008 barem;
    CalculAjutor calc(cerere, barem);

    calc.setText(Caseta::NrOreLucrate, QString::fromLatin1(c.oreLucrate));
    calc.setText(Caseta::TotalVenituri, QString::fromLatin1(c.venit));
    calc.Calcule(c.membri);

    EXPECT_EQ(calc.VenitMinim(), suma(c.venitMinim));
    EXPECT_EQ(calc.Cuantum(), suma(c.cuantumLucru));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QString::fromLatin1(c.cuantum));
    EXPECT_EQ(calc.lblCuantum(), QString::fromLatin1(c.plata));
    EXPECT_EQ(calc.Plata(), suma(c.plata));
    EXPECT_EQ(calc.lblNrOre(), QString::fromLatin1(c.oreCalculate));
    EXPECT_EQ(calc.text(Caseta::NrMembrii), QString::number(c.membri));
    EXPECT_EQ(calc.text(Caseta::NrLucratori), QString::number(c.lucratori));
    EXPECT_EQ(calc.Salar(), c.angajati);
    if (QString::fromLatin1(c.oreCalculate) != QStringLiteral("0") || QString::fromLatin1(c.cuantum) == QStringLiteral("0")) {
        EXPECT_EQ(calc.text(Caseta::DePlata), QString::fromLatin1(c.dePlata));
    } else if (c.lucratori == 0) {
        EXPECT_EQ(calc.text(Caseta::DePlata), calc.text(Caseta::Cuantum));
    }

    // The hours box gives the same amount to pay by the same formula.
    if (calc.lblNrOre() != QStringLiteral("0")) {
        calc.setText(Caseta::NrOreLucrate, QStringLiteral("0"));
        EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("0"));
        calc.setText(Caseta::NrOreLucrate, QString::fromLatin1(c.oreLucrate));
        EXPECT_EQ(calc.text(Caseta::DePlata), QString::fromLatin1(c.dePlata));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabel, CazAjutor, ::testing::ValuesIn(cazuri),
                         [](const auto& info) {
                             QString n = QString::fromLatin1(info.param.nume);
                             for (auto& ch : n)
                                 if (!ch.isLetterOrNumber())
                                     ch = u'_';
                             return n.toStdString();
                         });

TEST(CalculAjutor, VenitulSchimbatRecalculeazaLaFiecareTasta)
{
    CerereEditata cerere;
    cerere.MatMembrii = {membru(1, true), membru(3, false), membru(8, false)};
    Barem2008 barem;
    CalculAjutor calc(cerere, barem);
    calc.setText(Caseta::NrOreLucrate, QStringLiteral("29"));
    calc.Calcule(3);
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("290"));  // 252 x 1.15 = 289.8

    // Typing "52" one key at a time: "5" then "52".
    calc.setText(Caseta::TotalVenituri, QStringLiteral("5"));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("284"));  // 247 x 1.15 = 284.05
    calc.setText(Caseta::TotalVenituri, QStringLiteral("52"));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("230"));
    EXPECT_EQ(calc.lblCuantum(), QStringLiteral("200"));
    EXPECT_EQ(calc.lblNrOre(), QStringLiteral("58"));
    EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("115"));
    EXPECT_EQ(calc.text(Caseta::VenitMembru), QStringLiteral("17.3333"));
    EXPECT_EQ(barem.citiri, 3);  // the levels are read afresh each time

    // A total written whole by the program is kept whole.
    calc.setText(Caseta::TotalVenituri, textSuma(TotalVenituri(std::array{suma("1000.5"), suma("234.06")})));
    EXPECT_EQ(calc.text(Caseta::TotalVenituri), QStringLiteral("1234.56"));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("0"));
}

TEST(CalculAjutor, FaraMembriiScrieZeroSiPastreazaValorileDeLucru)
{
    CerereEditata cerere;
    cerere.MatMembrii = {membru(1, true)};
    Barem2008 barem;
    CalculAjutor calc(cerere, barem);
    calc.setText(Caseta::NrOreLucrate, QStringLiteral("10"));
    calc.Calcule(1);
    const Currency cuantum = calc.Cuantum();
    const QString dePlata = calc.text(Caseta::DePlata);
    ASSERT_EQ(calc.text(Caseta::NrLucratori), QStringLiteral("1"));

    ASSERT_NE(dePlata, QStringLiteral("0"));

    cerere.MatMembrii.clear();
    calc.Calcule(0);
    EXPECT_EQ(calc.text(Caseta::NrMembrii), QStringLiteral("0"));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("0"));
    EXPECT_EQ(calc.Cuantum(), cuantum);
    EXPECT_EQ(calc.text(Caseta::NrLucratori), QStringLiteral("1"));
    EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("0"));  // no aid, nothing to pay
}

TEST(CalculAjutor, AjutorulRecalculatLaZeroNuMaiPlatesteNimic)
{
    // A worker with an employed member: 181 - 79 = 102, +15 % = 117.3; 30 computed hours.
    CerereEditata cerere;
    cerere.MatMembrii = {membru(1, true), membru(7, false)};
    Barem2008 barem;
    CalculAjutor calc(cerere, barem);
    calc.setText(Caseta::NrOreLucrate, QStringLiteral("15"));
    calc.setText(Caseta::TotalVenituri, QStringLiteral("79"));
    calc.Calcule(2);
    ASSERT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("117"));
    ASSERT_EQ(calc.text(Caseta::DePlata), QStringLiteral("59"));  // 15 x 117.3 / 30 = 58.65

    // The income rises above the minimum: no aid, no hours, nothing to pay.
    calc.setText(Caseta::TotalVenituri, QStringLiteral("500"));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("0"));
    EXPECT_EQ(calc.lblNrOre(), QStringLiteral("0"));
    EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("0"));
    EXPECT_EQ(calc.DePlataMaxima(), Currency());

    // An amount typed afterwards is taken back by the next recomputation, leaving the state
    // list included.
    for (const auto& recalculeaza : std::initializer_list<std::function<void()>>{
             [&] { calc.LaParasireStatut(); }, [&] { calc.Calcule(2); },
             [&] { calc.setText(Caseta::TotalVenituri, QStringLiteral("600")); }}) {
        calc.setText(Caseta::DePlata, QStringLiteral("58"));
        recalculeaza();
        EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("0"));
    }

    // The aid back: the amount for the hours worked again; at most the aid rounded half up.
    calc.setText(Caseta::TotalVenituri, QStringLiteral("79"));
    EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("59"));
    EXPECT_EQ(calc.DePlataMaxima(), Currency::fromUnits(117));

    // An aid of 12.5 is shown as 12, while all the hours worked pay 13.
    CerereEditata singur;
    singur.MatMembrii = {membru(7, true)};
    CalculAjutor calcSingur(singur, barem);
    calcSingur.setText(Caseta::TotalVenituri, QStringLiteral("87.5"));
    calcSingur.setText(Caseta::NrOreLucrate, QStringLiteral("3"));
    calcSingur.Calcule(1);
    EXPECT_EQ(calcSingur.text(Caseta::Cuantum), QStringLiteral("12"));
    EXPECT_EQ(calcSingur.lblNrOre(), QStringLiteral("3"));  // 170 x 12.5 / 670 = 3.17
    EXPECT_EQ(calcSingur.text(Caseta::DePlata), QStringLiteral("13"));
    EXPECT_EQ(calcSingur.DePlataMaxima(), Currency::fromUnits(13));
}

TEST(CalculAjutor, ListaSiMembriiDeLungimiDiferiteDauMesajul)
{
    CerereEditata cerere;
    cerere.MatMembrii = {membru(7, false)};
    Barem2008 barem;
    CalculAjutor calc(cerere, barem);
    testing_support::ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Exceptie Vorn in Calcule: Nr Membrii din lista este diferite de cel din "
                                         "matrice. Sunati la 0700-000000"));
    calc.Calcule(2);
    EXPECT_EQ(calc.VenitMinim(), Currency::fromUnits(181));  // the list's count
}

TEST(CalculAjutor, AplicatiaIncarcataArataCifreleStocate)
{
    // The order in which a stored application is shown: total income while the member count
    // is still empty, then the stored figures; only the income per member is recomputed.
    CerereEditata cerere;
    cerere.MatMembrii = {membru(1, true), membru(3, false), membru(8, false)};
    Barem2008 barem;
    CalculAjutor calc(cerere, barem);
    calc.setText(Caseta::TotalVenituri, QStringLiteral("52"));
    calc.setText(Caseta::VenitMembru, QStringLiteral("99"));
    calc.setText(Caseta::Cuantum, QStringLiteral("230"));
    calc.setText(Caseta::NrMembrii, QStringLiteral("3"));
    calc.setText(Caseta::NrLucratori, QStringLiteral("1"));
    calc.setText(Caseta::NrOreLucrate, QStringLiteral("29"));
    calc.setText(Caseta::DePlata, QStringLiteral("115"));
    calc.setLblCuantum(QStringLiteral("200"));
    calc.setLblNrOre(QStringLiteral("58"));
    EXPECT_EQ(barem.citiri, 0);
    EXPECT_EQ(calc.text(Caseta::VenitMembru), QStringLiteral("17.3333"));
    EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("115"));

    // Changing the hours then gives the amount to pay from the aid, not a zero.
    calc.setText(Caseta::NrOreLucrate, QStringLiteral("58"));
    EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("230"));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("230"));

    // Leaving the state list rewrites only the aid box.
    calc.setText(Caseta::Cuantum, QStringLiteral("1"));
    calc.LaParasireStatut();
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("230"));
    EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("230"));
}

TEST(CalculAjutor, FaraOreLucrateCuLucratoriDePlataZero)
{
    CerereEditata cerere;
    cerere.MatMembrii = {membru(7, true)};
    Barem2008 barem;
    CalculAjutor calc(cerere, barem);
    calc.setText(Caseta::DePlata, QStringLiteral("55"));
    calc.Calcule(1);
    EXPECT_EQ(calc.lblNrOre(), QStringLiteral("25"));  // 170 x 100 / 670 = 25.37
    EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("0"));
}

TEST(ValoareCaseta, NumarulDeLaInceputulTextului)
{
    struct {
        const char* text;
        int64_t raw;
        int64_t intreg;
    } const cazuri[] = {
        {"", 0, 0},           {"abc", 0, 0},          {"  12.5lei", 125000, 12},
        {"1 234", 12340000, 1234}, {"-7", -70000, -7}, {"2.5", 25000, 2},
        {"3.5", 35000, 4},    {"0.123456", 1235, 0},  {"0.00005", 0, 0},
        {"0.00015", 2, 0},    {"12.3.4", 123000, 12}, {".5", 5000, 0},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(valoareSuma(QString::fromLatin1(c.text)).raw(), c.raw) << c.text;
        EXPECT_EQ(valoareIntreaga(QString::fromLatin1(c.text)), c.intreg) << c.text;
    }
}

TEST(ValoareCaseta, SumeleLaCapeteleDomeniuluiSeCitescExactCeleDeDincoloSuntRefuzate)
{
    constexpr int64_t maxim = std::numeric_limits<int64_t>::max();  // 922337203685477.5807
    constexpr int64_t minim = std::numeric_limits<int64_t>::min();
    struct {
        const char* text;
        std::optional<int64_t> raw;  // nothing: refused
    } const cazuri[] = {
        {"922337203685477.5807", maxim},
        {"922337203685477.5808", std::nullopt},
        {"-922337203685477.5808", minim},
        {"-922337203685477.5809", std::nullopt},
        {"922337203685477", maxim - 5807},
        {"922337203685478", std::nullopt},
        // The fifth decimal rounds as ever (half to even), and may take the amount past the end.
        {"922337203685477.58074", maxim},
        {"922337203685477.58075", std::nullopt},
        {"-922337203685477.58085", minim},
        {"-922337203685477.58086", std::nullopt},
        // Read as a box reads: blanks inside skipped, the rest after the number ignored.
        {" 922 337 203 685 477.5807 lei", maxim},
        {"922337203685477.5808 lei", std::nullopt},
        // Far past the range: 20 and 40 digits, either sign, with decimals.
        {"99999999999999999999", std::nullopt},
        {"-99999999999999999999", std::nullopt},
        {"18446744073709551616", std::nullopt},  // 2^64: wraps to 0 in 64 bits
        {"9999999999999999999999999999999999999999", std::nullopt},
        {"1000000000000000000000000000000000000000", std::nullopt},
        {"-9999999999999999999999999999999999999999.9999", std::nullopt},
        {"1267650600228229401496703205376.5", std::nullopt},  // 2^100 and a half
        // Amounts well inside keep their four decimals as before.
        {"150.5", 1505000},
        {"0.00015", 2},
        {"", 0},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::optional<Currency> citita = citesteSuma(text);
        ASSERT_EQ(citita.has_value(), c.raw.has_value());
        if (c.raw) {
            EXPECT_EQ(citita->raw(), *c.raw);
            EXPECT_EQ(valoareSuma(text).raw(), *c.raw);
        } else {
            EXPECT_THROW(valoareSuma(text), SumaPreaMare);
        }
    }
    EXPECT_EQ(QString::fromStdString(SumaPreaMare().what()), mesajSumaPreaMare());
    EXPECT_EQ(mesajSumaPreaMare(), QStringLiteral("Suma este prea mare: cea mai mare suma pe care programul o poate "
                                                  "tine este 922337203685477.5807 lei."));
}

namespace {

// Levels near the largest amount, as no town hall has them, to push the computation to its ends.
class BaremUrias : public SursaBarem {
public:
    BaremRand rand(int) override { return {nivel, perPersoana}; }
    Currency nivel = Currency::fromUnits(900000000000000);
    Currency perPersoana;
};

}  // namespace

TEST(CalculAjutor, OSumaCareTreceDeDomeniuOpresteCalcululCuMesajInLocDeUnAjutorRasturnat)
{
    // Many large incomes, each an amount that fits: the total passes the range.
    const std::array<Currency, 3> venituri{Currency::fromUnits(400000000000000), Currency::fromUnits(400000000000000),
                                           Currency::fromUnits(200000000000000)};
    EXPECT_THROW(TotalVenituri(venituri), SumaPreaMare);
    EXPECT_EQ(TotalVenituri(std::span(venituri).first(2)), Currency::fromUnits(800000000000000));
    const SumeCitite citite =
        CitesteSume({QStringLiteral("400000000000000"), QStringLiteral("400000000000000"), QStringLiteral("0"),
                     QStringLiteral("200000000000000"), QStringLiteral("1")});
    EXPECT_EQ(citite.gresit, 3);  // where the total passes the range
    EXPECT_EQ(citite.total, Currency::fromUnits(800000000000000));
    EXPECT_EQ(CitesteSume({QStringLiteral("1"), QString(20, u'9')}).gresit, 1);
    EXPECT_EQ(CitesteSume({QStringLiteral("922337203685477.5807"), QStringLiteral("0")}).gresit, -1);

    // A level that fits and 15 % on top of it: the aid passes the range.
    CerereEditata cerere;
    cerere.MatMembrii = {membru(1, true)};
    BaremUrias barem;
    CalculAjutor calc(cerere, barem);
    calc.setText(Caseta::NrOreLucrate, QStringLiteral("10"));
    calc.setText(Caseta::NrMembrii, QStringLiteral("1"));
    calc.setText(Caseta::TotalVenituri, QStringLiteral("800000000000000"));  // 100000000000000 x 1.15 fits
    ASSERT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("115000000000000"));
    ASSERT_EQ(calc.lblCuantum(), QStringLiteral("100000000000000"));
    const Currency cuantum = calc.Cuantum();
    EXPECT_THROW(calc.setText(Caseta::TotalVenituri, QStringLiteral("0")), SumaPreaMare);
    EXPECT_THROW(calc.CalcCuantum(), SumaPreaMare);
    EXPECT_EQ(calc.Cuantum(), cuantum);  // the working values keep what they held
    EXPECT_EQ(calc.Plata(), Currency::fromUnits(100000000000000));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("115000000000000"));

    // A total income stored below zero, as a wrapped amount was: the difference passes the range.
    calc.setText(Caseta::TotalVenituri, QStringLiteral("800000000000000"));
    EXPECT_THROW(calc.setText(Caseta::TotalVenituri, QStringLiteral("-922337203685477")), SumaPreaMare);

    // The level for each person beyond five, times the persons: the minimum passes the range.
    cerere.MatMembrii[0].OcupatieID = 7;
    barem.nivel = Currency::fromUnits(100);
    barem.perPersoana = Currency::fromUnits(9000000000000);
    calc.setText(Caseta::TotalVenituri, QStringLiteral("0"));
    calc.setText(Caseta::NrMembrii, QStringLiteral("105"));
    calc.CalcCuantum();  // 100 + 100 x 9000000000000 fits
    EXPECT_EQ(calc.VenitMinim(), Currency::fromUnits(900000000000100));
    calc.setText(Caseta::NrMembrii, QStringLiteral("255"));
    EXPECT_THROW(calc.CalcCuantum(), SumaPreaMare);
    EXPECT_EQ(calc.VenitMinim(), Currency::fromUnits(900000000000100));

    // Hours worked far below zero, times the aid over the computed hours: the amount to pay
    // passes the range, and the box keeps what it showed.
    barem.perPersoana = Currency();
    calc.setText(Caseta::NrMembrii, QStringLiteral("1"));
    calc.Calcule(1);
    ASSERT_EQ(calc.lblNrOre(), QStringLiteral("25"));
    const QString dePlata = calc.text(Caseta::DePlata);
    EXPECT_THROW(calc.setText(Caseta::NrOreLucrate, QStringLiteral("-922337203685477")), SumaPreaMare);
    EXPECT_EQ(calc.text(Caseta::DePlata), dePlata);
}

TEST(CalculAjutor, UnNumarDincoloDeDomeniuTastatIntrOCasetaNuEsteFolositLaCalcul)
{
    CerereEditata cerere;
    cerere.MatMembrii = {membru(7, true)};
    Barem2008 barem;
    CalculAjutor calc(cerere, barem);
    calc.setText(Caseta::NrOreLucrate, QStringLiteral("10"));
    calc.Calcule(1);
    ASSERT_EQ(calc.text(Caseta::DePlata), QStringLiteral("40"));  // 10 x 100 / 25
    // Typed key by key past the end of the range: refused by the save, computed from by nothing.
    for (const QString& ore : {QString(16, u'9'), QString(20, u'9'), QStringLiteral("922337203685477.5808")}) {
        calc.setText(Caseta::NrOreLucrate, ore);
        EXPECT_EQ(calc.text(Caseta::NrOreLucrate), ore);
        EXPECT_EQ(calc.text(Caseta::DePlata), QStringLiteral("40"));
    }
    calc.setText(Caseta::TotalVenituri, QString(20, u'9'));
    EXPECT_EQ(calc.text(Caseta::Cuantum), QStringLiteral("100"));
}
