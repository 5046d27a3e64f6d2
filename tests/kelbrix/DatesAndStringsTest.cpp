// clsData's Romanian date texts and clsSir's cut at the first NUL.
#include "KelbrixFixture.h"

using namespace kelbrix_test;

namespace {

// Creates one data object per test through the registry; the ASSERT in SetUp stops the test if
// creation fails.
class DateTexts : public KelbrixTest {
protected:
    void SetUp() override
    {
        KelbrixTest::SetUp();
        data = create<kelbrix::_clsData>(kelbrix::CLSID_clsData, kelbrix::IID__clsData);
        ASSERT_TRUE(data);
    }
    com::Ptr<kelbrix::_clsData> data;
};

// Each row gives a date and what every date method must return. Numeric forms pad day and month to
// two digits (01-01-2009). The short form keeps the last two digits of the year (2000 gives 00).
// The written form leaves the day unpadded (1 Ianuarie 2009).
TEST_F(DateTexts, DatesWrittenOut)
{
    struct Case {
        QDate d;
        int zi, luna, an;
        const char* ziSapt;
        const char* lunaRo;
        const char* nr;
        const char* nrMic;
        const char* sir;
    };
    const Case cases[] = {
        {{1999, 12, 31}, 31, 12, 1999, "Vineri", "Decembrie", "31-12-1999", "31-12-99", "31 Decembrie 1999"},
        {{2009, 1, 1}, 1, 1, 2009, "Joi", "Ianuarie", "01-01-2009", "01-01-09", "1 Ianuarie 2009"},
        {{2009, 1, 4}, 4, 1, 2009, "Duminica", "Ianuarie", "04-01-2009", "04-01-09", "4 Ianuarie 2009"},
        {{2009, 3, 5}, 5, 3, 2009, "Joi", "Martie", "05-03-2009", "05-03-09", "5 Martie 2009"},
        {{2010, 11, 9}, 9, 11, 2010, "Marti", "Noiembrie", "09-11-2010", "09-11-10", "9 Noiembrie 2010"},
        {{2010, 12, 25}, 25, 12, 2010, "Sambata", "Decembrie", "25-12-2010", "25-12-10", "25 Decembrie 2010"},
        {{2000, 1, 1}, 1, 1, 2000, "Sambata", "Ianuarie", "01-01-2000", "01-01-00", "1 Ianuarie 2000"},
        {{2008, 8, 18}, 18, 8, 2008, "Luni", "August", "18-08-2008", "18-08-08", "18 August 2008"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(data->Zi(c.d), c.zi);
        EXPECT_EQ(data->Luna(c.d), c.luna);
        EXPECT_EQ(data->An(c.d), c.an);
        EXPECT_EQ(data->ZiSaptRo(c.d), c.ziSapt);
        EXPECT_EQ(data->LunaRO(c.d), c.lunaRo);
        EXPECT_EQ(data->Data_Nr(c.d), c.nr);
        EXPECT_EQ(data->Data_NrMic(c.d), c.nrMic);
        EXPECT_EQ(data->Data_Sir(c.d), c.sir);
    }
}

// Only the seven lowercase two-letter forms match, du giving 1 through sa giving 7. Capitals, a
// full name, empty text and a leading blank all give 0, so neither letter case nor blanks are
// forgiven.
TEST_F(DateTexts, ExtrageZiMatchesTheExactAbbreviation)
{
    const std::pair<const char*, int> cases[] = {
        {"du", 1}, {"lu", 2}, {"ma", 3}, {"mi", 4}, {"jo", 5}, {"vi", 6}, {"sa", 7},
        {"Sa", 0}, {"Du", 0}, {"sambata", 0}, {"", 0}, {" sa", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(data->ExtrageZi(text), expected) << text;
}

// Uses the base fixture because only the string object is needed. Everything from the first NUL on
// is dropped, so a leading NUL gives empty text, and text with no NUL comes back unchanged.
TEST_F(KelbrixTest, StripTerminatorCutsAtTheFirstNul)
{
    auto sir = create<kelbrix::_clsSir>(kelbrix::CLSID_clsSir, kelbrix::IID__clsSir);
    const QChar nul(0);
    const std::pair<QString, QString> cases[] = {
        {QString("abc") + nul + "def" + nul, "abc"},
        {nul + QString("abc"), ""},
        {"abc", "abc"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(sir->StripTerminator(text), expected);
}

}  // namespace
