// Pages 5 to 8 of the application form on the recording target: every income code's amount on its
// page and in its row, right-aligned in the six cells; the goods ticked from the Bife string; the
// dwelling kinds with rooms and area; the household marks; and the dwelling frames whatever the
// code list holds.
#include "FormFixture.h"
#include "Gospodarie.h"
#include "Primitives.h"

#include "platform/db/DbError.h"
#include "printforms/CererePag5.h"
#include "printforms/CererePag6.h"
#include "printforms/CererePag7.h"
#include "printforms/CererePag8.h"
#include "printforms/RecordingTarget.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace printforms;
using pftest::dataTexts;
using pftest::ink;
using pftest::ofKind;

namespace {

// The page origin in millimetres: every expected position below is Left or Top plus an offset
// within the form, so a mark expected at 5.25 on page 5 is checked at x 30.25.
constexpr double Left = 25;  // the page origin
constexpr double Top = 10;

// Draws one page on a fresh default RecordingTarget and returns what it recorded; the last test
// uses this helper as the printer case, where no Clear primitive is expected.
std::vector<Primitive> drawPage(PageProc page, const FormContext& context)
{
    RecordingTarget t;
    page(t, context);
    return t.primitives();
}

// The rows of the income table as the form draws them (page millimetres): code, top, bottom.
struct Row {
    // cod is the income code; from and to are the y of the row's top and bottom lines in page
    // millimetres, and a printed amount must stand in the range from - 0.55 up to to.
    int cod;
    double from, to;
};

// Page 6: from the table's top at 37.
constexpr double T6 = 37;
// Rows need not touch: code 3 ends at 101 and code 4 begins at 106, so an amount printed in that
// gap matches no row's range and fails the y checks.
constexpr Row Rows6[] = {
    {1, T6 + 17, T6 + 35},        {2, T6 + 35, T6 + 45.5},       {3, T6 + 45.5, T6 + 64},
    {4, T6 + 69, T6 + 72.75},     {5, T6 + 72.75, T6 + 76.5},    {6, T6 + 76.5, T6 + 80.25},
    {7, T6 + 80.25, T6 + 87.75},  {8, T6 + 87.75, T6 + 95},      {9, T6 + 95, T6 + 98.75},
    {10, T6 + 98.75, T6 + 106.25}, {11, T6 + 106.25, T6 + 113.75}, {12, T6 + 113.75, T6 + 125},
    {13, T6 + 125, T6 + 143},     {14, T6 + 143, T6 + 150.5},    {15, T6 + 150.5, T6 + 165},
    {16, T6 + 165, T6 + 172.5},   {17, T6 + 172.5, T6 + 183.75}, {18, T6 + 183.75, T6 + 191.25},
    {19, T6 + 191.25, T6 + 199},  {20, T6 + 199, T6 + 220},
};
// Page 7: on the sheet.
constexpr Row Rows7[] = {
    {21, 17, 28},      {22, 28, 40},         {23, 40, 50},         {24, 50, 57},     {25, 62, 76},
    {26, 81, 84.75},   {27, 84.75, 88.5},    {28, 88.5, 92.25},    {29, 92.25, 99.25}, {30, 99.25, 103},
    {31, 111.5, 115.25}, {32, 115.25, 119},  {33, 119, 122.75},    {34, 122.75, 126.5}, {35, 126.5, 130.25},
    {36, 134, 141},    {37, 145, 148.75},    {38, 148.75, 152.5},  {39, 152.5, 156.25}, {40, 156.25, 160},
    {41, 165, 176.25}, {42, 176.25, 183.75}, {43, 183.75, 191.5},  {44, 191.5, 198},  {45, 203, 210.5},
    {46, 210.5, 218},  {47, 218, 221.75},    {48, 221.75, 225.25}, {49, 230, 237.5},  {50, 237.5, 245},
    {51, 245, 252.25},
};
// Page 8: below the page's top origin.
constexpr Row Rows8[] = {
    {52, Top + 7, Top + 18.25},    {53, Top + 18.25, Top + 29.5},  {54, Top + 29.5, Top + 33.25},
    {55, Top + 33.25, Top + 37},   {56, Top + 37, Top + 40.75},    {57, Top + 40.75, Top + 44.5},
    {58, Top + 49, Top + 60.25},   {59, Top + 60.25, Top + 67.75}, {60, Top + 67.75, Top + 75.25},
    {61, Top + 75.25, Top + 94},   {62, Top + 99, Top + 106.5},    {63, Top + 106.5, Top + 114},
    {64, Top + 124, Top + 131.5},  {65, Top + 137, Top + 152},     {66, Top + 152, Top + 163.25},
    {67, Top + 163.25, Top + 178.25}, {68, Top + 178.25, Top + 185.75}, {69, Top + 185.75, Top + 193.25},
    {70, Top + 198, Top + 202},    {71, Top + 207, Top + 210.75},  {72, Top + 210.75, Top + 214},
    {73, Top + 214, Top + 218.25}, {74, Top + 224, Top + 227.75},  {75, Top + 227.75, Top + 231.5},
    {76, Top + 240, Top + 247.5},
};

// The amounts of a page: the characters in the amount column, by the y they stand at.
std::map<double, std::vector<Primitive>> amountsByY(const std::vector<Primitive>& page)
{
    // Keyed by y, so each amount's characters share one entry in drawing order, and the map yields
    // the amounts sorted top to bottom; two amounts printed at one y would merge into one entry.
    std::map<double, std::vector<Primitive>> r;
    for (const Primitive& p : dataTexts(page)) {
        // x from 125 on is the amount column, so labels and marks further left are left out.
        if (p.x1 >= Left + 100)
            r[p.y1].push_back(p);
    }
    return r;
}

// Concatenates the texts in order, e.g. the characters 1, 0, 0, 7 give "1007".
QString joined(const std::vector<Primitive>& chars)
{
    QString s;
    for (const Primitive& p : chars)
        s += p.text;
    return s;
}

// Seeds the dwelling kinds and the goods code lists before each test, so page 5 draws full lists
// unless a test reseeds or edits them.
class Pages58 : public pftest::FormDb {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that db() is ready before rows are added.
        pftest::FormDb::SetUp();
        pftest::adaugaTipuriLocuinta(db());
        pftest::adaugaBunuri(db());
    }
};

TEST_F(Pages58, EveryIncomeCodeLandsOnItsPageInItsRowRightAlignedInTheCells)
{
    for (int cod = 1; cod <= 80; ++cod)
        pftest::adaugaVenit(db(), cod, QVariant::fromValue(pftest::sumaDeTest(cod)));

    // page is the procedure, rows the codes it must fill, size the expected font size of its
    // amounts: 11 on pages 6 and 7, 9 on page 8.
    struct PageCase {
        PageProc page;
        std::span<const Row> rows;
        double size;
    };
    // Gathers the codes found on all three pages; the final comparison with 1 to 76 fails if any
    // of these codes is printed on none of them.
    std::set<int> printed;
    for (const PageCase& pc : {PageCase{PrintCererePag6, Rows6, 11}, PageCase{PrintCererePag7, Rows7, 11},
                               PageCase{PrintCererePag8, Rows8, 9}}) {
        const auto amounts = amountsByY(drawPage(pc.page, context()));
        // Together with the row lookup below, this means each code of the page prints exactly one
        // amount at its own y.
        EXPECT_EQ(amounts.size(), pc.rows.size()) << "one amount per code of the page";
        for (const auto& [y, chars] : amounts) {
            // An amount printed as 1021 reads back as code 21, which must then be a row of this
            // page.
            const int cod = joined(chars).toInt() - 1000;
            const auto row = std::find_if(pc.rows.begin(), pc.rows.end(), [&](const Row& r) { return r.cod == cod; });
            ASSERT_NE(row, pc.rows.end()) << "amount " << joined(chars).toStdString() << " is not of this page";
            printed.insert(cod);
            // The print line at most 0.55 mm above the row's top line, and inside the row.
            EXPECT_GE(y, row->from - 0.55) << "code " << cod;
            EXPECT_LT(y, row->to) << "code " << cod;
            // Four characters, the last in the sixth cell; each 2 mm inside its own cell.
            ASSERT_EQ(chars.size(), 4u);
            for (size_t i = 0; i < chars.size(); ++i) {
                // The six 5 mm cells start at Left + 133; a four-character amount fills cells 3 to
                // 6, so character 0 is at Left + 143 + 2 = 170 and character 3 at Left + 158 + 2 =
                // 185.
                const double cellLeft = Left + 133 + 5 * (2 + double(i));
                EXPECT_DOUBLE_EQ(chars[i].x1, cellLeft + 2) << "code " << cod;
                // The ink may rise 0.55 mm above the row's top line and reach 1 mm below its
                // bottom, but must stay within the cell's 5 mm width.
                EXPECT_TRUE(pftest::insideBox(ink(chars[i]), cellLeft, row->from - 0.55, cellLeft + 5, row->to + 1))
                    << "code " << cod << " character " << i;
                EXPECT_TRUE(chars[i].font.bold);
                EXPECT_EQ(chars[i].font.size, pc.size);
            }
        }
    }
    std::set<int> expected;
    for (int cod = 1; cod <= 76; ++cod)
        expected.insert(cod);
    EXPECT_EQ(printed, expected) << "codes 1 to 76 once each; 77 to 80 on none of these pages";
}

TEST_F(Pages58, AmountTextsTakeOneCellPerCharacter)
{
    // The separator follows the default QLocale, so the expected texts are built with it instead
    // of a fixed point.
    const QString sep = QLocale().decimalPoint();
    struct Case {
        QVariant valoare;
        QString text;  // as printed, run together
    };
    // Raw values carry four decimal places, as 1234 printing 0, separator, 1234 and 12505000
    // printing 1250, separator, 5 show; trailing zeros are dropped.
    const Case cases[] = {
        {QVariant::fromValue(db::Currency::fromUnits(350)), QStringLiteral("350")},
        {QVariant::fromValue(db::Currency::fromRaw(12505000)), QStringLiteral("1250") + sep + QStringLiteral("5")},
        {QVariant::fromValue(db::Currency::fromRaw(123455000)), QStringLiteral("12345") + sep + QStringLiteral("5")},
        {QVariant::fromValue(db::Currency::fromRaw(1234)), QStringLiteral("0") + sep + QStringLiteral("1234")},
        {QVariant::fromValue(db::Currency::fromUnits(-3)), QStringLiteral("-3")},
        {QVariant(), QString()},  // a Null amount prints nothing
    };
    for (const Case& c : cases) {
        // Emptied for every case so that code 21's amount is the only one on page 7.
        db().execute(QStringLiteral("DELETE FROM Venituri"));
        // Code 21 is page 7's first row, 17 to 28, and its amount prints at Top + 10 = 20.
        pftest::adaugaVenit(db(), 21, c.valoare);
        const auto amounts = amountsByY(drawPage(PrintCererePag7, context()));
        if (c.text.isEmpty()) {
            EXPECT_TRUE(amounts.empty());
            continue;
        }
        ASSERT_EQ(amounts.size(), 1u) << c.text.toStdString();
        const std::vector<Primitive>& chars = amounts.begin()->second;
        EXPECT_EQ(joined(chars), c.text);
        EXPECT_DOUBLE_EQ(amounts.begin()->first, Top + 10);
        for (size_t i = 0; i < chars.size(); ++i)
            EXPECT_DOUBLE_EQ(chars[i].x1, Left + 160 - 5 * double(chars.size() - 1 - i)) << c.text.toStdString();
    }
}

// The X marks of a page that stand left of the amount column.
std::vector<Primitive> marks(const std::vector<Primitive>& page, const QString& mark = QStringLiteral("X"))
{
    // Household and dwelling marks are capital X; the goods ticks on page 5 are lowercase, so that
    // test passes its own mark.
    std::vector<Primitive> r;
    for (const Primitive& p : dataTexts(page)) {
        if (p.text == mark)
            r.push_back(p);
    }
    return r;
}

TEST_F(Pages58, HouseholdMarksComeFromGospodLocOnPageFiveAndGospodarireOnPageSix)
{
    struct Case {
        QVariant cod;
        double x5;  // 0: no mark
        double x6y;
    };
    // Codes 1 to 3 mark both pages; 0, Null and 4 mark neither, which x5 == 0 encodes.
    for (const Case& c : {Case{1, 5.25, 9}, Case{2, 28.25, 14}, Case{3, 105.25, 19}, Case{0, 0, 0},
                          Case{QVariant(), 0, 0}, Case{4, 0, 0}}) {
        setCerere(QStringLiteral("GospodLoc"), c.cod);
        setCerere(QStringLiteral("Gospodarire"), c.cod);
        const std::vector<Primitive> page5 = marks(drawPage(PrintCererePag5, context()));
        const std::vector<Primitive> page6 = marks(drawPage(PrintCererePag6, context()));
        if (c.x5 == 0) {
            EXPECT_TRUE(page5.empty()) << c.cod.toString().toStdString();
            EXPECT_TRUE(page6.empty()) << c.cod.toString().toStdString();
            continue;
        }
        ASSERT_EQ(page5.size(), 1u);
        EXPECT_DOUBLE_EQ(page5[0].x1, Left + c.x5);
        EXPECT_DOUBLE_EQ(page5[0].y1, Top + 12.75);
        ASSERT_EQ(page6.size(), 1u);
        EXPECT_DOUBLE_EQ(page6[0].x1, Left + 89);
        EXPECT_DOUBLE_EQ(page6[0].y1, Top + c.x6y);
        // Inside the household box that the heading draws for the code (section H at 11 mm).
        const int k = c.cod.toInt() - 1;
        // Box k of the household heading spans y 19 + 5k to 23 + 5k; code 2 prints at Top + 14 =
        // 24, the top of its box.
        EXPECT_TRUE(pftest::insideBox(ink(page6[0]), Left + 88, 11 + 8 + 5 * k, Left + 93, 11 + 12 + 5 * k));
        // Page 5's box starts 1.25 mm left of the print point and runs from Top + 13 to Top + 17.
        EXPECT_TRUE(pftest::insideBox(ink(page5[0]), page5[0].x1 - 1.25, Top + 13, page5[0].x1 + 2.75, Top + 17));
    }
}

TEST_F(Pages58, GoodsAreTickedFromTheBifeString)
{
    // The line above each goods row (below the page origin), positions 1 to 29.
    const double lines[29] = {85, 93, 97, 109, 113, 117, 121, 125, 129, 133, 137, 141, 149, 153, 161,
                              165, 173, 177, 181, 189, 193, 209, 213, 217, 221, 225, 229, 233, 237};
    struct Case {
        QVariant bife;
        std::vector<int> ticked;
    };
    // The first string has 30 characters: only the character 1 ticks, so position 13's 2 is
    // skipped, and position 30 has no line to print on.
    const Case cases[] = {
        {QStringLiteral("100000000000200000000000000111"), {1, 28, 29}},  // "2" ticks nothing, the 30th has no row
        {QStringLiteral("0101"), {2, 4}},
        {QString(), {}},
        {QVariant(), {}},
    };
    for (const Case& c : cases) {
        setCerere(QStringLiteral("Bife"), c.bife);
        const std::vector<Primitive> ticks = marks(drawPage(PrintCererePag5, context()), QStringLiteral("x"));
        ASSERT_EQ(ticks.size(), c.ticked.size()) << c.bife.toString().toStdString();
        for (size_t i = 0; i < ticks.size(); ++i) {
            const int r = c.ticked[i];
            EXPECT_DOUBLE_EQ(ticks[i].x1, Left + 160);
            EXPECT_DOUBLE_EQ(ticks[i].y1, Top + lines[r - 1] - 0.25) << "position " << r;
            // In the check column, between the row's line and the next.
            EXPECT_TRUE(pftest::insideBox(ink(ticks[i]), Left + 159, Top + lines[r - 1], Left + 164, Top + lines[r - 1] + 4));
        }
    }
}

TEST_F(Pages58, DwellingKindsPrintTheirMarkRoomsAndArea)
{
    // Arguments are kind, rooms and area in that order.
    pftest::adaugaLocuinta(db(), 1, 3, 45.5);
    pftest::adaugaLocuinta(db(), 6, 12, 120.25);
    pftest::adaugaLocuinta(db(), 2, QVariant(), QVariant());  // Null rooms and area print nothing
    pftest::adaugaLocuinta(db(), 8, QVariant(), QVariant());
    pftest::adaugaLocuinta(db(), 9, 1, 1);  // no such kind
    const std::vector<Primitive> page = drawPage(PrintCererePag5, context());

    // The y of each kind's line below Top, indexed by kind - 1.
    const double yMark[] = {18.75, 23.25, 27.25, 31.5, 35.75, 40.25, 44.25, 48.5};
    std::vector<double> markYs;
    for (const Primitive& p : marks(page)) {
        if (std::abs(p.x1 - (Left + 43)) < 0.01)
            markYs.push_back(p.y1 - Top);
    }
    // Marks come in the order the rows were added, 1, 6, 2, 8; kind 9 has no line and prints no
    // mark.
    EXPECT_EQ(markYs, (std::vector<double>{yMark[0], yMark[5], yMark[1], yMark[7]}));

    // Rooms at 67 with step 0, area at 92 with step 2, on the kind's line.
    auto at = [&](double x, double y) {
        QString s;
        for (const Primitive& p : dataTexts(page)) {
            if (p.x1 >= Left + x - 0.01 && p.x1 < Left + x + 12 && std::abs(p.y1 - (Top + y)) < 0.01)
                s += p.text;
        }
        return s;
    };
    const QString sep = QLocale().decimalPoint();
    EXPECT_EQ(at(67, 18.75), QStringLiteral("3"));
    EXPECT_EQ(at(92, 18.75), QStringLiteral("45") + sep + QStringLiteral("5"));
    EXPECT_EQ(at(67, 40), QStringLiteral("12"));
    EXPECT_EQ(at(92, 40), QStringLiteral("120") + sep + QStringLiteral("25"));
    EXPECT_EQ(at(67, 23), QString());
    EXPECT_EQ(at(92, 23), QString());
    // Rooms print with a step of 0, so both digits of 12 stand at the same x and are counted
    // twice.
    int rooms12 = 0;
    for (const Primitive& p : dataTexts(page)) {
        if (std::abs(p.y1 - (Top + 40)) < 0.01 && std::abs(p.x1 - (Left + 67)) < 0.01)
            ++rooms12;  // both digits at one point
        if (std::abs(p.y1 - (Top + 40)) < 0.01 && p.x1 >= Left + 92) {
            // Area characters stand on a 2 mm grid from Left + 92.
            EXPECT_DOUBLE_EQ(std::fmod(p.x1 - (Left + 92), 2), 0);
        }
    }
    EXPECT_EQ(rooms12, 2);
    // The rooms of kind 1 in its rooms cell, the first area character in the area cell.
    for (const Primitive& p : dataTexts(page)) {
        if (std::abs(p.y1 - (Top + 18.75)) < 0.01 && std::abs(p.x1 - (Left + 67)) < 0.01) {
            EXPECT_TRUE(pftest::insideBox(ink(p), Left + 66, Top + 19, Left + 70, Top + 22.75));
        }
        if (std::abs(p.y1 - (Top + 18.75)) < 0.01 && std::abs(p.x1 - (Left + 92)) < 0.01) {
            EXPECT_TRUE(pftest::insideBox(ink(p), Left + 89, Top + 19, Left + 97, Top + 22.75));
        }
    }
}

TEST_F(Pages58, RegimeHeatingAndConstructionTypeMarks)
{
    // Three coded fields set, two X marks expected; the third regime also writes its word, checked
    // below.
    setCerere(QStringLiteral("RegimJuridLoc"), 3);
    setCerere(QStringLiteral("TipIncalzire"), 2);
    setCerere(QStringLiteral("TipLocuinta"), 2);
    const std::vector<Primitive> page = drawPage(PrintCererePag5, context());
    std::vector<std::pair<double, double>> xs;
    for (const Primitive& p : marks(page))
        xs.push_back({p.x1 - Left, p.y1 - Top});
    EXPECT_EQ(xs, (std::vector<std::pair<double, double>>{{155.25, 46}, {25, 69.5}}));
    // The third regime writes its word on the dotted line, one letter every 2 mm.
    QString situatii;
    for (const Primitive& p : dataTexts(page)) {
        if (std::abs(p.y1 - (Top + 31)) < 0.01 && p.x1 >= Left + 130 && p.x1 < Left + 146) {
            // Each letter of the word stands 2 mm after the previous one from Left + 130.
            EXPECT_DOUBLE_EQ(p.x1, Left + 130 + 2 * situatii.size());
            situatii += p.text;
        }
    }
    EXPECT_EQ(situatii, QStringLiteral("situatii"));

    // With heating Null and other codes, a single mark is expected.
    setCerere(QStringLiteral("RegimJuridLoc"), 1);
    setCerere(QStringLiteral("TipIncalzire"), QVariant());
    setCerere(QStringLiteral("TipLocuinta"), 7);
    xs.clear();
    for (const Primitive& p : marks(drawPage(PrintCererePag5, context())))
        xs.push_back({p.x1 - Left, p.y1 - Top});
    EXPECT_EQ(xs, (std::vector<std::pair<double, double>>{{155.25, 22.5}}));
}

// The texts of a page at x (from the page origin), in drawing order.
std::vector<QString> textsAt(const std::vector<Primitive>& page, double x)
{
    std::vector<QString> r;
    for (const Primitive& p : ofKind(page, Primitive::Kind::Text)) {
        // Only Times New Roman texts are counted, which leaves out the data texts printed in the
        // data font.
        if (std::abs(p.x1 - (Left + x)) < 0.01 && p.font.name == QLatin1String("Times New Roman"))
            r.push_back(p.text);
    }
    return r;
}

TEST_F(Pages58, EveryDwellingFrameIsDrawnWhateverTheCodeListHolds)
{
    // Reseeding the kinds with 8, 3 and 0 rows must not change the eight frames; only the names at
    // x 2 follow the table, while the texts at 52 and 75 stay at six.
    for (int n : {8, 3, 0}) {
        pftest::adaugaTipuriLocuinta(db(), n);
        const std::vector<Primitive> page = drawPage(PrintCererePag5, context());
        int frames = 0;
        for (const Primitive& p : ofKind(page, Primitive::Kind::Box))
            frames += std::abs(p.x1 - (Left + 1)) < 0.01 && std::abs(p.x2 - (Left + 46)) < 0.01;
        EXPECT_EQ(frames, 8) << n << " kinds";
        EXPECT_EQ(textsAt(page, 2).size(), size_t(n));
        EXPECT_EQ(textsAt(page, 52).size(), 6u);
        EXPECT_EQ(textsAt(page, 75).size(), 6u);
    }
    // The loop's last pass seeded 0 kinds, so no names print; reseeding 8 restores the full list.
    EXPECT_EQ(textsAt(drawPage(PrintCererePag5, context()), 2), std::vector<QString>{});
    pftest::adaugaTipuriLocuinta(db(), 8);
    const std::vector<QString> kinds = textsAt(drawPage(PrintCererePag5, context()), 2);
    ASSERT_EQ(kinds.size(), 8u);
    EXPECT_EQ(kinds.front(), QStringLiteral("Casa cu curte"));
    EXPECT_EQ(kinds.back(), QStringLiteral("Nu are locuinta"));
}

TEST_F(Pages58, GoodsListKeepsItsGroupsWhateverTheTableHolds)
{
    // Numbers (with their blanks) at x 2 + 1 from the page origin.
    auto numbers = [&](const std::vector<Primitive>& page) {
        std::vector<QString> r;
        for (const Primitive& p : ofKind(page, Primitive::Kind::Text)) {
            if (std::abs(p.x1 - (Left + 3)) < 0.01)
                r.push_back(p.text);
        }
        return r;
    };
    std::vector<QString> all = numbers(drawPage(PrintCererePag5, context()));
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(all.front(), QStringLiteral(" 1 "));
    EXPECT_EQ(all.back(), QStringLiteral(" 29 "));

    // Two more rows: only the first 29 positions are printed.
    db().execute(QStringLiteral("INSERT INTO Bife (NrBifa, Denumire) VALUES (5, 'DUBLURA'), (30, 'IN PLUS')"));
    // Ordered by NrBifa, the duplicate 5 takes the sixth place, so index 5 also reads 5 and
    // positions 29 and 30 fall past the 29 printed.
    const std::vector<Primitive> more = drawPage(PrintCererePag5, context());
    all = numbers(more);
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(all[5], QStringLiteral(" 5 "));
    EXPECT_EQ(all.back(), QStringLiteral(" 28 "));

    // Twenty rows, one name longer than 100 characters: groups 7 and 8 keep frame and title only.
    db().execute(QStringLiteral("DELETE FROM Bife WHERE NrBifa > 20 OR Denumire = 'DUBLURA'"));
    db().execute(QStringLiteral("UPDATE Bife SET Denumire = ? WHERE NrBifa = 1"), {QString(120, u'A')});
    const std::vector<Primitive> fewer = drawPage(PrintCererePag5, context());
    EXPECT_EQ(numbers(fewer).size(), 20u);
    const std::vector<QString> names = [&] {
        std::vector<QString> r;
        for (const Primitive& p : ofKind(fewer, Primitive::Kind::Text)) {
            if (std::abs(p.x1 - (Left + 9)) < 0.01)
                r.push_back(p.text);
        }
        return r;
    }();
    ASSERT_EQ(names.size(), 20u);
    // The 120-character name prints cut to its first 100 characters.
    EXPECT_EQ(names.front(), QString(100, u'A'));
    int titles = 0;
    for (const Primitive& p : ofKind(fewer, Primitive::Kind::Text))
        titles += p.text == QLatin1String("TERENURI");
    EXPECT_EQ(titles, 2);
}

TEST_F(Pages58, PageFiveFillsTheApplicationSelectedInTheListTheOthersTheCurrentOne)
{
    setCerere(QStringLiteral("GospodLoc"), 1);
    setCerere(QStringLiteral("Gospodarire"), 1);
    FormContext lista = context();
    // Page 5 reads the application from cerereIdLista, so a missing current record still marks it,
    // while page 6, which reads cerereId, throws.
    lista.cerereId = [] { return QVariant(999); };  // the record the main window stands on: gone
    EXPECT_EQ(marks(drawPage(PrintCererePag5, lista)).size(), 1u);
    EXPECT_THROW(drawPage(PrintCererePag6, lista), db::DbException);

    FormContext curenta = context();
    curenta.cerereIdLista = [] { return QVariant(999); };
    // The reverse: page 5 throws on the missing list record and page 6 still marks from the
    // current one.
    EXPECT_THROW(drawPage(PrintCererePag5, curenta), db::DbException);
    EXPECT_EQ(marks(drawPage(PrintCererePag6, curenta)).size(), 1u);
    // The income pages read only the current record's CerereID: without a current record the
    // page ends with the error.
    FormContext faraRand = context();
    faraRand.cerereId = [] { return QVariant(); };
    for (PageProc page : {PrintCererePag7, PrintCererePag8}) {
        EXPECT_NO_THROW(drawPage(page, curenta));
        // Pages 7 and 8 read cerereId only, so a Null current record makes them throw even with a
        // valid list record.
        EXPECT_THROW(drawPage(page, faraRand), db::DbException);
    }
}

TEST_F(Pages58, ThePreviewIsClearedFirstAndDrawsInItsOwnWidths)
{
    for (PageProc page : {PrintCererePag5, PrintCererePag6, PrintCererePag7, PrintCererePag8}) {
        RecordingTarget preview(DrawTarget::Kind::Preview);
        page(preview, context());
        ASSERT_FALSE(preview.primitives().empty());
        EXPECT_EQ(preview.primitives().front().kind, Primitive::Kind::Clear);
        std::set<int> widths;
        for (const Primitive& p : preview.primitives()) {
            if (p.kind == Primitive::Kind::Line || p.kind == Primitive::Kind::Box)
                widths.insert(p.width);
        }
        // The preview draws every line and box only in widths 1 and 2, against the printer's
        // heavier widths.
        EXPECT_EQ(widths, (std::set<int>{1, 2}));
        const std::vector<Primitive> printer = drawPage(page, context());
        EXPECT_EQ(std::count_if(printer.begin(), printer.end(), [](const Primitive& p) { return p.kind == Primitive::Kind::Clear; }), 0);
    }
}

}  // namespace
