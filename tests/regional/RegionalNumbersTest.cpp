// The program on a Romanian desktop (LANG=ro_RO.UTF-8 and nothing else, as CMakeLists.txt runs
// this program): the number texts that follow the regional settings take its decimal comma, with
// no thousands grouping, while the fixed forms keep their point; a calculation sheet written from
// its template carries its amounts with the comma and its dates with dots.
#include "documents/DocumentsFixture.h"

#include "core/routines/Functii.h"
#include "documents/ComenziDocumente.h"
#include "documents/Document.h"
#include "documents/SelectieLista.h"
#include "documents/TextDocument.h"
#include "payments/GridReport.h"
#include "platform/db/Currency.h"
#include "printforms/SumeVenituri.h"

#include <QLocale>
#include <clocale>
#include <functional>
#include <gtest/gtest.h>
#include <locale.h>

namespace {

using db::Currency;

// Without the locale in the C library the run is not the desktop it stands for; Qt would still
// know the comma from its own tables, which is why this asks the C library.
bool romanianLocaleInstalled()
{
    const locale_t ro = newlocale(LC_ALL_MASK, "ro_RO.UTF-8", locale_t(nullptr));
    if (!ro)
        return false;
    freelocale(ro);
    return true;
}

constexpr char NotInstalled[] = "the ro_RO.UTF-8 locale is not installed (scripts/install-deps.sh generates it)";

class RegionalNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!romanianLocaleInstalled())
            GTEST_SKIP() << NotInstalled;
        ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
    }
};

TEST_F(RegionalNumbers, TheRegionalRoutinesWriteTheCommaWithoutGrouping)
{
    struct Case {
        const char* routine;
        std::function<QString()> text;
        const char* expected;
    };
    const Case cases[] = {
        // Two decimals or more: the system's own conversion, regional.
        {"core::FormatSuma", [] { return core::FormatSuma(Currency::fromRaw(123450)); }, "12,345"},
        {"core::FormatSuma", [] { return core::FormatSuma(Currency::fromRaw(12345600)); }, "1234,56"},
        {"core::FormatSuma double", [] { return core::FormatSuma(-0.125); }, "-0,125"},
        // Fewer decimals: the fixed two-decimal form, whose point is no regional separator.
        {"core::FormatSuma", [] { return core::FormatSuma(Currency::fromRaw(125000)); }, "12.50"},
        {"core::FormatSuma", [] { return core::FormatSuma(Currency::fromUnits(12)); }, "12.00"},
        {"documents::textNumar", [] { return documents::textNumar(Currency::fromRaw(12345000)); }, "1234,5"},
        {"documents::textNumar", [] { return documents::textNumar(Currency::fromUnits(250)); }, "250"},
        {"documents::textNumarColoana", [] { return documents::textNumarColoana(QVariant(30.15)); }, "30,15"},
        {"payments::TextNumar", [] { return payments::TextNumar(1234.5); }, "1234,5"},
        {"payments::TextNumar", [] { return payments::TextNumar(2.0 / 3.0); }, "0,666666666666667"},
        {"payments::TextSuma", [] { return payments::TextSuma(Currency::fromRaw(-1505000)); }, "-150,5"},
        {"payments::TextOre", [] { return payments::TextOre(double(13.3f)); }, "13,3"},
        {"printforms::TextSuma", [] { return printforms::TextSuma(Currency::fromRaw(12345600)); }, "1234,56"},
        {"printforms::TextSuma", [] { return printforms::TextSuma(Currency::fromUnits(-7)); }, "-7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text().toStdString(), c.expected) << c.routine;
}

class RegionalDocument : public doctest::DocumentsTest {
protected:
    void SetUp() override
    {
        if (!romanianLocaleInstalled())
            GTEST_SKIP() << NotInstalled;
        DocumentsTest::SetUp();
    }
};

TEST_F(RegionalDocument, TheCalculationSheetWritesItsAmountsWithTheComma)
{
    adaugaMembru(7, QStringLiteral("Lungu"), QStringLiteral("Ana"), QStringLiteral("2800101000000"));
    adaugaFamilie(1, QStringLiteral("Lunca"), {}, {});
    adaugaCerere(1, {{"NrCerere", 45}, {"DataCerere", "2008-03-07"}, {"NrMembrii", 3},
                     {"VenitTotal", Currency::fromRaw(1205000).toVariant()},
                     {"VenitMinim", Currency::fromUnits(252).toVariant()},
                     {"Plata", Currency::fromUnits(201).toVariant()},
                     {"Cuantum", Currency::fromRaw(2311500).toVariant()}, {"NrLucratori", 2}, {"MembruID1", 7}});
    documents::cmdFisa_Click(documents::SelectieLista{1, 1, QDate(2009, 1, 5)});

    const QByteArray doc = document(QLatin1String(documents::FisierFisa));
    ASSERT_FALSE(doc.isEmpty());
    // The amount cells of the sheet: income, minimum income, payment, aid, increase, hours.
    for (const char* cell : {"\\fs22 120,5", "\\fs22 252", "\\fs22 201", "\\fs22 231,15", "\\fs22 30,15", "\\fs22 59"})
        EXPECT_TRUE(doc.contains(cell)) << cell;
    EXPECT_FALSE(doc.contains("120.5"));
    EXPECT_FALSE(doc.contains("231.15"));
    EXPECT_TRUE(doc.contains("Cererea nr. 45 din 07.03.2008"));
    EXPECT_TRUE(doc.contains("05.01.2009"));
}

}  // namespace
