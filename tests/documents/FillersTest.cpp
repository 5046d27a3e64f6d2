// The fillers on a fixture database: every placeholder of the calculation sheet and of the
// decision with the value it gets, the empty columns included.
#include "DocumentsFixture.h"

#include "core/settings/Setari.h"
#include "documents/Dispozitie.h"
#include "documents/FisaCalcul.h"
#include "documents/TextDocument.h"
#include "platform/db/Currency.h"

#include <QLocale>
#include <map>

using namespace documents;
using doctest::DocumentsTest;

namespace {

// Turns decimal text into the currency variant that the fillers read from the database.
QVariant suma(const char* text)
{
    db::Currency c;
    db::Currency::parse(QLatin1String(text), &c);
    return c.toVariant();
}

// A repeated marker keeps only its last value, so the order check uses ordine instead.
std::map<QString, QString> caMap(const TabelInlocuiri& tabel)
{
    std::map<QString, QString> m;
    for (const Inlocuire& r : tabel)
        m[r.marcaj] = r.valoare;
    return m;
}

QStringList ordine(const TabelInlocuiri& tabel)
{
    QStringList r;
    for (const Inlocuire& i : tabel)
        r << i.marcaj;
    return r;
}

// The raw form carries four decimal places: 2315000 is 231.5000 and is shown as "231.5" with its
// trailing zeros dropped.
TEST(TextDocument, NumbersWithoutTrailingZerosAndTheRegionalSeparator)
{
    EXPECT_EQ(textNumar(db::Currency::fromUnits(250)), QStringLiteral("250"));
    EXPECT_EQ(textNumar(db::Currency::fromRaw(2315000)), QStringLiteral("231.5"));
    EXPECT_EQ(textNumar(db::Currency::fromRaw(-301500)), QStringLiteral("-30.15"));
    EXPECT_EQ(textData(QDate(2008, 3, 7)), QStringLiteral("07.03.2008"));
    EXPECT_EQ(textData(QDate()), QString());
    // The default locale is captured first and restored at the end, so the comma separator does
    // not leak into later tests.
    const QLocale vechi;
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    EXPECT_EQ(textNumar(db::Currency::fromRaw(2315000)), QStringLiteral("231,5"));
    QLocale::setDefault(vechi);
}

// The expected hours are Cuantum × 170 / 670. 250 gives 63.43, which becomes 63. A tie goes to the
// even neighbour: 33.5 gives 8.5, which becomes 8 and not 9. A worker count of 0 gives 0.
TEST(FisaCalculOre, AmountTimes170Over670RoundedToEven)
{
    struct Case {
        const char* cuantum;
        int lucratori;
        qint64 ore;
    };
    const Case cases[] = {
        {"250", 2, 63},     // 63.43
        {"33.5", 1, 8},     // 8.5 goes to the even 8
        {"100.5", 1, 26},   // 25.5 goes to the even 26
        {"250", 0, 0},      // no worker, whatever the amount
        {"0", 3, 0},
        {"1.9706", 1, 1},   // 0.500014...: exactly worked out, just above a half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cuantum);
        EXPECT_EQ(oreFisa(db::Currency::fromVariant(suma(c.cuantum)), c.lucratori), c.ore);
    }
}

TEST_F(DocumentsTest, FisaCalculFillsEveryPlaceholderInItsOrder)
{
    adaugaMembru(7, QStringLiteral("Lungu"), QStringLiteral("Ana"), QStringLiteral("2800101000000"));
    adaugaFamilie(1, QStringLiteral("Lunca"), {}, {});
    adaugaCerere(1, {{"NrCerere", 45}, {"DataCerere", "2008-03-07"}, {"NrMembrii", 3}, {"VenitTotal", suma("120.5")},
                     {"VenitMinim", suma("252")}, {"Plata", suma("201")}, {"Cuantum", suma("231.15")},
                     {"NrLucratori", 2}, {"MembruID1", 7}});
    // The date argument becomes ##data##. The rest comes from application 1 and from member 7, its
    // MembruID1.
    const TabelInlocuiri tabel = valoriFisaCalcul(baza(), 1, QDate(2009, 1, 5));
    EXPECT_EQ(ordine(tabel), (QStringList{"##n##", "##datac##", "##nrmembrii##", "##venit1##", "##venit2##",
                                          "##venit3##", "##venitt##", "##vmg##", "##dif##", "##cuant##", "##maj##",
                                          "##ore##", "##data##", "##nume##", "##prenume##", "##cnp##"}));
    const std::map<QString, QString> v = caMap(tabel);
    // Only VenitTotal is set, so ##venit3## and ##venitt## carry 120.5 and the other two incomes
    // are "0". ##maj## is Cuantum − Plata: 231.15 − 201 = 30.15. ##ore## is 231.15 × 170 / 670 =
    // 58.65, rounded to 59.
    const std::map<QString, QString> asteptat{
        {"##n##", "45"},          {"##datac##", "07.03.2008"}, {"##nrmembrii##", "3"},
        {"##venit1##", "0"},      {"##venit2##", "0"},         {"##venit3##", "120.5"},
        {"##venitt##", "120.5"},  {"##vmg##", "252"},          {"##dif##", "201"},
        {"##cuant##", "231.15"},  {"##maj##", "30.15"},        {"##ore##", "59"},
        {"##data##", "05.01.2009"}, {"##nume##", "Lungu"},     {"##prenume##", "Ana"},
        {"##cnp##", "2800101000000"},
    };
    EXPECT_EQ(v, asteptat);
    // No date in the picker: today.
    EXPECT_EQ(caMap(valoriFisaCalcul(baza(), 1, QDate()))["##data##"], QStringLiteral("14.03.2008"));
}

TEST_F(DocumentsTest, FisaCalculWithEmptyColumnsAndNoTitular)
{
    adaugaFamilie(2, {}, {}, {});
    adaugaCerere(2, {{"NrCerere", 9}});
    const std::map<QString, QString> v = caMap(valoriFisaCalcul(baza(), 2, QDate(2008, 3, 1)));
    for (const char* gol : {"##datac##", "##nrmembrii##", "##venit3##", "##venitt##", "##vmg##", "##dif##",
                            "##cuant##", "##nume##", "##prenume##", "##cnp##"})
        EXPECT_EQ(v.at(QLatin1String(gol)), QString()) << gol;
    // Unlike the other empty columns, ##maj## and ##ore## are computed and come out as "0" rather
    // than empty.
    EXPECT_EQ(v.at("##maj##"), QStringLiteral("0"));
    EXPECT_EQ(v.at("##ore##"), QStringLiteral("0"));
    EXPECT_EQ(v.at("##n##"), QStringLiteral("9"));
}

class DispozitieTest : public DocumentsTest {
protected:
    // Member 1 is the titular of application 12. Member 2 is used by the next test to switch the
    // titular. The family has no Sc, so the address leaves it out.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        adaugaPrimarie({"Dolj", "4554433", "Lunca", "Ion Primarescu", "Maria Secretaru", "Ana Asistent"});
        adaugaMembru(1, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000000"));
        adaugaMembru(2, QStringLiteral("Pop"), QStringLiteral("Ioana"), QStringLiteral("2800101000000"));
        adaugaFamilie(1, QStringLiteral("Lunca"), QStringLiteral("Morii"), QStringLiteral("7"), {}, QStringLiteral("2"));
        adaugaCerere(1, {{"NrCerere", 12}, {"DataCerere", "2008-02-20"}, {"Plata", suma("150.5")}, {"MembruID1", 1}});
    }
};

TEST_F(DispozitieTest, FillsEveryPlaceholderFromTheDecisionRow)
{
    // Two rows: the dated one is the decision, not the undated one added after it.
    adaugaDispozitie(9, 1, {{"Actiune", 2}, {"NrDisp", 99}});
    adaugaDispozitie(4, 1, {{"Actiune", 1}, {"NrDisp", 31}, {"DataDisp", "2008-03-10"}, {"DinData", "2008-04-01"},
                            {"TipPlata", 1}, {"LocPlata", "la oficiul postal 2"}, {"PerioadaPlata", "1-10"},
                            {"Motiv", "venit sub nivel"}, {"TipDomiciliu", 1}});
    core::setari().StrSat = QStringLiteral("sat");
    const TabelInlocuiri tabel = valoriDispozitie(baza(), 1);
    EXPECT_EQ(ordine(tabel), (QStringList{"#COD#", "#Judet#", "#CodFiscal#", "#Localitate#", "#Primar#", "#secretar#",
                                          "#NrC#", "#DataC#", "#suma#", "#Nume#", "#sex#", "#cnp#", "#Adresa#",
                                          "#DinData#", "#TipPlata#", "#PlataDet#", "#PerPl#", "#Motiv#", "#Nr#",
                                          "#DataDisp#", "#tipdom#", "#Data#"}));
    // #Nume# joins Nume and Prenume. #Adresa# skips the null Sc. #Data# is today, fixed by the
    // fixture. TipPlata 1 and TipDomiciliu 1 become the fixed texts shown.
    const std::map<QString, QString> asteptat{
        {"#COD#", ""},
        {"#Judet#", "Dolj"},
        {"#CodFiscal#", "4554433"},
        {"#Localitate#", "Lunca"},
        {"#Primar#", "Ion Primarescu"},
        {"#secretar#", "Maria Secretaru"},
        {"#NrC#", "12"},
        {"#DataC#", "20.02.2008"},
        {"#suma#", "150.5"},
        {"#Nume#", "Pop Ion"},
        {"#sex#", "domnului"},
        {"#cnp#", "1800101000000"},
        {"#Adresa#", "Lunca, str. Morii, nr. 7, ap. 2"},
        {"#DinData#", "01.04.2008"},
        {"#TipPlata#", "mandat postal"},
        {"#PlataDet#", "la oficiul postal 2"},
        {"#PerPl#", "1-10"},
        {"#Motiv#", "venit sub nivel"},
        {"#Nr#", "31"},
        {"#DataDisp#", "10.03.2008"},
        {"#tipdom#", "cu domiciliu in"},
        {"#Data#", "14.03.2008"},
    };
    EXPECT_EQ(caMap(tabel), asteptat);
    // The decision keeps its own street prefix: the setting is left as it was.
    EXPECT_EQ(core::setari().StrSat, QStringLiteral("sat"));
}

TEST_F(DispozitieTest, EmptyColumnsGiveEmptyTextsAndAWomanIsDoamnei)
{
    baza().execute(QStringLiteral("UPDATE DatePrimarie SET CodFiscal = NULL"));
    // The titular changes to member 2, and that switches #sex# from "domnului" to "doamnei".
    baza().execute(QStringLiteral("UPDATE Cereri SET Plata = NULL, MembruID1 = 2"));
    // A row of the bulk generation: no payment, domicile, reason.
    adaugaDispozitie(1, 1, {{"Actiune", 1}, {"NrDisp", 5}, {"DataDisp", "2008-03-01"}, {"DinData", "2008-03-01"}});
    const std::map<QString, QString> v = caMap(valoriDispozitie(baza(), 1));
    for (const char* gol : {"#CodFiscal#", "#suma#", "#TipPlata#", "#PlataDet#", "#PerPl#", "#Motiv#", "#tipdom#"})
        EXPECT_EQ(v.at(QLatin1String(gol)), QString()) << gol;
    EXPECT_EQ(v.at("#sex#"), QStringLiteral("doamnei"));
    EXPECT_EQ(v.at("#Nume#"), QStringLiteral("Pop Ioana"));
}

TEST(AdresaDispozitie, PartsThatAreEmptyAreLeftOut)
{
    struct Case {
        QVariant localitate, strada, nr, sc, ap;
        const char* adresa;
    };
    // An empty string is left out just like a null, as the second row shows. A missing locality
    // still leaves the leading ", " before the street. All null gives an empty address.
    const Case cases[] = {
        {"Lunca", "Morii", "7", {}, "2", "Lunca, str. Morii, nr. 7, ap. 2"},
        {"Lunca", "", "7", "", "2", "Lunca, nr. 7, ap. 2"},
        {{}, "Morii", {}, {}, {}, ", str. Morii"},
        {"Lunca", "Morii", "7", "B", "2", "Lunca, str. Morii, nr. 7, sc. B, ap. 2"},
        {{}, {}, {}, {}, {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdresaDispozitie(c.localitate, c.strada, c.nr, c.sc, c.ap), QLatin1String(c.adresa));
}

}  // namespace
